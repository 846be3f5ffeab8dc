#pragma once
// The five model forms: their labels, parameter counts and parameter names.
#include <string_view>

namespace tess {

inline constexpr int NMODELS = 5;

// MODELNAMES(m), m = 1..5. The fifth is "ModelF" in the report, although the
// model list calls the same form "ModelE".
std::string_view MODELNAMES(int m);
// NPARMS(m): 3 for form 1, 4 for the others.
int NPARMS(int m);
// PNAMES(i, m), i = 1..6: 8 characters, blank-padded; 8 blanks beyond the
// form's parameter count.
std::string_view PNAMES(int i, int m);

}  // namespace tess
