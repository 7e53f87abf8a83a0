// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/statusbar.h"

#include "app/texts.h"

#include <QLabel>
#include <QSizeGrip>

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
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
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
