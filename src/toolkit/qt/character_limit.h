#pragma once
// A text field's length limit in characters as the reader sees them (a
// letter with its accents, an emoji sequence, a flag), not in the UTF-16
// units that QLineEdit::setMaxLength counts, so the limit never leaves half
// an emoji behind. What is typed or pasted beyond the limit is left out
// whole characters at a time, from the end of what was put in.
#include <QValidator>

namespace tess::qt {

class CharacterLimit final : public QValidator {
 public:
  CharacterLimit(int characters, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  std::size_t limit_;
  // The last text accepted: an edit that leaves it as it is has put in
  // nothing that fits and is refused, which keeps the field's undo steps.
  mutable QString accepted_;
};

}  // namespace tess::qt
