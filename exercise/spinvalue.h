// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// A spin box whose value is its text. Minimum equal to maximum means the box
// has no bounds.
struct SpinRange {
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    bool bounded() const { return minimum != maximum; }
    std::int32_t clamp(std::int64_t value) const;
};

// The value of the text; text that does not convert reads as the minimum.
std::int32_t spinValue(std::string_view text, SpinRange range);

// The text after one step up (+1) or down (-1), clamped where bounded.
std::string steppedText(std::string_view text, SpinRange range, int steps);

// The text to write back when the box loses the focus, if any: only a
// bounded box whose text converts to a value outside its bounds changes.
std::optional<std::string> textOnLeaving(std::string_view text, SpinRange range);

enum class SpinTyping { Filtered, Refused };

// Whether a typed character may reach the text of a box with filtered typing.
bool filteredSpinAccepts(char32_t c, char32_t decimalSeparator);

} // namespace zorvik
