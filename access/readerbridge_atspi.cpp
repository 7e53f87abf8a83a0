// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/readerbridge.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>

namespace {

// A step sets the box's text, which moves its caret before Qt tells of the
// new value. Orca takes a caret move in a spin box before its value as a
// move by line and reads out a scrap of the text; told of the value first,
// it says the value alone, which it asks for once the step is done.
class ValueBeforeCaret : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
                || key == Qt::Key_PageDown) {
                QAccessibleValueChangeEvent changed(watched, QVariant());
                QAccessible::updateAccessibility(&changed);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace zorvik::readerbridge {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
void sayNotice(QObject *notice, const QString &)
{
    // Orca 43 reads out a notification in a status bar whenever one appears,
    // with no role word and no check for a repeat. The name changes first,
    // for readers that keep names. (Orca 48 would say it twice, after the
    // word "bildirim"; it has announcements.)
    QAccessibleEvent renamed(notice, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent gone(notice, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&gone);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
#endif

void alertOpened(QObject *window)
{
    // Its name holds the message, new with each window: for readers that
    // keep names. Orca reads it as an alert by its role as it becomes
    // active; the bridge passes no alert event on.
    QAccessibleEvent renamed(window, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

bool alertNamedWithMessage()
{
    return true;
}

bool renameOfFocusIsSaid()
{
    // From Qt 6.8 on, the bridge sends the new name with the event, and Orca
    // 48 says it for the element it is on. Before, it sent none, and Orca 43
    // said nothing.
    return QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
}

bool nameTakenAsFocusArrives()
{
    // Orca asks for the name once the event has crossed the bus, after the
    // command is over.
    return false;
}

void prepareSpinBoxes(const QList<QAbstractSpinBox *> &boxes, QObject *owner)
{
    auto *filter = new ValueBeforeCaret(owner);
    for (QAbstractSpinBox *box : boxes)
        box->installEventFilter(filter);
}

} // namespace zorvik::readerbridge
