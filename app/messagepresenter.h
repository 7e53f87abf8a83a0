// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QDialog;
class QWidget;

// Every modal box the program shows goes through here, so tests can see what
// would be shown without a nested event loop blocking them.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    // An error box: error icon, one OK button.
    virtual void showError(QWidget *parent, const QString &caption, const QString &text) = 0;
    // A plain message box: no icon, one OK button.
    virtual void showMessage(QWidget *parent, const QString &caption, const QString &text) = 0;
    // Shows a window modally and returns when it has been closed.
    virtual void showModal(QDialog *window) = 0;
};

class QtMessagePresenter : public MessagePresenter {
public:
    void showError(QWidget *parent, const QString &caption, const QString &text) override;
    void showMessage(QWidget *parent, const QString &caption, const QString &text) override;
    void showModal(QDialog *window) override;
};
