// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/wholenumber.h"

namespace zorvik {
namespace {

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Length of a hexadecimal prefix at the start of text, 0 if there is none.
std::size_t hexPrefixLength(std::string_view text)
{
    if (text.starts_with("0x") || text.starts_with("0X"))
        return 2;
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return 1;
    return 0;
}

std::optional<std::uint32_t> hexPattern(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = hexDigitValue(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(d);
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// Magnitude of a decimal number; anything above 2^31 is out of range for
// either sign, so accumulation stops there and cannot overflow.
std::optional<std::uint64_t> decimalMagnitude(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    constexpr std::uint64_t limit = 0x80000000u;
    std::uint64_t value = 0;
    for (char c : digits) {
        if (!isDecimalDigit(c))
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::int32_t> parseWholeNumber(std::string_view text)
{
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(pos);

    bool negative = false;
    if (text.starts_with('-') || text.starts_with('+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    if (const std::size_t prefix = hexPrefixLength(text)) {
        // "0x" must not be mistaken for the decimal text "0" followed by junk,
        // and a lone prefix is not a number.
        const auto pattern = hexPattern(text.substr(prefix));
        if (!pattern)
            return std::nullopt;
        const std::uint32_t bits = negative ? 0u - *pattern : *pattern;
        return static_cast<std::int32_t>(bits);
    }

    const auto magnitude = decimalMagnitude(text);
    if (!magnitude)
        return std::nullopt;
    if (negative)
        return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(*magnitude));
    if (*magnitude > 0x7FFFFFFFu)
        return std::nullopt;
    return static_cast<std::int32_t>(*magnitude);
}

std::string notAWholeNumberMessage(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 32);
    message += '\'';
    message += text;
    message += "' is not a valid integer value";
    return message;
}

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(notAWholeNumberMessage(text)), m_message(notAWholeNumberMessage(text))
{
}

std::int32_t toWholeNumber(std::string_view text)
{
    if (const auto value = parseWholeNumber(text))
        return *value;
    throw ConversionError(text);
}

} // namespace zorvik
