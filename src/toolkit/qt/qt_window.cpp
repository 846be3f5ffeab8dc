#include "toolkit/qt/qt_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <algorithm>

#include "toolkit/error_codes.h"
#include "toolkit/qt/dialog_widget.h"
#include "toolkit/qt/graph_field.h"
#include "toolkit/qt/main_window.h"
#include "toolkit/qt/message_box.h"

namespace tess::qt {

namespace {

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Window flags: 1 system menu, 2 minimise box, 64 fixed border. Without a
// maximise flag there is no maximise box.
Qt::WindowFlags window_flags(int flags) {
  Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (flags & 1) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (flags & 2) f |= Qt::WindowMinimizeButtonHint;
  return f;
}

}  // namespace

QtWindow::QtWindow(Dialog& dialog, const QImage* graph_image) : dialog_(dialog), graph_image_(graph_image) {}

QtWindow::~QtWindow() = default;

void QtWindow::WInitialise() {}

void QtWindow::post(int type, Message message) {
  // An expose already waiting covers a second one; a close request waiting
  // anywhere covers the next, so the program asks its question once.
  if (type == msg::EXPOSE && queue_.last_type() == msg::EXPOSE) return;
  if (type == msg::CLOSE_REQUEST && queue_.contains(msg::CLOSE_REQUEST)) return;
  queue_.post(type, message);
}

void QtWindow::WindowOpen(int flags, int x, int y, int menu, int dialog, std::string_view title) {
  MainWindow::Handlers handlers;
  handlers.command = [this](int command) {
    // A command reads the grids: what is being typed there counts.
    if (dialog_widget_) dialog_widget_->finish_edits();
    post(msg::MENU, Message{command, 0});
  };
  handlers.close_requested = [this] { post(msg::CLOSE_REQUEST, {}); };
  handlers.exposed = [this] { post(msg::EXPOSE, {}); };
  main_ = std::make_unique<MainWindow>(std::move(handlers));
  main_->setWindowFlags(window_flags(flags));
  main_->setWindowTitle(text(title));
  if (menu != 0) {
    const res::MenuResource* given = dialog_.resource().find_menu(menu);
    // A menu the window was not given is the program's mistake, reported
    // as a wrong number is; the window still opens.
    if (given) {
      main_->set_menu(*given);
    } else {
      dialog_.record_error(err::NO_SUCH_CONTROL);
    }
  }
  if (dialog == dialog_.resource().id) {
    dialog_widget_ = new DialogWidget(
        dialog_, [this](int type, Message m) { post(type, m); }, graph_image_);
    main_->set_dialog(dialog_widget_);
    QObject::connect(dialog_widget_, &DialogWidget::focus_moved, main_.get(), &MainWindow::show_in_view);
    dialog_.WDialogSelect(dialog);
  } else if (dialog != 0) {
    // Likewise a dialog other than the one the window was given.
    dialog_.record_error(err::NO_SUCH_CONTROL);
  }
  // Fixed border: the window keeps the size that holds the dialog, or as
  // much of it as the screen has room for.
  main_->place(QPoint(x, y), (flags & 64) != 0);
  main_->show();
}

void QtWindow::WMessageEnable(int type, int value) { queue_.enable(type, value != 0); }

void QtWindow::WMessage(int& type, Message& message) {
  end_busy();
  while (queue_.empty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  auto [t, m] = queue_.pop();
  type = t;
  message = m;
  // Only a menu command can run long. The other messages finish at once;
  // busy for them, the window would flash its controls disabled and drop
  // typing that follows a field change (Tab on to the next field).
  if (t == msg::MENU) begin_busy();
}

void QtWindow::begin_busy() {
  if (!main_) return;
  // A control that loses the focus here finishes what was typed before this
  // message; what it posts now is still the user's.
  main_->set_busy(true);
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  busy_ = true;
}

void QtWindow::end_busy() {
  if (!busy_) return;
  // Input that reached the display connection while the program was busy is
  // delivered now, to the disabled controls, which drop it; enabled first,
  // they would carry it out.
  QGuiApplication::sync();
  main_->set_busy(false);
  QGuiApplication::restoreOverrideCursor();
  busy_ = false;
}

void QtWindow::WMessageBox(int buttons, int icon, int default_button, std::string_view text_,
                           std::string_view title) {
  QMessageBox box(main_.get());
  setup_message_box(box, buttons, icon, default_button, text(text_), text(title));
  if (box_hook_) box_hook_(box);
  // The box is a window of its own and takes input while the program is
  // busy; the busy cursor over it would say otherwise.
  if (busy_) QGuiApplication::restoreOverrideCursor();
  box.exec();
  if (busy_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  last_answer_ = message_box_answer(box);
}

int QtWindow::WInfoDialog(int item) { return item == BOX_ANSWER ? last_answer_ : 0; }

void QtWindow::WindowClose() {
  if (busy_) QGuiApplication::restoreOverrideCursor();
  busy_ = false;
  if (!main_) return;
  main_->allow_close();
  main_->close();
  dialog_widget_ = nullptr;
  main_.reset();
}

void QtWindow::keep_alive() {
  // While the program is busy the controls are disabled, so input is taken
  // and dropped here, not put off to be carried out after the command.
  QCoreApplication::processEvents(busy_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

void QtWindow::graph_changed() {
  if (dialog_widget_ && dialog_widget_->graph()) dialog_widget_->graph()->update();
}

}  // namespace tess::qt
