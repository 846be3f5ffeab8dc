#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QTimer>

#include "qt_test_support.h"
#include "resources/ids.h"

namespace tess::qt::test {

void WindowFixture::SetUp() {
  toolkit = std::make_unique<QtToolkit>(command_line().argc, command_line().argv, program_settings(), console,
                                        clock);
  open();
}

void WindowFixture::open() {
  window().WInitialise();
  window().WindowOpen(67, 500, 100, id::MENU_MAIN, id::DIALOG_MAIN, "Tessivane Development");
  settle();
}

void WindowFixture::TearDown() {
  window().WindowClose();
  toolkit.reset();
}

void WindowFixture::drain() {
  settle();
  window().queue().clear();
}

void press(QWidget* w, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(w, &up);
}

void type(QWidget* w, const QString& text) {
  for (QChar c : text) {
    // Qt's key codes of ASCII characters are their upper-case codes.
    const int key = c.toUpper().unicode();
    press(w, key, Qt::NoModifier, QString(c));
  }
}

void make_current(GridView& g, int column, int row) {
  g.setCurrentIndex(g.model()->index(row - 1, column - 1));
}

void paste_at(GridView& g, int column, int row, const QString& block) {
  make_current(g, column, row);
  g.paste_text(block);
}

void paste_with_keys(GridView& g, int column, int row, const QString& block) {
  make_current(g, column, row);
  QApplication::clipboard()->setText(block);
  press(&g, Qt::Key_V, Qt::ControlModifier);
}

void settle() { QCoreApplication::processEvents(); }

void when_idle(QtWindow& window, std::function<void()> fn) {
  QTimer::singleShot(0, [&window, fn = std::move(fn)]() mutable {
    if (window.queue().empty() && !window.busy()) {
      fn();
    } else {
      when_idle(window, std::move(fn));
    }
  });
}

}  // namespace tess::qt::test
