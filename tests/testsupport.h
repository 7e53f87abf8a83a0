// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared by the widget tests: fakes for the modal boxes and the pause, a
// window ready for input, and readers of what the board and readout show.

#include "app/frmmain.h"
#include "app/frmmesajbox.h"
#include "app/messagepresenter.h"
#include "board/beadcell.h"
#include "board/shape.h"
#include "exercise/pause.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

// What a modal box would have shown, in order.
struct ShownBox {
    enum Kind { Error, Message, StepWindow } kind;
    QString caption;
    QString text;
};

class FakePresenter : public MessagePresenter {
public:
    std::vector<ShownBox> shown;
    // Runs while a box "is up", e.g. to look at the board at that moment.
    std::function<void(const ShownBox &)> whileShown;

    void showError(QWidget *, const QString &caption, const QString &text) override
    {
        record({ShownBox::Error, caption, text});
    }
    void showMessage(QWidget *, const QString &caption, const QString &text) override
    {
        record({ShownBox::Message, caption, text});
    }
    void showModal(QDialog *window) override
    {
        auto *box = qobject_cast<TfrmMesajBox *>(window);
        record({ShownBox::StepWindow, window->windowTitle(), box ? box->lMesaj->text() : QString()});
    }

private:
    void record(const ShownBox &box)
    {
        shown.push_back(box);
        if (whileShown)
            whileShown(box);
    }
};

// The real modal boxes and step window, each with something to do once it is
// up (given the box, or nullptr should it already be gone); the test then
// closes it, so no test waits on a box.
class RealBoxes : public QtMessagePresenter {
public:
    std::function<void(QWidget *box)> whileUp;

    void showError(QWidget *parent, const QString &caption, const QString &text) override
    {
        whenUp();
        QtMessagePresenter::showError(parent, caption, text);
    }
    void showMessage(QWidget *parent, const QString &caption, const QString &text) override
    {
        whenUp();
        QtMessagePresenter::showMessage(parent, caption, text);
    }
    void showModal(QDialog *window) override
    {
        whenUp();
        QtMessagePresenter::showModal(window);
    }

private:
    void whenUp()
    {
        QTimer::singleShot(0, [this] {
            QPointer<QWidget> box = QApplication::activeModalWidget();
            if (whileUp)
                whileUp(box);
            if (box && box->isVisible())
                box->close();
        });
    }
};

// The window's playback pause for as long as it lives, taking no time;
// whatever should happen "during" it runs in duringPause, with the number of
// the pause (0 for the first).
class FakePause : public Pause {
public:
    explicit FakePause(TfrmMain &window) : m_window(window) { m_window.setPause(this); }
    ~FakePause() override { m_window.setPause(nullptr); }

    std::vector<int> waits;
    std::function<void(int)> duringPause;

    void wait(int tenMillisecondUnits) override
    {
        const int index = static_cast<int>(waits.size());
        waits.push_back(tenMillisecondUnits);
        if (duringPause)
            duringPause(index);
    }

private:
    TfrmMain &m_window;
};

// A shown and active main window whose boxes go to a FakePresenter.
struct WindowFixture {
    std::unique_ptr<TfrmMain> window = std::make_unique<TfrmMain>();
    FakePresenter presenter;

    WindowFixture()
    {
        window->setPresenter(&presenter);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    ~WindowFixture() { window->setPresenter(nullptr); }
    TfrmMain *operator->() const { return window.get(); }
};

// The board as letters, rod 7 to rod 1 separated by spaces, each rod rows 0
// to 6: A active bead, R resting bead, B bare rod. "RBBRRRR" is a rod at rest.
inline QString boardPicture(const TfrmMain &w)
{
    QString text;
    for (int rod = 7; rod >= 1; --rod) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        for (int row = 0; row < 7; ++row) {
            switch (w.cell(rod, row)->bead()) {
            case zorvik::Bead::Active: text += QLatin1Char('A'); break;
            case zorvik::Bead::Resting: text += QLatin1Char('R'); break;
            case zorvik::Bead::Bare: text += QLatin1Char('B'); break;
            }
        }
    }
    return text;
}

inline QString restBoard()
{
    return QStringLiteral("RBBRRRR RBBRRRR RBBRRRR RBBRRRR RBBRRRR RBBRRRR RBBRRRR");
}

// The seven digit captions, s7 first.
inline QString readoutDigits(const TfrmMain &w)
{
    QString text;
    for (int rod = 7; rod >= 1; --rod)
        text += w.digitLabel(rod)->text();
    return text;
}

// Which digit labels are yellow, as rod numbers in ascending order ("123").
inline QString yellowLabels(const TfrmMain &w)
{
    QString rods;
    for (int rod = 1; rod <= 7; ++rod) {
        if (w.digitLabel(rod)->palette().color(QPalette::WindowText) == QColor(Qt::yellow))
            rods += QString::number(rod);
    }
    return rods;
}

// The lit markers: "", "1", "2" or "12".
inline QString litMarkers(const TfrmMain &w)
{
    QString lit;
    if (w.im1->fillColor() == QColor(Qt::yellow))
        lit += QLatin1Char('1');
    if (w.im2->fillColor() == QColor(Qt::yellow))
        lit += QLatin1Char('2');
    return lit;
}

inline void closeAllWindows()
{
    QApplication::closeAllWindows();
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
}
