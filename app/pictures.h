// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>

namespace zorvik {

// Reads one of the program's pictures (assets/*.rgb): its width and height
// as two 32-bit little-endian numbers, then its rows, each pixel four bytes
// in the order QImage::Format_RGB32 keeps them in memory on a little-endian
// machine (blue, green, red, 255). Nothing is decoded: a picture stored
// uncompressed is drawn from the program's own memory. A null pixmap for a
// file that does not hold such a picture.
QPixmap loadPicture(const QString &path);

} // namespace zorvik
