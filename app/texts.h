#pragma once

#include <QString>

namespace zorvik {

// The application title: the caption of the program's message boxes. It is
// shown in no window caption and on no taskbar entry.
inline QString applicationTitle() { return QStringLiteral(u"Zorvik - Toplama ve Çıkarma"); }

inline QString mainWindowCaption() { return QStringLiteral(u"Zorvik v1.0"); }

inline QString negativeTotalMessage()
{
    return QStringLiteral(u"Bu işlemin sonucu eksi(-) olduğundan hesaplama yapılmayacaktır");
}

} // namespace zorvik
