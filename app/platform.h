// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/fonts.h"

class QWidget;

// The little that differs between the systems the program runs on.
namespace zorvik {

// On a Wayland session a window cannot place itself or stay on top, so the
// program runs on X11 (XWayland) there unless the user chose a platform
// (QT_QPA_PLATFORM or -platform). Without a reachable X server it leaves the
// choice to Qt and says so on standard error. Call before the application
// object exists.
void choosePlatform(int argc, char *argv[]);

// The main window is laid out in device pixels and must not be scaled with
// the screen's DPI; call before the application object exists.
void switchOffDpiScaling();

// Qt paints a large fill in strips on a pool of threads, starting a thread
// for each strip up to one a core. The window's fills are over sooner than
// those threads are started: they are painted on one thread. Call once the
// application object exists, before the first paint.
void paintOnOneThread();

// How much larger than at 96 DPI the screen's text is: the message window
// follows the screen's text size by this factor.
double textScaleFactor(const QWidget *widget);

// Moves a window that has not been shown yet so that its outer frame, as the
// window manager will draw it, is centred on the desktop.
void centreOnDesktop(QWidget *window);

} // namespace zorvik
