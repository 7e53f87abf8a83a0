#include "access/readerbridge.h"

#include <QAbstractSpinBox>
#include <QAccessible>

namespace zorvik::readerbridge {

void sayNotice(QObject *notice, const QString &text)
{
    // A UI Automation notification event (UiaRaiseNotificationEvent), which
    // NVDA and Narrator speak from the program that has the focus, wherever
    // the focus is within it. An element's appearing, which Orca reads, is
    // passed on to no UI Automation client.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Raised as "important, all".
    QAccessibleAnnouncementEvent announcement(notice, text);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&announcement);
#else
    // Before announcements, Qt raised one for a value change that carries
    // text ("important, most recent"); Qt 6.8 no longer does.
    QAccessibleValueChangeEvent notification(notice, text);
    QAccessible::updateAccessibility(&notification);
#endif
}

void openedAsAlert(QObject *)
{
    // Qt's UI Automation bridge passes an alert on to no reader: it plays the
    // system's "SystemAsterisk" sound instead, which would chime with every
    // step. A reader reads the window as the focus comes to its button.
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
