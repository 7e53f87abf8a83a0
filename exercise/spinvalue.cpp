// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/spinvalue.h"

#include "exercise/wholenumber.h"

#include <algorithm>
#include <limits>

namespace zorvik {

std::int32_t SpinRange::clamp(std::int64_t value) const
{
    // Even an unbounded box saturates at the ends of the 32-bit range rather
    // than wrapping round to the other end.
    std::int64_t low = std::numeric_limits<std::int32_t>::min();
    std::int64_t high = std::numeric_limits<std::int32_t>::max();
    if (bounded()) {
        low = std::min(minimum, maximum);
        high = std::max(minimum, maximum);
    }
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

std::int32_t spinValue(std::string_view text, SpinRange range)
{
    return parseWholeNumber(text).value_or(range.minimum);
}

std::string steppedText(std::string_view text, SpinRange range, int steps)
{
    const std::int64_t value = std::int64_t{spinValue(text, range)} + steps;
    return std::to_string(range.clamp(value));
}

std::optional<std::string> textOnLeaving(std::string_view text, SpinRange range)
{
    if (!range.bounded())
        return std::nullopt;
    const auto value = parseWholeNumber(text);
    if (!value || range.clamp(*value) == *value)
        return std::nullopt;
    return std::to_string(range.clamp(*value));
}

bool filteredSpinAccepts(char32_t c, char32_t decimalSeparator)
{
    if (c >= U'0' && c <= U'9')
        return true;
    if (c == U'+' || c == U'-' || c == decimalSeparator)
        return true;
    // Control characters carry the edit's own keys (Backspace, Ctrl+C ...);
    // Enter is the one the box has no use for.
    return c < 32 && c != U'\r';
}

} // namespace zorvik
