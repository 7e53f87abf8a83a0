// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/frmmain.h"
#include "app/platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    zorvik::choosePlatform(argc, argv);
    zorvik::switchOffDpiScaling();
    QApplication application(argc, argv);
    zorvik::paintOnOneThread();

    TfrmMain frmMain;
    frmMain.show();
    return application.exec();
}
