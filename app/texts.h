#pragma once

#include <QString>
#include <QStringList>

// Every text the program shows or has a screen reader say, in one place.
namespace zorvik {

// The application title: the caption of the program's message boxes. It is
// shown in no window caption and on no taskbar entry.
inline QString applicationTitle() { return QStringLiteral(u"Zorvik - Toplama ve Çıkarma"); }

inline QString mainWindowCaption() { return QStringLiteral(u"Zorvik v1.0"); }

inline QString negativeTotalMessage()
{
    return QStringLiteral(u"Bu işlemin sonucu eksi(-) olduğundan hesaplama yapılmayacaktır");
}

// The main window's captions, buttons and status bar.
inline QString headingCaption() { return QStringLiteral(u"TOPLAMA - ÇIKARMA"); }
inline QString countCaption() { return QStringLiteral(u"Kaç Sayı Hesaplanacak"); }
inline QString rangeCaption() { return QStringLiteral(u"Sayı Aralığı"); }
inline QString fontSizeCaption() { return QStringLiteral(u"Font Boyutu"); }
inline QString stepModeCaption() { return QStringLiteral(u"Göster ve Bekle"); }
inline QString listCaption() { return QStringLiteral(u"Hesaplanacak Sayılar"); }
inline QString startButton() { return QStringLiteral(u"Başlat"); }
inline QString resetButton() { return QStringLiteral(u"Sıfırla"); }
inline QString showResultButton() { return QStringLiteral(u"Sonuç Göster"); }
inline QString playButton() { return QStringLiteral(u"Oynat"); }
// The four panels, left to right.
inline QStringList statusBarTexts()
{
    return {QStringLiteral(u"Zorvik 1.0"), QStringLiteral(u"Soroban eğitimi"),
            QStringLiteral(u"Zihinden hesap"),
            QStringLiteral(u"  [Aralık Çubuğu] Başlat      [ Enter] Sonuç Göster     [Esc] Sıfırla")};
}

// The step window: its caption, its button and its message for the line just
// added, as the summation read it.
inline QString stepWindowCaption() { return QStringLiteral(u"Bilgi"); }
inline QString continueButton() { return QStringLiteral(u"Devam"); }
inline QString stepMessage(const QString &normalisedLine)
{
    return normalisedLine + QStringLiteral(u" hesaplandı.");
}

// What screen readers are told. The hidden edit where the focus is parked
// reads as what the last command did, with the keys as its description.
inline QString readyAnnouncement() { return QStringLiteral(u"Hazır"); }
inline QString keysDescription()
{
    return QStringLiteral(u"Aralık Çubuğu: Başlat. Enter: Sonuç Göster. Esc: Sıfırla.");
}
// The controls without a caption of their own, and the two ends of the range.
inline QString rangeStartName() { return rangeCaption() + QStringLiteral(u" başlangıcı"); }
inline QString rangeEndName() { return rangeCaption() + QStringLiteral(u" sonu"); }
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

// Said on standard error where a Wayland session offers no X server.
inline QString noXServerMessage()
{
    return QStringLiteral(u"zorvik: X sunucusuna bağlanılamadı; pencereler Wayland üzerinde "
                          u"açılıyor ve yerlerini masaüstü belirliyor.\n");
}

} // namespace zorvik
