// The dialog model as built from the resources, its labels, clearing and
// the change notices that the window follows.
#include "toolkit/dialog.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "resources/dialog_resources.h"
#include "resources/ids.h"
#include "toolkit/error_codes.h"

namespace tess {

[[maybe_unused]] static void PrintTo(const DialogChange& c, std::ostream* os) {
  *os << "{" << c.control << ", " << c.column << ", " << c.row << "}";
}

namespace {

using State = Cell::State;

std::vector<std::string> labels(const std::vector<std::string>& v, std::size_t from, std::size_t to) {
  return {v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(to)};
}

TEST(DialogModel, GridsAreBuiltFromTheResources) {
  Dialog d{res::main_dialog()};
  const struct {
    int id, columns, rows, label_width;
  } expected[] = {{id::GRID_DATA, 2, 200, 18},
                  {id::GRID_PARMS, 20, 6, 43},
                  {id::GRID_PREDLINE, 2, 200, 0},
                  {id::GRID_HISTORY, 11, 520, 0}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.id);
    const GridModel& g = d.grid(e.id);
    EXPECT_EQ(g.id, e.id);
    EXPECT_EQ(g.columns, e.columns);
    EXPECT_EQ(g.rows, e.rows);
    EXPECT_EQ(g.label_width, e.label_width);
    EXPECT_EQ(g.column_specs.size(), static_cast<std::size_t>(e.columns));
    EXPECT_EQ(g.column_labels.size(), static_cast<std::size_t>(e.columns));
    EXPECT_EQ(g.row_labels.size(), static_cast<std::size_t>(e.rows));
    EXPECT_EQ(g.cells.size(), static_cast<std::size_t>(e.columns * e.rows));
    for (const Cell& c : g.cells) {
      ASSERT_EQ(c.state, State::Empty);
      ASSERT_EQ(c.text, "");
    }
    for (int col = 1; col <= g.columns; ++col) EXPECT_EQ(g.column_labels[col - 1], g.column(col).caption);
  }
  EXPECT_EQ(d.grid(4711).id, 0);
  EXPECT_EQ(d.grid(id::FIELD_AIC).columns, 0);
}

TEST(DialogModel, HeadingsAndRowLabels) {
  Dialog d{res::main_dialog()};
  const GridModel& data = d.grid(id::GRID_DATA);
  EXPECT_EQ(data.column_labels, (std::vector<std::string>{"logCa", "logTotIon"}));
  EXPECT_EQ(data.row_labels[0], "1");
  EXPECT_EQ(data.row_labels[149], "150");
  for (int row = 151; row <= 200; ++row) EXPECT_EQ(data.row_labels[row - 1], "");
  const GridModel& parms = d.grid(id::GRID_PARMS);
  EXPECT_EQ(parms.row_labels,
            (std::vector<std::string>{"logLCMax", "logSlope", "logCaTran", "StdDev", "", ""}));
  EXPECT_EQ(labels(parms.column_labels, 0, 8),
            (std::vector<std::string>{"Guess", "InitSpread", "ParmMin", "ParmMax", "ParmEst", "Cvg", "95%LCL",
                                      "0"}));
  EXPECT_EQ(labels(parms.column_labels, 12, 20),
            (std::vector<std::string>{"95%UCL", "0", "1", "2", "3", "4", "SimPct", "SimAvg"}));
  EXPECT_EQ(d.grid(id::GRID_HISTORY).column_labels.back(), "LikeWorst");
  EXPECT_EQ(d.grid(id::GRID_PREDLINE).row_labels, std::vector<std::string>(200, ""));
}

TEST(DialogModel, ColumnSpecsComeFromTheTemplates) {
  Dialog d{res::main_dialog()};
  const GridModel& parms = d.grid(id::GRID_PARMS);
  EXPECT_EQ(parms.column(1).format, "(F10.4)");
  EXPECT_TRUE(parms.column(4).editable);
  EXPECT_FALSE(parms.column(5).editable);
  EXPECT_EQ(parms.column(6).kind, res::CellKind::Integer);
  EXPECT_EQ(parms.column(11).max_length, 11);
  EXPECT_EQ(parms.column(20).align, res::Align::Left);
  EXPECT_EQ(d.grid(id::GRID_DATA).column(2).kind, res::CellKind::Single);
  EXPECT_EQ(d.grid(id::GRID_PREDLINE).column(1).kind, res::CellKind::Single);
  EXPECT_EQ(d.grid(id::GRID_HISTORY).column(1).kind, res::CellKind::Integer);
  EXPECT_TRUE(d.grid(id::GRID_HISTORY).column(1).editable);
}

TEST(DialogModel, FieldsAndListsAtStart) {
  Dialog d{res::main_dialog()};
  const struct {
    int id;
    res::ControlKind kind;
    const char* format;
    int max_length;
    bool read_only;
  } fields[] = {{id::FIELD_HDRPREFIX, res::ControlKind::TextField, "", 75, false},
                {id::FIELD_AIC, res::ControlKind::DoubleField, "(F10.4)", 0, true},
                {id::FIELD_AICNULL, res::ControlKind::DoubleField, "(F10.4)", 0, true},
                {id::FIELD_FBEST, res::ControlKind::DoubleField, "(F13.8)", 0, true},
                {id::FIELD_CONVERGE, res::ControlKind::IntegerField, "", 0, true}};
  for (const auto& e : fields) {
    SCOPED_TRACE(e.id);
    const FieldModel& f = d.field(e.id);
    EXPECT_EQ(f.id, e.id);
    EXPECT_EQ(f.kind, e.kind);
    EXPECT_EQ(f.format, e.format);
    EXPECT_EQ(f.max_length, e.max_length);
    EXPECT_EQ(f.read_only, e.read_only);
    EXPECT_EQ(f.content.state, State::Empty);
  }
  EXPECT_EQ(d.field(id::GRAPH).id, 0);  // the graph field holds no content here

  const ListModel& models = d.list(id::LIST_MODEL);
  EXPECT_EQ(models.items.size(), 9u);
  EXPECT_EQ(models.selected, 2);
  EXPECT_EQ(models.edit_text, "ModelB");
  EXPECT_EQ(models.items[4], "ModelE");
  EXPECT_EQ(models.items[8], "");
  const ListModel& species = d.list(id::LIST_SPECIES);
  EXPECT_EQ(species.items.size(), 8u);
  EXPECT_EQ(species.items[7], "Lampsilis siliquoidea");
  EXPECT_EQ(species.selected, 0);
  EXPECT_EQ(species.edit_text, "");
  EXPECT_EQ(d.list(4711).id, 0);
}

TEST(DialogModel, LabelsAreKeptAsPassed) {
  Dialog d{res::main_dialog()};
  d.WGridLabelRow(id::GRID_PARMS, 3, "logCaBrk");
  d.WGridLabelRow(id::GRID_PARMS, 5, "        ");
  d.WGridLabelColumn(id::GRID_DATA, 1, "logCa  ");
  d.WGridLabelColumn(id::GRID_DATA, 2, "logTIon");
  EXPECT_EQ(d.InfoError(1), err::NONE);
  EXPECT_EQ(d.grid(id::GRID_PARMS).row_labels[2], "logCaBrk");
  EXPECT_EQ(d.grid(id::GRID_PARMS).row_labels[4], "        ");
  EXPECT_EQ(d.grid(id::GRID_DATA).column_labels, (std::vector<std::string>{"logCa  ", "logTIon"}));
  // Beyond the grid: an error, nothing changed.
  d.WGridLabelRow(id::GRID_PARMS, 7, "x");
  EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
  d.WGridLabelRow(id::GRID_PARMS, 0, "x");
  EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
  d.WGridLabelColumn(id::GRID_DATA, 3, "x");
  EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
  d.WGridLabelColumn(id::LIST_MODEL, 1, "x");
  EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
  EXPECT_EQ(d.grid(id::GRID_PARMS).row_labels.size(), 6u);
}

TEST(DialogModel, ClearingAGridEmptiesEveryCellAndKeepsTheLabels) {
  Dialog d{res::main_dialog()};
  d.WGridLabelRow(id::GRID_PARMS, 1, "logLCInt");
  for (int row = 1; row <= 6; ++row)
    for (int col = 1; col <= 20; ++col) d.WGridPutCellDouble(id::GRID_PARMS, col, row, row + col / 100.0);
  d.user_set_cell(id::GRID_PARMS, 1, 1, "junk");
  d.WDialogClearField(id::GRID_PARMS);
  for (const Cell& c : d.grid(id::GRID_PARMS).cells) {
    EXPECT_EQ(c.state, State::Empty);
    EXPECT_EQ(c.text, "");
  }
  EXPECT_EQ(d.grid(id::GRID_PARMS).row_labels[0], "logLCInt");
  EXPECT_EQ(d.grid(id::GRID_PARMS).column_labels[0], "Guess");
  EXPECT_EQ(d.InfoError(1), err::NONE);
  double v = 0;
  d.WGridGetCellDouble(id::GRID_PARMS, 1, 1, v);
  EXPECT_EQ(v, -999.0);
  EXPECT_EQ(d.InfoError(1), err::CELL_EMPTY);
}

TEST(DialogModel, ClearingOneCellLeavesTheOthers) {
  Dialog d{res::main_dialog()};
  for (int col = 1; col <= 20; ++col) d.WGridPutCellDouble(id::GRID_PARMS, col, 2, 1.0);
  d.WGridClearCell(id::GRID_PARMS, 7, 2);
  for (int col = 1; col <= 20; ++col)
    EXPECT_EQ(d.grid(id::GRID_PARMS).at(col, 2).state, col == 7 ? State::Empty : State::Number) << col;
  EXPECT_EQ(d.InfoError(1), err::NONE);
}

TEST(DialogModel, ClearingFieldsAndLists) {
  Dialog d{res::main_dialog()};
  d.WDialogPutDouble(id::FIELD_AIC, 1.5);
  d.user_set_field_text(id::FIELD_HDRPREFIX, "Lab 7");
  d.user_select_item(id::LIST_SPECIES, 2);
  d.WDialogClearField(id::FIELD_AIC);
  d.WDialogClearField(id::FIELD_HDRPREFIX);
  d.WDialogClearField(id::LIST_SPECIES);
  d.WDialogClearField(id::GRAPH);            // nothing to clear here, not an error
  d.WDialogClearField(id::CAPTION_SPECIES);  // nor a caption
  EXPECT_EQ(d.InfoError(1), err::NONE);
  EXPECT_EQ(d.field(id::FIELD_AIC).content.state, State::Empty);
  EXPECT_EQ(d.field(id::FIELD_AIC).content.text, "");
  EXPECT_EQ(d.field(id::FIELD_HDRPREFIX).content.text, "");
  EXPECT_EQ(d.list(id::LIST_SPECIES).selected, 0);
  EXPECT_EQ(d.list(id::LIST_SPECIES).edit_text, "");
  EXPECT_EQ(d.list(id::LIST_SPECIES).items.size(), 8u);  // the items stay
  d.WDialogClearField(4711);
  EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
}

TEST(DialogModel, SelectingTheDialog) {
  Dialog d{res::main_dialog()};
  EXPECT_EQ(d.selected_dialog(), 0);
  d.WDialogSelect(110);
  EXPECT_EQ(d.selected_dialog(), 110);
  EXPECT_EQ(d.InfoError(1), err::NONE);
  d.WDialogSelect(104);
  EXPECT_EQ(d.selected_dialog(), 110);
  EXPECT_EQ(d.InfoError(1), err::NO_SUCH_CONTROL);
}

TEST(DialogModel, EveryChangeIsReported) {
  Dialog d{res::main_dialog()};
  std::vector<DialogChange> seen;
  d.set_observer([&](const DialogChange& c) { seen.push_back(c); });
  d.WGridPutCellDouble(id::GRID_PARMS, 5, 1, 1.0);
  d.WGridPutCellReal(id::GRID_PREDLINE, 2, 100, 1.0f);
  d.WGridPutCellInteger(id::GRID_HISTORY, 1, 3, 10);
  d.WGridPutCellDouble(id::GRID_PARMS, 19, 2, 1e9);  // too wide, still a change
  d.WGridClearCell(id::GRID_PARMS, 5, 1);
  d.WDialogClearField(id::GRID_PREDLINE);
  d.WGridLabelRow(id::GRID_PARMS, 1, "logLCInt");
  d.WGridLabelColumn(id::GRID_DATA, 2, "logTIon");
  d.WDialogPutDouble(id::FIELD_AIC, 1.0);
  d.WDialogPutInteger(id::FIELD_CONVERGE, 0);
  d.WDialogPutString(id::FIELD_HDRPREFIX, "x");
  d.WDialogPutOption(id::LIST_MODEL, 1);
  d.user_set_cell(id::GRID_DATA, 1, 3, "0.5");
  d.user_set_cell(id::GRID_PARMS, 5, 1, "0.5");  // refused: no change
  d.user_paste(id::GRID_DATA, 2, 199, "1\t2\n3\t4\n5\t6");
  d.user_clear_cells(id::GRID_PARMS, 4, 1, 5, 1);  // column 5 is read-only
  d.user_select_item(id::LIST_SPECIES, 1);
  d.user_set_list_text(id::LIST_MODEL, "modelc");
  d.user_set_field_text(id::FIELD_HDRPREFIX, "Lab");
  d.user_set_field_text(id::FIELD_AIC, "1");         // read-only: no change
  d.WGridPutCellDouble(id::GRID_PARMS, 21, 1, 1.0);  // wrong: no change
  const std::vector<DialogChange> expected = {
      {id::GRID_PARMS, 5, 1},      {id::GRID_PREDLINE, 2, 100}, {id::GRID_HISTORY, 1, 3},
      {id::GRID_PARMS, 19, 2},     {id::GRID_PARMS, 5, 1},      {id::GRID_PREDLINE, 0, 0},
      {id::GRID_PARMS, 0, 0},      {id::GRID_DATA, 0, 0},       {id::FIELD_AIC, 0, 0},
      {id::FIELD_CONVERGE, 0, 0},  {id::FIELD_HDRPREFIX, 0, 0}, {id::LIST_MODEL, 0, 0},
      {id::GRID_DATA, 1, 3},       {id::GRID_DATA, 2, 199},     {id::GRID_DATA, 2, 200},
      {id::GRID_PARMS, 4, 1},      {id::LIST_SPECIES, 0, 0},    {id::LIST_MODEL, 0, 0},
      {id::FIELD_HDRPREFIX, 0, 0},
  };
  EXPECT_EQ(seen, expected);
}

TEST(DialogModel, AnObserverMayReadTheModelWhenCalled) {
  Dialog d{res::main_dialog()};
  std::string shown;
  d.set_observer([&](const DialogChange& c) {
    if (c.row > 0) shown = d.grid(c.control).at(c.column, c.row).text;
  });
  d.WGridPutCellDouble(id::GRID_HISTORY, 11, 520, -12.5);
  EXPECT_EQ(shown, "-12.50000");
}

}  // namespace
}  // namespace tess
