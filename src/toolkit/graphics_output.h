#pragma once
// Where the graphics draw and where their errors go: the screen canvas, or
// the page of a running hardcopy while the screen is held. The canvas is kept
// clipped to the current area.
#include <memory>

#include "toolkit/canvas.h"

namespace tess {

class Dialog;

class GraphicsOutput {
 public:
  void set_screen(Canvas* screen);
  void set_dialog(Dialog* dialog) { dialog_ = dialog; }

  // While held, drawing goes to the page, or nowhere when there is none.
  void hold(bool held) { held_ = held; }
  bool held() const { return held_; }

  // The page of a running hardcopy; null when none runs.
  Canvas* page() const { return page_.get(); }
  void set_page(std::unique_ptr<Canvas> page) { page_ = std::move(page); }
  std::unique_ptr<Canvas> take_page() { return std::move(page_); }

  // Where drawing goes now, clipped to `area`; null when nothing may be drawn.
  Canvas* canvas(const FRect& area);
  // The next canvas() gives its clip again: on a new page, after a reset.
  void forget_clip() { clipped_ = nullptr; }

  // Errors go to the dialog's error code; without a dialog they are dropped.
  void record_error(int code);

 private:
  Canvas* screen_ = nullptr;
  Dialog* dialog_ = nullptr;
  bool held_ = false;
  std::unique_ptr<Canvas> page_;
  const Canvas* clipped_ = nullptr;  // the canvas last given a clip
  FRect clip_rect_;
};

}  // namespace tess
