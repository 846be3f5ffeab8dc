#pragma once
// Numbers of the toolkit's 256-colour palette that the program names.

namespace tess::palette {

inline constexpr int BLACK = 223;  // the palette number the name "Black" selects

}  // namespace tess::palette
