#include "toolkit/hardcopy_job.h"

#include "runtime/text.h"
#include "toolkit/error_codes.h"
#include "toolkit/graphics_output.h"

namespace tess {

bool HardcopyJob::active() const { return output_.page() != nullptr; }

void HardcopyJob::GraphicsReset(char option) {
  if (option == 'H' || option == 'h') output_.hold(true);
}

void HardcopyJob::HardcopyOption(int option, int value) {
  switch (option) {
    case 1:
      options_.width = value;
      break;
    case 2:
      options_.height = value;
      break;
    case 3:
      options_.offset_x = value;
      break;
    case 4:
      options_.offset_y = value;
      break;
    case 5:
      options_.orientation = value;
      break;
    default:
      break;
  }
}

void HardcopyJob::IGrHardcopy(std::string_view option) {
  const std::string_view o = text::trim_spaces(option);
  output_.forget_clip();
  if (o.empty()) {
    // Output stays on paper until the screen is switched on again; when the
    // device cannot be opened nothing is drawn meanwhile.
    output_.hold(true);
    output_.set_page(nullptr);
    if (device_) output_.set_page(device_->begin(options_));
    if (!output_.page()) output_.record_error(err::HARDCOPY_FAILED);
  } else if (o == "S" || o == "s") {
    if (!output_.page()) return;
    if (!device_ || !device_->submit(output_.take_page())) output_.record_error(err::HARDCOPY_FAILED);
    output_.set_page(nullptr);
  }
}

void HardcopyJob::IGrEndPage() {
  Canvas* page = output_.page();
  if (!page) return;
  page->new_page();
  output_.forget_clip();
}

void HardcopyJob::ScreenOutput(bool on) { output_.hold(!on); }

}  // namespace tess
