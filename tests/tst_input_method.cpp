// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// A real input method composing in the name box: fcitx5 with its pinyin engine, started beside
// this test by tests/input_method/with-fcitx5 on an X display and a session bus of its own. The
// keys are typed by xdotool through the X server, as a keyboard types them, so that they reach
// the input method and come back to the box as a pre-edit and then as committed text. In a short
// name and in a name of 11,000 characters the box shows each step as Qt's own box does.
#include "picture_differences.h"
#include "program_fixture.h"
#include "runtime/widgets/long_text_line_edit.h"
#include "steady_caret.h"
#include "test_main.h"
#include "window_system_waits.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProcess>

namespace {

// What the input method last sent a box.
class InputMethodWatch : public QObject {
public:
    explicit InputMethodWatch(QObject *box) { box->installEventFilter(this); }
    QString preedit;
    QString committed;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::InputMethod) {
            const auto *input = static_cast<const QInputMethodEvent *>(event);
            preedit = input->preeditString();
            committed += input->commitString();
        }
        return QObject::eventFilter(watched, event);
    }
};

// Keys typed through the X server, to whichever window has its focus.
bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(Wait::windowSystemMs) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// Whether the input method composes in the box that has the focus: fcitx5 makes the window's
// input context over the bus a while after the window shows, and keys typed before that reach the
// box as they are.
bool composingIsOn()
{
    QProcess process;
    process.start(QStringLiteral("fcitx5-remote"));
    return process.waitForFinished(Wait::windowSystemMs) && process.readAllStandardOutput().trimmed() == "2";
}

// How the composing ends.
enum class Ending { Space, Click, SelectAll };

QString longName()
{
    return QStringLiteral("Ana Belén Ñandú O'Brien Zambrano ")
        .repeated(400)
        .left(Runtime::LongTextLineEdit::LongText + 1000);
}

} // namespace

Q_DECLARE_METATYPE(Ending)

class InputMethodTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        program = std::make_unique<RunningProgram>();
        plain = qtsOwnBoxBelow(program->nameBox());
    }
    void cleanup()
    {
        plain.reset();
        program.reset();
    }

    // "zhongwen" typed at the start of the name shows as the pinyin engine's pre-edit. Space then
    // commits its first candidate there. A click right of the pre-edit, or Ctrl+A, ends the
    // composing without the input method: it commits nothing when Qt asks it to, and Qt drops the
    // pre-edit by itself.
    void composesAsInQtsOwnBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Ending>("ending");
        QTest::newRow("a short name") << QStringLiteral("Ana") << Ending::Space;
        QTest::newRow("a name of 11,000 characters") << longName() << Ending::Space;
        QTest::newRow("a name of 11,000 characters, a click right of the pre-edit") << longName() << Ending::Click;
        QTest::newRow("a name of 11,000 characters, Ctrl+A") << longName() << Ending::SelectAll;
    }
    void composesAsInQtsOwnBox()
    {
        const SteadyCaret steady;
        QFETCH(QString, name);
        QFETCH(Ending, ending);
        QLineEdit *edits[] = {program->nameBox(), plain.get()};
        QImage composing[2];
        QImage after[2];
        QString states[2];
        for (int i = 0; i < 2; ++i) {
            QLineEdit *edit = edits[i];
            edit->setText(name);
            edit->setFocus();
            QTRY_VERIFY2_WITH_TIMEOUT(edit->hasFocus(), "the box did not take the focus", Wait::windowSystemMs);
            edit->setCursorPosition(0);
            edit->grab();
            QTRY_VERIFY2_WITH_TIMEOUT(composingIsOn(), "fcitx5 did not compose in the box", Wait::windowSystemMs);
            const InputMethodWatch watch(edit);
            QVERIFY2(xdotool({QStringLiteral("type"), QStringLiteral("zhongwen")}), "xdotool could not type");
            QTRY_COMPARE_WITH_TIMEOUT(watch.preedit, QStringLiteral("zhong wen"), Wait::windowSystemMs);
            QCOMPARE(edit->text(), name);
            composing[i] = edit->grab().toImage();
            switch (ending) {
            case Ending::Space:
                QVERIFY2(xdotool({QStringLiteral("key"), QStringLiteral("space")}), "xdotool could not press Space");
                QTRY_COMPARE_WITH_TIMEOUT(watch.committed, QStringLiteral("中文"), Wait::windowSystemMs);
                QTRY_COMPARE_WITH_TIMEOUT(watch.preedit, QString(), Wait::windowSystemMs);
                QCOMPARE(edit->text(), QStringLiteral("中文") + name);
                break;
            case Ending::Click: {
                const QPoint rightOfIt = edit->mapToGlobal(QPoint(edit->width() - 12, edit->height() / 2));
                QVERIFY2(xdotool({QStringLiteral("mousemove"), QString::number(rightOfIt.x()),
                                  QString::number(rightOfIt.y()), QStringLiteral("click"), QStringLiteral("1")}),
                         "xdotool could not click");
                QTRY_VERIFY2_WITH_TIMEOUT(edit->cursorPosition() > 0, "the click did not move the cursor",
                                          Wait::windowSystemMs);
                break;
            }
            case Ending::SelectAll:
                QVERIFY2(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}), "xdotool could not press Ctrl+A");
                QTRY_COMPARE_WITH_TIMEOUT(edit->selectedText().size(), name.size(), Wait::windowSystemMs);
                break;
            }
            after[i] = edit->grab().toImage();
            states[i] = QStringLiteral("%1 at %2, %3 selected, committed \"%4\"")
                            .arg(edit->text().left(20))
                            .arg(edit->cursorPosition())
                            .arg(edit->selectedText().size())
                            .arg(watch.committed);
        }
        QCOMPARE(states[0], states[1]);
        const QString whileComposing =
            pictureDifferences(composing[0], composing[1], "INPUT_METHOD_PICTURES", QStringLiteral("composing"));
        QVERIFY2(whileComposing.isEmpty(), qPrintable(QStringLiteral("while composing: ") + whileComposing));
        QVERIFY2(composing[0] != after[0], "the pre-edit did not show");
        const QString ended = pictureDifferences(after[0], after[1], "INPUT_METHOD_PICTURES", QStringLiteral("after"));
        QVERIFY2(ended.isEmpty(), qPrintable(QStringLiteral("once composing ended: ") + ended));
    }

private:
    std::unique_ptr<RunningProgram> program;
    std::unique_ptr<QLineEdit> plain;
};

PROGRAM_TEST_MAIN(InputMethodTest)
#include "tst_input_method.moc"
