// The toolkit works from the resource it is given: a small dialog of its
// own, with row-template numbers that the program's resources use for
// something else, builds its grids from its own templates only.
#include "toolkit/resource.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/dialog.h"

namespace tess {
namespace {

using res::Align;
using res::CellKind;
using res::Column;
using res::ControlKind;

// Grid 5 is laid out from template 104, which is not the program's
// parameter template here; grid 6 names a template the dialog lacks.
const res::DialogResource& small_dialog() {
  static const res::DialogResource d = [] {
    res::DialogResource r;
    r.id = 7;
    res::Control grid5, grid6;
    grid5.id = 5, grid5.kind = ControlKind::Grid;
    grid6.id = 6, grid6.kind = ControlKind::Grid;
    r.controls = {grid5, grid6};
    r.grids = {{5, "Five", 3, 2, 104, 0, {"a", "b"}}, {6, "Six", 2, 1, 999, 0, {}}};
    r.row_templates = {
        {104,
         "Mine",
         1000,
         16,
         {},
         {{CellKind::Integer, " Count ", 20, Align::Left, true, "", 0},
          {CellKind::Single, "", 30, Align::Centre, false, "(F6.2)", 0},
          {CellKind::Double, "\tSum\n", 40, Align::Right, true, "", 0}}},
        {101, "Other", 500, 8, {}, {}},
    };
    r.menus = {{3, "&File", 10, {{11, "Open"}}}};
    return r;
  }();
  return d;
}

TEST(ToolkitResource, LookupsFindByNumberAndGiveAnEmptyEntryElse) {
  const res::DialogResource& d = small_dialog();
  EXPECT_EQ(d.control(6).id, 6);
  EXPECT_EQ(d.grid(5).name, "Five");
  EXPECT_EQ(d.row_template(101).name, "Other");
  EXPECT_EQ(d.find_control(8), nullptr);
  EXPECT_EQ(d.find_grid(7), nullptr);
  EXPECT_EQ(d.find_list(5), nullptr);
  EXPECT_EQ(d.list(5).id, 0);
  ASSERT_NE(d.find_menu(3), nullptr);
  EXPECT_EQ(d.find_menu(3)->popup, "&File");
  EXPECT_EQ(d.find_menu(30001), nullptr);
  const res::RowTemplate& none = d.row_template(999);
  EXPECT_EQ(none.id, 0);
  EXPECT_EQ(none.width, 0);
  EXPECT_EQ(none.height, 0);
  EXPECT_TRUE(none.columns.empty());
}

TEST(ToolkitResource, AMenuNamesTheTextOfEachCommand) {
  const res::MenuResource m{3, "&File", 10, {{11, "Open"}, {12, "Close"}}};
  EXPECT_EQ(m.item_text(11), "Open");
  EXPECT_EQ(m.item_text(12), "Close");
  EXPECT_EQ(m.item_text(10), "");  // the popup itself is no item
  EXPECT_EQ(m.item_text(0), "");
}

TEST(ToolkitResource, TheDialogModelTakesItsColumnsFromTheTemplatesItWasGiven) {
  Dialog dialog(small_dialog());
  const GridModel& g = dialog.grid(5);
  ASSERT_EQ(g.columns, 3);
  EXPECT_EQ(g.column(1).kind, CellKind::Integer);
  EXPECT_EQ(g.column(2).format, "(F6.2)");
  EXPECT_EQ(g.column(3).width, 40);
  EXPECT_EQ(g.column_labels, (std::vector<std::string>{" Count ", "", "\tSum\n"}));
  EXPECT_EQ(g.row_labels, (std::vector<std::string>{"a", "b"}));
  // A template the dialog lacks leaves plain double columns without headings.
  const GridModel& other = dialog.grid(6);
  ASSERT_EQ(other.columns, 2);
  EXPECT_EQ(other.column(1).kind, CellKind::Double);
  EXPECT_EQ(other.column(2).caption, "");
  EXPECT_FALSE(other.column(2).editable);
}

TEST(ToolkitResource, AColumnHeadingIsItsLabelWithoutBlanksElseItsNumber) {
  Dialog dialog(small_dialog());
  dialog.WGridLabelColumn(6, 1, "  ");
  const struct {
    int grid, column;
    const char* heading;
  } cases[] = {
      {5, 1, "Count"}, {5, 2, "2"}, {5, 3, "Sum"}, {6, 1, "1"},
      {6, 2, "2"},     {5, 0, "0"}, {5, 4, "4"},  // not in the grid: the number alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.grid) + " " + std::to_string(c.column));
    EXPECT_EQ(dialog.grid(c.grid).heading(c.column), c.heading);
  }
  dialog.WGridLabelColumn(5, 2, " logCa  ");
  EXPECT_EQ(dialog.grid(5).heading(2), "logCa");
}

}  // namespace
}  // namespace tess
