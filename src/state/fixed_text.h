#pragma once
// Fixed-length text, blank-padded: assigning cuts a longer text and pads a
// shorter one with blanks, so the record keeps its size and copies as bytes.
// The length counts characters of the UTF-8 text (as utf8.h counts them),
// not bytes: a typed "µ", an accent or an emoji is never cut in half. The
// room kept fits N characters of a joined emoji sequence or a letter with
// several accents each; a text of longer characters keeps fewer of them.
#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "runtime/utf8.h"

namespace tess {

template <std::size_t N>
class FText {
 public:
  FText() { *this = std::string_view(); }
  FText(std::string_view s) { *this = s; }  // NOLINT: implicit like the text it holds
  FText& operator=(std::string_view s) {
    const std::string text = utf8::fit(s, N, N * kMaxBytesPerCharacter);
    c_.fill(' ');
    std::copy(text.begin(), text.end(), c_.begin());
    bytes_ = text.size();
    return *this;
  }
  // The text with its padding, as UTF-8.
  std::string_view view() const { return {c_.data(), bytes_}; }
  operator std::string_view() const { return view(); }  // NOLINT
  // Its length in characters.
  static constexpr std::size_t size() { return N; }
  // Characters from `pos` on, at most `n` of them.
  std::string_view substr(std::size_t pos, std::size_t n = std::string_view::npos) const {
    const std::string_view before = utf8::prefix(view(), pos);
    return utf8::prefix(view().substr(before.size()), n);
  }
  friend bool operator==(const FText& a, const FText& b) { return a.view() == b.view(); }
  friend bool operator==(const FText& a, std::string_view b) { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& os, const FText& t) { return os << t.view(); }

 private:
  // A family of four in one emoji takes 25 bytes; a kiss with two skin tones, 35.
  static constexpr std::size_t kMaxBytesPerCharacter = 32;
  std::array<char, N * kMaxBytesPerCharacter> c_;
  std::size_t bytes_ = 0;
};

}  // namespace tess
