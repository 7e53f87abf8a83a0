// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored layout of the main window: every control with its place, size,
// colours, fonts and texts.
#include "app/frmmain.h"

#include "app/colours.h"
#include "app/frmmesajbox.h"
#include "app/panel.h"
#include "app/pictures.h"
#include "app/platform.h"
#include "app/statusbar.h"
#include "app/texts.h"
#include "board/beadcell.h"
#include "board/shape.h"
#include "exercise/textspinbox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using zorvik::Bead;
using zorvik::kTahoma;
using zorvik::kVerdana;
using zorvik::pixelFont;

namespace {

constexpr int kRodLeft[] = {0, 468, 394, 320, 246, 172, 98, 24}; // by rod number
constexpr int kRowTop[] = {23, 70, 129, 176, 223, 270, 317};
// Rod 5's label stands six pixels right of its rod, over the edge of s4.
constexpr int kDigitLabelLeft[] = {0, 468, 394, 320, 246, 178, 98, 24};
constexpr int kDigitLabelTop = 364;

using zorvik::kMarkerUnlit;
using zorvik::setColours;

constexpr QColor kFrameFill(0x0C, 0x0C, 0x0C);
constexpr QColor kFrameBorder(0x1F, 0x31, 0x45);

QLabel *makeLabel(const QString &name, const QString &text, QPoint topLeft, const QFont &font,
                  QColor colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    setColours(label, {{QPalette::WindowText, colour}});
    label->move(topLeft);
    label->adjustSize();
    return label;
}

QPushButton *makeButton(const QString &name, const QString &text, const QRect &rect,
                        QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(rect);
    button->setFont(pixelFont(kTahoma, 21, false));
    return button;
}

TTextSpinBox *makeSpinBox(const QString &name, const QRect &rect, int start,
                          zorvik::SpinRange range, zorvik::SpinTyping typing, QWidget *parent)
{
    auto *box = new TTextSpinBox(name, rect, start, range, typing, parent);
    box->setFont(pixelFont(kTahoma, 16, true));
    setColours(box, {{QPalette::Base, QColor(0x15, 0x15, 0x15)},
                     {QPalette::Text, QColor(0xFF, 0xFF, 0x80)}});
    return box;
}

QCheckBox *makeCheckBox(const QString &name, const QRect &rect, QWidget *parent)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setGeometry(rect);
    return box;
}

} // namespace

void TfrmMain::createLeftColumn()
{
    Shape2 = new TShape(QStringLiteral("Shape2"), QRect(6, 8, 319, 433), kFrameFill, kFrameBorder,
                        4, this);

    // The master pictures of the board, never shown.
    const auto makeHolder = [this](const char *name, int top, Bead bead, const char *file) {
        auto *holder = new TBeadCell(QString::fromLatin1(name), QPoint(8, top), bead,
                                     zorvik::loadPicture(QString::fromLatin1(file)), this);
        holder->hide();
        return holder;
    };
    imgSekil1 = makeHolder("imgSekil1", 482, Bead::Active, ":/assets/bead_active.rgb");
    imgSekil2 = makeHolder("imgSekil2", 522, Bead::Resting, ":/assets/bead_resting.rgb");
    imgSekil3 = makeHolder("imgSekil3", 567, Bead::Bare, ":/assets/rod_bare.rgb");

    const QFont captionFont = pixelFont(kTahoma, 15, false);
    const QColor captionColour(0xCE, 0xCE, 0xCE);
    Label5 = makeLabel(QStringLiteral("Label5"), zorvik::headingCaption(), QPoint(22, 232),
                       pixelFont(kTahoma, 27, true), QColor(0x80, 0xFF, 0x80), this);
    Label1 = makeLabel(QStringLiteral("Label1"), zorvik::countCaption(), QPoint(14, 302),
                       captionFont, captionColour, this);
    Label2 = makeLabel(QStringLiteral("Label2"), zorvik::rangeCaption(), QPoint(94, 339),
                       captionFont, captionColour, this);
    Label11 = makeLabel(QStringLiteral("Label11"), zorvik::fontSizeCaption(), QPoint(82, 381),
                        captionFont, captionColour, this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(zorvik::loadPicture(QStringLiteral(":/assets/logo.rgb")));
    Image1->move(16, 19);
    Image1->adjustSize();
}

void TfrmMain::createWorkingPanel()
{
    pnlIslem = new TPanel(QStringLiteral("pnlIslem"), this);
    pnlIslem->setGeometry(325, 0, 823, 509);

    Shape3 = new TShape(QStringLiteral("Shape3"), QRect(8, 8, 545, 433), kFrameFill, kFrameBorder,
                        4, pnlIslem);
    createBoard();
    createDigitLabels();
    Shape1 = new TShape(QStringLiteral("Shape1"), QRect(24, 121, 521, 3), QColor(0xA4, 0xA4, 0xA4),
                        Qt::black, 1, pnlIslem);
    im1 = new TShape(QStringLiteral("im1"), QRect(318, 412, 7, 7), kMarkerUnlit, Qt::black, 1,
                     pnlIslem);
    im2 = new TShape(QStringLiteral("im2"), QRect(95, 412, 7, 7), kMarkerUnlit, Qt::black, 1,
                     pnlIslem);

    Label3 = new QLabel(zorvik::stepModeCaption(), pnlIslem);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(pixelFont(kTahoma, 11, false));
    setColours(Label3, {{QPalette::WindowText, QColor(0x00, 0xFF, 0x00)}});
    Label3->setWordWrap(true);
    Label3->setGeometry(436, 463, 32, Label3->heightForWidth(32));

    btSonucGoster = makeButton(QStringLiteral("btSonucGoster"), zorvik::showResultButton(),
                               QRect(256, 449, 177, 54), pnlIslem);
    btBaslat = makeButton(QStringLiteral("btBaslat"), zorvik::startButton(),
                          QRect(8, 449, 153, 54), pnlIslem);
    createListPanel();
    btSifirla = makeButton(QStringLiteral("btSifirla"), zorvik::resetButton(),
                           QRect(170, 449, 80, 54), pnlIslem);
    btOynat = makeButton(QStringLiteral("btOynat"), zorvik::playButton(),
                         QRect(477, 448, 77, 54), pnlIslem);
    chkSor = makeCheckBox(QStringLiteral("chkSor"), QRect(435, 447, 14, 17), pnlIslem);
}

void TfrmMain::createBoard()
{
    for (int rod = 1; rod <= zorvik::kRods; ++rod) {
        for (int row = 0; row < zorvik::kRows; ++row) {
            const TBeadCell *picture = holder(zorvik::restBead(row));
            QString name = QStringLiteral("dugme00");
            name[5] = QChar(u'0' + rod);
            name[6] = QChar(u'0' + row);
            m_cells[rod][row] = new TBeadCell(name,
                                              QPoint(kRodLeft[rod], kRowTop[row]),
                                              picture->bead(), picture->pixmap(), pnlIslem);
        }
    }
}

void TfrmMain::createDigitLabels()
{
    QLabel *TfrmMain::*const labels[] = {nullptr, &TfrmMain::s1, &TfrmMain::s2, &TfrmMain::s3,
                                         &TfrmMain::s4, &TfrmMain::s5, &TfrmMain::s6,
                                         &TfrmMain::s7};
    // Created in this order so that s5 lies over the edge of s4 it overlaps.
    for (int rod : {4, 3, 2, 1, 5, 6, 7}) {
        auto *label = new QLabel(QStringLiteral("0"), pnlIslem);
        label->setObjectName(QStringLiteral("s%1").arg(rod));
        label->setGeometry(kDigitLabelLeft[rod], kDigitLabelTop, 74, 68);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(pixelFont(kTahoma, 64, true));
        label->setAutoFillBackground(true);
        setColours(label, {{QPalette::Window, zorvik::kWindowColour},
                           {QPalette::WindowText, zorvik::kRestingDigit}});
        this->*labels[rod] = label;
        m_digitLabels[rod] = label;
    }
}

void TfrmMain::createListPanel()
{
    Panel1 = new TPanel(QStringLiteral("Panel1"), pnlIslem);
    Panel1->setCaption(QStringLiteral("Panel1"));
    Panel1->setGeometry(562, 0, 261, 509);

    Panel2 = new TPanel(QStringLiteral("Panel2"), Panel1);
    Panel2->setCaption(zorvik::listCaption());
    Panel2->setFont(pixelFont(kTahoma, 19, false));
    Panel2->setAutoFillBackground(true);
    setColours(Panel2, {{QPalette::Window, QColor(0xA6, 0xCA, 0xF0)},
                        {QPalette::WindowText, QColor(0x00, 0x00, 0x80)}});

    lSayilar = new QTextEdit(Panel1);
    lSayilar->setObjectName(QStringLiteral("lSayilar"));
    lSayilar->setAcceptRichText(false);
    lSayilar->setFrameStyle(QFrame::NoFrame);
    lSayilar->setLineWrapMode(QTextEdit::NoWrap);
    lSayilar->setTabChangesFocus(true);
    lSayilar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Its font (Verdana 53 px bold) is set once the window has been painted:
    // see setListFont.
    // A fresh QTextOption would wrap words again: only the alignment changes.
    QTextOption listOption = lSayilar->document()->defaultTextOption();
    listOption.setAlignment(Qt::AlignRight);
    listOption.setWrapMode(QTextOption::NoWrap);
    lSayilar->document()->setDefaultTextOption(listOption);
    setColours(lSayilar, {{QPalette::Base, Qt::black}, {QPalette::Text, Qt::yellow}});

    Panel1->docking().add(Panel2, Dock::Top, 29);
    Panel1->docking().add(lSayilar, Dock::Fill);
}

void TfrmMain::createControls()
{
    resize(kClientSize);

    createLeftColumn();
    createWorkingPanel();

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setAutoFillBackground(true);

    tFocus = new QLineEdit(QStringLiteral("tFocus"), this);
    tFocus->setObjectName(QStringLiteral("tFocus"));
    tFocus->setGeometry(-60, 445, 41, 21);

    using zorvik::SpinTyping;
    sToplanacakSayi = makeSpinBox(QStringLiteral("sToplanacakSayi"), QRect(166, 295, 57, 29), 2,
                                  {1, 100}, SpinTyping::Refused, this);
    sBaslangic = makeSpinBox(QStringLiteral("sBaslangic"), QRect(166, 334, 68, 29), 1, {0, 0},
                             SpinTyping::Filtered, this);
    sBitis = makeSpinBox(QStringLiteral("sBitis"), QRect(236, 334, 83, 29), 200, {0, 0},
                         SpinTyping::Filtered, this);
    sBoyut = makeSpinBox(QStringLiteral("sBoyut"), QRect(166, 374, 57, 29), 40, {0, 0},
                         SpinTyping::Refused, this);

    chkBekle = makeCheckBox(QStringLiteral("chkBekle"), QRect(-35, 409, 19, 17), this);
    chkBekle->setFont(pixelFont(kTahoma, 19, false));
    setColours(chkBekle, {{QPalette::WindowText, QColor(0x80, 0x80, 0x80)}});

    m_docking.add(StatusBar1, Dock::Bottom, TStatusBar::kHeight);
    m_docking.add(pnlIslem, Dock::Right, 823);
    pnlIslem->docking().add(Panel1, Dock::Right, 261);

    frmMesajBox = new TfrmMesajBox(this);
    setTabOrder();
}

void TfrmMain::setTabOrder()
{
    // The four buttons, the list and the box of the working panel come first,
    // then the hidden edit, the settings and the hidden playback flag.
    const QList<QWidget *> cycle = {btBaslat, btSonucGoster, lSayilar, btSifirla,
                                    btOynat, chkSor, tFocus, sToplanacakSayi,
                                    sBaslangic, sBitis, sBoyut, chkBekle};
    for (qsizetype i = 0; i + 1 < cycle.size(); ++i)
        QWidget::setTabOrder(cycle[i], cycle[i + 1]);
    for (QWidget *widget : {static_cast<QWidget *>(pnlIslem), static_cast<QWidget *>(Panel1),
                            static_cast<QWidget *>(Panel2), static_cast<QWidget *>(StatusBar1)})
        widget->setFocusPolicy(Qt::NoFocus);
}
