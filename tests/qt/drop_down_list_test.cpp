// The drop-down lists and the mouse wheel: a wheel notch over a list without
// the keyboard focus changes nothing and is left for the dialog behind it.
#include <QComboBox>
#include <QCoreApplication>
#include <QWheelEvent>
#include <vector>

#include "resources/ids.h"
#include "window_fixture.h"

namespace tess::qt::test {
namespace {

using ListWheelTest = WindowFixture;

// One notch down with the pointer over the middle of `w`; returns whether `w` took it.
bool wheel_down(QWidget* w) {
  const QPointF at = QRectF(w->rect()).center();
  QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(w, &e);
  return e.isAccepted();
}

// The item the dialog model holds as chosen, 0 for none.
int item(const Dialog& d, int list) { return d.list(list).selected; }

TEST_F(ListWheelTest, TheWheelTurnsAListOnlyWhileTheListHasTheFocus) {
  window().WMessageEnable(msg::FIELD_CHANGED, 1);
  struct Case {
    int list;
    int index_before, index_after;  // 0-based in the box, -1 for none
  };
  const std::vector<Case> cases = {{id::LIST_MODEL, 1, 2}, {id::LIST_SPECIES, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    QComboBox* list = ui().list(c.list);
    // The user works in the data grid and the pointer passes over the list.
    grid(id::GRID_DATA).setFocus();
    drain();
    ASSERT_FALSE(list->hasFocus());
    EXPECT_FALSE(wheel_down(list));  // left for the dialog
    settle();
    EXPECT_FALSE(list->hasFocus());
    EXPECT_EQ(list->currentIndex(), c.index_before);
    EXPECT_EQ(item(dialog(), c.list), c.index_before + 1);
    EXPECT_TRUE(window().queue().empty());

    // With the focus the wheel chooses, as the keyboard does.
    list->setFocus();
    settle();
    ASSERT_TRUE(list->hasFocus());
    EXPECT_TRUE(wheel_down(list));
    settle();
    EXPECT_EQ(list->currentIndex(), c.index_after);
    EXPECT_EQ(item(dialog(), c.list), c.index_after + 1);
    ASSERT_EQ(window().queue().size(), 1u);
    auto [type, m] = window().queue().pop();
    EXPECT_EQ(type, msg::FIELD_CHANGED);
    EXPECT_EQ(m.value1, c.list);
  }
}

}  // namespace
}  // namespace tess::qt::test
