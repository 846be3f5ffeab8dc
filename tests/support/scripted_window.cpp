#include "support/scripted_window.h"

namespace tess::test {

void ScriptedWindow::then(int type, int value1, std::function<void()> user) {
  steps_.push_back({type, value1, std::move(user)});
}

void ScriptedWindow::WInitialise() {
  log.push_back("WInitialise");
  initialised = true;
}

void ScriptedWindow::WindowOpen(int flags, int x, int y, int menu, int dialog, std::string_view title) {
  log.push_back("WindowOpen " + std::to_string(flags) + " " + std::to_string(x) + " " + std::to_string(y) +
                " " + std::to_string(menu) + " " + std::to_string(dialog) + " " + std::string(title));
  opened = true;
  open_flags = flags;
  open_x = x;
  open_y = y;
  open_menu = menu;
  open_dialog = dialog;
  open_title = std::string(title);
}

void ScriptedWindow::WMessageEnable(int type, int value) {
  log.push_back("WMessageEnable " + std::to_string(type) + " " + std::to_string(value));
  if (type == msg::FIELD_CHANGED) field_messages = value != 0;
}

void ScriptedWindow::WMessage(int& type, Message& message) {
  log.push_back("WMessage");
  while (!steps_.empty()) {
    Step s = std::move(steps_.front());
    steps_.pop_front();
    if (s.user) s.user();
    if (s.type == msg::FIELD_CHANGED && !field_messages) continue;
    type = s.type;
    message = {s.value1, 0};
    return;
  }
  type = msg::CLOSE_REQUEST;
  message = {};
}

void ScriptedWindow::WMessageBox(int buttons, int icon, int default_button, std::string_view text,
                                 std::string_view title) {
  log.push_back("WMessageBox");
  boxes.push_back({buttons, icon, default_button, std::string(text), std::string(title)});
  last_answer_ = 1;
  if (!answers_.empty()) {
    last_answer_ = answers_.front();
    answers_.pop_front();
  }
}

int ScriptedWindow::WInfoDialog(int item) {
  log.push_back("WInfoDialog " + std::to_string(item));
  return item == BOX_ANSWER ? last_answer_ : 0;
}

void ScriptedWindow::WindowClose() {
  log.push_back("WindowClose");
  closed = true;
}

}  // namespace tess::test
