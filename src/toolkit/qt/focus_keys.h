#pragma once
// The keys that move the keyboard focus on from a control that takes Tab for
// itself: Ctrl+Tab to the next control, Ctrl+Shift+Tab to the previous one,
// as Qt's own widgets have it. A grid keeps Tab for moving between its cells.
#include <QKeyEvent>

namespace tess::qt {

// +1 for the next control, -1 for the previous one, 0 for any other key.
inline int focus_step(const QKeyEvent& event) {
  if (!(event.modifiers() & Qt::ControlModifier)) return 0;
  if (event.key() == Qt::Key_Backtab) return -1;
  if (event.key() != Qt::Key_Tab) return 0;
  return event.modifiers() & Qt::ShiftModifier ? -1 : 1;
}

}  // namespace tess::qt
