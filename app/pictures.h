// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>

namespace zorvik {

// Reads a picture of a known format. Naming the format spares the start-up
// the loading of every image plugin that guessing the format would need.
QPixmap loadPicture(const QString &path, const char *format);

} // namespace zorvik
