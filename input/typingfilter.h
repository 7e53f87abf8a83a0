#pragma once

namespace zorvik {

// The character a key press types. A real keyboard sends Ctrl+letter as a
// control character; synthetic events may carry the plain letter with the Ctrl
// modifier instead, which is the same keystroke. Ctrl+Alt is AltGr on some
// layouts and types an ordinary character.
char32_t typedCharacter(char32_t text, bool ctrl, bool alt);

// While the number list holds the focus: whether a typed character is kept
// out of it (ASCII letters, space, and the signs "*", "+", "/", "?").
bool typingFilterDiscards(char32_t c);

// While any other control holds the focus: the characters of the shortcut
// keys Space and Enter reach no control.
bool commandStateDiscards(char32_t c);

} // namespace zorvik
