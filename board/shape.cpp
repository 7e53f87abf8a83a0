// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/shape.h"

#include <QPainter>

TShape::TShape(const QString &name, const QRect &rect, QColor fill, QColor border, int borderWidth,
               QWidget *parent)
    : QWidget(parent), m_fill(fill), m_border(border), m_borderWidth(borderWidth)
{
    setObjectName(name);
    setGeometry(rect);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TShape::setFillColor(QColor color)
{
    if (color == m_fill)
        return;
    m_fill = color;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect all = rect();
    const int w = m_borderWidth;
    painter.fillRect(all, m_border);
    painter.fillRect(all.adjusted(w, w, -w, -w), m_fill);
}
