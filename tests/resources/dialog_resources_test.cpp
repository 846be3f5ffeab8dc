#include "resources/dialog_resources.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "resources/ids.h"

namespace tess::res {
namespace {

using K = ControlKind;

struct ControlRow {
  int id;
  K kind;
  std::string_view caption;
  int x, y, width, height;
  bool border, vscroll, disabled, read_only, centred, sunken;
  std::string_view format;
  int max_length;
  char font;  // 'd' dialog font, 'b' 10-pt bold, 's' the species list's font
};

// Dialog 110, in the dialog's order.
const ControlRow kControls[] = {
    {1019, K::GraphField, "", 216, 14, 450, 300, true, false, true, false, false, false, "", 0, 'd'},
    {1014, K::Grid, "", 13, 24, 180, 484, true, true, false, false, false, false, "", 0, 'b'},
    {1024, K::Caption, "Data Set", 66, 8, 70, 12, false, false, false, false, true, true, "", 0, 'b'},
    {1017, K::Grid, "", 216, 340, 712, 72, true, false, false, false, false, false, "", 0, 'b'},
    {1021, K::Caption, "Model Parameters", 440, 324, 100, 12, false, false, false, false, true, true, "", 0,
     'b'},
    {1002, K::Caption, "Model Option", 690, 8, 80, 12, false, false, false, false, true, true, "", 0, 'b'},
    {1007, K::Grid, "", 796, 24, 134, 289, true, true, false, false, false, false, "", 0, 'b'},
    {1005, K::Caption, "Prediction Line", 818, 8, 84, 12, false, false, false, false, true, true, "", 0, 'b'},
    {1011, K::Grid, "", 244, 436, 658, 72, true, true, false, false, false, false, "", 0, 'b'},
    {1030, K::Caption, "Header Prefix", 692, 272, 80, 12, false, false, false, false, true, true, "", 0, 'b'},
    {1031, K::TextField, "", 677, 290, 108, 14, true, false, false, false, true, false, "", 75, 'b'},
    {1032, K::Caption, "logLikelihood", 690, 96, 80, 12, false, false, false, false, true, true, "", 0, 'b'},
    {1034, K::DoubleField, "", 690, 156, 80, 14, true, false, false, true, true, false, "(F10.4)", 0, 'b'},
    {1003, K::DropDownList, "", 690, 24, 80, 298, false, false, false, false, false, false, "", 0, 'b'},
    {1036, K::DoubleField, "", 690, 112, 80, 14, true, false, false, true, true, false, "(F13.8)", 0, 'b'},
    {1006, K::Caption, "Optimization History", 484, 420, 120, 12, false, false, false, false, true, true, "",
     0, 'b'},
    {1037, K::Caption, "Akaike Info. Crit.", 690, 140, 80, 12, false, false, false, false, true, true, "", 0,
     'b'},
    {1042, K::Caption, "Converge Flag", 690, 52, 80, 12, false, false, false, false, true, true, "", 0, 'b'},
    {1041, K::IntegerField, "", 710, 68, 40, 14, true, false, false, true, true, false, "", 0, 'd'},
    {1022, K::Caption, "LCL Flags", 638, 330, 50, 10, false, false, false, false, true, true, "", 0, 'b'},
    {1023, K::Caption, "UCL Flags", 760, 330, 50, 10, false, false, false, false, true, true, "", 0, 'b'},
    {1033, K::Caption, "Species", 690, 228, 80, 12, false, false, false, false, true, true, "", 0, 'b'},
    {1043, K::DropDownList, "", 677, 244, 108, 70, false, false, false, false, false, false, "", 0, 's'},
    {1038, K::Caption, "Akaike Info. Crit. Null", 682, 184, 98, 12, false, false, false, false, true, true,
     "", 0, 'b'},
    {1035, K::DoubleField, "", 690, 200, 80, 15, true, false, false, true, true, false, "(F10.4)", 0, 'b'},
};

void expect_font(const Font& f, int points, std::string_view face, int weight) {
  EXPECT_EQ(f.points, points);
  EXPECT_EQ(f.face, face);
  EXPECT_EQ(f.weight, weight);
  EXPECT_FALSE(f.italic);
}

TEST(DialogResource, MainDialogSizeAndFont) {
  const DialogResource& d = main_dialog();
  EXPECT_EQ(d.id, 110);
  EXPECT_EQ(d.width, 949);
  EXPECT_EQ(d.height, 525);
  expect_font(d.font, 8, "MS Shell Dlg", 400);
}

TEST(DialogResource, EveryControlInTheDialogsOrder) {
  const DialogResource& d = main_dialog();
  ASSERT_EQ(d.controls.size(), std::size(kControls));
  for (std::size_t i = 0; i < d.controls.size(); ++i) {
    const Control& c = d.controls[i];
    const ControlRow& e = kControls[i];
    SCOPED_TRACE(e.id);
    EXPECT_EQ(c.id, e.id);
    EXPECT_EQ(c.kind, e.kind);
    EXPECT_EQ(c.caption, e.caption);
    EXPECT_EQ(c.x, e.x);
    EXPECT_EQ(c.y, e.y);
    EXPECT_EQ(c.width, e.width);
    EXPECT_EQ(c.height, e.height);
    EXPECT_EQ(c.border, e.border);
    EXPECT_EQ(c.vscroll, e.vscroll);
    EXPECT_EQ(c.disabled, e.disabled);
    EXPECT_EQ(c.read_only, e.read_only);
    EXPECT_EQ(c.centred, e.centred);
    EXPECT_EQ(c.sunken, e.sunken);
    EXPECT_EQ(c.format, e.format);
    EXPECT_EQ(c.max_length, e.max_length);
    switch (e.font) {
      case 'd':
        expect_font(c.font, 8, "MS Shell Dlg", 400);
        break;
      case 'b':
        expect_font(c.font, 10, "MS Sans Serif", 700);
        break;
      case 's':
        expect_font(c.font, 10, "Microsoft Sans Serif", 400);
        break;
    }
  }
}

TEST(DialogResource, LookupsByNumber) {
  const DialogResource& d = main_dialog();
  EXPECT_EQ(d.control(id::FIELD_HDRPREFIX).max_length, 75);
  EXPECT_EQ(d.control(id::FIELD_FBEST).format, "(F13.8)");
  EXPECT_EQ(d.control(id::CAPTION_AICNULL).caption, "Akaike Info. Crit. Null");
  EXPECT_EQ(d.grid(id::GRID_HISTORY).rows, 520);
  EXPECT_EQ(d.list(id::LIST_SPECIES).items.size(), 8u);
  // A number the dialog lacks gives an empty entry, never a wrong one.
  EXPECT_EQ(d.control(4711).id, 0);
  EXPECT_EQ(d.grid(id::LIST_MODEL).id, 0);
  EXPECT_EQ(d.list(id::GRID_DATA).id, 0);
  EXPECT_EQ(d.find_control(4711), nullptr);
  EXPECT_EQ(d.find_grid(id::FIELD_AIC), nullptr);
  EXPECT_EQ(d.find_list(0), nullptr);
  EXPECT_EQ(d.find_control(id::GRAPH), &d.controls.front());
}

struct GridRow {
  int id;
  std::string_view name;
  int columns, rows, row_template, label_width;
};

TEST(DialogResource, Grids) {
  const GridRow expected[] = {
      {1014, "Data Set", 2, 200, 103, 18},
      {1017, "Model Parameters", 20, 6, 104, 43},
      {1007, "Prediction Line", 2, 200, 101, 0},
      {1011, "Optimization History", 11, 520, 102, 0},
  };
  const DialogResource& d = main_dialog();
  ASSERT_EQ(d.grids.size(), std::size(expected));
  for (const GridRow& e : expected) {
    SCOPED_TRACE(e.id);
    const GridSpec& g = d.grid(e.id);
    EXPECT_EQ(g.id, e.id);
    EXPECT_EQ(g.name, e.name);
    EXPECT_EQ(g.columns, e.columns);
    EXPECT_EQ(g.rows, e.rows);
    EXPECT_EQ(g.row_template, e.row_template);
    EXPECT_EQ(g.label_width, e.label_width);
    EXPECT_EQ(static_cast<int>(d.row_template(g.row_template).columns.size()), g.columns);
  }
}

TEST(DialogResource, DataSetRowLabelsNumberTheFirstHundredAndFiftyRows) {
  const GridSpec& g = main_dialog().grid(id::GRID_DATA);
  ASSERT_EQ(g.row_labels.size(), 200u);
  for (int row = 1; row <= 150; ++row) EXPECT_EQ(g.row_labels[row - 1], std::to_string(row));
  for (int row = 151; row <= 200; ++row) EXPECT_EQ(g.row_labels[row - 1], "") << row;
}

TEST(DialogResource, ParameterGridRowLabels) {
  const GridSpec& g = main_dialog().grid(id::GRID_PARMS);
  EXPECT_EQ(g.row_labels,
            (std::vector<std::string_view>{"logLCMax", "logSlope", "logCaTran", "StdDev", "", ""}));
  EXPECT_TRUE(main_dialog().grid(id::GRID_PREDLINE).row_labels.empty());
  EXPECT_TRUE(main_dialog().grid(id::GRID_HISTORY).row_labels.empty());
}

struct ColumnRow {
  CellKind kind;
  std::string_view caption;
  int width;
  Align align;
  bool editable;
  std::string_view format;
  int max_length;
};

constexpr CellKind S = CellKind::Single, D = CellKind::Double, I = CellKind::Integer;
constexpr Align L = Align::Left, C = Align::Centre, R = Align::Right;

void expect_template(int id, std::string_view name, const std::vector<ColumnRow>& expected) {
  SCOPED_TRACE(id);
  const RowTemplate& t = main_dialog().row_template(id);
  EXPECT_EQ(t.id, id);
  EXPECT_EQ(t.name, name);
  EXPECT_EQ(t.width, 1000);
  EXPECT_EQ(t.height, 16);
  expect_font(t.font, 10, "MS Shell Dlg", 400);
  ASSERT_EQ(t.columns.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("column " + std::to_string(i + 1));
    const Column& c = t.columns[i];
    const ColumnRow& e = expected[i];
    EXPECT_EQ(c.kind, e.kind);
    EXPECT_EQ(c.caption, e.caption);
    EXPECT_EQ(c.width, e.width);
    EXPECT_EQ(c.align, e.align);
    EXPECT_EQ(c.editable, e.editable);
    EXPECT_EQ(c.format, e.format);
    EXPECT_EQ(c.max_length, e.max_length);
  }
}

TEST(RowTemplate, PredictionLine) {
  expect_template(101, "Prediction Line",
                  {{S, "logCa", 45, R, false, "(F10.4)", 0}, {S, "logTotIon", 45, R, false, "(F10.4)", 0}});
}

TEST(RowTemplate, OptimizationHistory) {
  expect_template(102, "Optimization History",
                  {{I, "Iter#", 28, R, true, "", 0},
                   {D, "P1Lo", 45, R, false, "(F10.5)", 0},
                   {D, "P1Hi", 45, R, false, "(F10.5)", 0},
                   {D, "P2Lo", 45, R, false, "(F10.5)", 0},
                   {D, "P2Hi", 45, R, false, "(F10.5)", 0},
                   {D, "P3Lo", 45, R, false, "(F10.5)", 0},
                   {D, "P3Hi", 45, R, false, "(F10.5)", 0},
                   {D, "P4Lo", 45, R, false, "(F10.5)", 0},
                   {D, "P4Hi", 45, R, false, "(F10.5)", 0},
                   {D, "LikeBest", 50, R, false, "(F10.5)", 0},
                   {D, "LikeWorst", 50, R, false, "(F10.5)", 0}});
}

TEST(RowTemplate, DataSet) {
  expect_template(103, "Data Set",
                  {{S, "logCa", 53, C, true, "(F10.6)", 0}, {S, "logTotIon", 53, C, true, "(F10.6)", 0}});
}

TEST(RowTemplate, ModelParameters) {
  expect_template(104, "Model Parameters",
                  {{D, "Guess", 41, R, true, "(F10.4)", 0},
                   {D, "InitSpread", 42, R, true, "(F10.4)", 0},
                   {D, "ParmMin", 41, R, true, "(F10.4)", 0},
                   {D, "ParmMax", 41, R, true, "(F10.4)", 0},
                   {D, "ParmEst", 41, R, false, "(F12.6)", 0},
                   {I, "Cvg", 20, C, false, "", 0},
                   {D, "95%LCL", 41, R, false, "(F12.6)", 0},
                   {I, "0", 11, C, false, "", 0},
                   {I, "1", 11, C, false, "", 0},
                   {I, "2", 11, C, false, "", 0},
                   {I, "3", 11, C, false, "", 11},
                   {I, "4", 11, C, false, "", 0},
                   {D, "95%UCL", 41, R, false, "(F12.6)", 0},
                   {I, "0", 11, C, false, "", 0},
                   {I, "1", 11, C, false, "", 0},
                   {I, "2", 11, C, false, "", 0},
                   {I, "3", 11, C, false, "", 0},
                   {I, "4", 11, C, false, "", 0},
                   {D, "SimPct", 40, C, false, "(F8.2)", 0},
                   {D, "SimAvg", 40, L, false, "(F8.4)", 0}});
}

TEST(RowTemplate, UnknownNumberGivesAnEmptyTemplate) {
  EXPECT_EQ(main_dialog().row_template(105).id, 0);
  EXPECT_TRUE(main_dialog().row_template(110).columns.empty());
}

TEST(DialogResource, Lists) {
  const DialogResource& d = main_dialog();
  ASSERT_EQ(d.lists.size(), 2u);
  const ListSpec& model = d.list(id::LIST_MODEL);
  EXPECT_EQ(model.name, "Model Option");
  EXPECT_EQ(model.items, (std::vector<std::string_view>{"ModelA", "ModelB", "ModelC", "ModelD", "ModelE", "",
                                                        "", "", ""}));
  EXPECT_EQ(model.default_item, 2);
  const ListSpec& species = d.list(id::LIST_SPECIES);
  EXPECT_EQ(species.name, "Species");
  EXPECT_EQ(species.items, (std::vector<std::string_view>{
                               "Ceriodaphnia dubia", "Pimephales promelas", "Hyalella azteca",
                               "Chironomus dilutus", "Lumbriculus variegatus", "Lymnaea stagnalis",
                               "Neocloeon triangulifer", "Lampsilis siliquoidea"}));
  EXPECT_EQ(species.default_item, 0);
}

TEST(MenuResource, CommandsPopupWithSixItemsInOrder) {
  const MenuResource& m = main_menu();
  EXPECT_EQ(m.id, 30001);
  EXPECT_EQ(m.popup, "&Commands");
  EXPECT_EQ(m.popup_command, 40001);
  const std::vector<std::pair<int, std::string_view>> expected = {
      {40004, "Graph Data"},     {40002, "Estimate Parameters"}, {40006, "Confidence Limits"},
      {40003, "Output Results"}, {40007, "QASimulation"},        {40005, "Exit"},
  };
  ASSERT_EQ(m.items.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(m.items[i].command, expected[i].first);
    EXPECT_EQ(m.items[i].text, expected[i].second);
  }
}

TEST(Ids, NumbersOfTheControlsAndCommands) {
  EXPECT_EQ(id::DIALOG_MAIN, 110);
  EXPECT_EQ(id::GRAPH, 1019);
  EXPECT_EQ(id::GRID_DATA, 1014);
  EXPECT_EQ(id::GRID_PARMS, 1017);
  EXPECT_EQ(id::GRID_PREDLINE, 1007);
  EXPECT_EQ(id::GRID_HISTORY, 1011);
  EXPECT_EQ(id::LIST_MODEL, 1003);
  EXPECT_EQ(id::LIST_SPECIES, 1043);
  EXPECT_EQ(id::FIELD_HDRPREFIX, 1031);
  EXPECT_EQ(id::FIELD_AIC, 1034);
  EXPECT_EQ(id::FIELD_AICNULL, 1035);
  EXPECT_EQ(id::FIELD_FBEST, 1036);
  EXPECT_EQ(id::FIELD_CONVERGE, 1041);
  EXPECT_EQ(id::CMD_POPUP, 40001);
  EXPECT_EQ(id::CMD_ESTIMATE, 40002);
  EXPECT_EQ(id::CMD_OUTPUT, 40003);
  EXPECT_EQ(id::CMD_GRAPH, 40004);
  EXPECT_EQ(id::CMD_EXIT, 40005);
  EXPECT_EQ(id::CMD_CONFLIM, 40006);
  EXPECT_EQ(id::CMD_QASIM, 40007);
}

}  // namespace
}  // namespace tess::res
