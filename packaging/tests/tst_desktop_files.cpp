// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The files the desktop and Windows read agree with the program: the PNG and the ICO show the
// icon the executable carries, pixel for pixel, and the desktop entry has the name the program
// gives the desktop.
#include "mainwindow/form1_description.h"
#include "tests/test_main.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

namespace {

QImage embeddedIcon()
{
    return QImage(MainWindow::form1IconXpm);
}

// Transparent pixels compare equal whatever colour they keep.
QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool onlyOpaqueOrTransparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const int alpha = qAlpha(image.pixel(x, y)); alpha != 0 && alpha != 255)
                return false;
    return true;
}

QByteArray contents(const char *path)
{
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <typename T>
T at(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

class DesktopFilesTest : public QObject {
    Q_OBJECT

private slots:
    void pngIsTheEmbeddedIcon()
    {
        QImageReader reader(QString::fromUtf8(ICON_PNG));
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage png = reader.read();
        QCOMPARE(png.size(), QSize(32, 32));
        QCOMPARE(png.format(), QImage::Format_Indexed8);
        QVERIFY(png.colorCount() <= 256);
        QVERIFY(onlyOpaqueOrTransparent(png));
        QVERIFY(png.hasAlphaChannel());
        QCOMPARE(png.convertToFormat(QImage::Format_ARGB32), embeddedIcon().convertToFormat(QImage::Format_ARGB32));
    }

    // One 32 x 32 image of 8 bits per pixel with a 256-entry palette and a 1-bit mask.
    void icoHoldsOnePaletteImageWithAMask()
    {
        const QByteArray ico = contents(ICON_ICO);
        QCOMPARE(ico.size(), 6 + 16 + 40 + 256 * 4 + 32 * 32 + 32 * 4);
        QCOMPARE(at<quint16>(ico, 2), quint16(1)); // an icon, not a cursor
        QCOMPARE(at<quint16>(ico, 4), quint16(1)); // one image
        QCOMPARE(quint8(ico[6]), quint8(32));
        QCOMPARE(quint8(ico[7]), quint8(32));
        QCOMPARE(at<quint16>(ico, 6 + 6), quint16(8));
        const quint32 image = at<quint32>(ico, 6 + 12);
        QCOMPARE(at<quint32>(ico, image), quint32(40));   // a bitmap header
        QCOMPARE(at<qint32>(ico, image + 8), qint32(64)); // the pixels and the mask below them
        QCOMPARE(at<quint16>(ico, image + 14), quint16(8));
        QCOMPARE(at<quint32>(ico, image + 16), quint32(0)); // uncompressed
        QCOMPARE(at<quint32>(ico, image + 32), quint32(0)); // every one of the 256 colours in use
    }

    void icoShowsTheEmbeddedIcon()
    {
        QImageReader reader(QString::fromUtf8(ICON_ICO), "ico");
        const QImage ico = reader.read();
        QVERIFY2(!ico.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(reader.imageCount(), 1);
        QVERIFY(onlyOpaqueOrTransparent(ico));
        QCOMPARE(premultiplied(ico), premultiplied(embeddedIcon()));
    }

    void desktopEntryHasTheNameTheProgramGives()
    {
        QVERIFY(QFileInfo::exists(QString::fromUtf8(DESKTOP_ENTRY)));
        QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
                 QFileInfo(QString::fromUtf8(DESKTOP_ENTRY)).fileName());
    }
};

PROGRAM_TEST_MAIN(DesktopFilesTest)
#include "tst_desktop_files.moc"
