#include "toolkit/dialog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/edit_format.h"
#include "runtime/text.h"
#include "runtime/utf8.h"
#include "toolkit/dialog_text.h"
#include "toolkit/error_codes.h"

namespace tess {
namespace {

bool is_blank(std::string_view s) { return text::trim_whitespace(s).empty(); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// Narrowing that never leaves the float range undefined: beyond it lies
// infinity, as the hardware gives.
float narrow(double v) {
  if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())
    return v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

// Integer reads truncate toward zero; a value with no integer counts as unreadable.
bool to_integer(double v, int& out) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return false;
  out = static_cast<int>(v);
  return true;
}

// The text a put shows: the value in the format, or in the plain layout of
// its type when there is none; ten asterisks when it does not fit.
std::string shown(double value, std::string_view format, bool single, bool integer, bool& too_wide) {
  too_wide = false;
  const EditValue v = integer  ? EditValue(static_cast<long long>(value))
                      : single ? EditValue(static_cast<float>(value))
                               : EditValue(value);
  std::string s =
      edit_field(EditFormat::at_run_time(is_blank(format) ? std::string_view() : format), v, &too_wide);
  return std::string(text::trim_leading_spaces(s));
}

// The user's text in a cell or field of the given kind.
void set_typed(Cell& cell, res::CellKind kind, std::string_view text) {
  cell.text = std::string(text);
  cell.value = 0;
  if (is_blank(text)) {
    cell.state = Cell::State::Empty;
  } else if (dialog_text::read_number(text, kind, cell.value)) {
    cell.state = Cell::State::Number;
  } else {
    cell.value = 0;
    cell.state = Cell::State::Text;
  }
}

void empty(Cell& cell) { cell = Cell{}; }

res::CellKind field_cell_kind(res::ControlKind kind) {
  return kind == res::ControlKind::IntegerField ? res::CellKind::Integer : res::CellKind::Double;
}

// A field's new text, cut to its length limit in characters, never inside
// one: a text field keeps it as text, a number field reads it as its number.
void set_field_text(FieldModel& f, std::string_view text) {
  if (f.max_length > 0) text = utf8::prefix(text, static_cast<std::size_t>(f.max_length));
  if (f.kind == res::ControlKind::TextField) {
    f.content.text = std::string(text);
    f.content.value = 0;
    f.content.state = text.empty() ? Cell::State::Empty : Cell::State::Text;
  } else {
    set_typed(f.content, field_cell_kind(f.kind), text);
  }
}

// The item (from 1) that `text` names, letter case and trailing blanks
// aside; 0 when it names none.
int item_named(const std::vector<std::string>& items, std::string_view text) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (equal_ignoring_case(text::trim_trailing_spaces(items[i]), text)) return static_cast<int>(i + 1);
  return 0;
}

}  // namespace

std::string GridModel::heading(int col) const {
  const std::string_view h = col >= 1 && col <= columns
                                 ? text::trim_whitespace(column_labels[static_cast<std::size_t>(col - 1)])
                                 : std::string_view();
  return h.empty() ? std::to_string(col) : std::string(h);
}

Dialog::Dialog(const res::DialogResource& r) : res_(&r) {
  for (const res::Control& c : r.controls) {
    switch (c.kind) {
      case res::ControlKind::Grid: {
        const res::GridSpec* spec = r.find_grid(c.id);
        if (!spec) break;
        const res::RowTemplate& t = r.row_template(spec->row_template);
        GridModel g;
        g.id = c.id;
        g.columns = spec->columns;
        g.rows = spec->rows;
        g.label_width = spec->label_width;
        g.column_specs.assign(t.columns.begin(), t.columns.end());
        g.column_specs.resize(static_cast<std::size_t>(g.columns));
        for (const res::Column& col : g.column_specs) g.column_labels.emplace_back(col.caption);
        g.row_labels.assign(spec->row_labels.begin(), spec->row_labels.end());
        g.row_labels.resize(static_cast<std::size_t>(g.rows));
        g.cells.resize(static_cast<std::size_t>(g.columns) * static_cast<std::size_t>(g.rows));
        grids_.emplace(c.id, std::move(g));
        break;
      }
      case res::ControlKind::TextField:
      case res::ControlKind::DoubleField:
      case res::ControlKind::IntegerField: {
        FieldModel f;
        f.id = c.id;
        f.kind = c.kind;
        f.format = c.format;
        f.max_length = c.max_length;
        f.read_only = c.read_only;
        fields_.emplace(c.id, std::move(f));
        break;
      }
      case res::ControlKind::DropDownList: {
        const res::ListSpec* spec = r.find_list(c.id);
        if (!spec) break;
        ListModel l;
        l.id = c.id;
        l.items.assign(spec->items.begin(), spec->items.end());
        if (spec->default_item >= 1 && spec->default_item <= static_cast<int>(l.items.size())) {
          l.selected = spec->default_item;
          l.edit_text = l.items[static_cast<std::size_t>(l.selected - 1)];
        }
        lists_.emplace(c.id, std::move(l));
        break;
      }
      case res::ControlKind::GraphField:
      case res::ControlKind::Caption:
        break;
    }
  }
}

int Dialog::InfoError(int item) {
  if (item != LAST_ERROR) return 0;
  const int e = error_;
  error_ = err::NONE;
  return e;
}

void Dialog::WDialogSelect(int dialog) {
  if (dialog != res_->id) {
    record_error(err::NO_SUCH_CONTROL);
    return;
  }
  selected_ = dialog;
}

// ---- finding controls ----

GridModel* Dialog::find_grid(int id) {
  auto it = grids_.find(id);
  return it == grids_.end() ? nullptr : &it->second;
}

FieldModel* Dialog::find_field(int id) {
  auto it = fields_.find(id);
  return it == fields_.end() ? nullptr : &it->second;
}

ListModel* Dialog::find_list(int id) {
  auto it = lists_.find(id);
  return it == lists_.end() ? nullptr : &it->second;
}

Cell* Dialog::find_cell(int grid, int column, int row, const res::Column** spec) {
  GridModel* g = find_grid(grid);
  if (!g || !g->contains(column, row)) {
    record_error(err::NO_SUCH_CONTROL);
    return nullptr;
  }
  if (spec) *spec = &g->column(column);
  return &g->at(column, row);
}

const GridModel& Dialog::grid(int id) const {
  static const GridModel none;
  auto it = grids_.find(id);
  return it == grids_.end() ? none : it->second;
}

const FieldModel& Dialog::field(int id) const {
  static const FieldModel none;
  auto it = fields_.find(id);
  return it == fields_.end() ? none : it->second;
}

const ListModel& Dialog::list(int id) const {
  static const ListModel none;
  auto it = lists_.find(id);
  return it == lists_.end() ? none : it->second;
}

void Dialog::changed(int control, int column, int row) {
  if (observer_) observer_(DialogChange{control, column, row});
}

// ---- clearing and labels ----

void Dialog::WDialogClearField(int control) {
  if (GridModel* g = find_grid(control)) {
    for (Cell& c : g->cells) empty(c);
  } else if (FieldModel* f = find_field(control)) {
    empty(f->content);
  } else if (ListModel* l = find_list(control)) {
    l->selected = 0;
    l->edit_text.clear();
  } else {
    // Captions and the graph field hold nothing to clear here.
    if (!res_->find_control(control)) record_error(err::NO_SUCH_CONTROL);
    return;
  }
  changed(control);
}

void Dialog::WGridClearCell(int grid, int column, int row) {
  Cell* c = find_cell(grid, column, row, nullptr);
  if (!c) return;
  empty(*c);
  changed(grid, column, row);
}

void Dialog::WGridLabelRow(int grid, int row, std::string_view text) {
  GridModel* g = find_grid(grid);
  if (!g || row < 1 || row > g->rows) {
    record_error(err::NO_SUCH_CONTROL);
    return;
  }
  g->row_labels[static_cast<std::size_t>(row - 1)] = std::string(text);
  changed(grid);
}

void Dialog::WGridLabelColumn(int grid, int column, std::string_view text) {
  GridModel* g = find_grid(grid);
  if (!g || column < 1 || column > g->columns) {
    record_error(err::NO_SUCH_CONTROL);
    return;
  }
  g->column_labels[static_cast<std::size_t>(column - 1)] = std::string(text);
  changed(grid);
}

// ---- lists ----

// The selected item; else the item that the shown text names (letter case
// and trailing blanks aside), 0 when it names none; NOT_SET when the list
// shows nothing. Blank items are found by selection only.
int Dialog::list_item(const ListModel& l) {
  if (l.selected > 0) return l.selected;
  const std::string_view text = text::trim_trailing_spaces(l.edit_text);
  if (is_blank(text)) {
    record_error(err::LIST_EMPTY);
    return NOT_SET;
  }
  return item_named(l.items, text);
}

void Dialog::WDialogGetMenu(int list, int& item) {
  std::string text;
  WDialogGetMenu(list, item, text);
}

void Dialog::WDialogGetMenu(int list, int& item, std::string& text) {
  const ListModel* l = find_list(list);
  if (!l) {
    record_error(err::NO_SUCH_CONTROL);
    item = NOT_SET;
    text.clear();
    return;
  }
  item = list_item(*l);
  text = l->edit_text;
}

void Dialog::WDialogPutOption(int list, int item) {
  ListModel* l = find_list(list);
  if (!l || item < 0 || item > static_cast<int>(l->items.size())) {
    record_error(err::NO_SUCH_CONTROL);
    return;
  }
  l->selected = item;
  l->edit_text = item > 0 ? l->items[static_cast<std::size_t>(item - 1)] : std::string();
  changed(list);
}

// ---- text ----

void Dialog::WDialogGetString(int field, std::string& text) {
  if (const FieldModel* f = find_field(field)) {
    text = f->content.text;
  } else if (const ListModel* l = find_list(field)) {
    text = l->edit_text;
  } else {
    record_error(err::NO_SUCH_CONTROL);
    text.clear();
  }
}

void Dialog::WDialogPutString(int field, std::string_view text) {
  FieldModel* f = find_field(field);
  if (!f) {
    record_error(err::NO_SUCH_CONTROL);
    return;
  }
  set_field_text(*f, text);
  changed(field);
}

// ---- grid cells ----

void Dialog::WGridGetCellReal(int grid, int column, int row, float& value) {
  const Cell* c = find_cell(grid, column, row, nullptr);
  if (!c) {
    value = static_cast<float>(NOT_SET);
  } else if (c->state == Cell::State::Number) {
    value = narrow(c->value);
  } else {
    record_error(err::CELL_EMPTY);
    value = static_cast<float>(NOT_SET);
  }
}

void Dialog::WGridGetCellDouble(int grid, int column, int row, double& value) {
  const Cell* c = find_cell(grid, column, row, nullptr);
  if (!c) {
    value = NOT_SET;
  } else if (c->state == Cell::State::Number) {
    value = c->value;
  } else {
    record_error(err::CELL_EMPTY);
    value = NOT_SET;
  }
}

void Dialog::WGridGetCellInteger(int grid, int column, int row, int& value) {
  const Cell* c = find_cell(grid, column, row, nullptr);
  if (!c) {
    value = NOT_SET;
  } else if (c->state != Cell::State::Number || !to_integer(c->value, value)) {
    record_error(err::CELL_EMPTY);
    value = NOT_SET;
  }
}

// A cell keeps its own kind's value: a single cell the single value, an
// integer cell an integer, a double cell the double as given.
void Dialog::put_cell(int grid, int column, int row, double value, std::string_view format, bool single,
                      bool integer) {
  const res::Column* spec = nullptr;
  Cell* c = find_cell(grid, column, row, &spec);
  if (!c) return;
  double stored = value;
  if (spec->kind == res::CellKind::Single) {
    stored = static_cast<double>(narrow(value));
    single = !integer;
  } else if (spec->kind == res::CellKind::Integer && !integer) {
    int i = 0;
    if (to_integer(value, i)) {
      stored = i;
      integer = true;
    }
  }
  // An integer put shows the column's format only in an integer column.
  const std::string_view fmt =
      !is_blank(format) ? format : (integer && spec->kind != res::CellKind::Integer ? "" : spec->format);
  bool too_wide = false;
  c->text = shown(stored, fmt, single, integer, too_wide);
  c->value = stored;
  c->state = Cell::State::Number;
  if (too_wide) record_error(err::NUMBER_TOO_WIDE);
  changed(grid, column, row);
}

void Dialog::WGridPutCellReal(int grid, int column, int row, float value, std::string_view format) {
  put_cell(grid, column, row, static_cast<double>(value), format, true, false);
}

void Dialog::WGridPutCellDouble(int grid, int column, int row, double value, std::string_view format) {
  put_cell(grid, column, row, value, format, false, false);
}

void Dialog::WGridPutCellInteger(int grid, int column, int row, int value) {
  put_cell(grid, column, row, value, "", false, true);
}

// ---- number fields ----

void Dialog::WDialogGetDouble(int field, double& value) {
  const FieldModel* f = find_field(field);
  if (!f) {
    record_error(err::NO_SUCH_CONTROL);
    value = NOT_SET;
  } else if (f->content.state == Cell::State::Number) {
    value = f->content.value;
  } else {
    record_error(err::CELL_EMPTY);
    value = NOT_SET;
  }
}

void Dialog::WDialogGetInteger(int field, int& value) {
  const FieldModel* f = find_field(field);
  if (!f) {
    record_error(err::NO_SUCH_CONTROL);
    value = NOT_SET;
  } else if (f->content.state != Cell::State::Number || !to_integer(f->content.value, value)) {
    record_error(err::CELL_EMPTY);
    value = NOT_SET;
  }
}

void Dialog::put_field(int field, double value, std::string_view format, bool integer) {
  FieldModel* f = find_field(field);
  if (!f) {
    record_error(err::NO_SUCH_CONTROL);
    return;
  }
  const std::string_view fmt = !is_blank(format) ? format : (integer ? "" : f->format);
  bool too_wide = false;
  f->content.text = shown(value, fmt, false, integer, too_wide);
  f->content.value = value;
  f->content.state = Cell::State::Number;
  if (too_wide) record_error(err::NUMBER_TOO_WIDE);
  changed(field);
}

void Dialog::WDialogPutDouble(int field, double value, std::string_view format) {
  put_field(field, value, format, false);
}

void Dialog::WDialogPutInteger(int field, int value) { put_field(field, value, "", true); }

// ---- the user's side ----

bool Dialog::user_set_cell(int grid, int column, int row, std::string_view text) {
  GridModel* g = find_grid(grid);
  if (!g || !g->contains(column, row) || !g->column(column).editable) return false;
  set_typed(g->at(column, row), g->column(column).kind, text);
  changed(grid, column, row);
  return true;
}

PasteLeftOut Dialog::user_paste(int grid, int column, int row, std::string_view block) {
  PasteLeftOut left_out;
  GridModel* g = find_grid(grid);
  if (!g || !g->contains(column, row)) return left_out;
  auto lines = dialog_text::split_block(block);
  // A line with nothing on it splits into one empty field.
  while (!lines.empty() && lines.back().size() == 1 && is_blank(lines.back().front())) lines.pop_back();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string>& fields = lines[i];
    const int r = row + static_cast<int>(i);
    if (r > g->rows) {
      if (!std::all_of(fields.begin(), fields.end(), is_blank)) ++left_out.rows_below;
      continue;
    }
    for (std::size_t j = 0; j < fields.size(); ++j) {
      const int c = column + static_cast<int>(j);
      if (c > g->columns) {
        if (!is_blank(fields[j])) ++left_out.cells_right;
        continue;
      }
      if (!g->column(c).editable) {
        if (is_blank(fields[j])) continue;
        ++left_out.cells_read_only;
        std::vector<int>& hit = left_out.read_only_columns;
        if (std::find(hit.begin(), hit.end(), c) == hit.end())
          hit.insert(std::upper_bound(hit.begin(), hit.end(), c), c);
        continue;
      }
      set_typed(g->at(c, r), g->column(c).kind, fields[j]);
      changed(grid, c, r);
    }
  }
  return left_out;
}

void Dialog::user_clear_cells(int grid, int column1, int row1, int column2, int row2) {
  GridModel* g = find_grid(grid);
  if (!g) return;
  const int c1 = std::max(1, std::min(column1, column2)),
            c2 = std::min(g->columns, std::max(column1, column2));
  const int r1 = std::max(1, std::min(row1, row2)), r2 = std::min(g->rows, std::max(row1, row2));
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) {
      if (!g->column(c).editable) continue;
      empty(g->at(c, r));
      changed(grid, c, r);
    }
}

void Dialog::user_select_item(int list, int item) {
  ListModel* l = find_list(list);
  if (!l || item < 0 || item > static_cast<int>(l->items.size())) return;
  l->selected = item;
  l->edit_text = item > 0 ? l->items[static_cast<std::size_t>(item - 1)] : std::string();
  changed(list);
}

void Dialog::user_set_list_text(int list, std::string_view text) {
  ListModel* l = find_list(list);
  if (!l) return;
  l->edit_text = std::string(text);
  const std::string_view typed = text::trim_trailing_spaces(text);
  l->selected = is_blank(typed) ? 0 : item_named(l->items, typed);
  changed(list);
}

void Dialog::user_set_field_text(int field, std::string_view text) {
  FieldModel* f = find_field(field);
  if (!f || f->read_only) return;
  set_field_text(*f, text);
  changed(field);
}

}  // namespace tess
