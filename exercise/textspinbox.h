// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/spinvalue.h"

#include <QAbstractSpinBox>

// An integer spin box whose value is whatever its text reads as: text that
// does not convert reads as the minimum, and reading never clamps or changes
// the text. Bounds apply only when stepping and when the focus leaves.
class TTextSpinBox : public QAbstractSpinBox {
    Q_OBJECT
    // Qt's accessible spin box asks for these by name: a screen reader reads
    // the value, the bounds and the step from them, and says every step.
    Q_PROPERTY(int value READ value NOTIFY textChanged)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(int stepSize READ stepSize CONSTANT)
public:
    TTextSpinBox(const QString &name, const QRect &rect, std::int32_t start,
                 zorvik::SpinRange range, zorvik::SpinTyping typing, QWidget *parent);

    std::int32_t value() const;
    QString text() const;
    void setText(const QString &text);
    zorvik::SpinRange range() const { return m_range; }
    // The bounds that stepping keeps to; without any, those of the value.
    std::int32_t minimum() const;
    std::int32_t maximum() const;
    static constexpr std::int32_t stepSize() { return 1; }

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &) const override {}

signals:
    void textChanged();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool refusesKey(const QKeyEvent *event) const;

    zorvik::SpinRange m_range;
    zorvik::SpinTyping m_typing;
};
