// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/beadcell.h"

TBeadCell::TBeadCell(const QString &name, QPoint topLeft, zorvik::Bead bead,
                     const QPixmap &picture, QWidget *parent)
    : QLabel(parent), m_bead(bead)
{
    setObjectName(name);
    setPixmap(picture);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(QRect(topLeft, picture.size()));
}

void TBeadCell::assign(const TBeadCell &holder)
{
    m_bead = holder.m_bead;
    setPixmap(holder.pixmap());
}
