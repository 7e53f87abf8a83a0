// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "access/screenreaderview.h"

#include <QObject>
#include <QString>

// What a screen reader (AT-SPI on Linux, UI Automation on Windows) finds in
// the main window. Every control gets a Turkish name; the 49 board cells and
// the seven digit labels are replaced by two elements, the soroban and the
// total, whose names are read from what the cells and labels show. The hidden
// edit where every command parks the focus is named by what the last command
// did: the window's routines tell this object what they did, and the text is
// formed from the controls when it is said.
//
// A screen reader speaks an element when the focus comes to it, but mostly
// not when the element that already holds the focus is renamed: Qt's AT-SPI
// bridge sends such events without the name before Qt 6.8, and Orca 43 drops
// them; its UI Automation bridge sends them for combo boxes only. So a result
// is said by the focus coming to the hidden edit where it does, and otherwise
// by a notice in the status bar, which each system's readers are told of in
// their own way (readerbridge.h), wherever the focus is; where a rename of
// the focus is said (Qt 6.8 and Orca 48), a new result is said by it. Which
// one says a result is decided here alone.
class ScreenReaderAccess : public QObject {
    Q_OBJECT
public:
    // The window is the view's own widget.
    ScreenReaderAccess(QWidget *window, ScreenReaderView *view);

    // Called by the window's routines; the last one before the result is
    // said decides what is said.
    void exerciseMade();
    void boardCleared();
    void totalShown(qint64 total);
    // Says what the last noted routine did, wherever the focus is (Esc).
    void announce();
    // Says it as the focus is parked on the hidden edit: called just before
    // the focus moves there.
    void focusParking();

    // What the parked focus says.
    QString announcement() const { return m_announcement; }
    // The last result said by a notice in the status bar.
    QString notice() const { return m_notice; }
    // "Soroban: 187": the number the beads show.
    QString boardText() const;
    // "Toplam: 187": the total as the digit labels show it.
    QString readoutText() const;

    QObject *boardElement() const { return m_board; }
    QObject *readoutElement() const { return m_readout; }
    QObject *noticeElement() const { return m_noticeAnchor; }

    // The object that speaks for a window's controls, if it has one.
    static ScreenReaderAccess *of(const QObject *object);

signals:
    // The notice has appeared with a result, for readers to read out.
    void noticeShown(const QString &text);

protected:
    // The step window's showing and hiding, and the focus coming back to
    // the parked edit.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Done { Nothing, Exercise, Cleared, Total, Negative, StepBoxToggled };
    // How a result is said: also by the notice; only as the parked edit's
    // name, which the focus says as it arrives; or, where the parked edit is
    // renamed next, by that rename if it holds the focus and its readers say
    // a focused element's new name, and by the notice otherwise.
    enum class Say { Notice, NameOnly, RenameOrNotice };

    void nameControls();
    QString textOf(Done done) const;
    void say(Say how);
    void nameParkedEdit();
    void sayNameChanged(QObject *element, QString &lastSaid, const QString &now);

    ScreenReaderView *m_view;
    QObject *m_board;
    QObject *m_readout;
    QObject *m_noticeAnchor;
    Done m_done = Done::Nothing;
    QString m_announcement;
    // What the last command or step did, said or not.
    QString m_result;
    QString m_notice;
    // A step window has closed since the summation began: the running total
    // shown before the next one is said first.
    bool m_stepClosed = false;
    // The focus has come back to the parked edit since the last step window
    // closed, before the summation parked it, and its reader took the old
    // result as the name then.
    bool m_focusSaidOld = false;
    QString m_boardSaid;
    QString m_readoutSaid;
};
