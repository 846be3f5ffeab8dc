#include "toolkit/graphics_output.h"

#include "toolkit/dialog.h"

namespace tess {
namespace {

bool same(const FRect& a, const FRect& b) {
  return a.left == b.left && a.bottom == b.bottom && a.right == b.right && a.top == b.top;
}

}  // namespace

void GraphicsOutput::set_screen(Canvas* screen) {
  screen_ = screen;
  forget_clip();
}

Canvas* GraphicsOutput::canvas(const FRect& area) {
  Canvas* c = held_ ? page_.get() : screen_;
  if (!c) return nullptr;
  if (clipped_ != c || !same(clip_rect_, area)) {
    c->clip(area);
    clipped_ = c;
    clip_rect_ = area;
  }
  return c;
}

void GraphicsOutput::record_error(int code) {
  if (dialog_) dialog_->record_error(code);
}

}  // namespace tess
