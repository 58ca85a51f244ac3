#pragma once
// The rules of a player name as it is typed: which characters are taken, how long it may grow,
// and how it is stored.
#include <functional>
#include <string>

class cFont;

inline constexpr char16_t kBackspace = 8;
inline constexpr char16_t kReturn = 13;
inline constexpr size_t kMaxNameUnits = 49;  // the save keeps 49 units and a terminator

// A character a name may hold: printable (from the space on), not DEL, not half of a pair.
bool NameCharAllowed(char16_t code);

enum class NameEdit { Changed, Refused, Submit };

// One typed unit applied to the name: Return submits, Backspace removes the last character
// (nothing on an empty name), any other allowed character is appended unless the name is full
// or `fits` (the font can draw it and the name is not yet too wide) refuses it.
NameEdit ApplyNameChar(std::u16string& name, char16_t code, const std::function<bool(char16_t)>& fits);

// True when the name has no character other than spaces.
bool NameBlank(const std::u16string& name);
// The name as stored: without trailing spaces, cut to 49 units.
std::u16string StoredName(const std::u16string& name);

// A name read from the save, kept as the name panel would have let it be typed with that font:
// characters the font cannot draw are left out, and the name stops growing once it is wider
// than maxWidth. Without a font the name is kept whole.
std::u16string FittedName(const std::u16string& name, const cFont* font, double maxWidth);
