// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The text of a time of day follows the user's LC_TIME: the locale's own time form, with no date
// and no zone, decoded rightly whatever the locale's codeset.
#include "runtime/core/clock.h"
#include "test_main.h"

#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <optional>

namespace {

using Runtime::TimeOfDay;

// The locales the cases use, made as the clock-font tests make theirs (tests/make-locales).
const QStringList generatedLocales{"es_ES.UTF-8", "en_US.UTF-8", "ja_JP.UTF-8", "ja_JP.EUC-JP", "ar_AE.UTF-8"};

// Sets the environment a user would start the program in, then reads it the way the application
// object does at start, with setlocale(LC_ALL, ""). Everything is put back afterwards.
class UserLocale {
public:
    [[nodiscard]] UserLocale(const QString &locpath, const QStringList &assignments)
        : saved_(setlocale(LC_ALL, nullptr))
    {
        for (const char *name : {"LOCPATH", "LANG", "LC_ALL", "LC_TIME"}) {
            savedEnvironment_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                                                 : std::nullopt);
            qunsetenv(name);
        }
        qputenv("LOCPATH", locpath.toLocal8Bit());
        for (const QString &assignment : assignments)
            qputenv(assignment.section('=', 0, 0).toLocal8Bit().constData(), assignment.section('=', 1).toLocal8Bit());
        applied_ = setlocale(LC_ALL, "") != nullptr;
    }
    ~UserLocale()
    {
        for (const auto &[name, value] : savedEnvironment_)
            value ? qputenv(name, *value) : qunsetenv(name);
        setlocale(LC_ALL, saved_.constData());
    }
    bool applied() const { return applied_; }

private:
    QByteArray saved_;
    std::vector<std::pair<const char *, std::optional<QByteArray>>> savedEnvironment_;
    bool applied_ = false;
};

} // namespace

Q_DECLARE_METATYPE(Runtime::TimeOfDay)

class TimeTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(locales.isValid());
        QProcess make;
        make.start(QStringLiteral(MAKE_LOCALES), QStringList{locales.path()} + generatedLocales);
        QVERIFY2(make.waitForFinished(120000), qPrintable(make.errorString()));
        QVERIFY2(make.exitStatus() == QProcess::NormalExit && make.exitCode() == 0, make.readAllStandardError());
    }

    void followsTheUsersTimeLocale_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<TimeOfDay>("time");
        QTest::addColumn<QString>("text");
        const TimeOfDay afternoon{13, 45, 12};
        const TimeOfDay midnight{0, 0, 0};
        QTest::newRow("C, afternoon") << QStringList{"LANG=C"} << afternoon << "13:45:12";
        QTest::newRow("C, midnight") << QStringList{"LANG=C"} << midnight << "00:00:00";
        QTest::newRow("es_ES, afternoon") << QStringList{"LANG=es_ES.UTF-8"} << afternoon << "13:45:12";
        QTest::newRow("es_ES, midnight") << QStringList{"LANG=es_ES.UTF-8"} << midnight << "00:00:00";
        QTest::newRow("en_US, afternoon") << QStringList{"LANG=en_US.UTF-8"} << afternoon << "01:45:12 PM";
        QTest::newRow("en_US, midnight") << QStringList{"LANG=en_US.UTF-8"} << midnight << "12:00:00 AM";
        QTest::newRow("LC_TIME over LANG")
            << QStringList{"LANG=es_ES.UTF-8", "LC_TIME=en_US.UTF-8"} << afternoon << "01:45:12 PM";
        QTest::newRow("LC_ALL over LC_TIME")
            << QStringList{"LC_TIME=en_US.UTF-8", "LC_ALL=C"} << afternoon << "13:45:12";
        // The words of a time form come out as characters, also from a locale in another codeset.
        QTest::newRow("ja_JP, UTF-8") << QStringList{"LANG=ja_JP.UTF-8"} << afternoon << QStringLiteral("13時45分12秒");
        QTest::newRow("ja_JP, EUC-JP") << QStringList{"LANG=ja_JP.UTF-8", "LC_TIME=ja_JP.EUC-JP"} << afternoon
                                       << QStringLiteral("13時45分12秒");
        // This locale's time form names the zone: a time of day has none.
        QTest::newRow("ar_AE, zone left out")
            << QStringList{"LANG=ar_AE.UTF-8"} << afternoon << QStringLiteral("01:45:12 م");
    }
    void followsTheUsersTimeLocale()
    {
        QFETCH(QStringList, environment);
        QFETCH(TimeOfDay, time);
        QFETCH(QString, text);
        const UserLocale locale(locales.path(), environment);
        QVERIFY(locale.applied());
        QCOMPARE(Runtime::localeTimeText(time), text);
    }

private:
    QTemporaryDir locales;
};

PROGRAM_TEST_MAIN(TimeTextTest)
#include "tst_time_text.moc"
