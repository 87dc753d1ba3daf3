// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The Windows resource script as a Windows build compiles it, read back from the compiled file:
// the version record field by field, the icon, which must be the ICO written from the embedded
// icon, and the manifest.
#include "windows_resource_file.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <QtEndian>

#include <algorithm>

using namespace WindowsResourceFile;

namespace {

// The fixed part of a version record, in the order in which it is stored.
enum FixedField {
    // An enumerator is the field's position, counted from 0 in 32-bit steps, so its byte offset is
    // four times its value: FileType is 9 and starts at byte 36. Moving or inserting a name shifts
    // the offsets of those after it.
    Signature,
    StructureVersion,
    FileVersionHigh,
    FileVersionLow,
    ProductVersionHigh,
    ProductVersionLow,
    FlagsMask,
    Flags,
    OperatingSystem,
    FileType,
    FileSubtype,
    DateHigh,
    DateLow,
    // Stands at 13 because it comes last, which makes the fixed part 13 * 4 = 52 bytes long.
    FixedFieldCount
};

// A file that cannot be opened gives the same empty array as an empty file, so the caller's own
// checks have to notice it.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The version as four 16-bit numbers, packed two to a 32-bit field: "1.00" is 1.0.0.0.
std::pair<quint32, quint32> versionFields(const QString &version)
{
    QList<quint32> numbers;
    for (const QString &part : version.split(u'.'))
        numbers << part.toUInt();
    // The return below indexes four numbers, so a shorter version must be padded first: "1.00"
    // splits into 1 and 0 and gets two more zeros, giving 0x00010000 and 0.
    while (numbers.size() < 4)
        numbers << 0;
    return {numbers[0] << 16 | numbers[1], numbers[2] << 16 | numbers[3]};
}

} // namespace

// initTestCase compiles the script once and fills the resource list; the tests after it only read
// that list. If it fails, Qt Test runs none of them.
class WindowsVersionRecordTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(QStringLiteral(WINDRES)), "the Windows resource compiler is not installed");
        QVERIFY(directory.isValid());
        const QString compiled = directory.filePath(QStringLiteral("resources.res"));
        QProcess windres;
        // The arguments go as a list, with no shell between, so a path with spaces stays one
        // argument. "-O res" asks for a binary resource file instead of an object file, which is
        // the form the reader takes.
        windres.start(QStringLiteral(WINDRES),
                      {QStringLiteral("--preprocessor=" C_PREPROCESSOR), QStringLiteral(WINDOWS_RESOURCES),
                       QStringLiteral("-O"), QStringLiteral("res"), QStringLiteral("-o"), compiled});
        // Also false when the compiler could not be started, so that case fails here along with a
        // run longer than 60 seconds.
        QVERIFY(windres.waitForFinished(60000));
        // The exit code means something only after a normal exit, so the exit status is tested
        // first.
        QVERIFY2(windres.exitStatus() == QProcess::NormalExit && windres.exitCode() == 0,
                 windres.readAllStandardError().constData());
        std::optional<std::vector<Resource>> read = WindowsResourceFile::read(contents(compiled));
        QVERIFY2(read, "the compiled file is not a resource file");
        resources = std::move(*read);
    }

    void holdsOneIconOneVersionRecordAndOneManifest()
    {
        QList<quint16> types;
        for (const Resource &resource : resources)
            types << resource.type;
        // Sorting makes the order in the file irrelevant, while a duplicate still shows as an
        // extra entry. The expected list has to be in ascending numeric order too.
        std::ranges::sort(types);
        QCOMPARE(types, (QList<quint16>{Icon, GroupIcon, Version, Manifest}));
    }

    // The manifest Windows reads as the program starts (number 1), well formed, since Windows
    // refuses to start a program whose manifest it cannot read. It names Windows 10 and 11 and
    // asks for per-monitor DPI awareness, version 2, and nothing else of the program's settings:
    // no code page of its own, because every text the program hands Windows or the console goes
    // as UTF-16.
    void manifestNamesWindows10AndPerMonitorAwareness()
    {
        const Resource *manifest = find(Manifest);
        QVERIFY(manifest);
        QCOMPARE(manifest->id, quint16(1));
        QStringList supported;
        QStringList settings;
        QXmlStreamReader xml(manifest->data);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // The reader's name and namespace are views that last only until it moves on; the
            // copies are still needed while readElementText advances it.
            const QString name = xml.name().toString();
            const QString space = xml.namespaceUri().toString();
            if (name == u"assembly") {
                QCOMPARE(space, QStringLiteral("urn:schemas-microsoft-com:asm.v1"));
                QCOMPARE(xml.attributes().value(QLatin1String("manifestVersion")), QLatin1String("1.0"));
            } else if (name == u"supportedOS") {
                QCOMPARE(space, QStringLiteral("urn:schemas-microsoft-com:compatibility.v1"));
                supported << xml.attributes().value(QLatin1String("Id")).toString();
            } else if (space.startsWith(u"http://schemas.microsoft.com/SMI/")) {
                // Reads up to the element's end tag, so the loop goes on after it. A child element
                // inside a setting becomes a reader error, caught below.
                settings << space + u' ' + name + u'=' + xml.readElementText();
            }
        }
        // The loop also stops at malformed XML. Without this check, a break after the last
        // expected element would go unnoticed.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Whole lists are compared, so an additional system or setting fails just as a missing one
        // does.
        QCOMPARE(supported, QStringList{QStringLiteral("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}")});
        QCOMPARE(settings, QStringList{QStringLiteral(
                               "http://schemas.microsoft.com/SMI/2016/WindowsSettings dpiAwareness=PerMonitorV2")});
    }

    void iconIsTheIcoImage()
    {
        const QByteArray ico = contents(QStringLiteral(ICON_ICO));
        // An ICO starts with a 6-byte header and a 16-byte entry per image. In the first entry the
        // image's size is at byte 8 and its offset at byte 12, hence bytes 14 and 18 of the file.
        const quint32 imageSize = qFromLittleEndian<quint32>(ico.constData() + 6 + 8);
        const quint32 imageOffset = qFromLittleEndian<quint32>(ico.constData() + 6 + 12);
        const Resource *image = find(Icon);
        QVERIFY(image);
        QCOMPARE(image->data, ico.mid(imageOffset, imageSize));

        // The group names that image: one entry, 32 x 32, 8 bits per pixel.
        const Resource *group = find(GroupIcon);
        QVERIFY(group);
        const QByteArray &entries = group->data;
        // A group entry takes 14 bytes, not the 16 of an ICO entry: it ends in the 2-byte number
        // of the icon resource where the ICO has a 4-byte file offset. The 12 bytes before that
        // are laid out alike and can be compared directly.
        QCOMPARE(entries.size(), 6 + 14);
        QCOMPARE(qFromLittleEndian<quint16>(entries.constData() + 4), quint16(1));
        QCOMPARE(entries.mid(6, 12), ico.mid(6, 12));
        QCOMPARE(qFromLittleEndian<quint16>(entries.constData() + 6 + 12), image->id);
    }

    // Qt Test pairs this with fixedFields by name and runs that test once per row. A streamed
    // value must have its column's exact type, hence the int casts and the unsigned literals.
    void fixedFields_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<quint32>("value");
        const auto [versionHigh, versionLow] = versionFields(QStringLiteral(PROGRAM_VERSION));
        QTest::newRow("signature") << int(Signature) << 0xFEEF04BDu;
        QTest::newRow("structure version") << int(StructureVersion) << 0x00010000u;
        QTest::newRow("file version, major and minor") << int(FileVersionHigh) << versionHigh;
        QTest::newRow("file version, build and revision") << int(FileVersionLow) << versionLow;
        QTest::newRow("product version, major and minor") << int(ProductVersionHigh) << versionHigh;
        QTest::newRow("product version, build and revision") << int(ProductVersionLow) << versionLow;
        QTest::newRow("every flag defined") << int(FlagsMask) << 0x3Fu;
        QTest::newRow("no flags") << int(Flags) << 0u;
        QTest::newRow("operating system 32-bit Windows") << int(OperatingSystem) << 0x4u;
        QTest::newRow("file type application") << int(FileType) << 0x1u;
        QTest::newRow("no subtype") << int(FileSubtype) << 0u;
        QTest::newRow("no date, high part") << int(DateHigh) << 0u;
        QTest::newRow("no date, low part") << int(DateLow) << 0u;
    }
    void fixedFields()
    {
        QFETCH(int, field);
        QFETCH(quint32, value);
        const std::optional<VersionNode> record = version();
        QVERIFY(record);
        QCOMPARE(record->key, QStringLiteral("VS_VERSION_INFO"));
        // Checked before the read below, so that even the last field, bytes 48 to 51, lies inside
        // the value.
        QCOMPARE(record->value.size(), qsizetype(FixedFieldCount * 4));
        QCOMPARE(qFromLittleEndian<quint32>(record->value.constData() + 4 * qsizetype(field)), value);
    }

    // One string table, for Spanish (Spain, modern sort) in UTF-16, with the entries Windows
    // shows in the file's details and in the task manager.
    void stringTable_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("file version") << "FileVersion" << PROGRAM_VERSION;
        QTest::newRow("product version") << "ProductVersion" << PROGRAM_VERSION;
        QTest::newRow("description") << "FileDescription"
                                     << "Agregar y borrar Items";
        QTest::newRow("copyright") << "LegalCopyright" << PROGRAM_COPYRIGHT;
    }
    void stringTable()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        const std::optional<VersionNode> record = version();
        QVERIFY(record);
        const VersionNode *strings = record->child(QStringLiteral("StringFileInfo"));
        QVERIFY(strings);
        QCOMPARE(strings->children.size(), std::size_t(1));
        const VersionNode &table = strings->children.front();
        // The key is the language and the code page in hexadecimal: 0C0A, then 04B0, which is
        // 1200, UTF-16.
        QCOMPARE(table.key, QStringLiteral("0C0A04B0"));
        const VersionNode *entry = table.child(key);
        QVERIFY(entry);
        QVERIFY(entry->isText);
        QCOMPARE(entry->text, text);
    }

    // The pair stored here in binary must match the string table's key, since readers of the
    // record use it to build the key they look up. A change of language or code page has to be
    // made in both.
    void translationNamesTheStringTable()
    {
        const std::optional<VersionNode> record = version();
        QVERIFY(record);
        const VersionNode *variables = record->child(QStringLiteral("VarFileInfo"));
        QVERIFY(variables);
        QCOMPARE(variables->children.size(), std::size_t(1));
        const VersionNode &translation = variables->children.front();
        QCOMPARE(translation.key, QStringLiteral("Translation"));
        QVERIFY(!translation.isText);
        QCOMPARE(translation.value.size(), qsizetype(4));
        QCOMPARE(qFromLittleEndian<quint16>(translation.value.constData()), quint16(0x0C0A));
        QCOMPARE(qFromLittleEndian<quint16>(translation.value.constData() + 2), quint16(1200));
    }

private:
    // Gives the first resource of the type, or null if there is none. The pointer leads into the
    // list, which stays unchanged once initTestCase has filled it.
    const Resource *find(quint16 type) const
    {
        for (const Resource &resource : resources)
            if (resource.type == type)
                return &resource;
        return nullptr;
    }

    // Parses the record anew on each call and returns it by value. Callers keep it in a local
    // variable, because the nodes they reach through child() and children belong to it.
    std::optional<VersionNode> version() const
    {
        const Resource *resource = find(Version);
        return resource ? readVersion(resource->data) : std::nullopt;
    }

    // Deletes the folder and the compiled file in it when the test object goes.
    QTemporaryDir directory;
    std::vector<Resource> resources;
};

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(WindowsVersionRecordTest)
#include "tst_windows_version_record.moc"
