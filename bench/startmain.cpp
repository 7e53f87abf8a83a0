// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start-up, step for step as app/main.cpp, plus a report of
// the main window's first paint.
#include "app/frmmain.h"
#include "app/platform.h"
#include "firstpaint.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    zorvik::switchOffDpiScaling();
    QApplication application(argc, argv);
    zorvik::paintOnOneThread();

    TfrmMain frmMain;
    new FirstPaintReporter(&frmMain);
    frmMain.show();
    return application.exec();
}
