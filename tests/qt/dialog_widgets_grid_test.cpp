// The grids as desktop grids: paste, typing, read-only columns, clearing and
// copying.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "resources/ids.h"
#include "support/environment.h"
#include "toolkit/error_codes.h"
#include "window_fixture.h"

namespace tess::qt::test {
namespace {

using GridTest = WindowFixture;

QString shown(GridView& g, int column, int row) {
  return g.model()->index(row - 1, column - 1).data().toString();
}

float real(Dialog& d, int grid, int column, int row) {
  float v = 0;
  d.WGridGetCellReal(grid, column, row, v);
  return v;
}

// The cell editor shown now; closed ones linger until they are deleted.
QLineEdit* open_editor(GridView& g) {
  for (QLineEdit* e : g.viewport()->findChildren<QLineEdit*>()) {
    if (e->isVisible()) return e;
  }
  return nullptr;
}

void select(GridView& g, int column1, int row1, int column2, int row2) {
  QAbstractItemModel* m = g.model();
  make_current(g, column1, row1);
  g.selectionModel()->select(QItemSelection(m->index(row1 - 1, column1 - 1), m->index(row2 - 1, column2 - 1)),
                             QItemSelectionModel::ClearAndSelect);
}

TEST_F(GridTest, CtrlVPastesABlockFromTheCurrentCellOn) {
  struct Case {
    const char* name;
    const char* block;
  };
  const std::vector<Case> cases = {{"tabs", "-1.788158\t1.037319\n-1.765899\t0.967862\n"},
                                   {"blanks", "-1.788158 1.037319\n  -1.765899   0.967862"},
                                   {"windows lines", "-1.788158\t1.037319\r\n-1.765899\t0.967862\r\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialog().WDialogClearField(id::GRID_DATA);
    GridView& g = grid(id::GRID_DATA);
    paste_with_keys(g, 1, 3, QString::fromLatin1(c.block));
    EXPECT_EQ(shown(g, 1, 3), QStringLiteral("-1.788158"));
    EXPECT_EQ(shown(g, 2, 3), QStringLiteral("1.037319"));
    EXPECT_EQ(shown(g, 1, 4), QStringLiteral("-1.765899"));
    EXPECT_EQ(shown(g, 2, 4), QStringLiteral("0.967862"));
    EXPECT_TRUE(shown(g, 1, 2).isEmpty());
    EXPECT_TRUE(shown(g, 1, 5).isEmpty());
    EXPECT_EQ(real(dialog(), id::GRID_DATA, 1, 3), -1.788158f);
    EXPECT_EQ(real(dialog(), id::GRID_DATA, 2, 4), 0.967862f);
    EXPECT_EQ(dialog().InfoError(1), err::NONE);
  }
}

TEST_F(GridTest, PasteIsClippedAtTheGridsEnd) {
  GridView& g = grid(id::GRID_DATA);
  paste_at(g, 2, 199, QStringLiteral("1\t2\n3\t4\n5\t6\n"));
  EXPECT_EQ(shown(g, 2, 199), QStringLiteral("1"));
  EXPECT_EQ(shown(g, 2, 200), QStringLiteral("3"));
  EXPECT_TRUE(shown(g, 1, 199).isEmpty());
  EXPECT_TRUE(shown(g, 1, 200).isEmpty());
  EXPECT_EQ(real(dialog(), id::GRID_DATA, 2, 200), 3.0f);
}

// The message boxes that `g` shows now.
std::vector<QMessageBox*> shown_boxes(GridView& g) {
  std::vector<QMessageBox*> boxes;
  for (QMessageBox* b : g.findChildren<QMessageBox*>()) {
    if (b->isVisible()) boxes.push_back(b);
  }
  return boxes;
}

TEST_F(GridTest, APasteThatDoesNotFitSaysInOneWarningHowMuchWasLeftOut) {
  // The heading that start-up gives the data grid's second column.
  dialog().WGridLabelColumn(id::GRID_DATA, 2, "logTIon");
  struct Case {
    int grid, column, row;
    const char* block;
    const char* message;  // "" for no box
  };
  const std::vector<Case> cases = {
      {id::GRID_DATA, 1, 199, "1 2\n3 4\n", ""},
      {id::GRID_DATA, 1, 199, "1 2\n3 4\n5 6\n",
       "The pasted block did not fit the grid: 1 row below row 200 was left out."},
      {id::GRID_DATA, 2, 1, "1\t2\t3\n4\t5\t6\n",
       "The pasted block did not fit the grid: 4 cells right of column logTIon were left out."},
      {id::GRID_DATA, 1, 195, "1\t2\t3\n1\t2\t3\n1\t2\t3\n1\t2\t3\n1\t2\t3\n1\t2\t3\n1\t2\t3\n1\t2\t3\n",
       "The pasted block did not fit the grid: 2 rows below row 200 and 6 cells right of column logTIon were "
       "left out."},
      {id::GRID_PARMS, 1, 6, "1\n2\n",
       "The pasted block did not fit the grid: 1 row below row 6 was left out."},
      // Five columns pasted at Guess: the fifth falls on ParmEst.
      {id::GRID_PARMS, 1, 1, "1\t0.2\t0\t3\t5\r\n",
       "1 pasted cell was left out: it fell on a column that cannot be edited (ParmEst)."},
      {id::GRID_PARMS, 4, 6, "1\t2\t3\n4\t\t5\n",
       "The pasted block did not fit the grid: 1 row below row 6 was left out. 2 pasted cells were left out: "
       "they fell on columns that cannot be edited (ParmEst, Cvg)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    GridView& g = grid(c.grid);
    paste_with_keys(g, c.column, c.row, QString::fromLatin1(c.block));
    settle();
    // What fits is pasted, and stays while the box is up.
    EXPECT_EQ(shown(g, c.column, c.row), QStringLiteral("1"));
    const std::vector<QMessageBox*> boxes = shown_boxes(g);
    if (*c.message == '\0') {
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    QMessageBox& box = *boxes.front();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Paste"));
    EXPECT_EQ(box.text(), QString::fromLatin1(c.message));
    EXPECT_EQ(box.icon(), QMessageBox::Warning);
    EXPECT_EQ(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_TRUE(box.isModal());
    box.button(QMessageBox::Ok)->click();
    settle();
    EXPECT_TRUE(shown_boxes(g).empty());
  }
}

TEST_F(GridTest, PasteWithoutACurrentCellStartsAtTheFirstCell) {
  GridView& g = grid(id::GRID_DATA);
  g.setCurrentIndex({});
  g.paste_text(QStringLiteral("7 8"));
  EXPECT_EQ(shown(g, 1, 1), QStringLiteral("7"));
  EXPECT_EQ(shown(g, 2, 1), QStringLiteral("8"));
}

TEST_F(GridTest, AWholeSampleDataSetPastesIntoItsRows) {
  GridView& g = grid(id::GRID_DATA);
  paste_with_keys(g, 1, 1, QString::fromStdString(::tess::test::sample_data('B')));
  EXPECT_EQ(shown(g, 1, 1), QStringLiteral("-1.788158"));
  EXPECT_EQ(shown(g, 2, 1), QStringLiteral("1.037319"));
  EXPECT_FALSE(shown(g, 1, 36).isEmpty());
  EXPECT_TRUE(shown(g, 1, 37).isEmpty());
}

TEST_F(GridTest, APasteEndingInAnEmptyLineLeavesTheRowBelowAlone) {
  GridView& g = grid(id::GRID_DATA);
  paste_at(g, 1, 1, QStringLiteral("-1.5\t0.25\n-1.25\t0.5\n-1\t0.75\n"));
  // As a text editor copies two lines, in Windows line ends.
  paste_with_keys(g, 1, 1, QStringLiteral("-2.5\t1.25\r\n-2.25\t1.5\r\n\r\n"));
  settle();
  EXPECT_EQ(shown(g, 1, 2), QStringLiteral("-2.25"));
  EXPECT_EQ(shown(g, 1, 3), QStringLiteral("-1"));
  EXPECT_EQ(shown(g, 2, 3), QStringLiteral("0.75"));
  EXPECT_EQ(real(dialog(), id::GRID_DATA, 1, 3), -1.0f);
  EXPECT_TRUE(shown_boxes(g).empty());
}

TEST_F(GridTest, ParameterGridTakesPasteInItsEditableColumnsOnly) {
  GridView& g = grid(id::GRID_PARMS);
  paste_at(g, 1, 1, QString::fromStdString(::tess::test::sample_parameters('B')));
  EXPECT_EQ(shown(g, 1, 1), QStringLiteral("1.8"));
  EXPECT_EQ(shown(g, 4, 4), QStringLiteral("0.5"));
  double v = 0;
  dialog().WGridGetCellDouble(id::GRID_PARMS, 3, 2, v);
  EXPECT_EQ(v, 0.1);  // a double column reads in double precision
  // From column 3 on, the block runs into the read-only estimate columns.
  paste_at(g, 3, 5, QStringLiteral("1\t2\t3\t4"));
  EXPECT_EQ(shown(g, 3, 5), QStringLiteral("1"));
  EXPECT_EQ(shown(g, 4, 5), QStringLiteral("2"));
  EXPECT_TRUE(shown(g, 5, 5).isEmpty());
  EXPECT_TRUE(shown(g, 6, 5).isEmpty());
}

// The control that has the keyboard focus: a list has it in its edit part.
QWidget* focused() {
  QWidget* w = QApplication::focusWidget();
  if (w && qobject_cast<QComboBox*>(w->parentWidget())) return w->parentWidget();
  return w;
}

TEST_F(GridTest, CtrlTabLeavesEveryGridWhileTabMovesBetweenItsCells) {
  main_window().activateWindow();
  settle();
  struct Case {
    int grid, next, previous;  // the controls that Ctrl+Tab and Ctrl+Shift+Tab go to
  };
  const std::vector<Case> cases = {{id::GRID_DATA, id::GRID_PARMS, id::FIELD_AICNULL},
                                   {id::GRID_PARMS, id::GRID_PREDLINE, id::GRID_DATA},
                                   {id::GRID_PREDLINE, id::GRID_HISTORY, id::GRID_PARMS},
                                   {id::GRID_HISTORY, id::FIELD_HDRPREFIX, id::GRID_PREDLINE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    GridView& g = grid(c.grid);
    make_current(g, 1, 1);
    g.setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(focused(), &g);
    press(&g, Qt::Key_Tab);
    EXPECT_EQ(focused(), &g);
    EXPECT_EQ(g.currentIndex(), g.model()->index(0, 1));
    press(&g, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focused(), ui().control(c.next));
    g.setFocus(Qt::OtherFocusReason);
    // X11 reports Shift+Tab as Backtab; other systems as Tab with Shift.
    press(&g, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(focused(), ui().control(c.previous));
    g.setFocus(Qt::OtherFocusReason);
    press(&g, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(focused(), ui().control(c.previous));
  }
  // From the fields and lists Ctrl+Tab goes on, as Tab does.
  QWidget* prefix = ui().control(id::FIELD_HDRPREFIX);
  prefix->setFocus(Qt::OtherFocusReason);
  press(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(focused(), ui().control(id::FIELD_AIC));
  press(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(focused(), ui().control(id::LIST_MODEL));
  press(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(focused(), ui().control(id::FIELD_AIC));
}

TEST_F(GridTest, CtrlTabInAnOpenEditorKeepsWhatWasTypedAndLeavesTheGrid) {
  main_window().activateWindow();
  settle();
  GridView& g = grid(id::GRID_DATA);
  make_current(g, 2, 3);
  g.setFocus(Qt::OtherFocusReason);
  press(&g, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
  QLineEdit* editor = open_editor(g);
  ASSERT_NE(editor, nullptr);
  type(editor, QStringLiteral(".5"));
  press(editor, Qt::Key_Tab, Qt::ControlModifier);
  settle();
  EXPECT_FALSE(g.editing());
  EXPECT_EQ(shown(g, 2, 3), QStringLiteral("7.5"));
  EXPECT_EQ(real(dialog(), id::GRID_DATA, 2, 3), 7.5f);
  EXPECT_TRUE(shown(g, 1, 4).isEmpty());  // no edit went on in the next cell
  EXPECT_EQ(focused(), ui().control(id::GRID_PARMS));
}

TEST_F(GridTest, TextThatIsNoNumberStaysVisibleAndReadsAsEmpty) {
  GridView& g = grid(id::GRID_DATA);
  paste_at(g, 1, 1, QStringLiteral("abc\t1.2.3"));
  EXPECT_EQ(shown(g, 1, 1), QStringLiteral("abc"));
  EXPECT_EQ(shown(g, 2, 1), QStringLiteral("1.2.3"));
  dialog().InfoError(1);
  EXPECT_EQ(real(dialog(), id::GRID_DATA, 1, 1), -999.0f);
  EXPECT_EQ(dialog().InfoError(1), err::CELL_EMPTY);
  EXPECT_EQ(real(dialog(), id::GRID_DATA, 2, 1), -999.0f);
  EXPECT_EQ(dialog().InfoError(1), err::CELL_EMPTY);
}

TEST_F(GridTest, TypingIntoACellKeepsTheTextAsTyped) {
  GridView& g = grid(id::GRID_DATA);
  const QModelIndex cell = g.model()->index(4, 1);  // row 5, column 2
  g.setCurrentIndex(cell);
  // A key press starts the edit, as in any desktop grid.
  press(&g, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
  ASSERT_TRUE(g.editing());
  auto* editor = g.viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  type(editor, QStringLiteral(".25x"));
  press(editor, Qt::Key_Return);
  settle();
  EXPECT_FALSE(g.editing());
  EXPECT_EQ(shown(g, 2, 5), QStringLiteral("1.25x"));
  EXPECT_EQ(dialog().grid(id::GRID_DATA).at(2, 5).text, "1.25x");
  dialog().InfoError(1);
  EXPECT_EQ(real(dialog(), id::GRID_DATA, 2, 5), -999.0f);
  EXPECT_EQ(dialog().InfoError(1), err::CELL_EMPTY);
  // Typed again as a number it reads.
  EXPECT_TRUE(g.model()->setData(cell, QStringLiteral(" 1.25 "), Qt::EditRole));
  EXPECT_EQ(real(dialog(), id::GRID_DATA, 2, 5), 1.25f);
}

TEST_F(GridTest, OnlyTheUsersColumnsCanBeEdited) {
  struct Case {
    int grid;
    std::vector<int> editable;  // columns, 1-based
  };
  const std::vector<Case> cases = {{id::GRID_DATA, {1, 2}},
                                   {id::GRID_PARMS, {1, 2, 3, 4}},
                                   {id::GRID_PREDLINE, {}},
                                   {id::GRID_HISTORY, {1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    GridView& g = grid(c.grid);
    for (int col = 1; col <= g.model()->columnCount(); ++col) {
      SCOPED_TRACE(col);
      const bool editable = std::find(c.editable.begin(), c.editable.end(), col) != c.editable.end();
      const QModelIndex cell = g.model()->index(0, col - 1);
      EXPECT_EQ(bool(g.model()->flags(cell) & Qt::ItemIsEditable), editable);
      EXPECT_EQ(g.model()->setData(cell, QStringLiteral("5"), Qt::EditRole), editable);
      EXPECT_EQ(shown(g, col, 1).isEmpty(), !editable);
      if (!editable) {
        // Neither a key press nor a double click opens an editor.
        g.setCurrentIndex(cell);
        press(&g, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        EXPECT_FALSE(g.editing());
        EXPECT_TRUE(shown(g, col, 1).isEmpty());
      }
    }
  }
}

TEST_F(GridTest, DeleteAndBackspaceClearTheSelectedCells) {
  for (int key : {Qt::Key_Delete, Qt::Key_Backspace}) {
    SCOPED_TRACE(key);
    GridView& g = grid(id::GRID_DATA);
    paste_at(g, 1, 1, QStringLiteral("1 2\n3 4\n5 6\n7 8"));
    select(g, 1, 2, 2, 3);  // rows 2 and 3, both columns
    press(&g, key);
    EXPECT_EQ(shown(g, 1, 1), QStringLiteral("1"));
    EXPECT_EQ(shown(g, 2, 1), QStringLiteral("2"));
    for (int row : {2, 3}) {
      for (int col : {1, 2}) {
        EXPECT_TRUE(shown(g, col, row).isEmpty()) << col << "," << row;
        EXPECT_EQ(dialog().grid(id::GRID_DATA).at(col, row).state, Cell::State::Empty);
      }
    }
    EXPECT_EQ(shown(g, 1, 4), QStringLiteral("7"));
    EXPECT_EQ(shown(g, 2, 4), QStringLiteral("8"));
  }
}

TEST_F(GridTest, DeleteLeavesReadOnlyCellsAlone) {
  Dialog& d = dialog();
  d.WGridPutCellDouble(id::GRID_PARMS, 5, 1, 2.5);
  d.WGridPutCellDouble(id::GRID_PARMS, 1, 1, 1.5);
  GridView& g = grid(id::GRID_PARMS);
  select(g, 1, 1, 5, 1);
  press(&g, Qt::Key_Delete);
  EXPECT_TRUE(shown(g, 1, 1).isEmpty());
  EXPECT_EQ(shown(g, 5, 1).trimmed(), QStringLiteral("2.500000"));
}

TEST_F(GridTest, DeleteAndPasteActWhereKeyboardNavigationLeftTheCurrentCell) {
  struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    int column, row;  // the current cell after the key
    std::vector<std::pair<int, int>> selected;
  };
  const std::vector<Case> cases = {
      {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, 1, 1, {{1, 1}}},
      {"Ctrl+Up", Qt::Key_Up, Qt::ControlModifier, 2, 5, {{2, 5}}},
      {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier, 1, 6, {{1, 6}}},
      {"Ctrl+Shift+Down", Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier, 2, 7, {{2, 6}, {2, 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridView& g = grid(id::GRID_DATA);
    dialog().WDialogClearField(id::GRID_DATA);
    paste_at(g, 1, 1, QStringLiteral("1 2\n3 4\n5 6\n7 8\n9 10\n11 12\n13 14\n15 16"));
    select(g, 2, 6, 2, 6);
    g.setFocus();
    press(&g, c.key, c.modifiers);
    ASSERT_EQ(g.currentIndex(), g.model()->index(c.row - 1, c.column - 1));
    // The window shows the current cell selected, and nothing else.
    std::vector<std::pair<int, int>> selected;
    for (const QModelIndex& i : g.selectionModel()->selectedIndexes()) {
      selected.emplace_back(i.column() + 1, i.row() + 1);
    }
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, c.selected);
    // Delete clears just those cells; Ctrl+V pastes from the current cell on.
    press(&g, Qt::Key_Delete);
    for (int row = 1; row <= 8; ++row) {
      for (int col : {1, 2}) {
        const bool cleared =
            std::find(c.selected.begin(), c.selected.end(), std::pair{col, row}) != c.selected.end();
        EXPECT_EQ(shown(g, col, row).isEmpty(), cleared) << col << "," << row;
      }
    }
    QApplication::clipboard()->setText(QStringLiteral("99"));
    press(&g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shown(g, c.column, c.row), QStringLiteral("99"));
  }
}

TEST_F(GridTest, CtrlVInAnOpenEditorPastesABlockAsABlockAndAValueAsText) {
  struct Shown {
    int column, row;
    const char* text;
  };
  struct Case {
    const char* clipboard;
    bool block;
    std::vector<Shown> cells;  // rows 4 to 8; the cells not named stay empty
  };
  // The edit starts in column 1 of row 5 with a typed "9".
  const std::vector<Case> cases = {
      {"1\t2\n3\t4\n", true, {{1, 5, "1"}, {2, 5, "2"}, {1, 6, "3"}, {2, 6, "4"}}},
      {"1\t2\r\n3\t4\r\n", true, {{1, 5, "1"}, {2, 5, "2"}, {1, 6, "3"}, {2, 6, "4"}}},
      {"1\n3", true, {{1, 5, "1"}, {1, 6, "3"}}},
      {"1\t2", true, {{1, 5, "1"}, {2, 5, "2"}}},
      {"7.5", false, {{1, 5, "97.5"}}},
      // One cell copied from a spreadsheet ends with a line end.
      {"7.5\r\n", false, {{1, 5, "97.5"}}},
      // A text editor's copy of one value ends with an empty line too.
      {"7.5\n\n", false, {{1, 5, "97.5"}}},
      {"7.5\r\n\r\n", false, {{1, 5, "97.5"}}},
      {"1\t2\n\n", true, {{1, 5, "1"}, {2, 5, "2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clipboard);
    GridView& g = grid(id::GRID_DATA);
    dialog().WDialogClearField(id::GRID_DATA);
    make_current(g, 1, 5);
    g.setFocus();
    press(&g, Qt::Key_9, Qt::NoModifier, QStringLiteral("9"));
    ASSERT_TRUE(g.editing());
    QLineEdit* editor = open_editor(g);
    ASSERT_NE(editor, nullptr);
    QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
    press(editor, Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_EQ(g.editing(), !c.block);
    if (!c.block) {
      EXPECT_EQ(editor->text(), QStringLiteral("97.5"));
      press(editor, Qt::Key_Return);
      settle();
      EXPECT_FALSE(g.editing());
    }
    for (int row = 4; row <= 8; ++row) {
      for (int col : {1, 2}) {
        QString expected;
        for (const Shown& s : c.cells) {
          if (s.column == col && s.row == row) expected = QString::fromLatin1(s.text);
        }
        EXPECT_EQ(shown(g, col, row), expected) << col << "," << row;
      }
    }
    EXPECT_EQ(g.currentIndex(), g.model()->index(4, 0));
  }
}

TEST_F(GridTest, CtrlCCopiesTheSelectionAsTabSeparatedText) {
  GridView& g = grid(id::GRID_DATA);
  paste_at(g, 1, 1, QStringLiteral("1 2\n3 4\n5 6"));
  select(g, 1, 2, 2, 3);
  QApplication::clipboard()->clear();
  press(&g, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("3\t4\n5\t6\n"));
  // What was copied pastes back as it was.
  make_current(g, 1, 10);
  press(&g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(shown(g, 1, 10), QStringLiteral("3"));
  EXPECT_EQ(shown(g, 2, 11), QStringLiteral("6"));
}

}  // namespace
}  // namespace tess::qt::test
