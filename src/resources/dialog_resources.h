#pragma once
// The user interface as data of the toolkit's resource types: dialog 110
// with its controls, the grid row templates 101-104, the lists, grids,
// formats, fonts and length limits of its extras, and menu 30001. Positions
// and sizes are dialog units of the dialog's font.
#include <cstddef>
#include <iterator>
#include <string_view>

#include "resources/ids.h"
#include "toolkit/resource.h"

namespace tess::res {

// The columns of the row templates 101 to 104, in order: column c is entry
// c - 1.
inline constexpr bool kEditable = true;
inline constexpr bool kReadOnly = false;
inline constexpr Column kPredlineColumns[] = {
    {CellKind::Single, "logCa", 45, Align::Right, kReadOnly, "(F10.4)", 0},
    {CellKind::Single, "logTotIon", 45, Align::Right, kReadOnly, "(F10.4)", 0},
};
inline constexpr Column kHistoryColumns[] = {
    {CellKind::Integer, "Iter#", 28, Align::Right, kEditable, "", 0},
    {CellKind::Double, "P1Lo", 45, Align::Right, kReadOnly, "(F10.5)", 0},
    {CellKind::Double, "P1Hi", 45, Align::Right, kReadOnly, "(F10.5)", 0},
    {CellKind::Double, "P2Lo", 45, Align::Right, kReadOnly, "(F10.5)", 0},
    {CellKind::Double, "P2Hi", 45, Align::Right, kReadOnly, "(F10.5)", 0},
    {CellKind::Double, "P3Lo", 45, Align::Right, kReadOnly, "(F10.5)", 0},
    {CellKind::Double, "P3Hi", 45, Align::Right, kReadOnly, "(F10.5)", 0},
    {CellKind::Double, "P4Lo", 45, Align::Right, kReadOnly, "(F10.5)", 0},
    {CellKind::Double, "P4Hi", 45, Align::Right, kReadOnly, "(F10.5)", 0},
    {CellKind::Double, "LikeBest", 50, Align::Right, kReadOnly, "(F10.5)", 0},
    {CellKind::Double, "LikeWorst", 50, Align::Right, kReadOnly, "(F10.5)", 0},
};
inline constexpr Column kDatasetColumns[] = {
    {CellKind::Single, "logCa", 53, Align::Centre, kEditable, "(F10.6)", 0},
    {CellKind::Single, "logTotIon", 53, Align::Centre, kEditable, "(F10.6)", 0},
};
// The limit flags: 0 is the overall flag, 1 to 4 those of the parameters.
// The lower-limit flag headed "3" is limited to 11 characters.
inline constexpr Column kParmsColumns[] = {
    {CellKind::Double, "Guess", 41, Align::Right, kEditable, "(F10.4)", 0},
    {CellKind::Double, "InitSpread", 42, Align::Right, kEditable, "(F10.4)", 0},
    {CellKind::Double, "ParmMin", 41, Align::Right, kEditable, "(F10.4)", 0},
    {CellKind::Double, "ParmMax", 41, Align::Right, kEditable, "(F10.4)", 0},
    {CellKind::Double, "ParmEst", 41, Align::Right, kReadOnly, "(F12.6)", 0},
    {CellKind::Integer, "Cvg", 20, Align::Centre, kReadOnly, "", 0},
    {CellKind::Double, "95%LCL", 41, Align::Right, kReadOnly, "(F12.6)", 0},
    {CellKind::Integer, "0", 11, Align::Centre, kReadOnly, "", 0},
    {CellKind::Integer, "1", 11, Align::Centre, kReadOnly, "", 0},
    {CellKind::Integer, "2", 11, Align::Centre, kReadOnly, "", 0},
    {CellKind::Integer, "3", 11, Align::Centre, kReadOnly, "", 11},
    {CellKind::Integer, "4", 11, Align::Centre, kReadOnly, "", 0},
    {CellKind::Double, "95%UCL", 41, Align::Right, kReadOnly, "(F12.6)", 0},
    {CellKind::Integer, "0", 11, Align::Centre, kReadOnly, "", 0},
    {CellKind::Integer, "1", 11, Align::Centre, kReadOnly, "", 0},
    {CellKind::Integer, "2", 11, Align::Centre, kReadOnly, "", 0},
    {CellKind::Integer, "3", 11, Align::Centre, kReadOnly, "", 0},
    {CellKind::Integer, "4", 11, Align::Centre, kReadOnly, "", 0},
    {CellKind::Double, "SimPct", 40, Align::Centre, kReadOnly, "(F8.2)", 0},
    {CellKind::Double, "SimAvg", 40, Align::Left, kReadOnly, "(F8.4)", 0},
};

// The column names of ids.h stand where these templates put them.
template <std::size_t N>
constexpr bool heads(const Column (&columns)[N], int column, std::string_view caption) {
  return column >= 1 && static_cast<std::size_t>(column) <= N && columns[column - 1].caption == caption;
}
static_assert(std::size(kParmsColumns) == id::parms::COLUMNS);
static_assert(heads(kParmsColumns, id::parms::GUESS, "Guess"));
static_assert(heads(kParmsColumns, id::parms::INITSPREAD, "InitSpread"));
static_assert(heads(kParmsColumns, id::parms::PARMMIN, "ParmMin"));
static_assert(heads(kParmsColumns, id::parms::PARMMAX, "ParmMax"));
static_assert(heads(kParmsColumns, id::parms::PARMEST, "ParmEst"));
static_assert(heads(kParmsColumns, id::parms::CVG, "Cvg"));
static_assert(heads(kParmsColumns, id::parms::LCL, "95%LCL"));
static_assert(heads(kParmsColumns, id::parms::LCL_FLAGS, "0") &&
              heads(kParmsColumns, id::parms::LCL_FLAGS + 4, "4"));
static_assert(heads(kParmsColumns, id::parms::UCL, "95%UCL"));
static_assert(heads(kParmsColumns, id::parms::UCL_FLAGS, "0") &&
              heads(kParmsColumns, id::parms::UCL_FLAGS + 4, "4"));
static_assert(heads(kParmsColumns, id::parms::SIMPCT, "SimPct"));
static_assert(heads(kParmsColumns, id::parms::SIMAVG, "SimAvg"));
static_assert(std::size(kHistoryColumns) == id::history::COLUMNS);
static_assert(heads(kHistoryColumns, id::history::ITER, "Iter#"));
static_assert(heads(kHistoryColumns, id::history::lo(1), "P1Lo") &&
              heads(kHistoryColumns, id::history::hi(4), "P4Hi"));
static_assert(heads(kHistoryColumns, id::history::LIKEBEST, "LikeBest"));
static_assert(heads(kHistoryColumns, id::history::LIKEWORST, "LikeWorst"));
static_assert(std::size(kPredlineColumns) == id::predline::COLUMNS);
static_assert(heads(kPredlineColumns, id::predline::LOGCA, "logCa"));
static_assert(heads(kPredlineColumns, id::predline::LOGTOTION, "logTotIon"));
static_assert(std::size(kDatasetColumns) == id::dataset::COLUMNS);
static_assert(heads(kDatasetColumns, id::dataset::LOGCA, "logCa"));
static_assert(heads(kDatasetColumns, id::dataset::LOGTION, "logTotIon"));

const DialogResource& main_dialog();  // dialog 110, with the row templates 101..104 and menu 30001
const MenuResource& main_menu();      // menu 30001
// The menu's text of a command ("Estimate Parameters"), "" for no item: the
// name the window gives the command, in the titles of its boxes too.
std::string_view command_text(int command);

}  // namespace tess::res
