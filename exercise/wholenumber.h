// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorvik {

// The one rule by which text becomes a 32-bit signed whole number: leading
// spaces, at most one sign, then decimal digits or a hexadecimal prefix ("$",
// "x", "X", "0x", "0X") with hexadecimal digits, running to the end.
std::optional<std::int32_t> parseWholeNumber(std::string_view text);

// "'<text>' is not a valid integer value", with the whole text as given.
std::string notAWholeNumberMessage(std::string_view text);

class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view text);
    // The whole message, even where pasted text holds a NUL character that
    // would cut what() short.
    const std::string &message() const { return m_message; }

private:
    std::string m_message;
};

// As parseWholeNumber, but a text that does not convert throws ConversionError.
std::int32_t toWholeNumber(std::string_view text);

} // namespace zorvik
