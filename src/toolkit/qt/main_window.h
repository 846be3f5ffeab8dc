#pragma once
// The main window: caption, menu bar and the dialog as client area. It never
// closes by itself: a close request (close box, system menu, Alt+F4) is
// reported and ignored until the program closes the window.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>

#include "resources/dialog_resources.h"

class QAction;
class QMenu;

namespace tess::qt {

class MainWindow final : public QMainWindow {
  Q_OBJECT
 public:
  struct Handlers {
    std::function<void(int command)> command;  // a menu item was chosen
    std::function<void()> close_requested;
    std::function<void()> exposed;  // shown, or restored from minimised
  };
  explicit MainWindow(Handlers handlers, QWidget* parent = nullptr);

  // The menu bar with the menu's one popup and its items, in order.
  void set_menu(const res::MenuResource& menu);
  QMenu* popup() const { return popup_; }
  QAction* action(int command) const;
  // From now on a close request closes the window.
  void allow_close() { closing_ = true; }
  // Busy: the menu bar and the dialog take no input and show it. The window
  // itself stays enabled, so its close box and the message boxes it owns
  // keep working. The focus comes back where it was.
  void set_busy(bool busy);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  Handlers handlers_;
  QMenu* popup_ = nullptr;
  std::map<int, QAction*> actions_;
  bool closing_ = false;
  QPointer<QWidget> focus_before_busy_;
};

}  // namespace tess::qt
