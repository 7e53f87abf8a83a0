// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with a border drawn inside its edges.
class TShape : public QWidget {
    Q_OBJECT
public:
    TShape(const QString &name, const QRect &rect, QColor fill, QColor border, int borderWidth,
           QWidget *parent);

    QColor fillColor() const { return m_fill; }
    void setFillColor(QColor color);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_fill;
    QColor m_border;
    int m_borderWidth;
};
