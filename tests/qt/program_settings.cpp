#include "program_settings.h"

#include "resources/dialog_resources.h"
#include "resources/ids.h"
#include "resources/report_names.h"

namespace tess::qt::test {

const ProgramSettings& program_settings() {
  static const ProgramSettings settings{
      .dialog = res::main_dialog(),
      .graph_field = id::GRAPH,
      .failure_title = res::command_text(id::CMD_OUTPUT),
      .report = res::report_names(),
  };
  return settings;
}

}  // namespace tess::qt::test
