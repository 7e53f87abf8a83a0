#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The colours the main window and its readout share, and the one way a
// control is given a colour of its own.
namespace zorvik {

constexpr QColor kWindowColour(0x0D, 0x0D, 0x0D);
constexpr QColor kMarkerUnlit(0x4D, 0x4D, 0x4D);
constexpr QColor kSignificantDigit(0xFF, 0xFF, 0x00);
constexpr QColor kRestingDigit(0xFF, 0xFF, 0xFF);

inline void setColour(QWidget *widget, QPalette::ColorRole role, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace zorvik
