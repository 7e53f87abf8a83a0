// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/readerbridge.h"

#include <QAccessible>

namespace zorvik::readerbridge {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Both bridges pass an announcement on: AT-SPI as one, which Orca 45 and
// later speak as it comes; UI Automation as a notification event ("important,
// all"), which NVDA and Narrator speak. Before Qt 6.8 each has a way of its
// own (readerbridge_atspi.cpp, readerbridge_uia.cpp).
void sayNotice(QObject *notice, const QString &text)
{
    QAccessibleAnnouncementEvent announcement(notice, text);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&announcement);
}
#endif

} // namespace zorvik::readerbridge
