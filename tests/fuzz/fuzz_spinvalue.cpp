// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// Spin boxes whose value is their text: reading, stepping and the write-back
// when the focus leaves, for any text and any pair of bounds, and the typing
// filter of the range boxes.
#include "exercise/spinvalue.h"
#include "exercise/wholenumber.h"
#include "fuzzcheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Takes fixed-size fields off the front of the input; missing bytes read 0.
struct Reader {
    std::string_view rest;
    template <typename T> T take()
    {
        unsigned char bytes[sizeof(T)] = {};
        const std::size_t n = std::min(sizeof(T), rest.size());
        std::memcpy(bytes, rest.data(), n);
        rest.remove_prefix(n);
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
};

std::string decimal(std::int64_t value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    return buffer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    Reader reader{input};

    // Mostly the program's own boxes, sometimes any bounds at all.
    zorvik::SpinRange range;
    switch (reader.take<std::uint8_t>() % 4) {
    case 0: range = {1, 100}; break;           // the count box
    case 1: range = {0, 0}; break;             // the unbounded boxes
    default:
        range.minimum = reader.take<std::int32_t>();
        range.maximum = reader.take<std::int32_t>();
    }
    const int steps = reader.take<std::int8_t>();
    const char32_t typed = reader.take<char32_t>();
    const char32_t separator = reader.take<std::uint8_t>() % 2 ? U',' : U'.';
    const std::string_view text = reader.rest;

    const auto converted = zorvik::parseWholeNumber(text);
    const std::int32_t value = zorvik::spinValue(text, range);
    FUZZ_CHECK(value == (converted ? *converted : range.minimum), input);

    const bool bounded = range.minimum != range.maximum;
    const std::int64_t low = bounded ? std::min(range.minimum, range.maximum) : INT32_MIN;
    const std::int64_t high = bounded ? std::max(range.minimum, range.maximum) : INT32_MAX;

    const std::int64_t wanted = std::clamp<std::int64_t>(std::int64_t{value} + steps, low, high);
    FUZZ_CHECK(zorvik::steppedText(text, range, steps) == decimal(wanted), input);

    const auto leaving = zorvik::textOnLeaving(text, range);
    if (!bounded || !converted || (*converted >= low && *converted <= high))
        FUZZ_CHECK(!leaving, input);
    else
        FUZZ_CHECK(leaving && *leaving == decimal(*converted < low ? low : high), input);

    const bool accepts = (typed >= U'0' && typed <= U'9') || typed == U'+' || typed == U'-'
        || typed == separator || (typed < 32 && typed != U'\r');
    FUZZ_CHECK(zorvik::filteredSpinAccepts(typed, separator) == accepts, input);
    return 0;
}
