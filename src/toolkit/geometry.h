#pragma once
// Mapping coordinates between ranges, for the graphics' units and areas.
#include <cmath>

#include "toolkit/canvas.h"

namespace tess {

// The unit character: 1/25 of the area's height high. Plain text starts at
// this height; the presentation graph measures its texts in it.
inline constexpr double kUnitCharsUp = 25;

// Maps v from [from_low, from_high] onto [to_low, to_high]; a range of no
// width maps everything onto its low end.
inline double map_range(double v, double from_low, double from_high, double to_low, double to_high) {
  const double span = from_high - from_low;
  if (span == 0) return to_low;
  return to_low + (v - from_low) / span * (to_high - to_low);
}

inline bool finite(FPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace tess
