#pragma once
// A dialog as widgets: every control at its place from its resource,
// showing what the dialog model holds. User edits go back into the model;
// list choices and edits of the fields that take input post field-changed
// messages.
// Ctrl+Tab and Ctrl+Shift+Tab move the focus from control to control.
#include <QWidget>
#include <functional>
#include <map>

#include "toolkit/dialog.h"
#include "toolkit/window.h"

class QComboBox;
class QImage;
class QLabel;
class QLineEdit;

namespace tess::qt {

class GraphField;
class GridView;

class DialogWidget final : public QWidget {
  Q_OBJECT
 public:
  using Post = std::function<void(int type, Message message)>;
  // `graph_image` is what the graph field shows (it may be null).
  DialogWidget(Dialog& dialog, Post post, const QImage* graph_image, QWidget* parent = nullptr);
  ~DialogWidget() override;

  QWidget* control(int id) const;  // null for a number that is no control
  GridView* grid(int id) const;
  QComboBox* list(int id) const;
  QLineEdit* field(int id) const;
  QLabel* caption(int id) const;
  GraphField* graph() const { return graph_; }

  // Ends edits under way in the grids, so a command reads what was typed.
  void finish_edits();
  // Shows the model's contents for one change, or everything.
  void refresh(const DialogChange& change);
  void refresh_all();

 signals:
  // The keyboard focus went on to `control` (Tab, Ctrl+Tab and the like).
  void focus_moved(QWidget* control);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  QWidget* make_control(const res::Control& c);
  QWidget* make_list(const res::Control& c);
  QWidget* make_field(const res::Control& c);
  void show_list(int id);
  void show_field(int id);
  void post_field_changed(int id);

  Dialog& dialog_;
  Post post_;
  const QImage* graph_image_;
  GraphField* graph_ = nullptr;
  std::map<int, QWidget*> controls_;
  std::map<int, bool> typed_;  // a list or field edited since its last message
  bool showing_ = false;       // the widgets are being set from the model
  int typing_ = 0;             // the control whose typed text goes into the model now
};

}  // namespace tess::qt
