// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zorvik {

// The keyboard's two states in the main window, set by where the focus is:
// typing into the number list, or giving commands anywhere else.
enum class KeyboardState { Typing, Command };

// The three keys that are commands in the command state.
enum class ShortcutKey { None, Space, Enter, Esc };

// One key press as the main window takes it, judged once, when it arrives:
// the command it runs may move the focus, or play the list back and take
// further keys in its pauses, and the press is still taken as judged.
struct KeyJudgement {
    KeyboardState state;
    ShortcutKey command; // what the key-down runs: nothing while typing
    // Space and Enter do their work in the key preview: the control with the
    // focus must not act on them as well (a push button would run a second
    // command). Esc goes on to it.
    bool withheld;
};
KeyJudgement judgeKey(bool listHoldsFocus, ShortcutKey key);

// The character a key press types. A real keyboard sends Ctrl+letter as a
// control character; synthetic events may carry the plain letter with the Ctrl
// modifier instead, which is the same keystroke. Ctrl+Alt is AltGr on some
// layouts and types an ordinary character.
char32_t typedCharacter(char32_t text, bool ctrl, bool alt);

// Whether a typed character is kept from the control with the focus. While
// typing, the typing filter: ASCII letters, space, and the signs "*", "+",
// "/", "?". In the command state, the characters of Space and Enter.
bool discardsCharacter(KeyboardState state, char32_t c);

} // namespace zorvik
