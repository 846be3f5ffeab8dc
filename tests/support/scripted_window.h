#pragma once
// A window whose messages and message-box answers are scripted, for the
// tests of the event loop. Each message may carry a user action that happens
// just before the wait returns it (typing into a grid, choosing a list item);
// every window call is logged in order, and the boxes and the opening are
// kept. An empty script asks to close, and unanswered boxes are answered
// Yes, so a loop always ends.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/window.h"

namespace tess::test {

class ScriptedWindow final : public Window {
 public:
  struct Box {
    int buttons, icon, default_button;
    std::string text, title;
  };

  // Queues a message; `user` runs when the loop waits for it.
  void then(int type, int value1 = 0, std::function<void()> user = {});
  void answer(int a) { answers_.push_back(a); }
  std::size_t pending() const { return steps_.size(); }

  void WInitialise() override;
  void WindowOpen(int flags, int x, int y, int menu, int dialog, std::string_view title) override;
  void WMessageEnable(int type, int value) override;
  void WMessage(int& type, Message& message) override;
  void WMessageBox(int buttons, int icon, int default_button, std::string_view text,
                   std::string_view title) override;
  int WInfoDialog(int item) override;
  void WindowClose() override;

  std::vector<std::string> log;
  std::vector<Box> boxes;
  bool initialised = false, opened = false, closed = false, field_messages = false;
  int open_flags = 0, open_x = 0, open_y = 0, open_menu = 0, open_dialog = 0;
  std::string open_title;

 private:
  struct Step {
    int type, value1;
    std::function<void()> user;
  };
  std::deque<Step> steps_;
  std::deque<int> answers_;
  int last_answer_ = 0;
};

}  // namespace tess::test
