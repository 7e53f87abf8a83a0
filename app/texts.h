// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Every text the program shows, in one place; what screen readers say besides
// is in access/spoken.h.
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

// Said on standard error where a Wayland session offers no X server.
inline QString noXServerMessage()
{
    return QStringLiteral(u"zorvik: X sunucusuna bağlanılamadı; pencereler Wayland üzerinde "
                          u"açılıyor ve yerlerini masaüstü belirliyor.\n");
}

} // namespace zorvik
