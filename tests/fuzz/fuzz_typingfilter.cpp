// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// The typing filters: what a key press types, what the list keeps out while
// it has the focus, and what no control gets otherwise. The input is a run of
// key presses, five bytes each: a character and the Ctrl/Alt state.
#include "input/typingfilter.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

bool asciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    for (std::size_t at = 0; at + 5 <= size; at += 5) {
        char32_t text;
        std::memcpy(&text, data + at, sizeof text);
        const bool ctrl = data[at + 4] & 1;
        const bool alt = data[at + 4] & 2;

        // Ctrl with a letter is the control character of that letter, as a
        // real keyboard sends it; AltGr (Ctrl+Alt) types the character itself.
        const char32_t typed = zorvik::typedCharacter(text, ctrl, alt);
        if (ctrl && !alt && asciiLetter(text))
            FUZZ_CHECK(typed == (text & 0x1Fu) && typed >= 1 && typed <= 26, input);
        else
            FUZZ_CHECK(typed == text, input);

        for (char32_t c : {text, typed}) {
            const bool listDiscards = asciiLetter(c) || c == U' ' || c == U'*' || c == U'+'
                || c == U'/' || c == U'?';
            using zorvik::KeyboardState;
            FUZZ_CHECK(zorvik::discardsCharacter(KeyboardState::Typing, c) == listDiscards, input);
            FUZZ_CHECK(zorvik::discardsCharacter(KeyboardState::Command, c)
                           == (c == U'\r' || c == U' '),
                       input);
        }
    }
    return 0;
}
