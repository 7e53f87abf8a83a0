// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/messagepresenter.h"

#include <QDialog>
#include <QMessageBox>

namespace {

void execBox(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    // The text may quote what the learner typed: it is shown as it stands,
    // never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void QtMessagePresenter::showError(QWidget *parent, const QString &caption, const QString &text)
{
    execBox(parent, QMessageBox::Critical, caption, text);
}

void QtMessagePresenter::showMessage(QWidget *parent, const QString &caption, const QString &text)
{
    execBox(parent, QMessageBox::NoIcon, caption, text);
}

void QtMessagePresenter::showModal(QDialog *window)
{
    window->exec();
}
