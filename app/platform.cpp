#include "app/platform.h"

#include <QFontDatabase>
#include <QScreen>
#include <QWidget>

namespace zorvik {

namespace {

// Set by installFontFallbacks where Verdana is missing.
QString verdanaStandIn;

} // namespace

void switchOffDpiScaling()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

void installFontFallbacks()
{
#ifndef Q_OS_WIN
    // Wine's Tahoma-compatible faces are installed outside the folders that
    // fontconfig indexes, so they are loaded by hand.
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
        for (const char *file : {"/usr/share/wine/fonts/tahoma.ttf",
                                 "/usr/share/wine/fonts/tahomabd.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    if (!QFontDatabase::families().contains(QStringLiteral("Verdana"))) {
        verdanaStandIn = QStringLiteral("DejaVu Sans");
        QFont::insertSubstitution(QStringLiteral("Verdana"), verdanaStandIn);
    }
#endif
}

QString standInFamily(const QString &family)
{
    // A missing family sends every font of it through the system's whole
    // fallback list; the stand-in's own name finds the same face at once.
    if (!verdanaStandIn.isEmpty() && family == QLatin1String("Verdana"))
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

double textScaleFactor(const QWidget *widget)
{
    const QScreen *screen = widget->screen();
    return screen ? screen->logicalDotsPerInchY() / 96.0 : 1.0;
}

} // namespace zorvik
