#pragma once
// A drop-down list of the dialog: a combo box with an edit part whose wheel
// turns only while the list has the keyboard focus. A pointer that merely
// passes over a closed list must not change the user's choice (a choice the
// program may act on at once, clearing what the user typed); the wheel then goes on to the
// dialog behind it.
#include <QComboBox>

namespace tess::qt {

class DropDownList final : public QComboBox {
  Q_OBJECT
 public:
  explicit DropDownList(QWidget* parent = nullptr);

 protected:
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace tess::qt
