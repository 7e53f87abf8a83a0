// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pictures.h"

#include <QImage>
#include <QResource>
#include <QtEndian>

#include <cstring>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the pictures hold pixels in little-endian order");

namespace zorvik {

namespace {

constexpr qsizetype kHeaderSize = 8;
constexpr quint32 kLargestSide = 4096;

void freeBytes(void *bytes)
{
    delete static_cast<QByteArray *>(bytes);
}

} // namespace

QPixmap loadPicture(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    const bool inPlace = resource.compressionAlgorithm() == QResource::NoCompression;
    auto *bytes = new QByteArray(
        inPlace ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                          resource.size())
                : resource.uncompressedData());
    const auto *data = reinterpret_cast<const uchar *>(bytes->constData());
    const quint32 width = bytes->size() >= kHeaderSize ? qFromLittleEndian<quint32>(data) : 0;
    const quint32 height = bytes->size() >= kHeaderSize ? qFromLittleEndian<quint32>(data + 4) : 0;
    const qsizetype stride = qsizetype(width) * 4;
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide
        || bytes->size() != kHeaderSize + stride * qsizetype(height)) {
        delete bytes;
        return {};
    }
    const uchar *pixels = data + kHeaderSize;
    if (quintptr(pixels) % alignof(quint32) != 0) {
        // Rows are read as 32-bit words: a picture that does not start on a
        // word's boundary is copied to one that does.
        QImage copy(int(width), int(height), QImage::Format_RGB32);
        for (quint32 y = 0; y < height; ++y)
            std::memcpy(copy.scanLine(int(y)), pixels + y * stride, size_t(stride));
        delete bytes;
        return QPixmap::fromImage(std::move(copy));
    }
    // The pixmap takes the rows as they are; the bytes live as long as it.
    return QPixmap::fromImage(QImage(pixels, int(width), int(height), stride,
                                     QImage::Format_RGB32, freeBytes, bytes));
}

} // namespace zorvik
