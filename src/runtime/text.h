#pragma once
// Trimming texts: one function per rule of what counts as blank and which end
// loses it. Fixed-length texts are blank-padded, so most rules take spaces
// alone; what the user types or pastes may carry tabs and line ends too.
#include <string_view>

namespace tess::text {

// Spaces removed from the start.
constexpr std::string_view trim_leading_spaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

// Spaces removed from the end.
constexpr std::string_view trim_trailing_spaces(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Spaces removed from both ends.
constexpr std::string_view trim_spaces(std::string_view s) {
  return trim_trailing_spaces(trim_leading_spaces(s));
}

// Blanks, tabs, line ends, form feeds and vertical tabs (the C locale's
// white space) removed from both ends.
constexpr std::string_view trim_whitespace(std::string_view s) {
  constexpr auto is_space = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
  };
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace tess::text
