// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The policy of the report of untrapped errors, on a clock of the test's own: when an error gets a
// box, when it is only written, how often a line is written while a box is open, and when an error
// that keeps coming is shown again. Each row is a run of timed events; the box stays open from
// the error that opened it until the next "close".
#include "runtime/core/untrapped_error_report.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <new>
#include <utility>
#include <vector>

using Runtime::Operation;
using Runtime::RuntimeError;

namespace {

const RuntimeError errorA(static_cast<Runtime::Status>(0x80004005), "lblhora", Operation::CaptionWrite);
const RuntimeError errorB(Runtime::ListFull, "List1", Operation::AddItem);
// A's status and operation, of another control: another failure.
const RuntimeError errorC(static_cast<Runtime::Status>(0x80004005), "Label1", Operation::CaptionWrite);

// One event: at a time in milliseconds, error A, B or C arrives, or the user closes the open box.
struct Event {
    std::int64_t at;
    char what; // 'A', 'B', 'C' or 'x'
};

// Plays the events into the report. What the report shows and writes is noted in short: "box A",
// "line A", "line A x3" for a line with a count, "line +2" for the errors written once the box
// closed; a line in any other words is noted as it stands.
class Script : public Runtime::UntrappedErrorReport::Output {
public:
    explicit Script(std::vector<Event> events) : events_(std::move(events)) {}

    void play() { playUntilClosed(); }
    const QStringList &noted() const { return noted_; }
    int errorsPlayed() const { return errorsPlayed_; }
    int reported() const { return report_.reported(); }

    void writeLine(const QString &line) override { noted_ << QStringLiteral("line ") + shortForm(line); }
    void showBox(const QString &message) override
    {
        // The box leads with a plain sentence, then the line that standard error has.
        noted_ << QStringLiteral("box ") + shortForm(message.section(QStringLiteral("\n\n"), 1));
        playUntilClosed();
    }

private:
    void playUntilClosed()
    {
        while (next_ < events_.size()) {
            const Event event = events_[next_++];
            now_ = event.at;
            if (event.what == 'x')
                return;
            ++errorsPlayed_;
            report_.take(event.what == 'A' ? errorA : event.what == 'B' ? errorB : errorC);
        }
    }

    static QString shortForm(const QString &line)
    {
        for (const auto &[name, error] : {std::pair{"A", &errorA}, std::pair{"B", &errorB}, std::pair{"C", &errorC}}) {
            const QString message = error->message();
            if (line == message)
                return QString::fromLatin1(name);
            static const QRegularExpression counted(QStringLiteral("^(.*) \\((\\d+) veces\\)$"));
            const auto match = counted.match(line);
            if (match.hasMatch() && match.captured(1) == message)
                return QStringLiteral("%1 x%2").arg(QString::fromLatin1(name), match.captured(2));
        }
        static const QRegularExpression rest(
            QStringLiteral("^(\\d+) errores más mientras el aviso estaba abierto\\.$"));
        const auto match = rest.match(line);
        return match.hasMatch() ? u'+' + match.captured(1) : line;
    }

    std::vector<Event> events_;
    std::size_t next_ = 0;
    std::int64_t now_ = 0;
    QStringList noted_;
    int errorsPlayed_ = 0;
    Runtime::UntrappedErrorReport report_{*this, [this] { return now_; }};
};

} // namespace

Q_DECLARE_METATYPE(std::vector<Event>)

class UntrappedErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void timedEvents_data()
    {
        QTest::addColumn<std::vector<Event>>("events");
        QTest::addColumn<QStringList>("noted");

        QTest::newRow("one error: written, then shown")
            << std::vector<Event>{{0, 'A'}, {100, 'x'}} << QStringList{"line A", "box A"};
        QTest::newRow("a burst while the box is open: one line a second, the rest once it closes")
            << std::vector<Event>{{0, 'A'}, {10, 'A'}, {20, 'A'}, {1500, 'A'}, {1600, 'A'}, {1700, 'x'}}
            << QStringList{"line A", "box A", "line A x3", "line +1"};
        QTest::newRow("another error while the box is open is counted, not shown")
            << std::vector<Event>{{0, 'A'}, {10, 'B'}, {1200, 'B'}, {1300, 'x'}}
            << QStringList{"line A", "box A", "line B x2"};
        QTest::newRow("an error that kept coming is only written after the close, until a quiet second")
            << std::vector<Event>{{0, 'A'}, {10, 'A'}, {20, 'x'}, {500, 'A'}, {1100, 'A'}, {2200, 'A'}, {2300, 'x'}}
            << QStringList{"line A", "box A", "line +1", "line A x2", "line A", "box A"};
        QTest::newRow("the same error again, having not come while its box was open, is shown")
            << std::vector<Event>{{0, 'A'}, {20, 'x'}, {30, 'A'}, {40, 'x'}}
            << QStringList{"line A", "box A", "line A", "box A"};
        QTest::newRow("another error after the close is shown")
            << std::vector<Event>{{0, 'A'}, {10, 'A'}, {20, 'x'}, {30, 'B'}, {40, 'x'}}
            << QStringList{"line A", "box A", "line +1", "line B", "box B"};
        QTest::newRow("an error of the status and operation shown, but of another control, is shown after the close")
            << std::vector<Event>{{0, 'A'}, {10, 'A'}, {20, 'x'}, {30, 'C'}, {40, 'x'}}
            << QStringList{"line A", "box A", "line +1", "line C", "box C"};
    }
    void timedEvents()
    {
        QFETCH(std::vector<Event>, events);
        QFETCH(QStringList, noted);
        Script script(events);
        script.play();
        QCOMPARE(script.noted(), noted);
        QCOMPARE(script.reported(), script.errorsPlayed());
    }

    // Memory ran out as the first box was made: no box is open, so the next error has its own.
    void aBoxThatFailedToOpenLeavesNoneOpen()
    {
        struct FirstBoxFails : Runtime::UntrappedErrorReport::Output {
            bool failed = false;
            QStringList shown;
            void writeLine(const QString &) override {}
            void showBox(const QString &message) override
            {
                if (!std::exchange(failed, true))
                    throw std::bad_alloc();
                shown << message.section(QStringLiteral("\n\n"), 1);
            }
        } output;
        Runtime::UntrappedErrorReport report(output, [] { return std::int64_t(0); });
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc, report.take(errorA));
        report.take(errorB);
        QCOMPARE(output.shown, QStringList{errorB.message()});
        QCOMPARE(report.reported(), 2);
    }
};

QTEST_APPLESS_MAIN(UntrappedErrorReportTest)
#include "tst_untrapped_error_report.moc"
