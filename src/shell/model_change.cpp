#include "shell/model_change.h"

#include "graph/plot_data.h"
#include "numerics/model_forms.h"
#include "resources/ids.h"
#include "shell/main_program.h"

namespace tess {
namespace {
constexpr int kParameterRows = 6;
}  // namespace

void label_parameter_rows(const AnalysisState& s, Context& ctx) {
  for (int i = 1; i <= kParameterRows; ++i) ctx.dialog.WGridLabelRow(id::GRID_PARMS, i, PNAMES(i, s.MODOPT));
}

void model_list_changed(AnalysisState& s, Context& ctx) {
  int ISEL = 0;
  ctx.dialog.WDialogGetMenu(id::LIST_MODEL, ISEL);
  // A blank item (6..9), typed text that names no item (0) or an empty list
  // (NOT_SET) names no form: MODOPT must stay a form, so the list shows the
  // current one again.
  if (ISEL < 1 || ISEL > NMODELS) {
    ctx.dialog.WDialogPutOption(id::LIST_MODEL, s.MODOPT);
    return;
  }
  if (ISEL == s.MODOPT) return;
  s.MODOPT = ISEL;
  s.NPARM = NPARMS(ISEL);
  s.fitted.form = 0;  // the estimates are of another form
  label_parameter_rows(s, ctx);
  MODELCHANGED(s, ctx);
}

void MODELCHANGED(AnalysisState& s, Context& ctx) {
  Dialog& dialog = ctx.dialog;
  dialog.WDialogClearField(id::GRID_PARMS);
  dialog.WDialogClearField(id::GRID_PREDLINE);
  dialog.WDialogClearField(id::GRID_HISTORY);
  dialog.WDialogSelect(id::DIALOG_MAIN);
  s.GRAPHSHOWN = false;
  ctx.graphics.IGrSelect(target::DIALOG_FIELD, id::GRAPH);
  ctx.graphics.GraphicsClear();
}

}  // namespace tess
