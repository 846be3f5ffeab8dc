#pragma once
// Window and events on Qt: the main window with its dialog and menu, the
// queue that its handlers fill, the event wait, the message box.
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

#include "toolkit/dialog.h"
#include "toolkit/qt/event_queue.h"
#include "toolkit/resource.h"
#include "toolkit/window.h"

class QMessageBox;

namespace tess::qt {

class DialogWidget;
class MainWindow;

class QtWindow final : public Window {
 public:
  // `graph_image` is what the graph field shows; it outlives the window.
  // The window may be opened with the menus of the dialog's resource;
  // opened with another menu number, it records error NO_SUCH_CONTROL in the
  // dialog model and has no menu bar. Menu 0 is none.
  QtWindow(Dialog& dialog, const QImage* graph_image);
  ~QtWindow() override;

  void WInitialise() override;
  void WindowOpen(int flags, int x, int y, int menu, int dialog, std::string_view title) override;
  void WMessageEnable(int type, int value) override;
  void WMessage(int& type, Message& message) override;
  void WMessageBox(int buttons, int icon, int default_button, std::string_view text,
                   std::string_view title) override;
  int WInfoDialog(int item) override;
  void WindowClose() override;
  void keep_alive() override;

  // Null until WindowOpen.
  MainWindow* main_window() const { return main_.get(); }
  DialogWidget* dialog_widget() const { return dialog_widget_; }
  EventQueue& queue() { return queue_; }
  // From handing a menu command to the program until its next wait, the
  // program is busy with it: the menu and the dialog take no input meanwhile.
  bool busy() const { return busy_; }
  // Repaints the graph field after the graphics drew into its image.
  void graph_changed();
  // Called with each message box once it is set up, before it is shown.
  void set_box_hook(std::function<void(QMessageBox&)> hook) { box_hook_ = std::move(hook); }

 private:
  void post(int type, Message message);
  void begin_busy();
  void end_busy();

  Dialog& dialog_;
  const QImage* graph_image_;
  EventQueue queue_;
  std::unique_ptr<MainWindow> main_;
  DialogWidget* dialog_widget_ = nullptr;
  std::function<void(QMessageBox&)> box_hook_;
  int last_answer_ = 0;
  bool busy_ = false;
};

}  // namespace tess::qt
