#pragma once
// The user interface as data: dialog 110 with its controls, the grid row
// templates 101-104, the lists, grids, formats, fonts and length limits of its
// extras, and menu 30001. Positions and sizes are dialog units of the
// dialog's font.
#include <cstddef>
#include <iterator>
#include <string_view>
#include <vector>

#include "resources/ids.h"

namespace tess::res {

struct Font {
  int points = 0;
  std::string_view face;
  int weight = 400;  // 700 bold
  bool italic = false;
};

enum class ControlKind {
  GraphField,  // plain white rectangle, target of the on-screen graphics
  Grid,
  Caption,  // centred static text with a sunken edge
  TextField,
  DoubleField,
  IntegerField,
  DropDownList,  // drop-down combo box with an edit part
};

struct Control {
  int id = 0;
  ControlKind kind = ControlKind::Caption;
  std::string_view caption;
  int x = 0, y = 0, width = 0, height = 0;
  bool border = false;
  bool vscroll = false;
  bool disabled = false;
  bool read_only = false;
  bool centred = false;
  bool sunken = false;      // sunken edge (the captions)
  std::string_view format;  // number format of a field, "" for none
  int max_length = 0;       // text length limit, 0 for none
  Font font;
};

enum class CellKind { Single, Double, Integer };
enum class Align { Left, Centre, Right };

struct Column {
  CellKind kind = CellKind::Double;
  std::string_view caption;
  int width = 0;  // dialog units of the template's font
  Align align = Align::Right;
  bool editable = false;
  std::string_view format;  // "" = the default layout of the cell's type
  int max_length = 0;
};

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

struct RowTemplate {
  int id = 0;
  std::string_view name;
  int width = 1000, height = 16;
  Font font;
  std::vector<Column> columns;
};

struct GridSpec {
  int id = 0;
  std::string_view name;
  int columns = 0, rows = 0;
  int row_template = 0;
  int label_width = 0;                       // width of the row-label column, 0 for none
  std::vector<std::string_view> row_labels;  // one per row, "" for blank
};

struct ListSpec {
  int id = 0;
  std::string_view name;
  std::vector<std::string_view> items;
  int default_item = 0;  // 0 for none
};

struct DialogResource {
  int id = 0;
  int width = 0, height = 0;
  Font font;
  std::vector<Control> controls;  // in the dialog's order
  std::vector<GridSpec> grids;
  std::vector<ListSpec> lists;

  // The lookups give an empty entry (id 0) for a number the dialog lacks;
  // the find_ forms give nullptr.
  const Control& control(int id) const;
  const GridSpec& grid(int id) const;
  const ListSpec& list(int id) const;
  const Control* find_control(int id) const;
  const GridSpec* find_grid(int id) const;
  const ListSpec* find_list(int id) const;
};

struct MenuItem {
  int command = 0;
  std::string_view text;
};

struct MenuResource {
  int id = 0;
  std::string_view popup;  // "&Commands"
  int popup_command = 0;   // 40001
  std::vector<MenuItem> items;
};

const DialogResource& main_dialog();      // dialog 110
const RowTemplate& row_template(int id);  // 101..104; an empty one (id 0) for other numbers
const MenuResource& main_menu();          // menu 30001
// The menu's text of a command ("Estimate Parameters"), "" for no item: the
// name the window gives the command, in the titles of its boxes too.
std::string_view command_text(int command);

}  // namespace tess::res
