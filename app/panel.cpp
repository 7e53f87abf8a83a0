// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/panel.h"

#include <QPaintEvent>
#include <QPainter>

void DockLayout::add(QWidget *child, Dock dock, int extent)
{
    m_docked.append({child, dock, extent});
}

void DockLayout::apply(QRect client) const
{
    for (const Docked &d : m_docked) {
        QRect strip = client;
        switch (d.dock) {
        case Dock::Top:
            strip.setHeight(d.extent);
            client.setTop(client.top() + d.extent);
            break;
        case Dock::Bottom:
            strip.setTop(client.bottom() + 1 - d.extent);
            client.setBottom(client.bottom() - d.extent);
            break;
        case Dock::Right:
            strip.setLeft(client.right() + 1 - d.extent);
            client.setRight(client.right() - d.extent);
            break;
        case Dock::Fill:
            break;
        }
        d.child->setGeometry(strip);
    }
}

TPanel::TPanel(const QString &name, QWidget *parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameStyle(QFrame::NoFrame);
}

void TPanel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void TPanel::resizeEvent(QResizeEvent *)
{
    m_docking.apply(rect());
}

void TPanel::paintEvent(QPaintEvent *event)
{
    if (m_caption.isEmpty())
        return;
    // Where the docked controls cover the whole panel (Panel1, under the list
    // and its title), the caption is never seen: it is not laid out at all.
    if (event->region().subtracted(childrenRegion()).isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, m_caption);
}
