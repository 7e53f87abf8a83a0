// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole-number conversion against a second reading of its rules, written
// apart from the program's: it measures the digit run instead of accumulating
// with an overflow guard, so a slip in either shows as a disagreement.
#include "exercise/wholenumber.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

unsigned hexValue(char c)
{
    if (c <= '9')
        return static_cast<unsigned>(c - '0');
    return static_cast<unsigned>((c | 0x20) - 'a' + 10);
}

std::optional<std::int32_t> reference(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool minus = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        minus = s[i++] == '-';
    std::string_view rest = s.substr(i);

    bool hex = false;
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (rest.substr(0, prefix.size()) == prefix) {
            rest.remove_prefix(prefix.size());
            hex = true;
            break;
        }
    }
    if (rest.empty())
        return std::nullopt;
    for (char c : rest) {
        if (hex ? !isHexDigit(c) : !(c >= '0' && c <= '9'))
            return std::nullopt;
    }
    while (rest.size() > 1 && rest.front() == '0')
        rest.remove_prefix(1);

    if (hex) {
        if (rest.size() > 8)
            return std::nullopt;
        std::uint32_t bits = 0;
        for (char c : rest)
            bits = bits * 16 + hexValue(c);
        if (minus)
            bits = ~bits + 1;
        return static_cast<std::int32_t>(bits);
    }
    if (rest.size() > 10)
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : rest)
        value = value * 10 + (c - '0');
    if (minus)
        value = -value;
    if (value < -2147483648LL || value > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    const auto value = zorvik::parseWholeNumber(text);
    const auto expected = reference(text);
    FUZZ_CHECK(value == expected, text);

    try {
        const std::int32_t thrown = zorvik::toWholeNumber(text);
        FUZZ_CHECK(value && thrown == *value, text);
    } catch (const zorvik::ConversionError &error) {
        FUZZ_CHECK(!value, text);
        // The whole text, NUL characters included, sits between the quotes.
        const std::string wanted = "'" + std::string(text) + "' is not a valid integer value";
        FUZZ_CHECK(error.message() == wanted, text);
    }

    if (value) {
        // What the program writes (decimal, as Baslat does) reads back.
        const std::string written = std::to_string(*value);
        FUZZ_CHECK(zorvik::parseWholeNumber(written) == value, text);
    }
    return 0;
}
