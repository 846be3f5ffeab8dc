#pragma once
#include "context/context.h"
#include "state/analysis_state.h"

namespace tess {

// Rows 1..6 of the parameter grid get the names of the form MODOPT.
void label_parameter_rows(const AnalysisState& s, Context& ctx);

// A field-changed message from the model list: a named form other than the
// current one becomes the model form, its rows are relabelled and the outputs
// cleared (MODELCHANGED); anything that names no form puts the list back.
void model_list_changed(AnalysisState& s, Context& ctx);

// Clears the outputs after a change of the model form.
void MODELCHANGED(AnalysisState& s, Context& ctx);

}  // namespace tess
