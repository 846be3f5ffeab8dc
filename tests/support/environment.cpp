#include "support/environment.h"

#include "numerics/model_forms.h"

namespace tess::test {

Environment::Environment() : ctx{console, uniform, clock, dialog, graphics, optimiser, {}} {
  graphics.set_screen(&screen);
  graphics.set_hardcopy_device(&printer);
  graphics.set_dialog(&dialog);
  graphics.set_trace(&calls);
  start_form(2);
}

void Environment::start_form(int modopt) {
  state.MODOPT = modopt;
  state.NPARM = NPARMS(modopt);
}

}  // namespace tess::test
