#include "toolkit/qt/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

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
