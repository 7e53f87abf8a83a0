// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QObject;
class QWidget;
class ScreenReaderView;

namespace zorvik::elements {

// The main window a control belongs to, if that window shows a view.
QWidget *windowShowingView(const QObject *object);

// Has screen readers find the window's controls through the elements made
// for them; elements the toolkit made for them while they were built give
// way.
void install(QWidget *window, ScreenReaderView *view);

// Has readers meet a window that opens again, and its controls, as new ones.
// Closed and opened again with no other window active in between, the same
// window is one that a reader (Orca 48) takes as still active, and it says
// nothing of it.
void renew(QWidget *window);

} // namespace zorvik::elements
