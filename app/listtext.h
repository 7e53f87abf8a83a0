// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QTextDocument;

namespace zorvik {

// The number list's text as the learner entered it, one "\n" between lines.
// QTextDocument::toPlainText() would turn a no-break space into a space,
// which the summation then removes; here every character stays as it is.
QString listText(const QTextDocument &document);

} // namespace zorvik
