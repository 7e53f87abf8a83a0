// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/errortext.h"

namespace zorvik {

std::string errorBoxText(std::string message)
{
    // Compared as unsigned bytes, so every letter outside ASCII sorts after
    // "." too, as it does in any single-byte character set.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

} // namespace zorvik
