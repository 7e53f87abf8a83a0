#include "app/accessibility.h"

#include "app/colours.h"
#include "app/frmmesajbox.h"
#include "app/panel.h"
#include "app/statusbar.h"
#include "app/texts.h"
#include "board/beadcell.h"
#include "board/readout.h"
#include "board/shape.h"
#include "exercise/numberlist.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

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

// The window of a control, if it shows a view.
QWidget *windowOf(const QObject *object)
{
    auto *widget = qobject_cast<const QWidget *>(object);
    return widget && viewOf(widget->window()) ? widget->window() : nullptr;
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
        const ScreenReaderView *view = viewOf(windowOf(widget()));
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

// The step window reads as an alert, as message boxes do; its message is
// the label inside it.
class StepWindow : public QAccessibleWidget, public OwnElement {
public:
    explicit StepWindow(TfrmMesajBox *box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}
};

QAccessibleInterface *elementFor(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<TfrmMesajBox *>(object))
        return new StepWindow(box);
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && viewOf(widget))
        return new FilteredContainer(widget, QAccessible::Window);
    if (auto *access = qobject_cast<ScreenReaderAccess *>(object ? object->parent() : nullptr)) {
        if (object == access->boardElement())
            return new SpokenPart(object, access, SpokenPart::Kind::Board);
        if (object == access->readoutElement())
            return new SpokenPart(object, access, SpokenPart::Kind::Readout);
        if (object == access->noticeElement())
            return new SpokenPart(object, access, SpokenPart::Kind::Notice);
        return nullptr;
    }
    QWidget *main = windowOf(object);
    if (!main || object->parent() != main)
        return nullptr;
    // Known by kind rather than by name or member: the first events of a
    // control are sent while it is built, before either is set.
    if (qobject_cast<TPanel *>(object))
        return new FilteredContainer(static_cast<QWidget *>(object), QAccessible::Pane);
    if (qobject_cast<QLineEdit *>(object))
        return new ParkedFocus(static_cast<QWidget *>(object));
    if (qobject_cast<TStatusBar *>(object))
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

ScreenReaderAccess::ScreenReaderAccess(QWidget *window, ScreenReaderView *view)
    : QObject(window), m_view(view), m_board(new QObject(this)),
      m_readout(new QObject(this)), m_noticeAnchor(new QObject(this)),
      m_announcement(zorvik::readyAnnouncement()), m_result(zorvik::readyAnnouncement())
{
    setObjectName(QStringLiteral("screenReaderAccess"));
    m_board->setObjectName(QStringLiteral("soroban"));
    m_readout->setObjectName(QStringLiteral("toplam"));
    m_noticeAnchor->setObjectName(QStringLiteral("duyuru"));
    // Asked after the toolkit's own factory, which would answer for every
    // control it knows.
    QAccessible::removeFactory(elementFor);
    QAccessible::installFactory(elementFor);
    for (QObject *object : {static_cast<QObject *>(window), static_cast<QObject *>(view->workingPanel()),
                            static_cast<QObject *>(view->parkingEdit()),
                            static_cast<QObject *>(view->statusBar()),
                            static_cast<QObject *>(view->stepWindow())})
        useOwnElement(object);
    nameControls();
    const ScreenReaderView::NamedControls controls = view->namedControls();
    connect(controls.stepMode, &QCheckBox::toggled, this, [this] { m_done = Done::StepBoxToggled; });
    view->stepWindow()->installEventFilter(this);
#ifdef Q_OS_LINUX
    for (QAbstractSpinBox *box : {controls.count, controls.rangeStart, controls.rangeEnd, controls.fontSize})
        box->installEventFilter(this);
#endif
}

ScreenReaderAccess *ScreenReaderAccess::of(const QObject *object)
{
    const QWidget *main = windowOf(object);
    return main ? main->findChild<ScreenReaderAccess *>(QString(), Qt::FindDirectChildrenOnly)
                : nullptr;
}

void ScreenReaderAccess::nameControls()
{
    const ScreenReaderView::NamedControls c = m_view->namedControls();
    // The spin boxes by the captions beside them.
    c.count->setAccessibleName(zorvik::countCaption());
    c.rangeStart->setAccessibleName(zorvik::rangeStartName());
    c.rangeEnd->setAccessibleName(zorvik::rangeEndName());
    c.rangeEnd->setAccessibleDescription(zorvik::rangeEndDescription());
    c.fontSize->setAccessibleName(zorvik::fontSizeCaption());
    c.stepMode->setAccessibleName(zorvik::stepModeCaption());
    c.playback->setAccessibleName(zorvik::playbackBoxName());
    c.list->setAccessibleName(zorvik::listCaption());
    c.listPanel->setAccessibleName(zorvik::listCaption());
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
    say(Say::Notice);
    nameParkedEdit();
}

void ScreenReaderAccess::focusParking()
{
    // Coming to the hidden edit, the focus says its name; one that rests there
    // already says nothing, and the notice speaks. After a step window the
    // main window is made active again once this command is over, and the
    // focus coming back with it says the result.
    const bool resting = m_view->parkingEdit()->hasFocus() && !m_stepClosed;
    m_stepClosed = false;
    say(resting ? Say::Notice : Say::NameOnly);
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
    if (how != Say::Notice || done == Done::Negative)
        return;
    // Said even when it is the same as before: the command ran again.
    m_notice = m_result;
    QAccessibleEvent renamed(m_noticeAnchor, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent gone(m_noticeAnchor, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&gone);
    QAccessibleEvent shown(m_noticeAnchor, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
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
    const auto lit = [](const QLabel *label) {
        return label->palette().color(QPalette::WindowText) == zorvik::kSignificantDigit;
    };
    QString significant;
    QString all;
    for (int rod = zorvik::kReadoutDigits; rod >= 1; --rod) {
        const QLabel *label = m_view->digitLabel(rod);
        all += label->text();
        if (lit(label))
            significant += label->text();
    }
    if (!significant.isEmpty())
        return zorvik::readoutName(significant);
    // White digits under a lit millions marker: a total too long for the
    // seven digits, of which they are the last.
    if (m_view->millionsMarker()->fillColor() == zorvik::kSignificantDigit)
        return zorvik::readoutTooLongName(all);
    return zorvik::readoutHiddenName();
}

bool ScreenReaderAccess::eventFilter(QObject *watched, QEvent *event)
{
#ifdef Q_OS_LINUX
    if (auto *box = qobject_cast<QAbstractSpinBox *>(watched)) {
        // A step sets the box's text, which moves its caret before Qt tells of
        // the new value. Orca takes a caret move in a spin box before its
        // value as a move by line and reads out a scrap of the text; told of
        // the value first, it says the value alone, which it asks for once
        // the step is done. (On Windows the value is read as the event is
        // sent, so there it must follow the step, as Qt sends it.)
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
                || key == Qt::Key_PageDown) {
                QAccessibleValueChangeEvent changed(box, QVariant());
                QAccessible::updateAccessibility(&changed);
            }
        }
        return QObject::eventFilter(watched, event);
    }
#endif
    // Otherwise the step window. The main window is not asked which one that
    // is: the step window still gets events while the main window's
    // destructor deletes it, and the main window is then no longer whole.
    if (event->type() == QEvent::Show) {
        // The running total is said before the message, once a step has been
        // closed: before the first it is the message's own number. Said here,
        // before the window maps, it comes ahead of the window's own events.
        if (m_done == Done::Total)
            say(m_stepClosed ? Say::Notice : Say::NameOnly);
        // As a message box does, so that the message is read when it opens.
        QAccessibleEvent alert(watched, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    } else if (event->type() == QEvent::Hide) {
        m_stepClosed = true;
    }
    return QObject::eventFilter(watched, event);
}
