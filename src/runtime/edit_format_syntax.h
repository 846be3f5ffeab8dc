#pragma once
// The syntax of an edit format, checked while the program is compiled.
//
// A format is blank (no format: the plain layout), or a parenthesised list of
// items separated by commas: a quoted literal ('...' or "...", a doubled
// quote standing for one), nX, Iw or Fw.d, with an optional repeat count in
// front of X, I and F. Widths and counts are at least 1, an F field has room
// for its decimals and the point, and nothing but blanks follows the closing
// parenthesis. Descriptors may be written in either case.
//
// Every format written in the program is an EditFormat, made only by a
// constant expression, so one that breaks these rules stops the build. A
// format that arrives at run time (a column's format, one cut to a length)
// goes through EditFormat::at_run_time and is checked where it is written.
#include <string_view>

namespace tess {

namespace edit_syntax {

constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

constexpr void skip_blanks(std::string_view s, std::size_t& p) {
  while (p < s.size() && is_blank(s[p])) ++p;
}

// The digits at p as a number (0 when there are none), p moved past them.
constexpr int read_int(std::string_view s, std::size_t& p) {
  int v = 0;
  while (p < s.size() && is_digit(s[p])) v = v * 10 + (s[p++] - '0');
  return v;
}

// One item at p: "" when it is well formed, p moved past it; else what is wrong.
constexpr std::string_view item_fault(std::string_view f, std::size_t& p) {
  if (f[p] == '\'' || f[p] == '"') {
    const char q = f[p++];
    while (p < f.size()) {
      if (f[p++] != q) continue;
      if (p < f.size() && f[p] == q) {  // doubled quote
        ++p;
        continue;
      }
      return "";
    }
    return "a literal without its closing quote";
  }
  const bool counted = is_digit(f[p]);
  const int repeat = read_int(f, p);
  if (counted && repeat < 1) return "a repeat count of 0";
  skip_blanks(f, p);
  if (p >= f.size()) return "a repeat count with no descriptor";
  const char c = static_cast<char>(f[p] & ~0x20);  // upper case
  ++p;
  if (c == 'X') return "";
  if (c != 'I' && c != 'F') return "an unknown edit descriptor";
  if (!(p < f.size() && is_digit(f[p]))) return "a descriptor without its width";
  const int width = read_int(f, p);
  if (width < 1) return "a width of 0";
  if (c == 'I') return "";
  if (!(p < f.size() && f[p] == '.')) return "an F descriptor without its decimals";
  ++p;
  if (!(p < f.size() && is_digit(f[p]))) return "an F descriptor without its decimals";
  const int decimals = read_int(f, p);
  if (decimals >= width) return "an F field too narrow for its decimals and point";
  return "";
}

}  // namespace edit_syntax

// What is wrong with an edit format, "" when it is well formed.
constexpr std::string_view edit_format_fault(std::string_view f) {
  using namespace edit_syntax;
  std::size_t p = 0;
  skip_blanks(f, p);
  if (p == f.size()) return "";  // no format
  if (f[p] != '(') return "a format that does not start with '('";
  ++p;
  skip_blanks(f, p);
  if (p < f.size() && f[p] == ')') {
    ++p;
  } else {
    while (true) {
      skip_blanks(f, p);
      if (p >= f.size()) return "a format without its closing ')'";
      if (f[p] == ',' || f[p] == ')') return "an empty item";
      if (const std::string_view fault = item_fault(f, p); !fault.empty()) return fault;
      skip_blanks(f, p);
      if (p >= f.size()) return "a format without its closing ')'";
      if (f[p] == ')') {
        ++p;
        break;
      }
      if (f[p] != ',') return "items not separated by a comma";
      ++p;
    }
  }
  skip_blanks(f, p);
  if (p != f.size()) return "text after the closing ')'";
  return "";
}

constexpr bool edit_format_ok(std::string_view f) { return edit_format_fault(f).empty(); }

namespace edit_syntax {
// Not constexpr: reaching it while a format is checked at compile time stops
// the build there, with the format's line in the message.
void malformed_edit_format();
}  // namespace edit_syntax

class EditFormat {
 public:
  // From a format written in the program: checked by the compiler.
  consteval EditFormat(const char* text) : EditFormat(std::string_view(text)) {}
  consteval EditFormat(std::string_view text) : text_(text) {
    if (!edit_format_ok(text)) edit_syntax::malformed_edit_format();
  }
  // From a format known only at run time. Where the invariant checks are
  // compiled in, an unknown descriptor in it stops the program when a value
  // is written with it.
  static constexpr EditFormat at_run_time(std::string_view text) { return EditFormat(text, 0); }

  constexpr std::string_view text() const { return text_; }

 private:
  constexpr EditFormat(std::string_view text, int) : text_(text) {}
  std::string_view text_;
};

}  // namespace tess
