#include "runtime/utf8.h"

namespace tess::utf8 {
namespace {

// A byte that continues a character (10xxxxxx) rather than starting one.
bool continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::size_t length(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += !continues(c);
  return n;
}

std::string_view prefix(std::string_view text, std::size_t n) {
  std::size_t seen = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (continues(text[at])) continue;
    if (seen == n) return text.substr(0, at);
    ++seen;
  }
  return text;
}

std::string fit(std::string_view text, std::size_t n) {
  const std::string_view kept = prefix(text, n);
  std::string out(kept);
  out.append(n - length(kept), ' ');
  return out;
}

}  // namespace tess::utf8
