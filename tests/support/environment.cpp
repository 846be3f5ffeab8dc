#include "support/environment.h"

#include <fstream>
#include <sstream>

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

namespace {
std::string read_without_header(const std::string& path) {
  std::ifstream in(path);
  std::string header;
  std::getline(in, header);
  std::ostringstream rest;
  rest << in.rdbuf();
  return rest.str();
}
}  // namespace

std::string sample_data(char model) {
  return read_without_header(std::string(TESS_SAMPLES) + "/model" + model + "-data.tsv");
}

std::string sample_parameters(char model) {
  return read_without_header(std::string(TESS_SAMPLES) + "/model" + model + "-parameters.tsv");
}

}  // namespace tess::test
