#include "runtime/edit_format.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "runtime/check.h"

namespace tess {
namespace {

struct Item {
  enum class Kind { Literal, Blanks, Integer, Real };
  Kind kind;
  std::string literal;  // Literal
  int width = 0;        // Blanks: count; Integer, Real: field width
  int decimals = 0;     // Real
};

using edit_syntax::read_int;
using edit_syntax::skip_blanks;

// Parses one edit format into its items, repeat counts expanded.
std::vector<Item> parse(std::string_view f) {
  std::vector<Item> items;
  std::size_t p = 0;
  skip_blanks(f, p);
  if (p < f.size() && f[p] == '(') ++p;
  while (p < f.size()) {
    skip_blanks(f, p);
    if (p >= f.size() || f[p] == ')') break;
    if (f[p] == ',') {
      ++p;
      continue;
    }
    if (f[p] == '\'' || f[p] == '"') {
      const char q = f[p++];
      Item it{Item::Kind::Literal, {}};
      while (p < f.size()) {
        if (f[p] == q) {
          if (p + 1 < f.size() && f[p + 1] == q) {  // doubled quote
            it.literal += q;
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        it.literal += f[p++];
      }
      items.push_back(std::move(it));
      continue;
    }
    int repeat = 1;
    if (edit_syntax::is_digit(f[p])) repeat = read_int(f, p);
    skip_blanks(f, p);
    if (p >= f.size()) break;
    const char c = static_cast<char>(f[p] & ~0x20);  // upper case
    ++p;
    Item it{Item::Kind::Blanks, {}};
    if (c == 'X') {
      it.width = repeat;
      repeat = 1;
    } else if (c == 'I') {
      it.kind = Item::Kind::Integer;
      it.width = read_int(f, p);
    } else if (c == 'F') {
      it.kind = Item::Kind::Real;
      it.width = read_int(f, p);
      if (p < f.size() && f[p] == '.') {
        ++p;
        it.decimals = read_int(f, p);
      }
    } else {
      TESS_CHECK(false && "unknown edit descriptor");
      continue;
    }
    for (int k = 0; k < repeat; ++k) items.push_back(it);
  }
  return items;
}

std::string fit(std::string s, int w, bool* overflow) {
  if (static_cast<int>(s.size()) > w) {
    if (overflow) *overflow = true;
    return std::string(static_cast<std::size_t>(w), '*');
  }
  if (overflow) *overflow = false;
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

std::string shortest(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string shortest(float v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// The text of a value that is not a finite number, "" for one that is.
std::string special(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Inf" : "-Inf";
  return {};
}

std::string put_value(const Item& it, const EditValue& v, bool* overflow) {
  if (it.kind == Item::Kind::Integer) {
    if (v.kind == EditValue::Kind::Integer) return edit_I(v.i, it.width, overflow);
    // Only a real inside the integer range has an integer to show.
    if (!(v.r > -9.2e18 && v.r < 9.2e18)) {
      if (overflow) *overflow = true;
      return std::string(static_cast<std::size_t>(it.width), '*');
    }
    return edit_I(static_cast<long long>(v.r), it.width, overflow);
  }
  const double r = v.kind == EditValue::Kind::Real ? v.r : static_cast<double>(v.i);
  return edit_F(r, it.width, it.decimals, overflow);
}

}  // namespace

std::string edit_F(double v, int w, int d, bool* overflow) {
  if (std::isnan(v)) return fit("NaN", w, overflow);
  if (std::isinf(v)) return fit(v > 0 ? "Inf" : "-Inf", w, overflow);
  // Large enough for the widest double in fixed notation. to_chars rounds
  // the exact binary value (halves to even) and, unlike printf, ignores the
  // locale, which the window's toolkit sets from the user's environment.
  std::vector<char> buf(static_cast<std::size_t>(330 + d));
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, d);
  std::string s(buf.data(), r.ptr);
  if (d == 0) s += '.';
  if (static_cast<int>(s.size()) > w) {
    // The zero before the point is optional when the field is tight.
    if (s.rfind("0.", 0) == 0)
      s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
      s.erase(1, 1);
  }
  return fit(std::move(s), w, overflow);
}

std::string edit_I(long long v, int w, bool* overflow) { return fit(std::to_string(v), w, overflow); }

std::string edit_line(EditFormat format, std::initializer_list<EditValue> values) {
  return edit_line(format, std::span<const EditValue>(values.begin(), values.size()));
}

std::string edit_line(EditFormat format, std::span<const EditValue> values) {
  const std::vector<Item> items = parse(format.text());
  std::string out;
  // Blanks of nX only move the position: they are written when something
  // follows them, so they never lengthen the line by themselves.
  std::size_t pending = 0;
  auto write = [&](const std::string& s) {
    out.append(pending, ' ');
    pending = 0;
    out += s;
  };
  auto next = values.begin();
  for (const Item& it : items) {
    switch (it.kind) {
      case Item::Kind::Literal:
        write(it.literal);
        break;
      case Item::Kind::Blanks:
        pending += static_cast<std::size_t>(it.width);
        break;
      case Item::Kind::Integer:
      case Item::Kind::Real:
        if (next == values.end()) return out;
        write(put_value(it, *next++, nullptr));
        break;
    }
  }
  TESS_CHECK(next == values.end() && "more values than descriptors");
  return out;
}

std::string edit_field(EditFormat format, EditValue value, bool* overflow) {
  if (overflow) *overflow = false;
  const std::vector<Item> items = parse(format.text());
  const Item* desc = nullptr;
  for (const Item& it : items)
    if (it.kind == Item::Kind::Integer || it.kind == Item::Kind::Real) {
      desc = &it;
      break;
    }
  if (!desc) {
    // No format: the plain layout of the value's type.
    if (value.kind == EditValue::Kind::Integer) return std::to_string(value.i);
    if (std::isnan(value.r)) return "NaN";
    if (std::isinf(value.r)) return value.r > 0 ? "Inf" : "-Inf";
    return value.single ? shortest(static_cast<float>(value.r)) : shortest(value.r);
  }
  bool wide = false;
  std::string s = put_value(*desc, value, &wide);
  if (wide) {
    if (overflow) *overflow = true;
    return std::string(kTenAsterisks);
  }
  return s;
}

std::string free_line(std::string_view text, std::initializer_list<FreeValue> values) {
  std::string out(text);
  for (const FreeValue& v : values) {
    out += ' ';
    switch (v.kind) {
      case FreeValue::Kind::Integer:
        out += std::to_string(v.i);
        break;
      case FreeValue::Kind::Double:
        out += special(v.d).empty() ? shortest(v.d) : special(v.d);
        break;
      case FreeValue::Kind::Single:
        out += special(v.f).empty() ? shortest(v.f) : special(v.f);
        break;
    }
  }
  return out;
}

}  // namespace tess
