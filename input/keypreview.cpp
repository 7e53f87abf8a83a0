#include "input/keypreview.h"

#include "app/frmmain.h"
#include "input/typingfilter.h"

#include <QApplication>
#include <QKeyEvent>

KeyPreview::KeyPreview(TfrmMain *window) : QObject(window), m_window(window)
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
    auto *keyEvent = static_cast<QKeyEvent *>(event);

    int key = keyEvent->key();
    const bool commandKey = !m_window->listHoldsFocus() && TfrmMain::isShortcutKey(key);
    m_window->FormKeyDown(m_window, key, keyEvent->modifiers());

    bool discarded = false;
    const bool ctrl = keyEvent->modifiers() & Qt::ControlModifier;
    const bool alt = keyEvent->modifiers() & Qt::AltModifier;
    for (const char32_t text : keyEvent->text().toUcs4()) {
        char32_t c = zorvik::typedCharacter(text, ctrl, alt);
        m_window->FormKeyPress(m_window, c);
        discarded = discarded || c == 0;
    }
    // Space and Enter have done their work: the focused control must not act
    // on them as well (a push button would run a second command).
    return commandKey || discarded;
}
