#pragma once
// Error codes that toolkit operations record. Recording shows nothing; the
// error-code query returns the last one and resets it.

namespace tess::err {

inline constexpr int NONE = 0;
inline constexpr int CELL_EMPTY = 1010;       // empty or unreadable cell or field
inline constexpr int NUMBER_TOO_WIDE = 1011;  // a value shown as ten asterisks
inline constexpr int NO_SUCH_CONTROL = 1012;  // wrong control, row, column, dialog or menu
inline constexpr int LIST_EMPTY = 1013;       // a list read that shows no text
inline constexpr int BAD_AREA = 1014;         // a graphics area out of range
inline constexpr int HARDCOPY_FAILED = 1015;  // the printer or file could not be opened

}  // namespace tess::err

namespace tess {
// The value that a read of an empty or unreadable cell gives.
inline constexpr int NOT_SET = -999;
// The error-code query's item that returns the last code and resets it.
inline constexpr int LAST_ERROR = 1;
}  // namespace tess
