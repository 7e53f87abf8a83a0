// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLatin1String>

// The families the windows are drawn in, and what stands in for them on a
// system that lacks them.
namespace zorvik {

inline constexpr QLatin1String kTahoma("Tahoma");
inline constexpr QLatin1String kVerdana("Verdana");

// Tahoma and Verdana are system fonts on Windows. Linux has Tahoma's metrics
// only from Wine (fonts-wine), which not every system has; Wine has no
// Verdana. Every caption of the windows must fit its control in the stand-in
// as it does in Tahoma: DejaVu Sans, Liberation Sans and even DejaVu Sans
// Condensed are wider and cut "Kaç Sayı Hesaplanacak" off at its spin box,
// Carlito is a little narrower than Tahoma. The number list and the step
// message are roomy enough for DejaVu Sans. Each has every Turkish letter
// and a bold face.
inline constexpr QLatin1String kTahomaStandIn("Carlito");
inline constexpr QLatin1String kVerdanaStandIn("DejaVu Sans");

// Makes Wine's Tahoma known where it is installed, and sets up the stand-ins
// for families the system lacks. Call once, before the first window.
void installFontFallbacks();

// The family a font is asked for by: the family itself, or on a system that
// lacks it the stand-in installFontFallbacks chose.
QString standInFamily(const QString &family);

// A font of the given family (or its stand-in) with a character height in
// pixels.
QFont pixelFont(const QString &family, int pixels, bool bold);

} // namespace zorvik
