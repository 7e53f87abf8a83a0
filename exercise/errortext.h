// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace zorvik {

// The text of the error box: a full stop is added when the last character
// sorts after "." (a letter or a digit does; ".", ",", ")" and a space do not).
std::string errorBoxText(std::string message);

} // namespace zorvik
