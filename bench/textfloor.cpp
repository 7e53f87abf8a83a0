// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// A second floor for the program's start-up: the empty window of the same
// client size with the main window's visible texts on plain labels, in the
// same faces and sizes. An empty window draws no text, so it loads neither
// the font configuration nor a single face; this one pays for text exactly
// what the program must, and no more (no controls, no pictures).
#include "app/platform.h"
#include "app/texts.h"
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace {

void place(QWidget *parent, const QString &text, QPoint topLeft, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->move(topLeft);
    label->adjustSize();
}

} // namespace

int main(int argc, char *argv[])
{
    zorvik::switchOffDpiScaling();
    QApplication application(argc, argv);
    zorvik::installFontFallbacks();

    QWidget window;
    window.resize(1148, 528);
    const QString tahoma = zorvik::kTahoma;
    using zorvik::pixelFont;
    place(&window, zorvik::headingCaption(), {22, 232}, pixelFont(tahoma, 27, true));
    place(&window, zorvik::countCaption(), {14, 302}, pixelFont(tahoma, 15, false));
    place(&window, zorvik::rangeCaption(), {94, 339}, pixelFont(tahoma, 15, false));
    place(&window, zorvik::fontSizeCaption(), {82, 381}, pixelFont(tahoma, 15, false));
    place(&window, zorvik::stepModeCaption().replace(QLatin1Char(' '), QLatin1Char('\n')),
          {761, 463}, pixelFont(tahoma, 11, false));
    const int digitLeft[] = {24, 98, 178, 246, 320, 394, 468};
    for (int left : digitLeft)
        place(&window, QStringLiteral("0"), {325 + left, 364}, pixelFont(tahoma, 64, true));
    const struct { QString text; int left; } buttons[] = {
        {zorvik::startButton(), 333}, {zorvik::resetButton(), 495},
        {zorvik::showResultButton(), 581}, {zorvik::playButton(), 802}};
    for (const auto &button : buttons)
        place(&window, button.text, {button.left, 460}, pixelFont(tahoma, 21, false));
    const struct { const char *text; int left; int top; } values[] = {
        {"2", 170, 300}, {"1", 170, 339}, {"200", 240, 339}, {"40", 170, 379}};
    for (const auto &value : values)
        place(&window, QString::fromLatin1(value.text), {value.left, value.top},
              pixelFont(tahoma, 16, true));
    place(&window, zorvik::listCaption(), {930, 4}, pixelFont(tahoma, 19, false));
    // The status bar's texts, in the system's font.
    const QStringList status = zorvik::statusBarTexts();
    const int statusLeft[] = {30, 148, 294, 412};
    for (int i = 0; i < 4; ++i)
        place(&window, status[i], {statusLeft[i], 511}, QFont());

    new FirstPaintReporter(&window);
    window.show();
    return application.exec();
}
