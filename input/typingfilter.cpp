// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/typingfilter.h"

namespace zorvik {

KeyJudgement judgeKey(bool listHoldsFocus, ShortcutKey key)
{
    if (listHoldsFocus)
        return {KeyboardState::Typing, ShortcutKey::None, false};
    return {KeyboardState::Command, key, key == ShortcutKey::Space || key == ShortcutKey::Enter};
}

char32_t typedCharacter(char32_t text, bool ctrl, bool alt)
{
    const bool letter = (text >= U'a' && text <= U'z') || (text >= U'A' && text <= U'Z');
    if (ctrl && !alt && letter)
        return text & 0x1F;
    return text;
}

bool discardsCharacter(KeyboardState state, char32_t c)
{
    if (state == KeyboardState::Command)
        return c == U'\r' || c == U' ';
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))
        return true;
    return c == U' ' || c == U'*' || c == U'+' || c == U'/' || c == U'?';
}

} // namespace zorvik
