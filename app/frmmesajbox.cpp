// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/frmmesajbox.h"

#include "app/colours.h"
#include "app/platform.h"
#include "app/texts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

struct Design {
    QSize client{371, 114};
    QRect message{8, 16, 355, 46};
    QRect button{8, 72, 105, 34};
    int messagePixels = 32;
    int buttonPixels = 13;
};

QRect scaled(QRect r, double f)
{
    return QRect(qRound(r.x() * f), qRound(r.y() * f), qRound(r.width() * f),
                 qRound(r.height() * f));
}

} // namespace

// Its size is fixed, so its frame is the thin one that cannot be sized: Qt
// gives a Windows tool window a sizing border, which Windows draws and offers
// sizing cursors at, unless it is told the size is fixed. X11 ignores that
// hint; there the window manager frames the window by its fixed size.
TfrmMesajBox::TfrmMesajBox(QWidget *owner)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                         | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmMesajBox"));
    setWindowTitle(zorvik::stepWindowCaption());
    setModal(true);
    setAutoFillBackground(true);
    zorvik::setColours(this, {{QPalette::Window, QColor(0x003535)}});

    btDevam = new QPushButton(zorvik::continueButton(), this);
    btDevam->setObjectName(QStringLiteral("btDevam"));
    // Not the default button: Enter presses "Devam" only while it holds the
    // focus, which it always does, being the one control that takes it.
    btDevam->setAutoDefault(true);
    btDevam->setDefault(false);
    zorvik::setColours(btDevam, {{QPalette::ButtonText, QColor(0x00FFFF)},
                                 {QPalette::WindowText, QColor(0x00FFFF)}});

    lMesaj = new QLabel(this);
    lMesaj->setObjectName(QStringLiteral("lMesaj"));
    lMesaj->setTextFormat(Qt::PlainText); // it repeats a line of the learner's list
    lMesaj->setWordWrap(true);
    lMesaj->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zorvik::setColours(lMesaj, {{QPalette::WindowText, QColor(0x80FF80)},
                                {QPalette::ButtonText, QColor(0x80FF80)}});

    btDevam->setFocus();
    connect(btDevam, &QPushButton::clicked, this, [this] { btDevamClick(btDevam); });
}

void TfrmMesajBox::setVisible(bool visible)
{
    // Created hidden at start-up and perhaps never shown in a run: its
    // fonts and sizes wait for its first show.
    if (visible && !m_scaled)
        applyScale(zorvik::textScaleFactor(this));
    QDialog::setVisible(visible);
}

void TfrmMesajBox::applyScale(double factor)
{
    if (factor <= 0)
        factor = 1;
    m_scaled = true;
    const Design design;
    setFixedSize(qRound(design.client.width() * factor), qRound(design.client.height() * factor));
    lMesaj->setGeometry(scaled(design.message, factor));
    btDevam->setGeometry(scaled(design.button, factor));
    lMesaj->setFont(
        zorvik::pixelFont(zorvik::kVerdana, qRound(design.messagePixels * factor), true));
    btDevam->setFont(
        zorvik::pixelFont(zorvik::kTahoma, qRound(design.buttonPixels * factor), false));
}

void TfrmMesajBox::btDevamClick(QObject *)
{
    reject();
}

void TfrmMesajBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmMesajBox::showEvent(QShowEvent *event)
{
    // Some X11 window managers (openbox) give a utility window a minimise
    // button whatever its hints say; a toolbar, which is what a tool window is
    // on Windows, gets only the close button. The type is a property of the
    // native window, which Qt makes anew for every show: here it exists and
    // is not yet mapped. Set again, not merely left set, so that it reaches
    // the new window. Other systems ignore it.
    setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, false);
    setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, true);
    QDialog::showEvent(event);
    // Some systems show tool windows without activating them; "Devam" must
    // take Enter and Space at once.
    // In step mode the window opens again as soon as it has closed, before
    // it has given activation back: nothing is active then, and the window
    // to give activation back to is still the owner.
    QWidget *active = QApplication::activeWindow();
    m_activeBefore = active && active != this ? active : parentWidget();
    activateWindow();
    btDevam->setFocus();
}

void TfrmMesajBox::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // The window that was active before gets activation, and with it its
    // focused control, back, once the caller has gone on: in step mode the
    // next step shows this window again at once, and the main window is not
    // to flash active in between, which a screen reader would announce.
    if (m_activeBefore && m_activeBefore != this) {
        QTimer::singleShot(0, this, [this, before = m_activeBefore] {
            if (before && !isVisible())
                before->activateWindow();
        });
    }
}
