// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/beadcell.h"

#include <QPainter>

TBeadCell::TBeadCell(const QString &name, QPoint topLeft, zorvik::Bead bead,
                     const QPixmap &picture, QWidget *parent)
    : QWidget(parent), m_bead(bead), m_picture(picture)
{
    setObjectName(name);
    setGeometry(QRect(topLeft, picture.size()));
}

void TBeadCell::assign(const TBeadCell &holder)
{
    m_bead = holder.m_bead;
    m_picture = holder.m_picture;
    update();
}

void TBeadCell::paintEvent(QPaintEvent *)
{
    // The picture fills the box and has no transparency. The box is still not
    // marked opaque: forty-nine opaque boxes would cut the board's frame
    // behind them into a region of as many holes, dearer to paint round than
    // the frame's fill under the pictures.
    QPainter(this).drawPixmap(0, 0, m_picture);
}
