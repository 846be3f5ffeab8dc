#include "runtime/utf8.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>

namespace tess::utf8 {
namespace {

bool is_ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A byte that continues a code point (10xxxxxx) rather than starting one.
bool continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

struct BreakCloser {
  void operator()(UBreakIterator* it) const { ubrk_close(it); }
};

// ICU's character-break iterator, opened once per thread: opening one loads
// its rules, which costs far more than a short text's breaks.
UBreakIterator* character_breaks() {
  thread_local const std::unique_ptr<UBreakIterator, BreakCloser> it = [] {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* opened = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
    if (U_FAILURE(status)) {
      ubrk_close(opened);
      opened = nullptr;
    }
    return std::unique_ptr<UBreakIterator, BreakCloser>(opened);
  }();
  return it.get();
}

// Calls `next(end)` with the byte offset where each character ends, in
// order, until it returns false or the text ends.
template <class Next>
void each_end(std::string_view text, Next next) {
  // Plain ASCII, the usual case, needs no tables: every byte is a
  // character but the LF of a CR LF.
  if (is_ascii(text)) {
    for (std::size_t at = 0; at < text.size(); ++at) {
      if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
      if (!next(at + 1)) return;
    }
    return;
  }
  UBreakIterator* it = character_breaks();
  UErrorCode status = U_ZERO_ERROR;
  UText ut = UTEXT_INITIALIZER;
  if (it) {
    utext_openUTF8(&ut, text.data(), static_cast<int64_t>(text.size()), &status);
    ubrk_setUText(it, &ut, &status);
  }
  if (!it || U_FAILURE(status)) {
    // Without ICU's data no cut splits a code point at least.
    utext_close(&ut);
    for (std::size_t at = 1; at <= text.size(); ++at)
      if ((at == text.size() || !continues(text[at])) && !next(at)) return;
    return;
  }
  // Native indices of a UTF-8 text are its byte offsets.
  ubrk_first(it);
  for (int32_t end = ubrk_next(it); end != UBRK_DONE; end = ubrk_next(it))
    if (!next(static_cast<std::size_t>(end))) break;
  utext_close(&ut);
}

}  // namespace

std::size_t length(std::string_view text) {
  std::size_t n = 0;
  each_end(text, [&](std::size_t) { return ++n, true; });
  return n;
}

std::string_view prefix(std::string_view text, std::size_t n) {
  std::size_t kept = 0, bytes = 0;
  if (n > 0) each_end(text, [&](std::size_t end) { return bytes = end, ++kept < n; });
  return text.substr(0, bytes);
}

std::string fit(std::string_view text, std::size_t n) { return fit(text, n, std::string::npos); }

std::string fit(std::string_view text, std::size_t n, std::size_t max_bytes) {
  std::size_t kept = 0, bytes = 0;
  if (n > 0) {
    each_end(text, [&](std::size_t end) {
      // Room for this character and a blank for each one after it.
      if (end > max_bytes || n - kept - 1 > max_bytes - end) return false;
      bytes = end;
      return ++kept < n;
    });
  }
  std::string out(text.substr(0, bytes));
  out.append(n - kept, ' ');
  return out;
}

std::vector<std::size_t> boundaries(std::string_view text) {
  std::vector<std::size_t> out{0};
  each_end(text, [&](std::size_t end) { return out.push_back(end), true; });
  return out;
}

}  // namespace tess::utf8
