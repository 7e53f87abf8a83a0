// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/listtext.h"

#include <QTextBlock>
#include <QTextDocument>

namespace zorvik {

QString listText(const QTextDocument &document)
{
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            text += QLatin1Char('\n');
        text += block.text();
    }
    // Shift+Enter breaks the line inside its paragraph; on the screen it is a
    // new line all the same.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace zorvik
