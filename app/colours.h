// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <initializer_list>
#include <utility>

// The colours the main window and its readout share, and the one way a
// control is given colours of its own.
namespace zorvik {

constexpr QColor kWindowColour(0x0D, 0x0D, 0x0D);
constexpr QColor kMarkerUnlit(0x4D, 0x4D, 0x4D);
constexpr QColor kSignificantDigit(0xFF, 0xFF, 0x00);
constexpr QColor kRestingDigit(0xFF, 0xFF, 0xFF);

// The roles named take their colours; every other role keeps the one the
// control has from its parent and its kind.
inline void setColours(QWidget *widget,
                       std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
{
    QPalette palette = widget->palette();
    for (const auto &[role, colour] : colours)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace zorvik
