#pragma once
// A hardcopy: its options, starting it on the device, ending its pages and
// submitting it. While it runs, output goes to its page and the screen is
// held; the screen stays held after the submit until it is switched on again.
#include <string_view>

#include "toolkit/canvas.h"

namespace tess {

class GraphicsOutput;

class HardcopyJob {
 public:
  explicit HardcopyJob(GraphicsOutput& output) : output_(output) {}

  // May be null: a hardcopy then fails and records an error.
  void set_device(HardcopyDevice* device) { device_ = device; }

  void GraphicsReset(char option);  // 'H': output to hardcopy only
  void HardcopyOption(int option, int value);
  void IGrHardcopy(std::string_view option);  // "" start, "S" submit
  void IGrEndPage();
  void ScreenOutput(bool on);

  bool active() const;

 private:
  GraphicsOutput& output_;
  HardcopyDevice* device_ = nullptr;
  HardcopyOptions options_;
};

}  // namespace tess
