// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/readout.h"

namespace zorvik {

std::string sevenDigitWindow(std::int64_t total)
{
    const std::string padded = "00000000" + std::to_string(total);
    return padded.substr(padded.size() - kReadoutDigits);
}

int significantDigits(std::int64_t total)
{
    return static_cast<int>(std::to_string(total).size());
}

} // namespace zorvik
