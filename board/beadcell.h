// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/beadpattern.h"

#include <QPixmap>
#include <QWidget>

// A picture box of the bead board, or one of the hidden holders of the three
// master pictures. It remembers which picture it holds, so the board can tell
// the pictures apart without decoding or encoding them.
class TBeadCell : public QWidget {
    Q_OBJECT
public:
    TBeadCell(const QString &name, QPoint topLeft, zorvik::Bead bead, const QPixmap &picture,
              QWidget *parent);

    zorvik::Bead bead() const { return m_bead; }
    const QPixmap &pixmap() const { return m_picture; }
    // Takes a copy of another box's picture.
    void assign(const TBeadCell &holder);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    zorvik::Bead m_bead;
    QPixmap m_picture;
};
