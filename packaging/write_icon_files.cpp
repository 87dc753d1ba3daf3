// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// Writes the program's icon as the desktop and Windows want it, from the one image the executable
// carries: a PNG for the desktop's icon theme and an ICO for the Windows executable, both 32 x 32
// with the same 256-entry palette and the same transparent pixels.
//
//     write-icon-files <icon.png> <icon.ico>

#include "mainwindow/form1_description.h"

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QImage>

#include <cstdio>

namespace {

constexpr int Side = 32;
constexpr int PaletteSize = 256;

bool isTransparent(const QImage &image, int x, int y)
{
    return qAlpha(image.color(image.pixelIndex(x, y))) == 0;
}

// One 8-bit image with its palette, its pixels bottom row first, and its 1-bit mask (a set bit
// is a transparent pixel), the way Windows stores an icon.
QByteArray icoFile(const QImage &image)
{
    constexpr quint32 HeaderSize = 40;
    constexpr quint32 PixelBytes = Side * Side;
    constexpr quint32 MaskRowBytes = 4; // 32 bits, already a multiple of 4 bytes
    constexpr quint32 ImageBytes = HeaderSize + PaletteSize * 4 + PixelBytes + MaskRowBytes * Side;
    constexpr quint32 ImageOffset = 6 + 16;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);

    // The file header and its one directory entry. A colour count of 0 means 256 colours.
    out << quint16(0) << quint16(1) << quint16(1);
    out << quint8(Side) << quint8(Side) << quint8(0) << quint8(0) << quint16(1) << quint16(8) << ImageBytes
        << ImageOffset;

    // The bitmap header: the height counts the pixels and the mask together.
    out << HeaderSize << qint32(Side) << qint32(2 * Side) << quint16(1) << quint16(8) << quint32(0)
        << quint32(PixelBytes + MaskRowBytes * Side) << qint32(0) << qint32(0) << quint32(0) << quint32(0);

    // Transparent pixels keep their own index; the mask hides them.
    for (int i = 0; i < PaletteSize; ++i) {
        const QRgb colour = i < image.colorCount() ? image.color(i) : 0;
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    }
    for (int y = Side - 1; y >= 0; --y)
        for (int x = 0; x < Side; ++x)
            out << quint8(image.pixelIndex(x, y));
    for (int y = Side - 1; y >= 0; --y) {
        quint32 row = 0;
        for (int x = 0; x < Side; ++x)
            if (isTransparent(image, x, y))
                row |= 0x80000000u >> x;
        out << quint8(row >> 24) << quint8(row >> 16) << quint8(row >> 8) << quint8(row);
    }
    return bytes;
}

bool write(const char *path, const QByteArray &bytes)
{
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <icon.png> <icon.ico>\n", argv[0]);
        return 2;
    }
    const QImage icon(MainWindow::form1IconXpm);
    if (icon.size() != QSize(Side, Side) || icon.format() != QImage::Format_Indexed8
        || icon.colorCount() > PaletteSize) {
        std::fprintf(stderr, "%s: the embedded icon is not a 32 x 32 image with at most 256 colours\n", argv[0]);
        return 1;
    }
    if (!icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    if (!write(argv[2], icoFile(icon))) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
