#pragma once
// Typed texts are kept as UTF-8. Their lengths, cuts and padding count
// characters (code points), so a cut never splits one and a text with
// accents or symbols keeps as many characters as a plain one.
#include <cstddef>
#include <string>
#include <string_view>

namespace tess::utf8 {

// The number of characters in `text`.
std::size_t length(std::string_view text);

// The first `n` characters of `text` (all of it when it has fewer).
std::string_view prefix(std::string_view text, std::size_t n);

// The first `n` characters of `text`, padded with blanks to `n` characters.
std::string fit(std::string_view text, std::size_t n);

}  // namespace tess::utf8
