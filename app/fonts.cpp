// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace zorvik {

namespace {

// Set by installFontFallbacks for each family that is missing and whose
// stand-in is there.
QString tahomaStandIn;
QString verdanaStandIn;

QString standInWhereMissing(const QStringList &families, QLatin1String family,
                            QLatin1String standIn)
{
    if (families.contains(family) || !families.contains(standIn))
        return {};
    QFont::insertSubstitution(family, standIn);
    return standIn;
}

} // namespace

void installFontFallbacks()
{
#ifndef Q_OS_WIN
    // Wine's Tahoma-compatible faces are installed outside the folders that
    // fontconfig indexes, so they are loaded by hand.
    if (!QFontDatabase::families().contains(kTahoma)) {
        for (const char *file : {"/usr/share/wine/fonts/tahoma.ttf",
                                 "/usr/share/wine/fonts/tahomabd.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
#endif
    const QStringList families = QFontDatabase::families();
    tahomaStandIn = standInWhereMissing(families, kTahoma, kTahomaStandIn);
    verdanaStandIn = standInWhereMissing(families, kVerdana, kVerdanaStandIn);
}

QString standInFamily(const QString &family)
{
    // A missing family sends every font of it through the system's whole
    // fallback list; the stand-in's own name finds the same face at once.
    if (!tahomaStandIn.isEmpty() && family == kTahoma)
        return tahomaStandIn;
    if (!verdanaStandIn.isEmpty() && family == kVerdana)
        return verdanaStandIn;
    return family;
}

QFont pixelFont(const QString &family, int pixels, bool bold)
{
    QFont font(standInFamily(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace zorvik
