#pragma once
// A grid of the dialog as a desktop grid: the cells of the dialog model,
// typing into editable cells, Ctrl+V pastes a block from the current cell on
// (a warning box says how much of it fell off the grid or on read-only
// columns), Delete or Backspace clears the selected cells, Ctrl+C copies the
// selection as tab-separated text. In an open cell editor Ctrl+V pastes a
// block (text with a tab or a line break) as on the grid, and a single value
// as text into the editor. The keys that move the current cell, Ctrl or not,
// move the selection too. Tab moves between the cells; Ctrl+Tab and
// Ctrl+Shift+Tab move the focus on to the next or previous control.
#include <QStyle>
#include <QTableView>
#include <memory>

#include "toolkit/qt/grid_item_model.h"
#include "toolkit/resource.h"

namespace tess::qt {

class GridView final : public QTableView {
  Q_OBJECT
 public:
  GridView(Dialog& dialog, const res::Control& control, QWidget* parent = nullptr);
  ~GridView() override;

  GridItemModel& item_model() { return model_; }
  int grid_id() const { return model_.grid_id(); }

  // At the current cell, or cell 1, 1; a warning box names what did not fit.
  void paste_text(const QString& block);
  void paste();  // from the clipboard
  void clear_selected();
  QString selection_text() const;  // the selection's bounding block, tab-separated
  void copy() const;
  // Ends an edit under way and keeps what was typed.
  void finish_edit();
  using QTableView::edit;  // the public slot beside the override below
  bool editing() const { return state() == QAbstractItemView::EditingState; }

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  // Ctrl+V in the cell editor; false leaves the paste to the editor.
  bool paste_in_editor(QWidget* editor);
  // One warning box that names how much of a paste was left out and why.
  void warn_left_out(const PasteLeftOut& left_out);
  QString heading(int column) const;  // the column's heading, else its number
  // Moves the focus to the next or previous control of the window.
  void leave(bool next);

  GridItemModel model_;
  std::unique_ptr<QStyle> heading_style_;
};

}  // namespace tess::qt
