// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/textspinbox.h"

#include "input/keypreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <limits>

using zorvik::SpinTyping;

TTextSpinBox::TTextSpinBox(const QString &name, const QRect &rect, std::int32_t start,
                           zorvik::SpinRange range, SpinTyping typing, QWidget *parent)
    : QAbstractSpinBox(parent), m_range(range), m_typing(typing)
{
    setObjectName(name);
    setGeometry(rect);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    lineEdit()->setText(QString::number(start));
    // A box that refuses typing changes only by stepping: no paste, no cut,
    // no dropped text either.
    lineEdit()->setReadOnly(typing == SpinTyping::Refused);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TTextSpinBox::textChanged);
}

std::int32_t TTextSpinBox::value() const
{
    return zorvik::spinValue(text().toStdString(), m_range);
}

std::int32_t TTextSpinBox::minimum() const
{
    return m_range.clamp(std::numeric_limits<std::int32_t>::min());
}

std::int32_t TTextSpinBox::maximum() const
{
    return m_range.clamp(std::numeric_limits<std::int32_t>::max());
}

QString TTextSpinBox::text() const
{
    return lineEdit()->text();
}

void TTextSpinBox::setText(const QString &text)
{
    lineEdit()->setText(text);
}

void TTextSpinBox::stepBy(int steps)
{
    // A step adds or subtracts one, however it was asked for: Qt would step
    // by ten for PageUp and PageDown, and for Ctrl with an arrow or the wheel.
    if (steps == 0)
        return;
    setText(QString::fromStdString(
        zorvik::steppedText(text().toStdString(), m_range, steps > 0 ? 1 : -1)));
}

QValidator::State TTextSpinBox::validate(QString &, int &) const
{
    // Any text may stand in the box; reading it is what copes with bad text.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled TTextSpinBox::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

bool TTextSpinBox::refusesKey(const QKeyEvent *event) const
{
    if (m_typing == SpinTyping::Refused
        && (event->key() == Qt::Key_Backspace || event->matches(QKeySequence::Paste)
            || event->matches(QKeySequence::Cut)))
        return true;
    const char32_t separator = QLocale().decimalPoint().front().unicode();
    for (const char32_t c : typedCharacters(*event)) {
        const bool refused = m_typing == SpinTyping::Refused
                                 ? QChar::isPrint(c)
                                 : !zorvik::filteredSpinAccepts(c, separator);
        if (refused)
            return true;
    }
    return false;
}

void TTextSpinBox::keyPressEvent(QKeyEvent *event)
{
    if (refusesKey(event)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TTextSpinBox::focusInEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusInEvent(event);
    lineEdit()->deselect();
}

void TTextSpinBox::focusOutEvent(QFocusEvent *event)
{
    if (const auto clamped = zorvik::textOnLeaving(text().toStdString(), m_range))
        setText(QString::fromStdString(*clamped));
    QAbstractSpinBox::focusOutEvent(event);
}
