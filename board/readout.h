// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace zorvik {

constexpr int kReadoutDigits = 7;

// The seven characters the digit labels show for a total that is not
// negative: its lowest seven decimal digits, with leading zeros.
std::string sevenDigitWindow(std::int64_t total);

// How many digits the total has without leading zeros (1 for 0).
int significantDigits(std::int64_t total);

} // namespace zorvik
