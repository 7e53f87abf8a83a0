// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

class QAbstractSpinBox;
class QObject;
class QString;

// The little that differs between the bridges that carry the elements to a
// screen reader: AT-SPI on Linux (readerbridge_atspi.cpp) and UI Automation
// on Windows (readerbridge_uia.cpp). What is said, and when, is decided
// elsewhere, once for both.
namespace zorvik::readerbridge {

// Has readers say a result wherever the focus is, cutting off what they were
// still saying. The notice element is the one that shows it, and already
// gives the text as its name.
void sayNotice(QObject *notice, const QString &text);

// Tells readers of an alert window that has just opened with a new message.
// It raises no alert event: Qt's AT-SPI bridge passes none on, and its UI
// Automation bridge only plays a sound for one.
void alertOpened(QObject *window);

// Whether an alert's name carries its message. Orca reads an alert's labels
// only when they have three words or more (Orca 48; "57 hesaplandı." has
// two), and leaves out a label its name already holds; NVDA and Narrator
// read every text of a dialog, and would say the message twice.
bool alertNamedWithMessage();

// Whether readers say the element that holds the focus when it is renamed.
// Then a result that renames the focused parked edit is said by the rename,
// and a notice would say it twice.
bool renameOfFocusIsSaid();

// Whether a reader may take an element's name as the focus arrives rather
// than when it comes to speak it: then a focus that came back to the parked
// edit before the result was noted has said an old one, and the result is
// left to the notice.
bool nameTakenAsFocusArrives();

// Readies the spin boxes for readers that step them with the arrow keys. The
// filter it installs is owned by owner.
void prepareSpinBoxes(const QList<QAbstractSpinBox *> &boxes, QObject *owner);

} // namespace zorvik::readerbridge
