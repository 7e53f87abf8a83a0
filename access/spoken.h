// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Every text screen readers are told that the windows do not show.
namespace zorvik {

// The hidden edit where the focus is parked reads as what the last command did, with the keys as its description.
inline QString readyAnnouncement() { return QStringLiteral(u"Hazır"); }
inline QString keysDescription()
{
    return QStringLiteral(u"Aralık Çubuğu: Başlat. Enter: Sonuç Göster. Esc: Sıfırla.");
}
// The controls without a caption of their own, and the two ends of the range.
inline QString rangeStartName(const QString &rangeCaption)
{
    return rangeCaption + QStringLiteral(u" başlangıcı");
}
inline QString rangeEndName(const QString &rangeCaption)
{
    return rangeCaption + QStringLiteral(u" sonu");
}
inline QString rangeEndDescription()
{
    return QStringLiteral(u"Son değer sayılara dahil değil");
}
inline QString playbackBoxName() { return QStringLiteral(u"Enter ile Oynat"); }
inline QString logoName() { return QStringLiteral(u"Zorvik logosu"); }
// What a command did.
inline QString exerciseMadeNotice(const QStringList &lines)
{
    return QStringLiteral(u"Yeni alıştırma, %1 sayı: %2")
        .arg(lines.size())
        .arg(lines.join(QStringLiteral(", ")));
}
inline QString boardClearedNotice(bool listEmpty)
{
    return listEmpty ? QStringLiteral(u"Tahta ve liste sıfırlandı")
                     : QStringLiteral(u"Tahta sıfırlandı");
}
inline QString stepModeNotice(bool ticked)
{
    return ticked ? QStringLiteral(u"Göster ve Bekle işaretli")
                  : QStringLiteral(u"Göster ve Bekle işaretli değil");
}
// The soroban and the total, by the digits they show.
inline QString boardName(const QString &digits) { return QStringLiteral("Soroban: ") + digits; }
inline QString readoutName(const QString &digits) { return QStringLiteral("Toplam: ") + digits; }
// White digits under a lit millions marker: the last seven of a longer total.
inline QString readoutTooLongName(const QString &lastDigits)
{
    return QStringLiteral(u"Toplam yedi basamaktan uzun, son yedi basamak: ") + lastDigits;
}
inline QString readoutHiddenName() { return QStringLiteral(u"Toplam gösterilmiyor"); }
// A window's title and the message it shows, as one name.
inline QString alertName(const QString &title, const QString &message)
{
    return title + QStringLiteral(": ") + message;
}

} // namespace zorvik
