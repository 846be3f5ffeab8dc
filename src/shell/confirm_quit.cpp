#include <string_view>

#include "shell/main_program.h"

namespace tess {
namespace {

constexpr std::string_view kQuestion = "Do you really want to quit?";
constexpr std::string_view kTitle = "Exit Program";

}  // namespace

void CONFIRMQUIT(Window& window, bool& flag) {
  window.WMessageBox(box::YES_NO, box::QUESTION_ICON, box::FIRST_BUTTON, kQuestion, kTitle);
  const int answer = window.WInfoDialog(BOX_ANSWER);
  // Only No keeps the program running.
  flag = answer != box::ANSWER_NO;
}

}  // namespace tess
