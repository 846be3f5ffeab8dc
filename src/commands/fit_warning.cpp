/*
 * Warns the user through ctx.warn, under the estimate command's text, when the last fit ended
 * without a finite likelihood.
 */
#include "commands/fit_warning.h"

#include <cmath>
#include <string>

#include "resources/dialog_resources.h"
#include "resources/ids.h"

namespace tess {

void warn_if_not_a_fit(const AnalysisState& s, Context& ctx) {
  // NaN and both infinities fail isfinite; a context with no warn callback gets no message.
  if (std::isfinite(s.FBEST) || !ctx.warn) return;
  const std::string text =
      "The search found no finite likelihood: at every point it tried the likelihood of the data was "
      "infinite or undefined. The values in ParmEst are where it stopped, not estimates, and the fitted "
      "line means nothing.\n\nCheck the Data Set for values far out of range (such as 1e38) and the "
      "Guess, ParmMin and ParmMax of each parameter, then estimate again.";
  ctx.warn(res::command_text(id::CMD_ESTIMATE), text);
}

}  // namespace tess
