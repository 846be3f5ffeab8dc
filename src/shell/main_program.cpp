#include "shell/main_program.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/command_inputs.h"
#include "commands/confidence_limits.h"
#include "commands/estimate.h"
#include "commands/qa_simulation.h"
#include "dataset/read_data.h"
#include "graph/plot_data.h"
#include "numerics/model_forms.h"
#include "report/output_results.h"
#include "resources/dialog_resources.h"
#include "resources/ids.h"
#include "shell/model_change.h"

namespace tess {
namespace {

constexpr std::string_view kWindowTitle = "Tessivane Development";
constexpr int kWindowFlags = 1 + 2 + 64;  // system menu, minimise box, fixed border
constexpr int kWindowX = 500;
constexpr int kWindowY = 100;
constexpr int kStartForm = 2;
// Seven characters each: they replace the template's "logCa" and "logTotIon".
constexpr std::string_view kDataColumn1 = "logCa  ";
constexpr std::string_view kDataColumn2 = "logTIon";

// The output cells of the parameter grid that a new estimation or a new
// limit computation makes stale: rows 1..4, ParmEst to the last UCL flag, or
// 95%LCL to the last UCL flag. The user's inputs (1..4) and the simulation's
// columns (SimPct, SimAvg) stay.
constexpr int kOutputRows = 4;
constexpr int kLastLimitColumn = id::parms::UCL_FLAGS + 4;

void clear_parameter_cells(Dialog& dialog, int first_column) {
  for (int row = 1; row <= kOutputRows; ++row)
    for (int column = first_column; column <= kLastLimitColumn; ++column)
      dialog.WGridClearCell(id::GRID_PARMS, column, row);
}

void redraw_graph(AnalysisState& s, Context& ctx) {
  if (s.GRAPHSHOWN) PLOTDATA(s, ctx);
  if (s.GRAPHSHOWN) PLOTPREDLINE(s, ctx);
}

void warn(Window& window, std::string_view title, std::string_view text) {
  window.WMessageBox(box::OK, box::WARNING_ICON, box::FIRST_BUTTON, text, title);
}

// A command whose inputs it cannot use is refused before anything changes.
bool refused(const Commands::Check& check, std::string_view title, const AnalysisState& s, const Context& ctx,
             Window& window) {
  if (!check) return false;
  const std::string why = check(s, ctx.dialog);
  if (why.empty()) return false;
  warn(window, title, why);
  return true;
}

void run_command(int command, AnalysisState& s, Context& ctx, Window& window, const Commands& commands,
                 bool& QUIT) {
  Dialog& dialog = ctx.dialog;
  switch (command) {
    case id::CMD_ESTIMATE:
      if (refused(commands.estimate_check, res::command_text(id::CMD_ESTIMATE), s, ctx, window)) break;
      dialog.WDialogClearField(id::GRID_PREDLINE);
      dialog.WDialogClearField(id::GRID_HISTORY);
      clear_parameter_cells(dialog, id::parms::PARMEST);
      ctx.graphics.IGrSelect(target::DIALOG_FIELD, id::GRAPH);
      ctx.graphics.GraphicsClear();
      s.MODE = 1;
      commands.estimate(s, ctx);
      break;
    case id::CMD_OUTPUT:
      commands.output(s, ctx);
      break;
    case id::CMD_GRAPH:
      READDATA(s, ctx);
      PLOTDATA(s, ctx);
      if (s.GRAPHSHOWN) PLOTPREDLINE(s, ctx);
      break;
    case id::CMD_EXIT:
      CONFIRMQUIT(window, QUIT);
      break;
    case id::CMD_CONFLIM:
      if (refused(commands.limits_check, res::command_text(id::CMD_CONFLIM), s, ctx, window)) break;
      clear_parameter_cells(dialog, id::parms::LCL);
      s.MODE = 2;
      commands.conf_limits(s, ctx);
      break;
    case id::CMD_QASIM:
      if (refused(commands.simulation_check, res::command_text(id::CMD_QASIM), s, ctx, window)) break;
      commands.qa_sim(s, ctx);  // sets its own modes
      break;
    default:  // the popup's own number 40001 among them
      break;
  }
}

}  // namespace

Commands program_commands() {
  return {ESTIMATE, CLCALC, QASIM, OUTPUTRESULTS, estimate_refusal, limits_refusal, simulation_refusal};
}

int MAIN(AnalysisState& s, Context& ctx, Window& window) { return MAIN(s, ctx, window, program_commands()); }

int MAIN(AnalysisState& s, Context& ctx, Window& window, const Commands& commands) {
  window.WInitialise();
  window.WindowOpen(kWindowFlags, kWindowX, kWindowY, id::MENU_MAIN, id::DIALOG_MAIN, kWindowTitle);
  ctx.dialog.WDialogSelect(id::DIALOG_MAIN);
  window.WMessageEnable(msg::FIELD_CHANGED, 1);
  // The model list shows form 2 by its resource default; it is not written.
  s.MODOPT = kStartForm;
  s.NPARM = NPARMS(kStartForm);
  label_parameter_rows(s, ctx);
  ctx.dialog.WGridLabelColumn(id::GRID_DATA, 1, kDataColumn1);
  ctx.dialog.WGridLabelColumn(id::GRID_DATA, 2, kDataColumn2);

  // What a command has to tell the user waits until it has finished, so the
  // box stands beside the results it is about.
  std::vector<std::pair<std::string, std::string>> notices;
  auto previous_warn = std::exchange(ctx.warn, [&notices](std::string_view title, std::string_view text) {
    notices.emplace_back(title, text);
  });

  bool QUIT = false;
  int ITYPE = 0;
  Message MESSAGE;
  while (!QUIT) {
    window.WMessage(ITYPE, MESSAGE);
    switch (ITYPE) {
      case msg::MENU:
        run_command(MESSAGE.value1, s, ctx, window, commands, QUIT);
        break;
      case msg::EXPOSE:
        redraw_graph(s, ctx);
        break;
      case msg::CLOSE_REQUEST:
        CONFIRMQUIT(window, QUIT);
        break;
      case msg::FIELD_CHANGED:
        if (MESSAGE.value1 == id::LIST_MODEL) model_list_changed(s, ctx);
        break;
      default:  // resize and the rest
        break;
    }
    for (const auto& [title, text] : notices) warn(window, title, text);
    notices.clear();
  }
  ctx.warn = std::move(previous_warn);
  window.WindowClose();
  return 0;
}

}  // namespace tess
