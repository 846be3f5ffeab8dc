#include "toolkit/qt/drop_down_list.h"

#include <QWheelEvent>

namespace tess::qt {

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
  // A combo box takes the focus from the wheel before the wheel turns it;
  // here a click or Tab gives the focus.
  setFocusPolicy(Qt::StrongFocus);
}

void DropDownList::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}

}  // namespace tess::qt
