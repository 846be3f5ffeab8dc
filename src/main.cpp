#include "context/context.h"
#include "numerics/complex_optimiser.h"
#include "resources/dialog_resources.h"
#include "resources/ids.h"
#include "resources/report_names.h"
#include "runtime/clock.h"
#include "runtime/console.h"
#include "runtime/fp_mode.h"
#include "runtime/uniform.h"
#include "shell/main_program.h"
#include "state/analysis_state.h"
#include "toolkit/qt/qt_toolkit.h"

int main(int argc, char** argv) {
  tess::set_fp_mode();
  tess::StdoutConsole console;
  tess::SystemClock clock;
  const tess::qt::ProgramSettings settings{
      .dialog = tess::res::main_dialog(),
      .graph_field = tess::id::GRAPH,
      .failure_title = tess::res::command_text(tess::id::CMD_OUTPUT),
      .report = tess::res::report_names(),
  };
  tess::qt::QtToolkit toolkit(argc, argv, settings, console, clock);
  tess::AnalysisState state;
  tess::UniformGenerator uniform;
  tess::OptimiserWork optimiser;
  tess::Context ctx{console, uniform, clock, toolkit.dialog(), toolkit.graphics(), optimiser, [&toolkit] {
                      toolkit.window().keep_alive();
                    }};
  return tess::MAIN(state, ctx, toolkit.window());
}
