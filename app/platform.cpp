#include "app/platform.h"

#include <QFontDatabase>
#include <QScreen>
#include <QWidget>

namespace zorvik {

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
    if (!QFontDatabase::families().contains(QStringLiteral("Verdana")))
        QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
#endif
}

QFont pixelFont(const QString &family, int pixels, bool bold)
{
    QFont font(family);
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
