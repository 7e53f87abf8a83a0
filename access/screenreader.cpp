// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/screenreader.h"

#include "access/elements.h"
#include "access/readerbridge.h"
#include "access/spoken.h"
#include "board/beadcell.h"
#include "board/beadpattern.h"
#include "board/readout.h"
#include "exercise/numberlist.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <array>
#include <utility>

ScreenReaderAccess::ScreenReaderAccess(QWidget *window, ScreenReaderView *view)
    : QObject(window), m_view(view), m_board(new QObject(this)),
      m_readout(new QObject(this)), m_noticeAnchor(new QObject(this)),
      m_announcement(zorvik::readyAnnouncement()), m_result(zorvik::readyAnnouncement())
{
    setObjectName(QStringLiteral("screenReaderAccess"));
    m_board->setObjectName(QStringLiteral("soroban"));
    m_readout->setObjectName(QStringLiteral("toplam"));
    m_noticeAnchor->setObjectName(QStringLiteral("duyuru"));
    zorvik::elements::install(window, view);
    nameControls();
    const ScreenReaderView::NamedControls controls = view->namedControls();
    connect(controls.stepMode, &QCheckBox::toggled, this, [this] { m_done = Done::StepBoxToggled; });
    view->stepWindow()->installEventFilter(this);
    view->parkingEdit()->installEventFilter(this);
    zorvik::readerbridge::prepareSpinBoxes(
        {controls.count, controls.rangeStart, controls.rangeEnd, controls.fontSize}, this);
}

ScreenReaderAccess *ScreenReaderAccess::of(const QObject *object)
{
    const QWidget *main = zorvik::elements::windowShowingView(object);
    return main ? main->findChild<ScreenReaderAccess *>(QString(), Qt::FindDirectChildrenOnly)
                : nullptr;
}

void ScreenReaderAccess::nameControls()
{
    const ScreenReaderView::NamedControls c = m_view->namedControls();
    const ScreenReaderView::Captions captions = m_view->captions();
    // The spin boxes by the captions beside them.
    c.count->setAccessibleName(captions.count);
    c.rangeStart->setAccessibleName(zorvik::rangeStartName(captions.range));
    c.rangeEnd->setAccessibleName(zorvik::rangeEndName(captions.range));
    c.rangeEnd->setAccessibleDescription(zorvik::rangeEndDescription());
    c.fontSize->setAccessibleName(captions.fontSize);
    c.stepMode->setAccessibleName(captions.stepMode);
    c.playback->setAccessibleName(zorvik::playbackBoxName());
    c.list->setAccessibleName(captions.list);
    c.listPanel->setAccessibleName(captions.list);
    c.logo->setAccessibleName(zorvik::logoName());
}

void ScreenReaderAccess::exerciseMade()
{
    m_done = Done::Exercise;
}

void ScreenReaderAccess::boardCleared()
{
    m_done = Done::Cleared;
}

void ScreenReaderAccess::totalShown(qint64 total)
{
    m_done = total < 0 ? Done::Negative : Done::Total;
    // Step mode and playback show totals without parking the focus until the
    // end: each is said once its routine has run. A step's total is said as
    // its window opens (see eventFilter), and so is spent by then.
    QTimer::singleShot(0, this, [this] { say(Say::Notice); });
}

void ScreenReaderAccess::announce()
{
    m_stepClosed = false;
    m_focusSaidOld = false;
    say(Say::RenameOrNotice);
    nameParkedEdit();
}

void ScreenReaderAccess::focusParking()
{
    // Coming to the hidden edit, the focus says its name; one that rests there
    // already says nothing, and the notice speaks. After a step window the
    // main window is made active again once this command is over, and the
    // focus coming back with it says the result: unless the system gave the
    // main window activation back as the step window closed (Windows does),
    // the focus came back before the result, and its reader took the old
    // one then.
    const bool resting = m_view->parkingEdit()->hasFocus() && (!m_stepClosed || m_focusSaidOld);
    m_stepClosed = false;
    m_focusSaidOld = false;
    say(resting ? Say::RenameOrNotice : Say::NameOnly);
    nameParkedEdit();
}

void ScreenReaderAccess::say(Say how)
{
    sayNameChanged(m_board, m_boardSaid, boardText());
    sayNameChanged(m_readout, m_readoutSaid, readoutText());
    const Done done = std::exchange(m_done, Done::Nothing);
    if (done == Done::Nothing)
        return; // a second parking after the same command, or a spent total
    m_result = textOf(done);
    // A negative total is refused by a message box, which says so itself.
    if (how == Say::NameOnly || done == Done::Negative)
        return;
    if (how == Say::RenameOrNotice && m_result != m_announcement
        && m_view->parkingEdit()->hasFocus() && zorvik::readerbridge::renameOfFocusIsSaid())
        return;
    // Said even when it is the same as before: the command ran again.
    m_notice = m_result;
    zorvik::readerbridge::sayNotice(m_noticeAnchor, m_notice);
    emit noticeShown(m_notice);
}

void ScreenReaderAccess::nameParkedEdit()
{
    // Renamed only as the focus is parked, not with every total of a
    // playback: a reader that has yet to read the edit the focus has just
    // come to would otherwise read the next total there, and then hear it
    // again from the notice.
    if (m_announcement == m_result)
        return;
    m_announcement = m_result;
    // For readers that keep names.
    QAccessibleEvent renamed(m_view->parkingEdit(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void ScreenReaderAccess::sayNameChanged(QObject *element, QString &lastSaid, const QString &now)
{
    if (lastSaid == now)
        return;
    lastSaid = now;
    QAccessibleEvent event(element, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString ScreenReaderAccess::textOf(Done done) const
{
    switch (done) {
    case Done::Exercise: {
        const zorvik::NumberList &list = m_view->numberList();
        QStringList lines;
        for (int index = 0; index < list.count(); ++index) {
            const std::string_view line = list.line(index);
            lines.append(QString::fromUtf8(line.data(), qsizetype(line.size())));
        }
        return zorvik::exerciseMadeNotice(lines);
    }
    case Done::Cleared:
        return zorvik::boardClearedNotice(m_view->numberList().isEmpty());
    case Done::Total:
    case Done::Negative: // the refusal is its message box's to say
        return readoutText();
    case Done::StepBoxToggled:
        return zorvik::stepModeNotice(m_view->namedControls().stepMode->isChecked());
    case Done::Nothing:
        break;
    }
    return m_result;
}

QString ScreenReaderAccess::boardText() const
{
    QString digits;
    for (int rod = zorvik::kRods; rod >= 1; --rod) {
        std::array<zorvik::Bead, zorvik::kRows> pictures{};
        for (int row = 0; row < zorvik::kRows; ++row)
            pictures[static_cast<std::size_t>(row)] = m_view->cell(rod, row)->bead();
        const int digit = zorvik::digitShown(pictures);
        if (digit > 0 || !digits.isEmpty() || rod == 1)
            digits += digit < 0 ? QStringLiteral("?") : QString::number(digit);
    }
    return zorvik::boardName(digits);
}

QString ScreenReaderAccess::readoutText() const
{
    QString significant;
    QString all;
    for (int rod = zorvik::kReadoutDigits; rod >= 1; --rod) {
        const QString digit = m_view->digitLabel(rod)->text();
        all += digit;
        if (m_view->digitLit(rod))
            significant += digit;
    }
    if (!significant.isEmpty())
        return zorvik::readoutName(significant);
    // White digits under a lit millions marker: a total too long for the
    // seven digits, of which they are the last.
    if (m_view->millionsLit())
        return zorvik::readoutTooLongName(all);
    return zorvik::readoutHiddenName();
}

bool ScreenReaderAccess::eventFilter(QObject *watched, QEvent *event)
{
    // The parked edit or the step window. The main window is not asked which
    // one that is: the step window still gets events while the main window's
    // destructor deletes it, and the main window is then no longer whole.
    if (qobject_cast<QLineEdit *>(watched)) {
        if (event->type() == QEvent::FocusIn && m_stepClosed
            && zorvik::readerbridge::nameTakenAsFocusArrives())
            m_focusSaidOld = true;
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Show) {
        zorvik::elements::renew(static_cast<QWidget *>(watched));
        // The running total is said before the message, once a step has been
        // closed: before the first it is the message's own number. Said here,
        // before the window maps, it comes ahead of the window's own events
        // (Orca 48 still says it after them: it queues announcements behind).
        if (m_done == Done::Total)
            say(m_stepClosed ? Say::Notice : Say::NameOnly);
        zorvik::readerbridge::alertOpened(watched);
    } else if (event->type() == QEvent::Hide) {
        m_stepClosed = true;
        m_focusSaidOld = false;
    }
    return QObject::eventFilter(watched, event);
}
