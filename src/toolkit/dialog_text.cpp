#include "toolkit/dialog_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "runtime/text.h"

namespace tess::dialog_text {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The parts of a number as typed, checked for form only.
struct NumberText {
  bool negative = false;
  std::string_view integer_digits, fraction_digits;
  bool has_point = false;
  bool has_exponent = false;
  bool exponent_negative = false;
  std::string_view exponent_digits;
};

bool split_number(std::string_view s, NumberText& n) {
  std::size_t p = 0;
  if (p < s.size() && (s[p] == '+' || s[p] == '-')) n.negative = s[p++] == '-';
  std::size_t start = p;
  while (p < s.size() && is_digit(s[p])) ++p;
  n.integer_digits = s.substr(start, p - start);
  if (p < s.size() && s[p] == '.') {
    n.has_point = true;
    start = ++p;
    while (p < s.size() && is_digit(s[p])) ++p;
    n.fraction_digits = s.substr(start, p - start);
  }
  if (n.integer_digits.empty() && n.fraction_digits.empty()) return false;
  if (p < s.size() && (s[p] == 'E' || s[p] == 'e' || s[p] == 'D' || s[p] == 'd')) {
    n.has_exponent = true;
    ++p;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) n.exponent_negative = s[p++] == '-';
    start = p;
    while (p < s.size() && is_digit(s[p])) ++p;
    n.exponent_digits = s.substr(start, p - start);
    if (n.exponent_digits.empty()) return false;
  }
  return p == s.size();
}

// The power of ten of the leading digit, enough to tell an overflow from an
// underflow when the conversion reports the value out of range.
long long leading_power(const NumberText& n) {
  long long exponent = 0;
  for (char c : n.exponent_digits) {
    exponent = exponent * 10 + (c - '0');
    if (exponent > 1000000) break;  // far beyond any range
  }
  if (n.exponent_negative) exponent = -exponent;
  const std::string digits = std::string(n.integer_digits) + std::string(n.fraction_digits);
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  return exponent + static_cast<long long>(n.integer_digits.size()) - 1 - static_cast<long long>(first);
}

bool has_nonzero_digit(const NumberText& n) {
  return n.integer_digits.find_first_not_of('0') != std::string_view::npos ||
         n.fraction_digits.find_first_not_of('0') != std::string_view::npos;
}

template <class T>
bool convert(const NumberText& n, std::string_view text, double& value) {
  // The same text in the form the conversion takes: no plus sign, E for D.
  std::string s;
  s.reserve(text.size());
  if (n.negative) s += '-';
  s += n.integer_digits;
  if (n.has_point) s += '.';
  s += n.fraction_digits;
  if (n.has_exponent) {
    s += 'e';
    if (n.exponent_negative) s += '-';
    s += n.exponent_digits;
  }
  T v{};
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ptr != s.data() + s.size()) return false;
  if (r.ec == std::errc::result_out_of_range) return false;  // too large or too small for the kind
  if (r.ec != std::errc()) return false;
  // Below the smallest normal number a value is read as 0 (denormals are
  // flushed to zero): 1e-320 would silently become 0.
  if (std::fabs(v) < std::numeric_limits<T>::min() && has_nonzero_digit(n)) return false;
  value = static_cast<double>(v);
  return true;
}

bool read_integer(const NumberText& n, double& value) {
  if (n.has_point || n.has_exponent) return false;
  std::string s = n.negative ? "-" : "";
  s += n.integer_digits;
  int v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  value = v;
  return true;
}

}  // namespace

bool read_number(std::string_view text, res::CellKind kind, double& value) {
  const std::string_view t = text::trim_whitespace(text);
  NumberText n;
  if (!split_number(t, n)) return false;
  switch (kind) {
    case res::CellKind::Integer:
      return read_integer(n, value);
    case res::CellKind::Single:
      return convert<float>(n, t, value);
    case res::CellKind::Double:
      return convert<double>(n, t, value);
  }
  return false;
}

namespace {

void replace_all(std::string& s, std::string_view from, std::string_view to) {
  for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
    s.replace(p, from.size(), to);
}

// Where a text is cut when it is quoted: at a character boundary of UTF-8.
std::string quoted(std::string_view t) {
  constexpr std::size_t kLongest = 24;
  std::string s(t.substr(0, std::min(t.size(), kLongest)));
  if (t.size() > kLongest) {
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    if (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0xC0) s.pop_back();
    s += "...";
  }
  return "\"" + s + "\"";
}

}  // namespace

std::string why_not_a_number(std::string_view text, res::CellKind kind) {
  const std::string_view t = text::trim_whitespace(text);
  const std::string q = quoted(t);
  double v = 0;
  // Each look-alike replaced by what it stands for: if that reads, name it.
  struct LookAlike {
    std::string_view from, to, what;
  };
  static constexpr LookAlike kLookAlikes[] = {
      {"\xE2\x88\x92", "-", "a Unicode minus sign"},
      {"\xC2\xA0", " ", "a no-break space"},
      {"\xE2\x80\xAF", " ", "a narrow no-break space"},
      {"\xE2\x80\x89", " ", "a thin space"},
      {",", ".", "a decimal comma"},
  };
  std::string fixed(t), hints;
  for (const LookAlike& l : kLookAlikes) {
    if (t.find(l.from) == std::string_view::npos) continue;
    replace_all(fixed, l.from, l.to);
    hints += (hints.empty() ? "" : ", ") + std::string(l.what);
  }
  if (!hints.empty() && read_number(fixed, kind, v))
    return q + " is not a number (" + hints + "; type " + std::string(text::trim_whitespace(fixed)) + ")";
  if (kind == res::CellKind::Integer) {
    if (read_number(t, res::CellKind::Double, v)) return q + " is not a whole number";
    return q + " is not a number";
  }
  NumberText n;
  if (!split_number(t, n)) return q + " is not a number";
  const bool single = kind == res::CellKind::Single;
  if (leading_power(n) >= 0)
    return q + " is too large for the cell (it holds numbers up to about " + (single ? "3.4e38" : "1.8e308") +
           " in size)";
  return q + " is too small for the cell: it would be read as 0 (it holds numbers down to about " +
         (single ? "1.2e-38" : "2.2e-308") + " in size; type 0 for zero)";
}

std::vector<std::vector<std::string>> split_block(std::string_view block) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t p = 0; p < block.size(); ++p) {
    if (block[p] != '\n' && block[p] != '\r') continue;
    lines.push_back(block.substr(start, p - start));
    if (block[p] == '\r' && p + 1 < block.size() && block[p + 1] == '\n') ++p;
    start = p + 1;
  }
  if (start < block.size()) lines.push_back(block.substr(start));

  std::vector<std::vector<std::string>> rows;
  rows.reserve(lines.size());
  for (std::string_view line : lines) {
    std::vector<std::string> fields;
    if (line.find('\t') != std::string_view::npos) {
      std::size_t b = 0;
      for (;;) {
        const std::size_t tab = line.find('\t', b);
        fields.emplace_back(line.substr(b, tab == std::string_view::npos ? std::string_view::npos : tab - b));
        if (tab == std::string_view::npos) break;
        b = tab + 1;
      }
    } else {
      std::size_t p = 0;
      while (p < line.size()) {
        while (p < line.size() && line[p] == ' ') ++p;
        if (p == line.size()) break;
        const std::size_t b = p;
        while (p < line.size() && line[p] != ' ') ++p;
        fields.emplace_back(line.substr(b, p - b));
      }
      if (fields.empty()) fields.emplace_back();
    }
    rows.push_back(std::move(fields));
  }
  return rows;
}

}  // namespace tess::dialog_text
