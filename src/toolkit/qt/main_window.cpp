#include "toolkit/qt/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "toolkit/qt/window_fit.h"

namespace tess::qt {

MainWindow::MainWindow(Handlers handlers, QWidget* parent)
    : QMainWindow(parent), handlers_(std::move(handlers)) {}

void MainWindow::set_menu(const res::MenuResource& menu) {
  menuBar()->clear();
  actions_.clear();
  popup_ =
      menuBar()->addMenu(QString::fromUtf8(menu.popup.data(), static_cast<qsizetype>(menu.popup.size())));
  for (const res::MenuItem& item : menu.items) {
    QAction* a =
        popup_->addAction(QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size())));
    const int command = item.command;
    connect(a, &QAction::triggered, this, [this, command] {
      if (handlers_.command) handlers_.command(command);
    });
    actions_[command] = a;
  }
}

void MainWindow::set_dialog(QWidget* dialog) {
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  // Tab goes from control to control; the scroll area follows the focus and
  // is no stop of its own.
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setWidget(dialog);
  setCentralWidget(scroll_);
}

namespace {

// Scrolls the span [first, first + length) of the content into a view of
// `view` pixels: its far edge first, then its near edge, which wins where the
// span is longer than the view.
void bring_into_view(QScrollBar* bar, int first, int length, int view) {
  int value = bar->value();
  if (first + length > value + view) value = first + length - view;
  if (first < value) value = first;
  bar->setValue(value);
}

}  // namespace

void MainWindow::show_in_view(QWidget* control) {
  if (!scroll_ || !scroll_->widget() || !control) return;
  // The scroll area alone would show no more of a control than its text cursor.
  const QRect r(control->mapTo(scroll_->widget(), QPoint(0, 0)), control->size());
  const QSize view = scroll_->viewport()->size();
  bring_into_view(scroll_->horizontalScrollBar(), r.left(), r.width(), view.width());
  bring_into_view(scroll_->verticalScrollBar(), r.top(), r.height(), view.height());
}

void MainWindow::place(QPoint wanted, bool fixed) {
  wanted_ = wanted;
  fixed_ = fixed;
  placed_ = true;
  // Where the platform knows the frame before the window is shown, the first
  // placing counts it in.
  create();
  if (windowHandle()) windowHandle()->installEventFilter(this);
  fit();
}

QMargins MainWindow::frame_margins() const {
  const QRect outer = frameGeometry(), inner = geometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                  outer.bottom() - inner.bottom());
}

void MainWindow::fit() {
  QScreen* screen = QGuiApplication::screenAt(wanted_);
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  fitted_margins_ = frame_margins();
  const QSize dialog = scroll_ && scroll_->widget() ? scroll_->widget()->size() : QSize();
  const QSize menu = menuBar()->sizeHint();
  const QSize client(std::max(dialog.width(), menu.width()), menu.height() + dialog.height());
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
  const WindowFit f = fit_window(screen->availableGeometry(), fitted_margins_, client, wanted_, bar);
  if (fixed_) {
    setFixedSize(f.client);
  } else {
    resize(f.client);
  }
  move(f.frame_top_left);
}

bool MainWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) check_frame();
  return handled;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Shown on the screen, the window has its frame from the window manager.
  if (watched == windowHandle() && event->type() == QEvent::Expose) check_frame();
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::check_frame() {
  // A window manager tells its frame only once the window is shown; a frame
  // other than the one reckoned with may push the window off the screen. The
  // window is placed anew once the event at hand is done.
  if (!placed_ || refit_pending_ || frame_margins() == fitted_margins_) return;
  refit_pending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        refit_pending_ = false;
        if (frame_margins() != fitted_margins_) fit();
      },
      Qt::QueuedConnection);
}

QAction* MainWindow::action(int command) const {
  auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::set_busy(bool busy) {
  if (busy) focus_before_busy_ = focusWidget();
  menuBar()->setEnabled(!busy);
  if (centralWidget()) centralWidget()->setEnabled(!busy);
  if (!busy && focus_before_busy_ && focus_before_busy_->isEnabled()) {
    focus_before_busy_->setFocus(Qt::OtherFocusReason);
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  event->ignore();
  if (handlers_.close_requested) handlers_.close_requested();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (handlers_.exposed) handlers_.exposed();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const auto* e = static_cast<QWindowStateChangeEvent*>(event);
  if ((e->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized) && handlers_.exposed) {
    handlers_.exposed();
  }
}

}  // namespace tess::qt
