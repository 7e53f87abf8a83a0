// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "input/typingfilter.h"

#include <QList>
#include <QObject>

class QKeyEvent;
class QWidget;

// What the key preview needs of the window it previews for: where the focus
// is, asked once as each key press arrives, and the window's key-down and
// character handlers, given the press as it was judged then.
class KeyPreviewTarget {
public:
    virtual ~KeyPreviewTarget() = default;
    // Whether the number list holds the focus (typing state).
    virtual bool listHoldsFocus() const = 0;
    // key: the command the key-down gives, none while typing.
    virtual void FormKeyDown(QObject *sender, zorvik::ShortcutKey key) = 0;
    // Setting the character to 0 discards it.
    virtual void FormKeyPress(QObject *sender, char32_t &key, zorvik::KeyboardState state) = 0;
};

// Which of the three command keys a key code is.
zorvik::ShortcutKey shortcutKey(int key);

// The characters a key press types, Ctrl+letter as the control character a
// real keyboard sends (see zorvik::typedCharacter).
QList<char32_t> typedCharacters(const QKeyEvent &event);

// The main window's key preview: every key press meant for a control of the
// window goes first to the window's key-down and character handlers, whatever
// control holds the focus. One filter on the application does it for all.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    // Owned by the window.
    KeyPreview(QWidget *window, KeyPreviewTarget *target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool previews(QObject *receiver) const;

    QWidget *m_window;
    KeyPreviewTarget *m_target;
};
