#pragma once
// The dialog model: the contents of every control of a dialog, built from
// its resource, without Qt.
// All get, put and clear operations live here with their rules:
//  - an empty or unreadable cell or number field records error 1010; a read
//    of it gives NOT_SET (-999) for doubles and integers, -999.0f for singles;
//    a cell holding a number gives it (a double cell the exact double put
//    into it, a single cell its single value);
//  - a put with a blank format shows the value in the column's or field's own
//    format from the resource (an integer cell without a format shows the
//    plain number); a value too wide shows ten asterisks and records error
//    1011, while the cell still holds the number; leading blanks of the
//    formatted text are not shown;
//  - text typed by the user is kept as typed; it reads as a number when it is
//    one (surrounding blanks allowed, E or D exponents), else the cell is
//    unreadable. Text that reads as not-a-number, infinity, or a value out of
//    the cell's range counts as unreadable; blanks alone leave the cell empty;
//  - a wrong control, column or row number records error 1012 and changes
//    nothing (a read then gives NOT_SET).
// Labels are kept as passed, trailing blanks included.
// The window observes the model (set_observer) and shows it; user edits come
// back through the user_* operations, which never record an error.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/resource.h"

namespace tess {

struct Cell {
  enum class State { Empty, Number, Text };
  State state = State::Empty;
  double value = 0;  // when State::Number
  std::string text;  // what the cell shows
};

// The vectors hold columns 1..columns and rows 1..rows at index number - 1.
struct GridModel {
  int id = 0;
  int columns = 0, rows = 0;
  int label_width = 0;                     // row-label column, 0 for none
  std::vector<res::Column> column_specs;   // from the row template, 1..columns
  std::vector<std::string> column_labels;  // headings, 1..columns
  std::vector<std::string> row_labels;     // 1..rows ("" = blank)
  std::vector<Cell> cells;                 // row-major, (row-1)*columns + (col-1)
  bool contains(int col, int row) const { return col >= 1 && col <= columns && row >= 1 && row <= rows; }
  const res::Column& column(int col) const { return column_specs[static_cast<std::size_t>(col - 1)]; }
  Cell& at(int col, int row) { return cells[static_cast<std::size_t>((row - 1) * columns + (col - 1))]; }
  const Cell& at(int col, int row) const {
    return cells[static_cast<std::size_t>((row - 1) * columns + (col - 1))];
  }
  // The column's heading without its surrounding blanks, as messages name
  // the column; its number where that leaves nothing.
  std::string heading(int col) const;
};

struct FieldModel {
  int id = 0;
  res::ControlKind kind = res::ControlKind::TextField;
  std::string_view format;  // the field's own number format, "" for none
  int max_length = 0;       // text length limit in characters, 0 for none
  bool read_only = false;
  Cell content;  // text fields keep State::Text (or Empty)
};

struct ListModel {
  int id = 0;
  std::vector<std::string> items;  // 1..n
  int selected = 0;                // 0 for none
  std::string edit_text;           // what the edit part shows
};

// What a paste left out: the lines below the last row, the values right of
// the last column in the lines that fit, and the values that fell on
// read-only columns (those columns, ascending). Blank lines and blank values
// lose nothing and do not count.
struct PasteLeftOut {
  int rows_below = 0;
  int cells_right = 0;
  int cells_read_only = 0;
  std::vector<int> read_only_columns;
  bool any() const { return rows_below > 0 || cells_right > 0 || cells_read_only > 0; }
  bool operator==(const PasteLeftOut&) const = default;
};

// What changed, for the observer: a grid cell (row and column > 0), a whole
// grid or its headings (row = column = 0), a field or a list.
struct DialogChange {
  int control = 0;
  int column = 0;
  int row = 0;
  bool operator==(const DialogChange&) const = default;
};

class Dialog {
 public:
  // The resource, row templates included, outlives the model.
  explicit Dialog(const res::DialogResource& r);

  // Error-code query: item 1 returns the last recorded code and resets it.
  int InfoError(int item);
  void record_error(int code) { error_ = code; }
  int last_error() const { return error_; }  // without resetting it

  void WDialogSelect(int dialog);
  int selected_dialog() const { return selected_; }

  // Empties a field; on a grid every cell (the headings stay); on a list the
  // edit text and the selection.
  void WDialogClearField(int control);
  void WGridClearCell(int grid, int column, int row);
  void WGridLabelRow(int grid, int row, std::string_view text);
  void WGridLabelColumn(int grid, int column, std::string_view text);

  // Lists. The item number is the selected item, or the item whose text
  // equals the edit text (letter case aside), 0 for a text that names no
  // item, NOT_SET (with error LIST_EMPTY) when the list shows nothing.
  void WDialogGetMenu(int list, int& item);
  void WDialogGetMenu(int list, int& item, std::string& text);
  void WDialogPutOption(int list, int item);  // selects an item (0 = none)

  void WDialogGetString(int field, std::string& text);
  void WDialogPutString(int field, std::string_view text);

  void WGridGetCellReal(int grid, int column, int row, float& value);
  void WGridGetCellDouble(int grid, int column, int row, double& value);
  void WGridGetCellInteger(int grid, int column, int row, int& value);
  void WGridPutCellReal(int grid, int column, int row, float value, std::string_view format = "");
  void WGridPutCellDouble(int grid, int column, int row, double value, std::string_view format = "");
  void WGridPutCellInteger(int grid, int column, int row, int value);

  void WDialogGetDouble(int field, double& value);
  void WDialogGetInteger(int field, int& value);
  void WDialogPutDouble(int field, double value, std::string_view format = "");
  void WDialogPutInteger(int field, int value);

  // The user's side, called by the window. Pasting fills cells from
  // (column, row) on: lines are rows, tabs or blanks separate columns; empty
  // lines at the end of the block are no rows (an editor's copy ends with
  // one), while an empty line inside it empties its first cell. Cells beyond
  // the grid are dropped, read-only cells keep their contents, and both are
  // counted in the result. Setting a cell returns false when it is read-only.
  bool user_set_cell(int grid, int column, int row, std::string_view text);
  PasteLeftOut user_paste(int grid, int column, int row, std::string_view block);
  void user_clear_cells(int grid, int column1, int row1, int column2, int row2);
  void user_select_item(int list, int item);
  void user_set_list_text(int list, std::string_view text);
  // Text fields only; text beyond the field's length limit is dropped.
  void user_set_field_text(int field, std::string_view text);

  // An empty model (id 0) for a number the dialog lacks.
  const GridModel& grid(int id) const;
  const FieldModel& field(int id) const;
  const ListModel& list(int id) const;
  const res::DialogResource& resource() const { return *res_; }

  void set_observer(std::function<void(const DialogChange&)> observer) { observer_ = std::move(observer); }

 private:
  GridModel* find_grid(int id);
  FieldModel* find_field(int id);
  ListModel* find_list(int id);
  Cell* find_cell(int grid, int column, int row, const res::Column** spec);
  void put_cell(int grid, int column, int row, double value, std::string_view format, bool single,
                bool integer);
  void put_field(int field, double value, std::string_view format, bool integer);
  int list_item(const ListModel& list);
  void changed(int control, int column = 0, int row = 0);

  const res::DialogResource* res_;
  int selected_ = 0;
  int error_ = 0;
  std::map<int, GridModel> grids_;
  std::map<int, FieldModel> fields_;
  std::map<int, ListModel> lists_;
  std::function<void(const DialogChange&)> observer_;
};

}  // namespace tess
