// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/keypreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

using zorvik::ShortcutKey;

ShortcutKey shortcutKey(int key)
{
    switch (key) {
    case Qt::Key_Space:
        return ShortcutKey::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter: // the keypad's
        return ShortcutKey::Enter;
    case Qt::Key_Escape:
        return ShortcutKey::Esc;
    default:
        return ShortcutKey::None;
    }
}

QList<char32_t> typedCharacters(const QKeyEvent &event)
{
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    const bool alt = event.modifiers() & Qt::AltModifier;
    QList<char32_t> typed;
    for (const char32_t text : event.text().toUcs4())
        typed.append(zorvik::typedCharacter(text, ctrl, alt));
    return typed;
}

KeyPreview::KeyPreview(QWidget *window, KeyPreviewTarget *target)
    : QObject(window), m_window(window), m_target(target)
{
    qApp->installEventFilter(this);
}

bool KeyPreview::previews(QObject *receiver) const
{
    // A key press is offered to the focus widget first and then to its parents;
    // only the first delivery is previewed, so each key is seen once.
    auto *widget = qobject_cast<QWidget *>(receiver);
    if (!widget || widget->window() != m_window)
        return false;
    QWidget *focus = QApplication::focusWidget();
    return focus ? widget == focus : widget == m_window;
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !previews(watched))
        return false;
    const auto *keyEvent = static_cast<QKeyEvent *>(event);

    const zorvik::KeyJudgement judged =
        zorvik::judgeKey(m_target->listHoldsFocus(), shortcutKey(keyEvent->key()));
    m_target->FormKeyDown(m_window, judged.command);

    bool discarded = false;
    for (char32_t c : typedCharacters(*keyEvent)) {
        m_target->FormKeyPress(m_window, c, judged.state);
        discarded = discarded || c == 0;
    }
    return judged.withheld || discarded;
}
