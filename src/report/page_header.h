#pragma once
#include <string>
#include <string_view>

#include "context/context.h"
#include "state/analysis_state.h"

namespace tess {

// The start of a report page: reads the header prefix and the species,
// composes TITLE, draws the footer band and the title band, and leaves BTOP
// below the title band (8.8).
void PRINTHEADER(AnalysisState& s, Context& ctx, float& BTOP);

namespace report {

// The 100-character title line from the 30-character prefix and species and
// the model label: each piece without its trailing blanks, six blanks
// between them, cut or padded to 100 characters.
std::string compose_title(std::string_view prefix, std::string_view species, std::string_view model);

// "Analysis Date:  MM/DD/YYYY  HH:MM", 33 characters.
std::string analysis_date_text(const LocalTime& t);

}  // namespace report
}  // namespace tess
