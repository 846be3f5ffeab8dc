// The main window: caption and flags, size and place, the menu, the close
// request, exposes, the event wait and the message box.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <vector>

#include "resources/ids.h"
#include "window_fixture.h"

namespace tess::qt::test {
namespace {

using WindowTest = WindowFixture;

TEST_F(WindowTest, OpensWithTitleFlagsAndPlace) {
  MainWindow& w = main_window();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Tessivane Development"));
  const Qt::WindowFlags f = w.windowFlags();
  EXPECT_TRUE(f & Qt::WindowTitleHint);
  EXPECT_TRUE(f & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(f & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
  // The outer top-left corner.
  EXPECT_EQ(w.pos(), QPoint(500, 100));
}

TEST_F(WindowTest, ClientAreaHoldsTheDialogAndTheSizeIsFixed) {
  MainWindow& w = main_window();
  // 949 x 525 dialog units at 1.5 x 1.625 pixels, all of it shown: the
  // screen has room for it.
  ASSERT_EQ(w.centralWidget(), w.scroll_area());
  EXPECT_EQ(w.scroll_area()->widget(), &ui());
  EXPECT_EQ(ui().size(), QSize(1424, 853));
  EXPECT_EQ(w.scroll_area()->viewport()->size(), QSize(1424, 853));
  EXPECT_FALSE(w.scroll_area()->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(w.scroll_area()->verticalScrollBar()->isVisible());
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_EQ(w.size(), w.minimumSize());
  EXPECT_GE(w.height(), 853 + w.menuBar()->height());
}

TEST_F(WindowTest, MenuBarHoldsTheCommandsPopupWithItsItemsInOrder) {
  MainWindow& w = main_window();
  const QList<QAction*> bar = w.menuBar()->actions();
  ASSERT_EQ(bar.size(), 1);
  EXPECT_EQ(bar[0]->text(), QStringLiteral("&Commands"));
  const QList<QAction*> items = w.popup()->actions();
  const std::vector<std::pair<int, const char*>> expected = {
      {40004, "Graph Data"},     {40002, "Estimate Parameters"}, {40006, "Confidence Limits"},
      {40003, "Output Results"}, {40007, "QASimulation"},        {40005, "Exit"}};
  ASSERT_EQ(items.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].second);
    EXPECT_EQ(items[static_cast<qsizetype>(i)]->text(), QString::fromLatin1(expected[i].second));
    EXPECT_FALSE(items[static_cast<qsizetype>(i)]->isSeparator());
    EXPECT_TRUE(items[static_cast<qsizetype>(i)]->shortcut().isEmpty());
    EXPECT_EQ(w.action(expected[i].first), items[static_cast<qsizetype>(i)]);
  }
}

TEST_F(WindowTest, MenuItemsQueueTheirCommandsInOrder) {
  drain();
  for (QAction* a : main_window().popup()->actions()) a->trigger();
  const std::vector<int> expected = {40004, 40002, 40006, 40003, 40007, 40005};
  for (int command : expected) {
    int type = 0;
    Message m;
    window().WMessage(type, m);
    EXPECT_EQ(type, msg::MENU);
    EXPECT_EQ(m.value1, command);
  }
  EXPECT_TRUE(window().queue().empty());
}

TEST_F(WindowTest, CloseRequestIsQueuedAndTheWindowStaysOpen) {
  drain();
  EXPECT_FALSE(main_window().close());
  settle();
  EXPECT_TRUE(main_window().isVisible());
  int type = 0;
  Message m;
  window().WMessage(type, m);
  EXPECT_EQ(type, msg::CLOSE_REQUEST);
  EXPECT_TRUE(window().queue().empty());
}

TEST_F(WindowTest, WindowCloseClosesTheWindow) {
  QPointer<MainWindow> w = &main_window();
  window().WindowClose();
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(window().main_window(), nullptr);
  EXPECT_EQ(window().dialog_widget(), nullptr);
}

TEST_F(WindowTest, ShowingAndRestoringQueueAnExpose) {
  // The first show asks for a paint.
  int type = 0;
  Message m;
  window().WMessage(type, m);
  EXPECT_EQ(type, msg::EXPOSE);
  drain();
  main_window().showMinimized();
  settle();
  main_window().showNormal();
  settle();
  window().WMessage(type, m);
  EXPECT_EQ(type, msg::EXPOSE);
  EXPECT_TRUE(window().queue().empty());  // one expose, however many paints
}

TEST_F(WindowTest, EventWaitPumpsUntilAMessageArrives) {
  drain();
  QTimer::singleShot(0, &main_window(), [this] { main_window().action(id::CMD_GRAPH)->trigger(); });
  int type = 0;
  Message m;
  window().WMessage(type, m);
  EXPECT_EQ(type, msg::MENU);
  EXPECT_EQ(m.value1, id::CMD_GRAPH);
}

TEST_F(WindowTest, KeepAliveRunsPendingWorkWithoutWaiting) {
  bool ran = false;
  QTimer::singleShot(0, &main_window(), [&ran] { ran = true; });
  window().keep_alive();
  EXPECT_TRUE(ran);
  window().keep_alive();  // nothing pending: returns at once
}

TEST_F(WindowTest, ModelListChoiceIsQueuedOnlyAfterFieldMessagesAreOn) {
  drain();
  QComboBox* list = ui().list(id::LIST_MODEL);
  press(list, Qt::Key_Down);  // ModelB -> ModelC
  settle();
  EXPECT_TRUE(window().queue().empty());
  int item = 0;
  dialog().WDialogGetMenu(id::LIST_MODEL, item);
  EXPECT_EQ(item, 3);

  window().WMessageEnable(msg::FIELD_CHANGED, 1);
  press(list, Qt::Key_Up);  // back to ModelB
  settle();
  int type = 0;
  Message m;
  window().WMessage(type, m);
  EXPECT_EQ(type, msg::FIELD_CHANGED);
  EXPECT_EQ(m.value1, id::LIST_MODEL);
  dialog().WDialogGetMenu(id::LIST_MODEL, item);
  EXPECT_EQ(item, 2);
  EXPECT_TRUE(window().queue().empty());

  window().WMessageEnable(msg::FIELD_CHANGED, 0);
  press(list, Qt::Key_Down);
  settle();
  EXPECT_TRUE(window().queue().empty());
}

TEST_F(WindowTest, TypedListAndFieldTextIsQueuedWhenTheEditEnds) {
  window().WMessageEnable(msg::FIELD_CHANGED, 1);
  drain();
  struct Case {
    int control;
    QLineEdit* edit;
  };
  const std::vector<Case> cases = {{id::LIST_MODEL, ui().list(id::LIST_MODEL)->lineEdit()},
                                   {id::LIST_SPECIES, ui().list(id::LIST_SPECIES)->lineEdit()},
                                   {id::FIELD_HDRPREFIX, ui().field(id::FIELD_HDRPREFIX)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    c.edit->selectAll();
    type(c.edit, QStringLiteral("ABC"));
    settle();
    EXPECT_TRUE(window().queue().empty());  // not while typing
    press(c.edit, Qt::Key_Return);
    settle();
    ASSERT_EQ(window().queue().size(), 1u);
    auto [t, m] = window().queue().pop();
    EXPECT_EQ(t, msg::FIELD_CHANGED);
    EXPECT_EQ(m.value1, c.control);
    // Ending the edit again without typing tells nothing new.
    press(c.edit, Qt::Key_Return);
    settle();
    EXPECT_TRUE(window().queue().empty());
  }
  std::string text;
  int item = -1;
  dialog().WDialogGetMenu(id::LIST_SPECIES, item, text);
  EXPECT_EQ(text, "ABC");
  EXPECT_EQ(item, 0);  // names no species
  dialog().WDialogGetString(id::FIELD_HDRPREFIX, text);
  EXPECT_EQ(text, "ABC");
}

TEST_F(WindowTest, ChoosingAMenuItemKeepsWhatIsBeingTypedInAGrid) {
  drain();
  GridView& g = grid(id::GRID_DATA);
  const QModelIndex cell = g.model()->index(0, 0);
  g.setCurrentIndex(cell);
  g.edit(cell);
  ASSERT_TRUE(g.editing());
  auto* editor = g.viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("-1.5"));
  main_window().action(id::CMD_GRAPH)->trigger();
  float v = 0;
  dialog().WGridGetCellReal(id::GRID_DATA, 1, 1, v);
  EXPECT_EQ(v, -1.5f);
  EXPECT_FALSE(g.editing());
}

// Answers the next message box by `act` once it shows, and records what it showed.
struct BoxSeen {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton default_button = QMessageBox::NoButton;
  bool modal = false;
};

enum class Act { Yes, No, Escape, CloseBox };

TEST_F(WindowTest, QuitQuestionIsAYesNoQuestionBoxAndItsAnswerIsKept) {
  const std::vector<std::pair<Act, int>> cases = {
      {Act::Yes, 1}, {Act::No, 2}, {Act::Escape, 2}, {Act::CloseBox, 2}};
  for (auto [act, answer] : cases) {
    SCOPED_TRACE(answer);
    BoxSeen seen;
    window().set_box_hook([&seen, act](QMessageBox& box) {
      QTimer::singleShot(0, &box, [&box, &seen, act] {
        seen.title = box.windowTitle();
        seen.text = box.text();
        seen.icon = box.icon();
        seen.buttons = box.standardButtons();
        seen.default_button = box.standardButton(box.defaultButton());
        seen.modal = QApplication::activeModalWidget() == &box;
        switch (act) {
          case Act::Yes:
            box.button(QMessageBox::Yes)->click();
            break;
          case Act::No:
            box.button(QMessageBox::No)->click();
            break;
          case Act::Escape:
            press(&box, Qt::Key_Escape);
            break;
          case Act::CloseBox:
            box.close();
            break;
        }
      });
    });
    window().WMessageBox(3, 2, 1, "Do you really want to quit?", "Exit Program");
    EXPECT_EQ(window().WInfoDialog(4), answer);
    EXPECT_EQ(seen.title, QStringLiteral("Exit Program"));
    EXPECT_EQ(seen.text, QStringLiteral("Do you really want to quit?"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen.default_button, QMessageBox::Yes);
    EXPECT_TRUE(seen.modal);
  }
  EXPECT_EQ(window().WInfoDialog(1), 0);  // only item 4 is the answer
  EXPECT_TRUE(main_window().isVisible());
}

}  // namespace
}  // namespace tess::qt::test
