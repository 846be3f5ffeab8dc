#pragma once
// What the user types or pastes into the dialog: reading a typed number for a
// cell of a given kind, and splitting a pasted block into rows and columns.
// Independent of the user's locale: the decimal mark is always '.'.
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/resource.h"

namespace tess::dialog_text {

// True when the trimmed text is a whole number of the kind: an optional sign,
// digits with an optional decimal point, an optional exponent (E, e, D or d,
// as Fortran writes it). Integer cells take an optional sign and digits only.
// A value beyond the kind's range is not a number, nor is one too small for
// it to hold without becoming 0. Single values come back widened, exactly.
bool read_number(std::string_view text, res::CellKind kind, double& value);

// Why a text that read_number refuses is no number of the kind, in words for
// the user: "\"1,25\" is not a number (a decimal comma; type 1.25)". Texts
// pasted from a spreadsheet often carry a decimal comma, a Unicode minus sign
// or a no-break space, and look like numbers on screen. Long texts are cut.
std::string why_not_a_number(std::string_view text, res::CellKind kind);

// A pasted block: lines are rows ("\n", "\r\n" or "\r"; a line end after the
// last line adds no row). A line with a tab splits at every tab, empty fields
// kept; a line without one splits at runs of blanks. A line with no field
// gives one empty field.
std::vector<std::vector<std::string>> split_block(std::string_view block);

}  // namespace tess::dialog_text
