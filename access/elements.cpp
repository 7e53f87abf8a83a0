// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// The elements a screen reader finds in the main window in place of the
// toolkit's own: the window and its working panel without the board cells and
// digit labels, the soroban and the total in their stead, the parked focus,
// the status bar with its notice, and the step window.
#include "access/elements.h"

#include "access/readerbridge.h"
#include "access/screenreader.h"
#include "access/spoken.h"
#include "board/beadcell.h"
#include "board/readout.h"
#include "board/shape.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <utility>

namespace {

// Marks the elements made here.
class OwnElement {
public:
    virtual ~OwnElement() = default;
};

// The view a main window shows, if it shows one. Asked of the widget rather
// than of this code's own object: a control's first events come before that
// object exists.
ScreenReaderView *viewOf(const QObject *object)
{
    return dynamic_cast<ScreenReaderView *>(const_cast<QObject *>(object));
}

QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The soroban, the total or the notice: an element of its own, standing for
// the cells, the digit labels or nothing seen at all.
class SpokenPart : public QAccessibleInterface, public OwnElement {
public:
    enum class Kind { Board, Readout, Notice };

    SpokenPart(QObject *anchor, ScreenReaderAccess *access, Kind kind)
        : m_anchor(anchor), m_access(access), m_kind(kind)
    {
    }

    bool isValid() const override { return !m_access.isNull(); }
    QObject *object() const override { return m_anchor; }
    QWindow *window() const override { return m_access ? main()->windowHandle() : nullptr; }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(
            m_kind == Kind::Notice ? view()->statusBar() : view()->workingPanel());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QString();
        switch (m_kind) {
        case Kind::Board:
            return m_access->boardText();
        case Kind::Readout:
            return m_access->readoutText();
        case Kind::Notice:
            break;
        }
        return m_access->notice();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        const ScreenReaderView *w = view();
        switch (m_kind) {
        case Kind::Board:
            return globalRect(w->cell(zorvik::kRods, 0))
                .united(globalRect(w->cell(1, zorvik::kRows - 1)));
        case Kind::Readout:
            return globalRect(w->digitLabel(zorvik::kReadoutDigits))
                .united(globalRect(w->digitLabel(1)));
        case Kind::Notice:
            break;
        }
        return globalRect(w->statusBar());
    }
    QAccessible::Role role() const override
    {
        switch (m_kind) {
        case Kind::Board:
            return QAccessible::Graphic;
        case Kind::Readout:
            return QAccessible::StaticText;
        case Kind::Notice:
            break;
        }
        return QAccessible::Notification;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        if (!main()->isVisible() || (m_kind == Kind::Notice && m_access->notice().isEmpty()))
            state.invisible = true;
        return state;
    }

private:
    QWidget *main() const { return static_cast<QWidget *>(m_access->parent()); }
    ScreenReaderView *view() const { return viewOf(main()); }

    QObject *m_anchor;
    QPointer<ScreenReaderAccess> m_access;
    Kind m_kind;
};

// The status bar, with the notice after its panels. Orca reads a notice in a
// status bar out as it appears, without calling it a notice.
class StatusBarElement : public QAccessibleWidget, public OwnElement {
public:
    explicit StatusBarElement(QWidget *bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    int childCount() const override { return QAccessibleWidget::childCount() + (notice() ? 1 : 0); }
    QAccessibleInterface *child(int index) const override
    {
        if (index == QAccessibleWidget::childCount())
            return notice();
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child && child == notice())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    QAccessibleInterface *notice() const
    {
        const ScreenReaderAccess *access = ScreenReaderAccess::of(widget());
        return access ? QAccessible::queryAccessibleInterface(access->noticeElement()) : nullptr;
    }
};

// The main window and its working panel: their children without the board
// cells, the digit labels, the hidden picture holders and the drawn
// rectangles, and with the soroban and the total in place of the cells and
// the labels.
class FilteredContainer : public QAccessibleWidget, public OwnElement {
public:
    FilteredContainer(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> list = children();
        return index >= 0 && index < list.size() ? list[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(children().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> children() const
    {
        // The cells and labels stay until the window has built its access,
        // when every control exists.
        const ScreenReaderView *view = viewOf(zorvik::elements::windowShowingView(widget()));
        ScreenReaderAccess *access = ScreenReaderAccess::of(widget());
        const auto isDigitLabel = [view, access](const QWidget *w) {
            for (int rod = 1; access && rod <= zorvik::kReadoutDigits; ++rod) {
                if (view->digitLabel(rod) == w)
                    return true;
            }
            return false;
        };
        QList<QAccessibleInterface *> list;
        bool boardAdded = false;
        bool readoutAdded = false;
        for (QObject *object : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(object);
            if (!w || w->isWindow() || w->isHidden() || qobject_cast<TShape *>(w))
                continue;
            if (access && qobject_cast<TBeadCell *>(w)) {
                if (!std::exchange(boardAdded, true))
                    list.append(QAccessible::queryAccessibleInterface(access->boardElement()));
                continue;
            }
            if (isDigitLabel(w)) {
                if (!std::exchange(readoutAdded, true))
                    list.append(QAccessible::queryAccessibleInterface(access->readoutElement()));
                continue;
            }
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w))
                list.append(iface);
        }
        return list;
    }
};

// The hidden edit where the focus is parked says what the last command did,
// not the text it holds, which is only ever typed there by mistake.
class ParkedFocus : public QAccessibleWidget, public OwnElement {
public:
    explicit ParkedFocus(QWidget *edit) : QAccessibleWidget(edit, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            if (const ScreenReaderAccess *access = ScreenReaderAccess::of(widget()))
                return access->announcement();
            return zorvik::readyAnnouncement();
        case QAccessible::Description:
            return zorvik::keysDescription();
        default:
            return QString();
        }
    }
};

// A spin box as the toolkit presents it (its value, bounds and step, and the
// text its edit shows), but marked editable: the arrow keys change
// what it shows. Orca 48 keeps the text of an element that is not editable
// for two seconds, and so said the value before a step when the next one
// came sooner.
class SpinBoxElement : public QAccessibleWidget,
                       public QAccessibleValueInterface,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface,
                       public OwnElement {
public:
    explicit SpinBoxElement(QAbstractSpinBox *box) : QAccessibleWidget(box, QAccessible::SpinBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        switch (t) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface *>(this);
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface *>(this);
        default:
            return QAccessibleWidget::interface_cast(t);
        }
    }

    // The value, by the properties the box gives.
    QVariant currentValue() const override { return box()->property("value"); }
    void setCurrentValue(const QVariant &) override {} // stepped or typed only
    QVariant maximumValue() const override { return box()->property("maximum"); }
    QVariant minimumValue() const override { return box()->property("minimum"); }
    QVariant minimumStepSize() const override { return box()->property("stepSize"); }

    // The text, as its edit shows it.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = *start + int(edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        return start > end ? QString() : edit()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString text = edit()->text();
        if (offset < 0 || offset >= text.size())
            return QRect();
        // Where the edit draws the text, as its content lies.
        const QFontMetrics metrics(edit()->font());
        const QRect content = edit()->contentsRect().marginsRemoved(edit()->textMargins());
        const int width = metrics.horizontalAdvance(text);
        const int left = edit()->alignment() & Qt::AlignRight ? content.right() - width
                                                               : content.left();
        const QRect rect(left + metrics.horizontalAdvance(text.left(offset)),
                         content.top() + (content.height() - metrics.height()) / 2,
                         metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return QRect(edit()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override
    {
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }
    // Typing where the box takes it.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        if (!edit()->isReadOnly())
            edit()->setText(edit()->text().left(start) + text + edit()->text().mid(end));
    }

private:
    QAbstractSpinBox *box() const { return static_cast<QAbstractSpinBox *>(widget()); }
    QLineEdit *edit() const { return box()->findChild<QLineEdit *>(); }
};

// The step window reads as an alert, as message boxes do; its message is
// the label inside it, and where readers need it, its name too.
class StepWindow : public QAccessibleWidget, public OwnElement {
public:
    explicit StepWindow(QWidget *box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        const auto *message = widget()->findChild<QLabel *>();
        if (t != QAccessible::Name || !message || !zorvik::readerbridge::alertNamedWithMessage())
            return text;
        return zorvik::alertName(text, message->text());
    }
};

bool isOfKind(const QObject *object, const QMetaObject *kind)
{
    return kind && object->metaObject()->inherits(kind);
}

QAccessibleInterface *elementFor(const QString &className, QObject *object)
{
    // The toolkit asks once for each class of the object's, the most derived
    // first, and every control is asked for as it is shown. The answer
    // depends on the object alone: it is given at the first asking.
    if (!object || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && viewOf(widget))
        return new FilteredContainer(widget, QAccessible::Window);
    // The step window is a window of its own, owned by the main window.
    if (widget && widget->isWindow() && widget->parentWidget()) {
        const ScreenReaderView *owner = viewOf(widget->parentWidget());
        if (owner && isOfKind(widget, owner->kinds().stepWindow))
            return new StepWindow(widget);
    }
    if (auto *access = qobject_cast<ScreenReaderAccess *>(object ? object->parent() : nullptr)) {
        if (object == access->boardElement())
            return new SpokenPart(object, access, SpokenPart::Kind::Board);
        if (object == access->readoutElement())
            return new SpokenPart(object, access, SpokenPart::Kind::Readout);
        if (object == access->noticeElement())
            return new SpokenPart(object, access, SpokenPart::Kind::Notice);
        return nullptr;
    }
    QWidget *main = zorvik::elements::windowShowingView(object);
    if (!main || object->parent() != main)
        return nullptr;
    // Known by kind rather than by name or member: the first events of a
    // control are sent while it is built, before either is set.
    const ScreenReaderView::Kinds kinds = viewOf(main)->kinds();
    if (isOfKind(object, kinds.panel))
        return new FilteredContainer(static_cast<QWidget *>(object), QAccessible::Pane);
    if (qobject_cast<QLineEdit *>(object))
        return new ParkedFocus(static_cast<QWidget *>(object));
    if (auto *box = qobject_cast<QAbstractSpinBox *>(object))
        return new SpinBoxElement(box);
    if (isOfKind(object, kinds.statusBar))
        return new StatusBarElement(static_cast<QWidget *>(object));
    return nullptr;
}

// Elements of the toolkit's own may have been made for these controls while
// they were built: they give way to ours.
void useOwnElement(QObject *object)
{
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(object);
    if (element && !dynamic_cast<OwnElement *>(element)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(element));
        QAccessible::queryAccessibleInterface(object);
    }
}

} // namespace

namespace zorvik::elements {

QWidget *windowShowingView(const QObject *object)
{
    auto *widget = qobject_cast<const QWidget *>(object);
    return widget && viewOf(widget->window()) ? widget->window() : nullptr;
}

void install(QWidget *window, ScreenReaderView *view)
{
    // Asked after the toolkit's own factory, which would answer for every
    // control it knows.
    QAccessible::removeFactory(elementFor);
    QAccessible::installFactory(elementFor);
    const ScreenReaderView::NamedControls controls = view->namedControls();
    for (QObject *object : {static_cast<QObject *>(window), static_cast<QObject *>(view->workingPanel()),
                            static_cast<QObject *>(view->parkingEdit()),
                            static_cast<QObject *>(view->statusBar()),
                            static_cast<QObject *>(view->stepWindow()),
                            static_cast<QObject *>(controls.count),
                            static_cast<QObject *>(controls.rangeStart),
                            static_cast<QObject *>(controls.rangeEnd),
                            static_cast<QObject *>(controls.fontSize)})
        useOwnElement(object);
}

void renew(QWidget *window)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        if (QAccessibleInterface *element = QAccessible::queryAccessibleInterface(widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(element));
    }
}

} // namespace zorvik::elements
