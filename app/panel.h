// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QList>

// Docking of child controls: each docked child takes a strip of what its
// parent's client area has left, in the order the children were docked.
enum class Dock { Top, Bottom, Right, Fill };

class DockLayout {
public:
    void add(QWidget *child, Dock dock, int extent = 0);
    void apply(QRect client) const;

private:
    struct Docked {
        QWidget *child;
        Dock dock;
        int extent;
    };
    QList<Docked> m_docked;
};

// A panel without border that may fill itself and show a centred caption,
// and that docks its children.
class TPanel : public QFrame {
    Q_OBJECT
public:
    TPanel(const QString &name, QWidget *parent);

    DockLayout &docking() { return m_docking; }
    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }

protected:
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    DockLayout m_docking;
    QString m_caption;
};
