#include "toolkit/qt/character_limit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/utf8.h"

namespace tess::qt {

CharacterLimit::CharacterLimit(int characters, QObject* parent)
    : QValidator(parent), limit_(static_cast<std::size_t>(std::max(characters, 0))) {}

QValidator::State CharacterLimit::validate(QString& input, int& pos) const {
  // The same character boundaries as the dialog model's own limit.
  std::string text = input.toStdString();
  std::string before = input.left(pos).toStdString();
  for (;;) {
    const std::vector<std::size_t> starts = utf8::boundaries(text);
    const std::size_t count = starts.size() - 1;
    if (count <= limit_) break;
    // What was just put in ends at the cursor: the characters before it go
    // first, then those after it when there are not enough.
    const auto at = std::lower_bound(starts.begin(), starts.end(), before.size());
    const std::size_t end = static_cast<std::size_t>(at - starts.begin());
    const std::size_t excess = count - limit_;
    const std::size_t first = end > excess ? end - excess : 0;
    const std::size_t last = std::max(end, first + excess);
    before = text.substr(0, starts[first]);
    text = before + text.substr(starts[last]);
  }
  const QString kept = QString::fromStdString(text);
  if (kept == input) {
    accepted_ = input;
    return Acceptable;
  }
  if (kept == accepted_) return Invalid;
  input = kept;
  pos = static_cast<int>(QString::fromStdString(before).size());
  return Acceptable;
}

}  // namespace tess::qt
