// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/readerbridge.h"

#include <QAbstractSpinBox>
#include <QAccessible>

namespace zorvik::readerbridge {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
void sayNotice(QObject *notice, const QString &text)
{
    // Qt raises a UI Automation notification event (UiaRaiseNotificationEvent,
    // "important, most recent") for a value change that carries text; Qt 6.8
    // no longer does. NVDA and Narrator speak it from the program that has
    // the focus, wherever the focus is within it. An element's appearing,
    // which Orca reads, is passed on to no UI Automation client.
    QAccessibleValueChangeEvent notification(notice, text);
    QAccessible::updateAccessibility(&notification);
}
#endif

void alertOpened(QObject *)
{
    // Nothing: a reader reads the window as the focus comes to its button.
    // No alert event either, which Qt's UI Automation bridge passes on to no
    // reader: it plays the system's "SystemAsterisk" sound for it, a chime
    // with every step.
}

bool alertNamedWithMessage()
{
    return false;
}

bool renameOfFocusIsSaid()
{
    // Qt's UI Automation bridge passes a rename on for combo boxes only.
    return false;
}

bool nameTakenAsFocusArrives()
{
    // A UI Automation client may have the name sent with the focus event,
    // read as it is raised. Said again by the notice, it is cut short: an
    // "important, most recent" notification stops what is being said.
    return true;
}

void prepareSpinBoxes(const QList<QAbstractSpinBox *> &, QObject *)
{
    // UI Automation reads a spin box's value as the event is raised, so the
    // event must follow the step, as Qt sends it: nothing to add.
}

} // namespace zorvik::readerbridge
