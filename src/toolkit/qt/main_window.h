#pragma once
// The main window: caption, menu bar and the dialog as client area. It never
// closes by itself: a close request (close box, system menu, Alt+F4) is
// reported and ignored until the program closes the window. On a screen too
// small for the dialog the window fits the screen and the dialog scrolls.
#include <QMainWindow>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <map>

#include "toolkit/resource.h"

class QAction;
class QMenu;
class QScrollArea;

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
  // The dialog as client area, in a scroll area that shows its bars only
  // while the window is smaller than the dialog.
  void set_dialog(QWidget* dialog);
  QScrollArea* scroll_area() const { return scroll_; }
  // Scrolls the dialog so that all of `control` shows, or its top-left part
  // where it is larger than the view.
  void show_in_view(QWidget* control);
  // Sizes the window to show the whole dialog and puts its outer top-left
  // corner at `wanted`, both as far as the screen's available area allows
  // (window_fit.h); `fixed`, the user cannot resize it. Placed again when the
  // window manager's frame turns out other than it was taken to be.
  void place(QPoint wanted, bool fixed);
  // From now on a close request closes the window.
  void allow_close() { closing_ = true; }
  // Busy: the menu bar and the dialog take no input and show it. The window
  // itself stays enabled, so its close box and the message boxes it owns
  // keep working. The focus comes back where it was.
  void set_busy(bool busy);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fit();
  void check_frame();
  QMargins frame_margins() const;

  Handlers handlers_;
  QMenu* popup_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  bool placed_ = false, fixed_ = false, refit_pending_ = false;
  QPoint wanted_;
  QMargins fitted_margins_;  // the frame that the last placing reckoned with
  std::map<int, QAction*> actions_;
  bool closing_ = false;
  QPointer<QWidget> focus_before_busy_;
};

}  // namespace tess::qt
