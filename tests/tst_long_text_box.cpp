// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The name box with a text too long for Qt's own paint to stay cheap: it looks as Qt's own box
// would, to the pixel, wherever the cursor and the selection are, and a click lands where it
// would land in Qt's own box.
#include "picture_differences.h"
#include "program_fixture.h"
#include "runtime/widgets/long_text_line_edit.h"
#include "steady_caret.h"
#include "test_main.h"
#include "user_input.h"
#include "window_system_waits.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSet>
#include <QTextCharFormat>

#include <algorithm>
#include <utility>

namespace {

// Just longer than the box paints the usual way; words of differing widths.
QString longText()
{
    return QStringLiteral("Ana Belén Ñandú O'Brien Zambrano ")
        .repeated(400)
        .left(Runtime::LongTextLineEdit::LongText + 500);
}

// Numbered words of one script between words of another, long enough to be painted by the box.
QString mixed(QStringView left, QStringView right)
{
    QString text;
    for (int i = 0; text.size() <= Runtime::LongTextLineEdit::LongText; ++i) {
        const QString number = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        text += QStringLiteral("abc%1 %2 %1 %3 ").arg(number, left, right);
    }
    return text;
}

QString hebrewInLatin()
{
    return mixed(u"שלום", u"עולם");
}

QString arabicInLatin()
{
    return mixed(u"مرحبا", u"بالعالم");
}

// A right-to-left text made long by characters that take no room.
QString hebrewWith(char16_t invisible)
{
    return QStringLiteral("שלום עולם") + QString(Runtime::LongTextLineEdit::LongText + 10, QChar(invisible));
}

QString emoji()
{
    return QStringLiteral("Ana 😀 Belén 👍 ").repeated(800);
}

// Letters under a pile of marks above and below, which reach outside the line.
QString stackedMarks()
{
    return QStringLiteral("a\u0301\u0302\u0303\u0304 o\u0323\u0324\u0325 ").repeated(1000);
}

// Conjuncts stacked higher and lower than the box's font reaches, from a font of their own: the
// line of text is taller than the font, and sits higher in the box.
QString tallConjuncts()
{
    return QStringLiteral("क्ष्म्य ठुँ Ana ").repeated(700);
}

// Keys pressed one after another in the box.
struct Keys {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    int times = 1;
};

// Where the box's picture differs from Qt's own box; LONG_TEXT_PICTURES names a folder to save
// both in.
QString differences(const QImage &ours, const QImage &qts)
{
    return pictureDifferences(ours, qts, "LONG_TEXT_PICTURES");
}

// What an input method sends while it composes: its pre-edit, with the formats of its segments
// and its cursor.
QInputMethodEvent::Attribute textFormat(int start, int length, const QTextCharFormat &format)
{
    return {QInputMethodEvent::TextFormat, start, length, QVariant::fromValue(QTextFormat(format))};
}

QInputMethodEvent::Attribute preeditCursor(int at, bool shown = true)
{
    return {QInputMethodEvent::Cursor, at, shown ? 1 : 0};
}

QTextCharFormat underlined(QTextCharFormat::UnderlineStyle style = QTextCharFormat::SingleUnderline)
{
    QTextCharFormat format;
    format.setUnderlineStyle(style);
    return format;
}

// The segment an input method converts, in the colours of a selection.
QTextCharFormat highlighted()
{
    QTextCharFormat format = underlined();
    format.setBackground(QColor(0x30, 0x8c, 0xc6));
    format.setForeground(QColor(Qt::white));
    return format;
}

// What is done once the input method has composed.
enum class ThenThe { InputMethodGoesOn, ClickRightOfThePreedit, SelectionOfAll };

} // namespace

Q_DECLARE_METATYPE(QList<Keys>)
Q_DECLARE_METATYPE(QList<QInputMethodEvent::Attribute>)
Q_DECLARE_METATYPE(ThenThe)

class LongTextBoxTest : public QObject {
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

    // Each row is reached from the end of the text, as a person reaches a place in a long text:
    // the scroll follows the cursor. With the focus the cursor shows, in the phase a key gives it.
    void looksAsQtsOwnBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<Keys>>("keys");
        QTest::addColumn<bool>("focused");
        const int end = int(longText().size());
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        const Qt::KeyboardModifiers word = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("cursor at the end") << longText() << end << 0 << QList<Keys>{} << false;
        QTest::newRow("cursor at the start") << longText() << 0 << 0 << QList<Keys>{} << false;
        QTest::newRow("cursor in the middle") << longText() << end / 2 << 0 << QList<Keys>{} << true;
        QTest::newRow("a selection in view") << longText() << end / 2 << -8 << QList<Keys>{} << false;
        QTest::newRow("a selection out of view on the left")
            << longText() << end - 3 << -3000 << QList<Keys>{} << false;
        QTest::newRow("Shift+Left") << longText() << end / 2 << 0 << QList<Keys>{{Qt::Key_Left, shift, 5}} << true;
        QTest::newRow("Ctrl+Shift+Left") << longText() << end / 2 << 0 << QList<Keys>{{Qt::Key_Left, word, 2}} << true;
        QTest::newRow("undo of a typed letter")
            << longText() << end / 2 << 0 << QList<Keys>{{Qt::Key_X}, {Qt::Key_Z, Qt::ControlModifier}} << true;

        const QString hebrew = hebrewInLatin();
        QTest::newRow("Hebrew in Latin, cursor at the end") << hebrew << -1 << 0 << QList<Keys>{} << true;
        QTest::newRow("Hebrew in Latin, cursor on a Hebrew word")
            << hebrew << -1 << 0 << QList<Keys>{{Qt::Key_Home}, {Qt::Key_Right, {}, 10}} << true;
        QTest::newRow("Hebrew in Latin, a selection across a change of direction")
            << hebrew << -1 << 0 << QList<Keys>{{Qt::Key_Home}, {Qt::Key_Right, {}, 14}, {Qt::Key_Right, shift, 6}}
            << true;
        QTest::newRow("Hebrew in Latin, Shift+Home")
            << hebrew << -1 << 0 << QList<Keys>{{Qt::Key_Home}, {Qt::Key_Right, {}, 40}, {Qt::Key_Home, shift}} << true;
        QTest::newRow("Hebrew in Latin, words selected back from the end")
            << hebrew << -1 << 0 << QList<Keys>{{Qt::Key_Left, word, 3}} << true;
        const QString arabic = arabicInLatin();
        QTest::newRow("Arabic in Latin, cursor at the end") << arabic << -1 << 0 << QList<Keys>{} << true;
        QTest::newRow("Arabic in Latin, a selection across a change of direction")
            << arabic << -1 << 0 << QList<Keys>{{Qt::Key_Home}, {Qt::Key_Right, {}, 12}, {Qt::Key_Right, shift, 8}}
            << true;
        QTest::newRow("Hebrew and marks that take no room")
            << hebrewWith(u'\u05B0') << -1 << 0 << QList<Keys>{} << true;
        QTest::newRow("Hebrew and spaces that take no room")
            << hebrewWith(u'\u200B') << -1 << 0 << QList<Keys>{{Qt::Key_Home}, {Qt::Key_Right, shift, 3}} << true;
        QTest::newRow("emoji, a selection") << emoji() << -1 << 0 << QList<Keys>{{Qt::Key_Left, shift, 7}} << true;
        QTest::newRow("stacked marks, cursor at the end") << stackedMarks() << -1 << 0 << QList<Keys>{} << true;
        QTest::newRow("tall conjuncts, a selection")
            << tallConjuncts() << -1 << 0 << QList<Keys>{{Qt::Key_Left, shift, 9}} << true;
    }
    void looksAsQtsOwnBox()
    {
        const SteadyCaret steady;
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, selected);
        QFETCH(QList<Keys>, keys);
        QFETCH(bool, focused);
        QLineEdit *box = program->nameBox();
        // Without the focus, both have had it and lost it (which would also take a selection
        // away), so that neither shows a cursor that may be in its dark phase.
        plain->setFocus();
        plain->clearFocus();
        QImage pictures[2];
        QString selections[2];
        int cursors[2] = {};
        QLineEdit *edits[] = {box, plain.get()};
        for (int i = 0; i < 2; ++i) {
            QLineEdit *edit = edits[i];
            edit->setText(text);
            edit->grab();
            if (cursor >= 0)
                edit->setCursorPosition(cursor);
            if (selected)
                edit->setSelection(cursor, selected);
            if (focused) {
                edit->setFocus();
                QTRY_VERIFY2_WITH_TIMEOUT(edit->hasFocus(), "the box did not take the focus", Wait::windowSystemMs);
            }
            for (const Keys &k : keys) {
                for (int n = 0; n < k.times; ++n)
                    UserInput::press(edit, k.key, k.modifiers);
            }
            pictures[i] = edit->grab().toImage();
            // Read before the focus leaves, which takes the selection away.
            selections[i] = edit->selectedText();
            cursors[i] = edit->cursorPosition();
        }
        QCOMPARE(selections[0], selections[1]);
        QCOMPARE(cursors[0], cursors[1]);
        const QString differing = differences(pictures[0], pictures[1]);
        QVERIFY2(differing.isEmpty(), qPrintable(differing));
    }

    // An input method composing in a long name: its pre-edit looks as in Qt's own box, underlined,
    // its converted segment highlighted, its cursor where it says or hidden; and when Qt drops the
    // pre-edit by itself (a click or Ctrl+A while composing, with no input method to commit it),
    // the box shows the text that is left.
    void aPreeditLooksAsInQtsOwnBox_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("preedit");
        QTest::addColumn<QList<QInputMethodEvent::Attribute>>("attributes");
        QTest::addColumn<ThenThe>("then");
        QTest::addColumn<QString>("committed");
        using Attributes = QList<QInputMethodEvent::Attribute>;
        const int middle = int(longText().size()) / 2;
        QTest::newRow("underlined, at the start")
            << 0 << QStringLiteral("zhongwen") << Attributes{textFormat(0, 8, underlined()), preeditCursor(8)}
            << ThenThe::InputMethodGoesOn << QString();
        QTest::newRow("underlined, in the middle")
            << middle << QStringLiteral("zhongwen") << Attributes{textFormat(0, 8, underlined()), preeditCursor(8)}
            << ThenThe::InputMethodGoesOn << QString();
        QTest::newRow("a highlighted segment and no cursor")
            << 0 << QStringLiteral("私の名前")
            << Attributes{textFormat(0, 2, highlighted()), textFormat(2, 2, underlined()), preeditCursor(0, false)}
            << ThenThe::InputMethodGoesOn << QString();
        QTest::newRow("a highlighted segment in the middle")
            << middle << QStringLiteral("私の名前")
            << Attributes{textFormat(0, 2, underlined()), textFormat(2, 2, highlighted()), preeditCursor(2)}
            << ThenThe::InputMethodGoesOn << QString();
        QTest::newRow("dashes and the cursor inside")
            << 0 << QStringLiteral("zhong wen")
            << Attributes{textFormat(0, 9, underlined(QTextCharFormat::DashUnderline)), preeditCursor(3)}
            << ThenThe::InputMethodGoesOn << QString();
        QTextCharFormat wavy = underlined(QTextCharFormat::WaveUnderline);
        wavy.setUnderlineColor(Qt::red);
        QTextCharFormat struck;
        struck.setFontStrikeOut(true);
        struck.setFontOverline(true);
        struck.setFontItalic(true);
        struck.setForeground(QColor(Qt::darkGreen));
        QTextCharFormat dotted = underlined(QTextCharFormat::DotLine);
        dotted.setUnderlineColor(Qt::blue);
        QTextCharFormat unformatted;
        QTest::newRow("waves, colours, lines through and over")
            << 0 << QStringLiteral("abc déf ghi")
            << Attributes{textFormat(0, 3, wavy), textFormat(3, 5, struck), textFormat(8, 3, dotted), preeditCursor(5)}
            << ThenThe::InputMethodGoesOn << QString();
        QTest::newRow("Latin and Han underlined as one line")
            << 0 << QStringLiteral("ni好ma中文") << Attributes{textFormat(0, 7, underlined()), preeditCursor(7)}
            << ThenThe::InputMethodGoesOn << QString();
        const QString longPreedit = QStringLiteral("中文") + QStringLiteral("zhongwen").repeated(6);
        QTest::newRow("Han and Latin underlined as one line, the Han out of view")
            << 0 << longPreedit << Attributes{textFormat(0, int(longPreedit.size()), underlined())}
            << ThenThe::InputMethodGoesOn << QString();
        QTest::newRow("a Devanagari pre-edit, the cursor inside")
            << middle << QStringLiteral("क्षमा") << Attributes{textFormat(0, 5, underlined()), preeditCursor(2)}
            << ThenThe::InputMethodGoesOn << QString();
        QTest::newRow("dashes reaching back over the name")
            << middle << QStringLiteral("wen")
            << Attributes{textFormat(-3000, 3003, underlined(QTextCharFormat::DashUnderline)), preeditCursor(3)}
            << ThenThe::InputMethodGoesOn << QString();
        QTest::newRow("a pending dead key")
            << 0 << QStringLiteral("´") << Attributes{textFormat(0, 1, underlined()), preeditCursor(1)}
            << ThenThe::InputMethodGoesOn << QString();
        QTest::newRow("no format") << 0 << QStringLiteral("abc") << Attributes{textFormat(0, 3, unformatted)}
                                   << ThenThe::InputMethodGoesOn << QString();
        QTest::newRow("dropped by a click right of it")
            << 0 << QStringLiteral("zhongwen") << Attributes{textFormat(0, 8, underlined()), preeditCursor(8)}
            << ThenThe::ClickRightOfThePreedit << QString();
        QTest::newRow("dropped by a click, with its cursor hidden")
            << 0 << QStringLiteral("私の名前") << Attributes{textFormat(0, 2, highlighted()), preeditCursor(0, false)}
            << ThenThe::ClickRightOfThePreedit << QString();
        QTest::newRow("dropped by Ctrl+A")
            << 0 << QStringLiteral("zhongwen") << Attributes{textFormat(0, 8, underlined()), preeditCursor(8)}
            << ThenThe::SelectionOfAll << QString();
        // Text committed in the same event: the line is as tall as the committed conjunct.
        QTest::newRow("a tall commit, the pre-edit going on")
            << 0 << QStringLiteral("wen") << Attributes{textFormat(0, 3, underlined()), preeditCursor(3)}
            << ThenThe::InputMethodGoesOn << QStringLiteral("क्ष्म्य");
    }
    void aPreeditLooksAsInQtsOwnBox()
    {
        const SteadyCaret steady;
        QFETCH(int, at);
        QFETCH(QString, preedit);
        QFETCH(QList<QInputMethodEvent::Attribute>, attributes);
        QFETCH(ThenThe, then);
        QFETCH(QString, committed);
        QLineEdit *box = program->nameBox();
        QImage pictures[2];
        QString texts[2];
        int cursors[2] = {};
        QLineEdit *edits[] = {box, plain.get()};
        for (int i = 0; i < 2; ++i) {
            QLineEdit *edit = edits[i];
            edit->setText(longText());
            edit->grab();
            edit->setFocus();
            QTRY_VERIFY2_WITH_TIMEOUT(edit->hasFocus(), "the box did not take the focus", Wait::windowSystemMs);
            // Reached from the start, so that the text before the pre-edit shows.
            edit->setCursorPosition(0);
            edit->grab();
            edit->setCursorPosition(at);
            edit->grab();
            // As an input method sends it, to the object with the focus.
            QInputMethodEvent composing(preedit, attributes);
            composing.setCommitString(committed);
            QCoreApplication::sendEvent(edit, &composing);
            edit->grab();
            if (then == ThenThe::ClickRightOfThePreedit)
                UserInput::click(edit, QPoint(edit->width() - 12, edit->height() / 2));
            else if (then == ThenThe::SelectionOfAll)
                UserInput::press(edit, Qt::Key_A, Qt::ControlModifier);
            pictures[i] = edit->grab().toImage();
            texts[i] = edit->selectedText() + QLatin1Char('|') + edit->text();
            cursors[i] = edit->cursorPosition();
        }
        QCOMPARE(texts[0], texts[1]);
        QCOMPARE(cursors[0], cursors[1]);
        const QString differing = differences(pictures[0], pictures[1]);
        QVERIFY2(differing.isEmpty(), qPrintable(differing));
    }

    // A name of millions of characters, far wider than the line Qt's own box can show: End shows
    // its last characters and Home its first, as Qt's own box shows them in a short name of the
    // same digits. Digits have one width and no kerning, and both names are 64 times a number of
    // them long, so that their ends fall on the same fraction of a pixel.
    void theEndsOfAHugeNameShow()
    {
        const SteadyCaret steady;
        const QString digits = QStringLiteral("0123456789");
        QLineEdit *box = program->nameBox();
        box->setText(digits.repeated(qsizetype(64) * 4688));
        QVERIFY(box->text().size() > 3'000'000);
        plain->setText(digits.repeated(64));
        for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_End}) {
            QImage pictures[2];
            QLineEdit *edits[] = {box, plain.get()};
            for (int i = 0; i < 2; ++i) {
                edits[i]->setFocus();
                QTRY_VERIFY2_WITH_TIMEOUT(edits[i]->hasFocus(), "the box did not take the focus", Wait::windowSystemMs);
                UserInput::press(edits[i], key);
                pictures[i] = edits[i]->grab().toImage();
            }
            QCOMPARE(pictures[0], pictures[1]);
        }
        QVERIFY(box->toolTip().isEmpty());
        // In a font twice as large the same name is too wide to show whole.
        QFont larger = box->font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        box->setFont(larger);
        QVERIFY(!box->toolTip().isEmpty());
    }

    // A name wider than Qt's layout can measure at all shows its first part, and the box says
    // so to the eye and to a screen reader, until its text is one it can show whole again.
    void aNameTooWideToShowWholeSaysSo()
    {
        const SteadyCaret steady;
        const QString digits = QStringLiteral("0123456789");
        QLineEdit *box = program->nameBox();
        UserInput::click(box);
        UserInput::press(box, Qt::Key_A, Qt::ControlModifier);
        UserInput::paste(box, digits.repeated(600'000));
        QCOMPARE(box->text().size(), 6'000'000);
        plain->setText(digits.repeated(64));
        UserInput::press(box, Qt::Key_Home);
        const QImage shown = box->grab().toImage();
        plain->setFocus();
        QTRY_VERIFY2_WITH_TIMEOUT(plain->hasFocus(), "Qt's own box did not take the focus", Wait::windowSystemMs);
        UserInput::press(plain.get(), Qt::Key_Home);
        QCOMPARE(shown, plain->grab().toImage());
        QVERIFY(!box->toolTip().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description), box->toolTip());

        box->setFocus();
        QTRY_VERIFY2_WITH_TIMEOUT(box->hasFocus(), "the name box did not take the focus", Wait::windowSystemMs);
        UserInput::press(box, Qt::Key_A, Qt::ControlModifier);
        UserInput::type(box, u"Ana");
        QCOMPARE(box->text(), QStringLiteral("Ana"));
        QVERIFY(box->toolTip().isEmpty());
        QVERIFY(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description).isEmpty());
    }

    // What the box's own paint writes back into QLineEdit (the scroll offsets, the cursor's
    // width) is what the input method and a screen reader read: the same as Qt's own box gives,
    // also for a text whose tall glyphs lower the line.
    void theInputMethodAndAScreenReaderSeeQtsOwnBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selected");
        for (const auto &[name, text] : {std::pair("Latin", longText()), std::pair("stacked marks", stackedMarks()),
                                         std::pair("tall conjuncts", tallConjuncts())}) {
            const int end = int(text.size());
            QTest::addRow("%s, cursor at the end", name) << text << end << 0;
            QTest::addRow("%s, cursor at the start", name) << text << 0 << 0;
            QTest::addRow("%s, cursor in the middle", name) << text << end / 2 << 0;
            QTest::addRow("%s, a selection", name) << text << end / 2 << -8;
        }
    }
    void theInputMethodAndAScreenReaderSeeQtsOwnBox()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, selected);
        QLineEdit *box = program->nameBox();
        for (QLineEdit *edit : {box, plain.get()}) {
            edit->setText(text);
            edit->setCursorPosition(int(text.size()));
            edit->grab();
            edit->setCursorPosition(cursor);
            if (selected)
                edit->setSelection(cursor, selected);
            edit->grab();
        }
        for (const Qt::InputMethodQuery query : {Qt::ImCursorRectangle, Qt::ImAnchorRectangle})
            QCOMPARE(box->inputMethodQuery(query).toRect(), plain->inputMethodQuery(query).toRect());

        QAccessibleTextInterface *ours = QAccessible::queryAccessibleInterface(box)->textInterface();
        QAccessibleTextInterface *theirs = QAccessible::queryAccessibleInterface(plain.get())->textInterface();
        QVERIFY(ours && theirs);
        const QPoint apart = plain->mapToGlobal(QPoint()) - box->mapToGlobal(QPoint());
        const int last = int(text.size()) - 1;
        // A mark takes no room, and its rectangle no width.
        QVERIFY(ours->characterRect(0).isValid());
        for (const int offset :
             {0, 1, std::max(0, cursor - 1), std::min(cursor, last), std::min(cursor + 1, last), last})
            QCOMPARE(ours->characterRect(offset).translated(apart), theirs->characterRect(offset));
        for (const int x : {3, 40, 100, box->width() - 3}) {
            const QPoint at(x, box->height() / 2);
            const int offset = ours->offsetAtPoint(box->mapToGlobal(at));
            QVERIFY(offset >= 0);
            QCOMPARE(offset, theirs->offsetAtPoint(plain->mapToGlobal(at)));
        }
    }

    void aClickLandsWhereItWouldInQtsOwnBox()
    {
        QLineEdit *box = program->nameBox();
        for (QLineEdit *edit : {box, plain.get()}) {
            edit->setText(longText());
            edit->setCursorPosition(int(longText().size()) / 3);
            edit->grab();
        }
        for (int x : {5, 40, 90, 140}) {
            UserInput::click(box, QPoint(x, box->height() / 2));
            UserInput::click(plain.get(), QPoint(x, plain->height() / 2));
            QCOMPARE(box->cursorPosition(), plain->cursorPosition());
        }
        QCOMPARE(box->text(), longText());
    }

    // The box keeps the cursor's blink itself for a long text: it still blinks, in place.
    void theCursorBlinks()
    {
        QLineEdit *box = program->nameBox();
        UserInput::click(box);
        box->setText(longText());
        box->setCursorPosition(int(longText().size()) / 2);
        // Pictures over a fixed time: a blink is two pictures taking turns, and a third one at any
        // moment of that time would be a cursor that moved.
        QSet<QString> seen;
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < 1500) {
            const QImage image = box->grab().toImage();
            seen.insert(QString::fromLatin1(
                QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()).toBase64()));
            QTest::qWait(50);
        }
        QCOMPARE(seen.size(), 2);
        QVERIFY(QApplication::focusWidget() == box);
    }

    // A key shows the cursor at once, as in Qt's own box, even one that moves nothing: End with the
    // cursor at the end, pressed in the dark phase of the blink. The press alone shows it, as when
    // the key is held down; so does letting a key go.
    void aKeyShowsTheCursor()
    {
        QLineEdit *box = program->nameBox();
        UserInput::click(box);
        box->setText(longText());
        UserInput::press(box, Qt::Key_End);
        const QImage shown = box->grab().toImage();
        QTRY_VERIFY2_WITH_TIMEOUT(box->grab().toImage() != shown, "the cursor did not blink", Wait::windowSystemMs);
        QTest::keyPress(UserInput::windowOf(box), Qt::Key_End);
        QCOMPARE(box->grab().toImage(), shown);
        QTRY_VERIFY2_WITH_TIMEOUT(box->grab().toImage() != shown, "the cursor did not blink", Wait::windowSystemMs);
        QTest::keyRelease(UserInput::windowOf(box), Qt::Key_End);
        QCOMPARE(box->grab().toImage(), shown);
    }

private:
    std::unique_ptr<RunningProgram> program;
    std::unique_ptr<QLineEdit> plain;
};

PROGRAM_TEST_MAIN(LongTextBoxTest)
#include "tst_long_text_box.moc"
