#pragma once
// Reading console lines and cell texts in the engine's tests.
#include <string>
#include <string_view>
#include <vector>

namespace tess::test {

// The text without its leading and trailing blanks.
inline std::string trim(const std::string& t) {
  const auto b = t.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return t.substr(b, t.find_last_not_of(' ') - b + 1);
}

inline bool starts_with(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// The lines that begin with prefix, in order.
inline std::vector<std::string> lines_starting(const std::vector<std::string>& lines,
                                               std::string_view prefix) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (starts_with(l, prefix)) out.push_back(l);
  return out;
}

}  // namespace tess::test
