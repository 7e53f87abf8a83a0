#include "access/readerbridge.h"

#include <QAbstractSpinBox>
#include <QAccessible>

namespace zorvik::readerbridge {

void sayNotice(QObject *notice, const QString &text)
{
    // Qt's UI Automation bridge turns a value change that carries text into a
    // notification event (UiaRaiseNotificationEvent, "important, most
    // recent"), which NVDA and Narrator speak from the program that has the
    // focus, wherever the focus is within it. An element's appearing, which
    // Orca reads, is passed on to no UI Automation client.
    QAccessibleValueChangeEvent notification(notice, text);
    QAccessible::updateAccessibility(&notification);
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
