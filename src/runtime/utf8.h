#pragma once
// Typed texts are kept as UTF-8. Their lengths, cuts and padding count
// user-perceived characters (extended grapheme clusters): a letter with its
// combining accents, a flag, an emoji with its skin tone or a joined emoji
// sequence, a Hangul syllable of jamo and CR LF are each one character, and
// a cut never splits one.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tess::utf8 {

// The number of characters in `text`.
std::size_t length(std::string_view text);

// The first `n` characters of `text` (all of it when it has fewer).
std::string_view prefix(std::string_view text, std::size_t n);

// The first `n` characters of `text`, padded with blanks to `n` characters.
std::string fit(std::string_view text, std::size_t n);

// The same in at most `max_bytes` bytes (at least `n`): where the first `n`
// characters and the padding take more, fewer whole characters are kept and
// padded to `n`.
std::string fit(std::string_view text, std::size_t n, std::size_t max_bytes);

// Where the characters of `text` start, as byte offsets, followed by its
// size: {0, ..., text.size()}, or {0} for an empty text.
std::vector<std::size_t> boundaries(std::string_view text);

}  // namespace tess::utf8
