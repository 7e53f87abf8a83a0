#include "input/typingfilter.h"

namespace zorvik {

char32_t typedCharacter(char32_t text, bool ctrl, bool alt)
{
    const bool letter = (text >= U'a' && text <= U'z') || (text >= U'A' && text <= U'Z');
    if (ctrl && !alt && letter)
        return text & 0x1F;
    return text;
}

bool typingFilterDiscards(char32_t c)
{
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))
        return true;
    return c == U' ' || c == U'*' || c == U'+' || c == U'/' || c == U'?';
}

bool commandStateDiscards(char32_t c)
{
    return c == U'\r' || c == U' ';
}

} // namespace zorvik
