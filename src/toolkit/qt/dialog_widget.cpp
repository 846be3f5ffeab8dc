#include "toolkit/qt/dialog_widget.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "toolkit/qt/caption_label.h"
#include "toolkit/qt/character_limit.h"
#include "toolkit/qt/dialog_units.h"
#include "toolkit/qt/drop_down_list.h"
#include "toolkit/qt/focus_keys.h"
#include "toolkit/qt/graph_field.h"
#include "toolkit/qt/grid_view.h"

namespace tess::qt {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

DialogWidget::DialogWidget(Dialog& dialog, Post post, const QImage* graph_image, QWidget* parent)
    : QWidget(parent), dialog_(dialog), post_(std::move(post)), graph_image_(graph_image) {
  const res::DialogResource& r = dialog.resource();
  setFixedSize(du_x(r.width), du_y(r.height));
  setFont(qt_font(r.font, r.font));
  for (const res::Control& c : r.controls) {
    QWidget* w = make_control(c);
    if (!w) continue;
    w->setEnabled(!c.disabled);
    controls_[c.id] = w;
  }
  refresh_all();
  dialog_.set_observer([this](const DialogChange& change) { refresh(change); });
}

DialogWidget::~DialogWidget() { dialog_.set_observer(nullptr); }

QWidget* DialogWidget::make_control(const res::Control& c) {
  const res::Font& dialog_font = dialog_.resource().font;
  switch (c.kind) {
    case res::ControlKind::GraphField: {
      graph_ = new GraphField(this);
      graph_->setGeometry(control_rect(c));
      graph_->show_image(graph_image_);
      return graph_;
    }
    case res::ControlKind::Grid:
      return new GridView(dialog_, c, this);
    case res::ControlKind::Caption: {
      auto* label = new CaptionLabel(text(std::string(c.caption)), this);
      label->setFont(qt_font(c.font, dialog_font));
      label->setGeometry(control_rect(c));
      return label;
    }
    case res::ControlKind::TextField:
    case res::ControlKind::DoubleField:
    case res::ControlKind::IntegerField:
      return make_field(c);
    case res::ControlKind::DropDownList:
      return make_list(c);
  }
  return nullptr;
}

QWidget* DialogWidget::make_field(const res::Control& c) {
  auto* edit = new QLineEdit(this);
  edit->setFont(qt_font(c.font, dialog_.resource().font));
  edit->setAlignment(c.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  edit->setReadOnly(c.read_only);
  edit->setFrame(c.border);
  if (c.max_length > 0) edit->setValidator(new CharacterLimit(c.max_length, edit));
  edit->setGeometry(control_rect(c));
  const int id = c.id;
  if (!c.read_only) {
    connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& t) {
      if (showing_) return;
      typed_[id] = true;
      typing_ = id;
      dialog_.user_set_field_text(id, t.toStdString());
      typing_ = 0;
    });
    connect(edit, &QLineEdit::editingFinished, this, [this, id] {
      if (showing_ || !typed_[id]) return;
      post_field_changed(id);
    });
  }
  return edit;
}

QWidget* DialogWidget::make_list(const res::Control& c) {
  auto* combo = new DropDownList(this);
  combo->setFont(qt_font(c.font, dialog_.resource().font));
  combo->setEditable(true);
  // What the user types is what the list holds: no completion, no new items.
  combo->setCompleter(nullptr);
  combo->setInsertPolicy(QComboBox::NoInsert);
  // The resource height is the height with the list open; closed, the box is one line high.
  const QRect open = control_rect(c);
  const int closed = combo->sizeHint().height();
  combo->setGeometry(open.x(), open.y(), open.width(), closed);
  const int item = QFontMetrics(combo->font()).height() + 1;
  combo->setMaxVisibleItems(std::max(1, (open.height() - closed) / item));
  const int id = c.id;
  connect(combo, &QComboBox::activated, this, [this, id](int index) {
    if (showing_) return;
    typed_[id] = false;
    dialog_.user_select_item(id, index + 1);
    post_field_changed(id);
  });
  connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, id](const QString& t) {
    if (showing_) return;
    typed_[id] = true;
    typing_ = id;
    dialog_.user_set_list_text(id, t.toStdString());
    typing_ = 0;
  });
  connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, id] {
    if (showing_ || !typed_[id]) return;
    typed_[id] = false;
    post_field_changed(id);
  });
  return combo;
}

void DialogWidget::post_field_changed(int id) {
  typed_[id] = false;
  if (post_) post_(msg::FIELD_CHANGED, Message{id, 0});
}

QWidget* DialogWidget::control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

GridView* DialogWidget::grid(int id) const { return qobject_cast<GridView*>(control(id)); }
QComboBox* DialogWidget::list(int id) const { return qobject_cast<QComboBox*>(control(id)); }
QLineEdit* DialogWidget::field(int id) const { return qobject_cast<QLineEdit*>(control(id)); }
QLabel* DialogWidget::caption(int id) const { return qobject_cast<QLabel*>(control(id)); }

void DialogWidget::finish_edits() {
  for (auto& [id, w] : controls_) {
    if (auto* g = qobject_cast<GridView*>(w)) g->finish_edit();
  }
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
  // What the fields and lists leave of Ctrl+Tab: on to the next control, as
  // from a grid.
  if (const int step = focus_step(*event)) {
    focusNextPrevChild(step > 0);
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool DialogWidget::focusNextPrevChild(bool next) {
  if (!QWidget::focusNextPrevChild(next)) return false;
  // The control itself, not the edit part of a list.
  QWidget* w = focusWidget();
  while (w && w->parentWidget() != this) w = w->parentWidget();
  if (w) emit focus_moved(w);
  return true;
}

void DialogWidget::show_list(int id) {
  QComboBox* combo = list(id);
  if (!combo) return;
  const ListModel& l = dialog_.list(id);
  const bool same_items = combo->count() == static_cast<int>(l.items.size()) && [&] {
    for (int i = 0; i < combo->count(); ++i) {
      if (combo->itemText(i) != text(l.items[static_cast<std::size_t>(i)])) return false;
    }
    return true;
  }();
  if (!same_items) {
    combo->clear();
    for (const std::string& item : l.items) combo->addItem(text(item));
  }
  combo->setCurrentIndex(l.selected - 1);
  if (combo->currentText() != text(l.edit_text)) combo->setEditText(text(l.edit_text));
}

void DialogWidget::show_field(int id) {
  QLineEdit* edit = field(id);
  if (!edit) return;
  const QString t = text(dialog_.field(id).content.text);
  if (edit->text() != t) edit->setText(t);
}

void DialogWidget::refresh(const DialogChange& change) {
  // The control being typed into already shows the text; setting it again would move the cursor.
  if (change.control != 0 && change.control == typing_) return;
  showing_ = true;
  QWidget* w = control(change.control);
  if (auto* g = qobject_cast<GridView*>(w)) {
    g->item_model().changed(change.column, change.row);
  } else if (qobject_cast<QComboBox*>(w)) {
    show_list(change.control);
  } else if (qobject_cast<QLineEdit*>(w)) {
    show_field(change.control);
  } else if (change.control == 0) {
    showing_ = false;
    refresh_all();
    return;
  }
  showing_ = false;
}

void DialogWidget::refresh_all() {
  showing_ = true;
  for (auto& [id, w] : controls_) {
    if (auto* g = qobject_cast<GridView*>(w)) {
      g->item_model().changed(0, 0);
    } else if (qobject_cast<QComboBox*>(w)) {
      show_list(id);
    } else if (qobject_cast<QLineEdit*>(w)) {
      show_field(id);
    }
  }
  showing_ = false;
}

}  // namespace tess::qt
