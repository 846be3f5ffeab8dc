#pragma once
// Window and events: start-up, the main window, the message-type switch, the
// event wait, the message box with its answer, close-down.
//
// The event wait returns the next message from a queue that the window's
// handlers fill (menu 2, expose 7, close request 9, field changed 10); the
// main program's loop stays the one loop of the program.
#include <string_view>

namespace tess {

namespace msg {
inline constexpr int MENU = 2;  // first value: command number
inline constexpr int EXPOSE = 7;
inline constexpr int RESIZE = 8;
inline constexpr int CLOSE_REQUEST = 9;
inline constexpr int FIELD_CHANGED = 10;  // first value: field number
}  // namespace msg

// Message boxes: buttons and icons.
namespace box {
inline constexpr int OK = 0;
inline constexpr int YES_NO = 3;
inline constexpr int QUESTION_ICON = 2;
inline constexpr int WARNING_ICON = 3;
inline constexpr int FIRST_BUTTON = 1;  // the default button
inline constexpr int ANSWER_NO = 2;     // what BOX_ANSWER gives for No
}  // namespace box

// The window-information query's item that gives the answer to the last
// message box.
inline constexpr int BOX_ANSWER = 4;

struct Message {
  int value1 = 0;  // command number or field number
  int value2 = 0;
};

class Window {
 public:
  virtual ~Window() = default;
  virtual void WInitialise() = 0;
  // flags: 1 system menu, 2 minimise box, 64 fixed border.
  virtual void WindowOpen(int flags, int x, int y, int menu, int dialog, std::string_view title) = 0;
  // Switches a message type on (value 1) or off (0); type 10 is off by default.
  virtual void WMessageEnable(int type, int value) = 0;
  // Blocks until a message of an enabled type arrives.
  virtual void WMessage(int& type, Message& message) = 0;
  // buttons 0: OK, 3: Yes and No; icon 2: question, 3: warning; default 1:
  // the first button.
  virtual void WMessageBox(int buttons, int icon, int default_button, std::string_view text,
                           std::string_view title) = 0;
  // Item BOX_ANSWER: the answer to the last message box, 1 Yes, 2 No, 0
  // Cancel; 0 for other items.
  virtual int WInfoDialog(int item) = 0;
  virtual void WindowClose() = 0;
  // Lets the window repaint while a command runs; input stays blocked.
  virtual void keep_alive() {}
};

}  // namespace tess
