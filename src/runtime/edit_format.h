#pragma once
// Edit formats: "(I3, 2F10.5, I3)", "('***QASIM*** ISIM', I5)".
//
// Descriptors: Iw (right-aligned integer), Fw.d (fixed point, d decimals; the
// point is written also when d is 0; the zero before the point only when the
// field has room for it), nX (n blanks, written only when something follows
// them on the line), quoted literals, and repeat counts in front of I, F and
// X ("2F10.5"). Lists are separated by commas; blanks between items are
// ignored; runtime/edit_format_syntax.h gives the whole syntax, which the
// compiler checks. An I descriptor given a real, or F given an integer,
// writes the value converted; a real with no integer value gives asterisks.
//
// Two overflow rules:
//  - console lines: a value too wide for its field fills the field with
//    asterisks of the field's width;
//  - grid cells, dialog fields and the printed report: the value becomes ten
//    asterisks, whatever the width, and the caller records an error.
// Not-a-number and infinities are written as "NaN", "Inf" and "-Inf",
// right-aligned in the field (asterisks when the field is narrower).
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "runtime/edit_format_syntax.h"

namespace tess {

struct EditValue {
  enum class Kind { Integer, Real };
  EditValue(int v) : kind(Kind::Integer), i(v) {}
  EditValue(long long v) : kind(Kind::Integer), i(v) {}
  EditValue(double v) : kind(Kind::Real), r(v) {}
  // A single-precision value is written from its exact widened value.
  EditValue(float v) : kind(Kind::Real), r(static_cast<double>(v)), single(true) {}
  Kind kind;
  long long i = 0;
  double r = 0;
  bool single = false;  // from a float: the plain layout shows its float digits
};

inline constexpr std::string_view kTenAsterisks = "**********";

// A console line: literals and values in the format's order. The line ends
// after its last value; a literal standing before the first descriptor that
// gets no value is still written.
std::string edit_line(EditFormat format, std::initializer_list<EditValue> values);
// The same for a count of values known only at run time.
std::string edit_line(EditFormat format, std::span<const EditValue> values);

// One value in a one-descriptor format such as "(F10.4)" or "(I3)", with the
// ten-asterisk rule. `overflow` is set when the value did not fit. A format
// without a descriptor gives the plain layout: the integer, or the fewest
// digits that read back as the same value of its precision.
std::string edit_field(EditFormat format, EditValue value, bool* overflow);

// The single descriptors, console rule (asterisks of the field's width).
std::string edit_F(double v, int w, int d, bool* overflow = nullptr);
std::string edit_I(long long v, int w, bool* overflow = nullptr);

// Free-form (list-directed) lines: a text, then values separated by blanks.
// Doubles and singles are shown with the fewest digits that read back as the
// same value of their precision.
struct FreeValue {
  enum class Kind { Integer, Double, Single };
  FreeValue(int v) : kind(Kind::Integer), i(v) {}
  FreeValue(double v) : kind(Kind::Double), d(v) {}
  FreeValue(float v) : kind(Kind::Single), f(v) {}
  Kind kind;
  int i = 0;
  double d = 0;
  float f = 0;
};
std::string free_line(std::string_view text, std::initializer_list<FreeValue> values);

}  // namespace tess
