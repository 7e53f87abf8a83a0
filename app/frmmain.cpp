// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/frmmain.h"

#include "access/screenreader.h"
#include "app/colours.h"
#include "app/fonts.h"
#include "app/frmmesajbox.h"
#include "app/listtext.h"
#include "app/messagepresenter.h"
#include "app/pictures.h"
#include "app/platform.h"
#include "app/statusbar.h"
#include "app/texts.h"
#include "board/beadcell.h"
#include "board/readout.h"
#include "board/shape.h"
#include "exercise/eventlooppause.h"
#include "exercise/textspinbox.h"
#include "input/typingfilter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include <cmath>

namespace {

QtMessagePresenter &defaultPresenter()
{
    static QtMessagePresenter presenter;
    return presenter;
}

EventLoopPause &eventLoopPause()
{
    static EventLoopPause pause;
    return pause;
}

} // namespace

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent), m_presenter(&defaultPresenter()), m_summation(*this, eventLoopPause())
{
    static const bool fontsReady = (zorvik::installFontFallbacks(), true);
    Q_UNUSED(fontsReady);
    setObjectName(QStringLiteral("frmMain"));
    // paintEvent covers every pixel: the toolkit need not fill the background
    // under it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(zorvik::mainWindowCaption());
    setWindowIcon(QIcon(zorvik::loadPicture(QStringLiteral(":/assets/icon.rgb"))));
    createControls();
    m_access = new ScreenReaderAccess(this, this);
    connectHandlers();
    new KeyPreview(this, this); // owned by the window, acts for it alone
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::connectHandlers()
{
    const auto onClick = [this](QPushButton *button, void (TfrmMain::*handler)(QObject *)) {
        connect(button, &QPushButton::clicked, this, [this, button, handler] {
            (this->*handler)(button);
        });
    };
    onClick(btBaslat, &TfrmMain::btBaslatClick);
    onClick(btSonucGoster, &TfrmMain::btSonucGosterClick);
    onClick(btOynat, &TfrmMain::btOynatClick);
    onClick(btSifirla, &TfrmMain::btSifirlaClick);
    // Runs on every change of the box, the program's own included.
    connect(chkSor, &QCheckBox::toggled, this, [this] { chkSorClick(chkSor); });
    connect(sBoyut, &TTextSpinBox::textChanged, this, [this] { sBoyutChange(sBoyut); });
    connect(lSayilar, &QTextEdit::textChanged, this, [this] {
        setListFont();
        m_numberList.reset();
    });
    lSayilar->installEventFilter(this);
}

void TfrmMain::setPresenter(MessagePresenter *presenter)
{
    m_presenter = presenter ? presenter : &defaultPresenter();
}

void TfrmMain::setPause(Pause *pause)
{
    m_summation.setPause(pause ? *pause : eventLoopPause());
}

TBeadCell *TfrmMain::cell(int rod, int row) const
{
    return m_cells[rod][row];
}

QLabel *TfrmMain::digitLabel(int rod) const
{
    return m_digitLabels[rod];
}

ScreenReaderView::NamedControls TfrmMain::namedControls() const
{
    return {sToplanacakSayi, sBaslangic, sBitis, sBoyut, chkSor, chkBekle, lSayilar, Panel2, Image1};
}

ScreenReaderView::Captions TfrmMain::captions() const
{
    return {zorvik::countCaption(), zorvik::rangeCaption(), zorvik::fontSizeCaption(),
            zorvik::stepModeCaption(), zorvik::listCaption()};
}

ScreenReaderView::Kinds TfrmMain::kinds() const
{
    return {&TPanel::staticMetaObject, &TStatusBar::staticMetaObject,
            &TfrmMesajBox::staticMetaObject};
}

QWidget *TfrmMain::workingPanel() const
{
    return pnlIslem;
}

QWidget *TfrmMain::statusBar() const
{
    return StatusBar1;
}

QLineEdit *TfrmMain::parkingEdit() const
{
    return tFocus;
}

QWidget *TfrmMain::stepWindow() const
{
    return frmMesajBox;
}

bool TfrmMain::digitLit(int rod) const
{
    return digitLabel(rod)->palette().color(QPalette::WindowText) == zorvik::kSignificantDigit;
}

bool TfrmMain::millionsLit() const
{
    return im2->fillColor() == zorvik::kSignificantDigit;
}

void TfrmMain::setDigitColour(int rod, QColor colour)
{
    zorvik::setColours(digitLabel(rod), {{QPalette::WindowText, colour}});
}

TBeadCell *TfrmMain::holder(zorvik::Bead bead) const
{
    switch (bead) {
    case zorvik::Bead::Active:
        return imgSekil1;
    case zorvik::Bead::Resting:
        return imgSekil2;
    case zorvik::Bead::Bare:
        break;
    }
    return imgSekil3;
}

bool TfrmMain::listHoldsFocus() const
{
    return lSayilar->hasFocus();
}

void TfrmMain::parkFocus()
{
    m_access->focusParking();
    tFocus->setFocus(Qt::OtherFocusReason);
}

// --- Board and readout ---------------------------------------------------

void TfrmMain::resetReadout()
{
    for (int rod = 1; rod <= zorvik::kReadoutDigits; ++rod)
        digitLabel(rod)->setText(QStringLiteral("0"));
    im1->setFillColor(zorvik::kMarkerUnlit);
    im2->setFillColor(zorvik::kMarkerUnlit);
    for (int rod = 1; rod <= zorvik::kReadoutDigits; ++rod)
        setDigitColour(rod, zorvik::kRestingDigit);
}

void TfrmMain::ZorvikSifirla()
{
    m_access->boardCleared();
    resetReadout();
    for (int rod = 1; rod <= zorvik::kRods; ++rod) {
        for (int row = 0; row < zorvik::kRows; ++row) {
            const TBeadCell *wanted = holder(zorvik::restBead(row));
            // A cell that already shows its rest picture is neither reassigned
            // nor repainted.
            if (cell(rod, row)->bead() != wanted->bead())
                cell(rod, row)->assign(*wanted);
        }
    }
}

void TfrmMain::ZorvikKolonDuzenle(int digit, int rod)
{
    for (const zorvik::CellChange &change : zorvik::rodChanges(digit))
        cell(rod, change.row)->assign(*holder(change.bead));
}

void TfrmMain::ToplamiYaz(qint64 total)
{
    m_access->totalShown(total);
    if (total < 0) {
        m_presenter->showMessage(this, zorvik::applicationTitle(), zorvik::negativeTotalMessage());
        return;
    }
    const std::string window = zorvik::sevenDigitWindow(total);
    for (int rod = 1; rod <= zorvik::kReadoutDigits; ++rod)
        digitLabel(rod)->setText(QString(QChar::fromLatin1(window[window.size() - rod])));
    if (total > 999)
        im1->setFillColor(zorvik::kSignificantDigit);
    if (total > 999'999)
        im2->setFillColor(zorvik::kSignificantDigit);

    // A total of eight or more digits cannot be set on seven rods: the labels
    // show its low digits in white and the board stays at rest.
    const int significant = zorvik::significantDigits(total);
    if (significant > zorvik::kRods)
        return;
    for (int rod = 1; rod <= significant; ++rod)
        setDigitColour(rod, zorvik::kSignificantDigit);
    for (int rod = 1; rod <= significant; ++rod)
        ZorvikKolonDuzenle(digitLabel(rod)->text().toInt(), rod);
}

// --- Exercise -------------------------------------------------------------

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // A caret in the list is drawn in the list's font.
    if (watched == lSayilar && event->type() == QEvent::FocusIn)
        setListFont();
    return QWidget::eventFilter(watched, event);
}

void TfrmMain::setListFont()
{
    if (m_listFontSet)
        return;
    m_listFontSet = true;
    lSayilar->setFont(zorvik::pixelFont(zorvik::kVerdana, 53, true));
}

void TfrmMain::setListFontSize(std::int32_t points)
{
    setListFont();
    // Points follow the screen's text size, as on the system the program was
    // made for. Sizes of 0 or less, or absurdly large, have no sensible face:
    // they are held to what can still be drawn.
    const double pixels = double(points) * logicalDpiY() / 72.0;
    QFont font = lSayilar->font();
    font.setPixelSize(static_cast<int>(qBound(1.0, std::round(pixels), 16384.0)));
    lSayilar->setFont(font);
}

void TfrmMain::Baslat()
{
    m_access->exerciseMade();
    setListFontSize(sBoyut->value());
    lSayilar->clear();
    m_random.seed(zorvik::freshSeed());
    const std::int32_t count = sToplanacakSayi->value();
    QString text;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t end = sBitis->value();
        const std::int32_t start = sBaslangic->value();
        text += QString::number(m_random.between(start, end));
        text += QLatin1Char('\n');
    }
    lSayilar->setPlainText(text);
    lSayilar->moveCursor(QTextCursor::Start);
    lSayilar->ensureCursorVisible();
    // A line taller than the list is shown from its top, not from the caret.
    lSayilar->verticalScrollBar()->setValue(0);
    parkFocus();
}

void TfrmMain::btBaslatClick(QObject *)
{
    if (sBaslangic->value() > sBitis->value())
        return;
    ZorvikSifirla();
    Baslat();
    parkFocus();
}

void TfrmMain::sBoyutChange(QObject *)
{
    setListFontSize(sBoyut->value());
}

// --- Summation ------------------------------------------------------------

void TfrmMain::Hesapla()
{
    m_summation.sum();
}

void TfrmMain::btSonucGosterClick(QObject *)
{
    m_summation.showResult();
}

void TfrmMain::btOynatClick(QObject *)
{
    m_summation.play();
}

void TfrmMain::chkSorClick(QObject *)
{
    parkFocus();
}

const zorvik::NumberList &TfrmMain::numberList()
{
    // Split once after each edit, however often a summation asks for it.
    if (!m_numberList)
        m_numberList.emplace(zorvik::listText(*lSayilar->document()).toStdString());
    return *m_numberList;
}

bool TfrmMain::stepMode()
{
    return chkSor->isChecked();
}

void TfrmMain::setStepMode(bool ticked)
{
    chkSor->setChecked(ticked);
}

bool TfrmMain::playbackFlag()
{
    return chkBekle->isChecked();
}

void TfrmMain::setPlaybackFlag(bool set)
{
    chkBekle->setChecked(set);
}

void TfrmMain::resetBoard()
{
    ZorvikSifirla();
}

void TfrmMain::showTotal(std::int64_t total)
{
    ToplamiYaz(total);
}

void TfrmMain::showStep(const std::string &line)
{
    frmMesajBox->lMesaj->setText(zorvik::stepMessage(QString::fromStdString(line)));
    m_presenter->showModal(frmMesajBox);
}

void TfrmMain::showError(const std::string &text)
{
    m_presenter->showError(this, zorvik::applicationTitle(), QString::fromStdString(text));
}

void TfrmMain::closeWindow()
{
    // Left to the event loop, so the command that ended last has returned.
    QTimer::singleShot(0, this, &QWidget::close);
}

// --- Keyboard and reset ---------------------------------------------------

void TfrmMain::btSifirlaClick(QObject *)
{
    ZorvikSifirla();
    lSayilar->clear();
    parkFocus();
}

void TfrmMain::FormKeyDown(QObject *, zorvik::ShortcutKey key)
{
    using zorvik::ShortcutKey;
    // While the list holds the focus no key is a command.
    switch (key) {
    case ShortcutKey::Space:
        ZorvikSifirla();
        Baslat();
        break;
    case ShortcutKey::Enter:
        Hesapla();
        break;
    case ShortcutKey::Esc:
        chkBekle->setChecked(false);
        ZorvikSifirla();
        lSayilar->clear();
        m_access->announce();
        break;
    case ShortcutKey::None:
        break;
    }
}

void TfrmMain::FormKeyPress(QObject *, char32_t &key, zorvik::KeyboardState state)
{
    if (zorvik::discardsCharacter(state, key))
        key = 0;
}

// --- Window ---------------------------------------------------------------

void TfrmMain::FormShow(QObject *)
{
    frmMesajBox->move(frmMesajBox->x(), 10);
    frmMesajBox->move(10, 10);
}

void TfrmMain::centreOnDesktop()
{
    zorvik::centreOnDesktop(this);
}

void TfrmMain::showEvent(QShowEvent *event)
{
    if (!m_shown) {
        m_shown = true;
        FormShow(this);
        centreOnDesktop();
    }
    QWidget::showEvent(event);
}

void TfrmMain::paintEvent(QPaintEvent *)
{
    // Painted rather than set in the palette, so that the controls keep the
    // system's colours wherever no colour of their own is given.
    QPainter(this).fillRect(rect(), zorvik::kWindowColour);
    // The list is empty and without the focus at start, so its font changes
    // no pixel of the first paint. Its face is one no other text uses: it is
    // loaded once that paint is on the screen, two turns of the event loop
    // on, after what the toolkit queues with the paint (or sooner, when the
    // list is filled or takes the focus).
    if (!m_painted) {
        m_painted = true;
        QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, &TfrmMain::setListFont); });
    }
}

void TfrmMain::resizeEvent(QResizeEvent *)
{
    m_docking.apply(rect());
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // Quitting would end every nested event loop at once and cut a playback's
    // pauses short: the playback runs to its end, and the window closes then.
    if (!m_summation.requestClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
