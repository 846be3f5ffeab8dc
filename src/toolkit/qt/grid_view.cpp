#include "toolkit/qt/grid_view.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "toolkit/qt/dialog_units.h"
#include "toolkit/qt/focus_keys.h"
#include "toolkit/qt/message_box.h"
#include "toolkit/window.h"

namespace tess::qt {

namespace {

// Headings drawn to the edges of their sections: the rows are one line of
// the 10-pt font high, and the usual margins would cut the descenders off.
class HeadingStyle final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_HeaderMargin) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

bool moves_the_current_cell(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

// The warning after a paste that did not fit; %1 names what was left out.
constexpr const char* kLeftOutTitle = "Paste";
constexpr const char* kLeftOutText = "The pasted block did not fit the grid: %1 %2 left out.";
constexpr const char* kRowsBelow = "%1 %2 below row %3";
constexpr const char* kCellsRight = "%1 %2 right of column %3";
// Values that fell on read-only columns, and those columns' headings.
constexpr const char* kReadOnlyOne =
    "1 pasted cell was left out: it fell on a column that cannot be edited (%1).";
constexpr const char* kReadOnlyMany =
    "%1 pasted cells were left out: they fell on columns that cannot be edited (%2).";

// A block from a Windows clipboard ends its lines with CR LF.
QString unix_lines(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

GridView::GridView(Dialog& dialog, const res::Control& control, QWidget* parent)
    : QTableView(parent), model_(dialog, control.id, this), heading_style_(std::make_unique<HeadingStyle>()) {
  setModel(&model_);
  const QFont font = qt_font(control.font, dialog.resource().font);
  setFont(font);
  for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
    h->setStyle(heading_style_.get());
    h->setFont(font);
    h->setMinimumSectionSize(1);
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setHighlightSections(false);
  }

  // Rows as tight as the font allows, so a grid sized for its rows shows its
  // heading and all of them without a scroll bar.
  const int line = QFontMetrics(font).height();
  verticalHeader()->setDefaultSectionSize(line + 1);
  horizontalHeader()->setFixedHeight(line + 3);

  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(control.vscroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // A plain one-pixel border, as the dialog draws it.
  setFrameStyle(control.border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  setLineWidth(1);
  setGeometry(control_rect(control));

  const res::GridSpec& spec = dialog.resource().grid(control.id);
  const int label_width = spec.label_width > 0 ? du_x(spec.label_width) : 0;
  if (label_width > 0) {
    verticalHeader()->setFixedWidth(label_width);
  } else {
    verticalHeader()->hide();
  }
  // Without a horizontal scroll bar every column must show: where the
  // template's columns are wider than the grid, they shrink in proportion.
  const res::RowTemplate& tpl = dialog.resource().row_template(spec.row_template);
  std::vector<int> widths;
  int total = 0;
  for (const res::Column& c : tpl.columns) {
    widths.push_back(template_du_x(c.width));
    total += widths.back();
  }
  const int room = width() - 2 * frameWidth() - label_width -
                   (control.vscroll ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0);
  for (std::size_t c = 0; c < widths.size(); ++c) {
    const int w = total > room && total > 0 ? widths[c] * room / total : widths[c];
    setColumnWidth(static_cast<int>(c), w);
  }

  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setWordWrap(false);
  setCornerButtonEnabled(false);
}

GridView::~GridView() {
  // The headings go back to the application's style before theirs is gone.
  horizontalHeader()->setStyle(nullptr);
  verticalHeader()->setStyle(nullptr);
}

void GridView::paste_text(const QString& block) {
  const QModelIndex at = currentIndex();
  const int column = at.isValid() ? at.column() + 1 : 1;
  const int row = at.isValid() ? at.row() + 1 : 1;
  const PasteLeftOut left_out =
      model_.dialog().user_paste(grid_id(), column, row, unix_lines(block).toStdString());
  if (left_out.any()) warn_left_out(left_out);
}

QString GridView::heading(int column) const {
  return QString::fromStdString(model_.dialog().grid(grid_id()).heading(column));
}

void GridView::warn_left_out(const PasteLeftOut& left_out) {
  const int rows = model_.rowCount(), columns = model_.columnCount();
  QStringList parts;
  if (left_out.rows_below > 0) {
    parts << QString::fromLatin1(kRowsBelow)
                 .arg(left_out.rows_below)
                 .arg(left_out.rows_below == 1 ? QStringLiteral("row") : QStringLiteral("rows"))
                 .arg(rows);
  }
  if (left_out.cells_right > 0) {
    parts << QString::fromLatin1(kCellsRight)
                 .arg(left_out.cells_right)
                 .arg(left_out.cells_right == 1 ? QStringLiteral("cell") : QStringLiteral("cells"))
                 .arg(heading(columns));
  }
  QStringList sentences;
  if (!parts.isEmpty()) {
    const bool one = parts.size() == 1 && left_out.rows_below + left_out.cells_right == 1;
    sentences << QString::fromLatin1(kLeftOutText)
                     .arg(parts.join(QStringLiteral(" and ")),
                          one ? QStringLiteral("was") : QStringLiteral("were"));
  }
  if (left_out.cells_read_only > 0) {
    QStringList names;
    for (int c : left_out.read_only_columns) names << heading(c);
    const QString list = names.join(QStringLiteral(", "));
    sentences << (left_out.cells_read_only == 1
                      ? QString::fromLatin1(kReadOnlyOne).arg(list)
                      : QString::fromLatin1(kReadOnlyMany).arg(left_out.cells_read_only).arg(list));
  }
  const QString text = sentences.join(QLatin1Char(' '));
  // The paste is done and needs no answer: the box does not hold up the
  // event loop, yet keeps the window's input until it is closed.
  auto* box = new QMessageBox(this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  setup_message_box(*box, box::OK, box::WARNING_ICON, 1, text, QString::fromLatin1(kLeftOutTitle));
  box->open();
}

void GridView::paste() { paste_text(QApplication::clipboard()->text()); }

void GridView::clear_selected() {
  QItemSelection selection = selectionModel()->selection();
  if (selection.isEmpty() && currentIndex().isValid()) selection.select(currentIndex(), currentIndex());
  // Column by column: the user clears only what the user may edit.
  for (const QItemSelectionRange& r : selection) {
    for (int column = r.left() + 1; column <= r.right() + 1; ++column) {
      if (!model_.editable(column)) continue;
      model_.dialog().user_clear_cells(grid_id(), column, r.top() + 1, column, r.bottom() + 1);
    }
  }
}

QString GridView::selection_text() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return {};
  int top = selected.front().row(), bottom = top, left = selected.front().column(), right = left;
  for (const QModelIndex& i : selected) {
    top = std::min(top, i.row());
    bottom = std::max(bottom, i.row());
    left = std::min(left, i.column());
    right = std::max(right, i.column());
  }
  QString out;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      if (c > left) out += QLatin1Char('\t');
      if (selectionModel()->isSelected(model_.index(r, c))) {
        out += model_.data(model_.index(r, c), Qt::DisplayRole).toString().trimmed();
      }
    }
    out += QLatin1Char('\n');
  }
  return out;
}

void GridView::copy() const {
  const QString text = selection_text();
  if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void GridView::finish_edit() {
  if (state() != QAbstractItemView::EditingState) return;
  // The delegate's editors are the viewport's own children; the grids hold no other widgets.
  const auto children = viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* editor : children) {
    if (!editor->isVisible()) continue;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (!QTableView::edit(index, trigger, event)) return false;
  // The editor takes Ctrl+V before the grid could see it.
  if (QWidget* editor = indexWidget(index)) editor->installEventFilter(this);
  return true;
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* editor = qobject_cast<QWidget*>(watched);
    if (editor && editor->parent() == viewport()) {
      if (key->matches(QKeySequence::Paste) && paste_in_editor(editor)) return true;
      // The editor's delegate would take Ctrl+Tab as Tab, on to the next cell.
      if (const int step = focus_step(*key)) {
        finish_edit();
        leave(step > 0);
        return true;
      }
    }
  }
  return QTableView::eventFilter(watched, event);
}

void GridView::leave(bool next) {
  // The widget's own focus chain, not the item view's, which moves between cells.
  QWidget::focusNextPrevChild(next);
}

bool GridView::paste_in_editor(QWidget* editor) {
  const QString clip = unix_lines(QApplication::clipboard()->text());
  // A spreadsheet ends even a single copied cell with a line end, an editor
  // often with an empty line as well.
  QString value = clip;
  while (value.endsWith(QLatin1Char('\n'))) value.chop(1);
  if (!value.contains(QLatin1Char('\t')) && !value.contains(QLatin1Char('\n'))) {
    if (value.size() == clip.size()) return false;
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return false;
    line->insert(value);
    return true;
  }
  // What was typed is not committed: the block's first value lands in this
  // very cell and would overwrite it at once.
  closeEditor(editor, QAbstractItemDelegate::NoHint);
  paste_text(clip);
  return true;
}

QItemSelectionModel::SelectionFlags GridView::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
  // Qt moves only the focus frame on Ctrl with a navigation key and leaves the
  // selection behind, so Delete would clear cells away from where Ctrl+V
  // pastes. As in a spreadsheet, the selection goes with the current cell
  // (and Shift still extends it).
  if (event && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->modifiers() & Qt::ControlModifier && moves_the_current_cell(key->key())) {
      const QKeyEvent plain(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::ControlModifier);
      return QTableView::selectionCommand(index, &plain);
    }
  }
  return QTableView::selectionCommand(index, event);
}

void GridView::keyPressEvent(QKeyEvent* event) {
  if (const int step = focus_step(*event)) {
    leave(step > 0);
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    paste();
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    copy();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
    clear_selected();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace tess::qt
