// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAbstractSpinBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;
class TBeadCell;
struct QMetaObject;
namespace zorvik {
class NumberList;
}

// What the screen-reader code reads of the main window, and the controls it
// names. The window is known by it: a control of a window that shows no such
// view is left to the toolkit.
class ScreenReaderView {
public:
    virtual ~ScreenReaderView() = default;

    // The controls named after the captions beside them, and the few that
    // have none.
    struct NamedControls {
        QAbstractSpinBox *count, *rangeStart, *rangeEnd, *fontSize;
        QCheckBox *stepMode, *playback;
        QWidget *list, *listPanel, *logo;
    };
    // The captions the window shows beside them.
    struct Captions {
        QString count, range, fontSize, stepMode, list;
    };
    // The kinds of the window's own containers. Asked while the window is
    // still being built, when its controls may not exist yet: the answer
    // must not depend on them.
    struct Kinds {
        const QMetaObject *panel, *statusBar, *stepWindow;
    };

    virtual NamedControls namedControls() const = 0;
    virtual Captions captions() const = 0;
    virtual Kinds kinds() const = 0;
    // The panel that holds the board and the digit labels.
    virtual QWidget *workingPanel() const = 0;
    virtual QWidget *statusBar() const = 0;
    // The hidden edit where every command parks the focus.
    virtual QLineEdit *parkingEdit() const = 0;
    virtual QWidget *stepWindow() const = 0;
    // The board cell of a rod (1-7, right to left) and a row (0-6, top down).
    virtual TBeadCell *cell(int rod, int row) const = 0;
    // The digit label under a rod, and whether it shows a significant digit.
    virtual QLabel *digitLabel(int rod) const = 0;
    virtual bool digitLit(int rod) const = 0;
    // Lit over the digit labels when a total reaches the millions.
    virtual bool millionsLit() const = 0;
    // The exercise, as the summation reads it.
    virtual const zorvik::NumberList &numberList() = 0;
};
