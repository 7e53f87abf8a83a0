// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/statusbar.h"

#include "app/texts.h"

#include <QLabel>
#include <QPainter>
#include <QSizeGrip>
#include <qdrawutil.h>

namespace {

struct PanelLayout {
    int left;
    int width;
    Qt::Alignment alignment;
};

constexpr PanelLayout kPanels[] = {
    {0, 120, Qt::AlignCenter},
    {120, 150, Qt::AlignCenter},
    {270, 140, Qt::AlignCenter},
    {410, 260, Qt::AlignLeft | Qt::AlignVCenter},
};

} // namespace

TStatusBar::TStatusBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    const QStringList texts = zorvik::statusBarTexts();
    for (int i = 0; i < 4; ++i) {
        const PanelLayout &layout = kPanels[i];
        auto *label = new QLabel(texts[i], this);
        label->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i + 1));
        // The bar paints the panel's sunken frame (paintEvent); the label
        // keeps the room inside it, and the indent by half an "x" that a
        // framed label gives text along its side.
        label->setContentsMargins(1, 1, 1, 1);
        label->setIndent(label->fontMetrics().horizontalAdvance(u'x') / 2);
        label->setAlignment(layout.alignment);
        label->setGeometry(layout.left, 0, layout.width, kHeight);
        m_panels[i] = label;
    }
    m_grip = new QSizeGrip(this);
    m_grip->resize(kHeight - 2, kHeight - 2);
}

void TStatusBar::resizeEvent(QResizeEvent *)
{
    QLabel *last = m_panels[3];
    last->setGeometry(kPanels[3].left, 0, qMax(0, width() - kPanels[3].left), height());
    m_grip->move(width() - m_grip->width(), height() - m_grip->height());
    m_grip->raise();
}

void TStatusBar::paintEvent(QPaintEvent *)
{
    // A sunken frame one pixel wide, as Qt draws one: dark along the top and
    // the left, light along the bottom and the right. Qt draws its frame as
    // lines, through a path stroker several times dearer than four fills.
    QPainter painter(this);
    for (const QLabel *label : m_panels) {
        const QRect r = label->geometry();
        const QPalette &colours = label->palette();
        if (r.width() < 2 || r.height() < 2) {
            qDrawShadePanel(&painter, r, colours, true, 1);
            continue;
        }
        const QColor dark = colours.dark().color();
        const QColor light = colours.light().color();
        painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), dark);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), dark);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), light);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height() - 1), light);
    }
}
