// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the program's start-up is measured against: Qt's own cost of
// showing one empty window of the main window's client size.
#include "firstpaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QWidget window;
    window.resize(1148, 528);
    new FirstPaintReporter(&window);
    window.show();
    return application.exec();
}
