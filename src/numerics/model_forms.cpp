/*
 * Flattens the form types into one table of names and counts at compile time, then answers lookups
 * by form number from it. Each lookup passes through form(), which checks the number and turns it
 * into an index.
 */
#include "numerics/model_forms.h"

#include <cstddef>

#include "runtime/check.h"
#include "state/sizes.h"

namespace tess {
namespace {

constexpr std::string_view kBlank8 = "        ";

struct FormNames {
  std::string_view report_name;
  int count;
  std::array<std::string_view, MAXCOORD> parameters;
};

template <class Form>
constexpr FormNames names_of() {
  static_assert(Form::parameters.size() <= MAXPARM, "more parameters than the state has room for");
  FormNames n{Form::report_name, static_cast<int>(Form::parameters.size()), {}};
  // Runs over all MAXCOORD slots, not just the form's own: ModelA has three names, so slot 4
  // onward gets blanks.
  for (std::size_t i = 0; i < n.parameters.size(); ++i)
    n.parameters[i] = i < Form::parameters.size() ? Form::parameters[i] : kBlank8;
  return n;
}

template <class... Forms>
constexpr std::array<FormNames, sizeof...(Forms)> names_of(FormList<Forms...>) {
  // The pack expands in list order, which ties index m - 1 to form number m: form 5 is kNames[4],
  // ModelE, reported as "ModelF".
  return {names_of<Forms>()...};
}

constexpr auto kNames = names_of(ModelForms{});

constexpr bool all_eight_wide() {
  for (const FormNames& f : kNames)
    for (std::string_view p : f.parameters)
      if (p.size() != kBlank8.size()) return false;
  return true;
}
static_assert(all_eight_wide(), "parameter names are 8 characters wide, blank-padded");

const FormNames& form(int m) {
  TESS_CHECK(m >= 1 && m <= NMODELS);
  return kNames[static_cast<std::size_t>(m - 1)];
}

}  // namespace

std::string_view MODELNAMES(int m) { return form(m).report_name; }

int NPARMS(int m) { return form(m).count; }

std::string_view PNAMES(int i, int m) {
  TESS_CHECK(i >= 1 && i <= MAXCOORD);
  return form(m).parameters[static_cast<std::size_t>(i - 1)];
}

}  // namespace tess
