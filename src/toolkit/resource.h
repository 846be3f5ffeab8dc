#pragma once
// The toolkit's resource vocabulary: a dialog with its controls, grids, lists
// and the row templates its grids are laid out from, a menu, and the names a
// printed report goes by. Positions and sizes are dialog units of the
// dialog's font. The program that uses the toolkit gives the data; the
// toolkit reads only what it is given.
#include <string_view>
#include <vector>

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

struct MenuItem {
  int command = 0;
  std::string_view text;
};

// A menu bar with one popup.
struct MenuResource {
  int id = 0;
  std::string_view popup;  // "&Commands"
  int popup_command = 0;
  std::vector<MenuItem> items;

  // The text of the item of `command`, "" for no item.
  std::string_view item_text(int command) const;
};

struct DialogResource {
  int id = 0;
  int width = 0, height = 0;
  Font font;
  std::vector<Control> controls;  // in the dialog's order
  std::vector<GridSpec> grids;
  std::vector<ListSpec> lists;
  std::vector<RowTemplate> row_templates;  // those its grids are laid out from
  std::vector<MenuResource> menus;         // those a window showing it may be opened with

  // The lookups give an empty entry (id 0) for a number the dialog lacks;
  // the find_ forms give nullptr.
  const Control& control(int id) const;
  const GridSpec& grid(int id) const;
  const ListSpec& list(int id) const;
  const RowTemplate& row_template(int id) const;
  const Control* find_control(int id) const;
  const GridSpec* find_grid(int id) const;
  const ListSpec* find_list(int id) const;
  const MenuResource* find_menu(int id) const;
};

// What a report is called: its file, its document (the PDF's title, the
// print job's name) and the program that made it.
struct ReportNames {
  std::string_view file_prefix;  // a file is named <prefix>YYYYMMDD-HHMMSS.pdf
  std::string_view document;
  std::string_view creator;
};

}  // namespace tess::res
