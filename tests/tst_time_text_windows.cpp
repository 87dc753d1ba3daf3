// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// On Windows the text of a time of day is the user's own time format: no date, no zone, and the
// hour written as that format writes it. Each run is started in one user locale (USER_LOCALE);
// the rows of the other locales are left out.
#include "runtime/core/clock.h"
#include "test_main.h"

#include <windows.h>

namespace {

using Runtime::TimeOfDay;

QString userLocaleName()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    const int length = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    return length > 0 ? QString::fromWCharArray(name, length - 1) : QString();
}

} // namespace

Q_DECLARE_METATYPE(Runtime::TimeOfDay)

class TimeTextWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // es_ES is Windows' es-ES.
        QVERIFY2(qEnvironmentVariableIsSet("USER_LOCALE"), "the test is started in one user locale: USER_LOCALE");
        QCOMPARE(userLocaleName(), qEnvironmentVariable("USER_LOCALE").replace(u'_', u'-'));
    }

    void followsTheUsersTimeFormat_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<TimeOfDay>("time");
        QTest::addColumn<QString>("text");
        const TimeOfDay afternoon{13, 45, 12};
        const TimeOfDay midnight{0, 0, 0};
        const TimeOfDay morning{9, 5, 7};
        QTest::newRow("es_ES, afternoon") << "es_ES" << afternoon << "13:45:12";
        QTest::newRow("es_ES, midnight") << "es_ES" << midnight << "0:00:00";
        QTest::newRow("es_ES, morning") << "es_ES" << morning << "9:05:07";
        QTest::newRow("en_US, afternoon") << "en_US" << afternoon << "1:45:12 PM";
        QTest::newRow("en_US, midnight") << "en_US" << midnight << "12:00:00 AM";
        QTest::newRow("ja_JP, afternoon") << "ja_JP" << afternoon << "13:45:12";
        QTest::newRow("ja_JP, midnight") << "ja_JP" << midnight << "0:00:00";
    }
    void followsTheUsersTimeFormat()
    {
        QFETCH(QString, locale);
        QFETCH(TimeOfDay, time);
        QFETCH(QString, text);
        if (locale != qEnvironmentVariable("USER_LOCALE"))
            QSKIP("another user locale");
        QCOMPARE(Runtime::localeTimeText(time), text);
    }
};

PROGRAM_TEST_MAIN(TimeTextWindowsTest)
#include "tst_time_text_windows.moc"
