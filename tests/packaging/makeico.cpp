// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the Windows executable icon (assets/zorvik.ico) from the program's
// 64 x 64 PNG icon.
//
// The icon file is committed so that a Windows build needs no host tool, and
// the packaging tests run this writer again to prove the committed file is
// still the current rendering. The output is therefore byte-for-byte
// deterministic: one image, 64 x 64, 24 bits per pixel, no palette, and an
// all-clear AND mask (the picture is fully opaque). A 24-bit DIB is used
// rather than an embedded PNG because every Windows shell reads it.
//
//     zorvik_makeico assets/icon.png assets/zorvik.ico

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>

namespace {

constexpr int side = 64;
constexpr int bytesPerPixel = 3;
constexpr int xorRowBytes = side * bytesPerPixel;  // 192, already a multiple of 4
constexpr int andRowBytes = ((side + 31) / 32) * 4;  // 1 bit per pixel, rows padded to 32 bits
constexpr int dibHeaderBytes = 40;
constexpr int imageBytes = dibHeaderBytes + xorRowBytes * side + andRowBytes * side;
constexpr int directoryBytes = 6 + 16;

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

int fail(const char *message, const char *detail)
{
    std::fprintf(stderr, "zorvik_makeico: %s%s\n", message, detail);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3)
        return fail("usage: zorvik_makeico <icon.png> <out.ico>", "");

    QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull())
        return fail("cannot read ", argv[1]);
    if (source.width() != side || source.height() != side)
        return fail("the icon must be 64 x 64: ", argv[1]);
    if (source.hasAlphaChannel()) {
        // A translucent pixel would be lost in a 24-bit image; refuse rather
        // than silently flatten it onto black.
        const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (qAlpha(argb.pixel(x, y)) != 255)
                    return fail("the icon must be fully opaque: ", argv[1]);
    }
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);

    QByteArray ico;
    ico.reserve(directoryBytes + imageBytes);

    // ICONDIR: reserved, type 1 (icon), one image.
    put16(ico, 0);
    put16(ico, 1);
    put16(ico, 1);
    // ICONDIRENTRY: 64 x 64, no palette, 1 plane, 24 bpp.
    ico.append(char(side));
    ico.append(char(side));
    ico.append(char(0));
    ico.append(char(0));
    put16(ico, 1);
    put16(ico, 24);
    put32(ico, imageBytes);
    put32(ico, directoryBytes);

    // BITMAPINFOHEADER: the height counts the XOR and AND bitmaps together.
    put32(ico, dibHeaderBytes);
    put32(ico, side);
    put32(ico, side * 2);
    put16(ico, 1);
    put16(ico, 24);
    put32(ico, 0);  // BI_RGB
    put32(ico, xorRowBytes * side + andRowBytes * side);
    put32(ico, 0);
    put32(ico, 0);
    put32(ico, 0);
    put32(ico, 0);

    // Pixels bottom-up, blue-green-red.
    for (int y = side - 1; y >= 0; --y) {
        const uchar *line = rgb.constScanLine(y);
        for (int x = 0; x < side; ++x) {
            ico.append(char(line[x * 3 + 2]));
            ico.append(char(line[x * 3 + 1]));
            ico.append(char(line[x * 3 + 0]));
        }
    }
    // AND mask: all zero, every pixel shows.
    ico.append(QByteArray(andRowBytes * side, '\0'));

    if (ico.size() != directoryBytes + imageBytes)
        return fail("internal size mismatch", "");

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(ico) != ico.size())
        return fail("cannot write ", argv[2]);
    return 0;
}
