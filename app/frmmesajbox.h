// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

// The small always-on-top window of step mode: one line of large text and
// "Devam". It is shown only modally and hidden, never destroyed, between shows.
class TfrmMesajBox : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMesajBox(QWidget *owner);

    QPushButton *btDevam;
    QLabel *lMesaj;

    // Lays the window out for a screen whose text is factor times the size
    // it has at 96 DPI. Unless called before, the first show does it for the
    // screen the window opens on.
    void applyScale(double factor);

    void setVisible(bool visible) override;

public slots:
    void btDevamClick(QObject *sender);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<QWidget> m_activeBefore;
    bool m_scaled = false;
};
