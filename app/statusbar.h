// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QSizeGrip;

// A status bar of fixed-width sunken panels whose last panel always reaches
// the right end of the bar, with a size grip there.
class TStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget *parent);

    static constexpr int kHeight = 19;
    QLabel *panel(int index) const { return m_panels[index]; }

protected:
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    QLabel *m_panels[4];
    QSizeGrip *m_grip;
};
