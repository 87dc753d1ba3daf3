// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The name box with a text too long for Qt's own paint to stay cheap: it looks as Qt's own box
// would, to the pixel, wherever the cursor and the selection are, and a click lands where it
// would land in Qt's own box.
#include "program_fixture.h"
#include "runtime/widgets/long_text_line_edit.h"
#include "test_main.h"
#include "user_input.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QSet>

#include <algorithm>

namespace {

// Just longer than the box paints the usual way; words of differing widths.
QString longText()
{
    return QStringLiteral("Ana Belén Ñandú O'Brien Zambrano ")
        .repeated(400)
        .left(Runtime::LongTextLineEdit::LongText + 500);
}

} // namespace

class LongTextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        program = std::make_unique<RunningProgram>();
        QLineEdit *box = program->nameBox();
        plain = std::make_unique<QLineEdit>(box->parentWidget());
        plain->setFont(box->font());
        plain->setGeometry(box->geometry().translated(0, 200));
        plain->setMaxLength(box->maxLength());
        plain->show();
    }
    void cleanup()
    {
        plain.reset();
        program.reset();
    }

    void looksAsQtsOwnBox_data()
    {
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selected");
        const int end = int(longText().size());
        QTest::newRow("cursor at the end") << end << 0;
        QTest::newRow("cursor at the start") << 0 << 0;
        QTest::newRow("cursor in the middle") << end / 2 << 0;
        QTest::newRow("a selection in view") << end / 2 << -8;
        QTest::newRow("a selection out of view on the left") << end - 3 << -3000;
    }
    void looksAsQtsOwnBox()
    {
        QFETCH(int, cursor);
        QFETCH(int, selected);
        QLineEdit *box = program->nameBox();
        // Both have had the focus and lost it (which would also take a selection away), so that
        // neither shows a cursor that may be in its dark phase.
        plain->setFocus();
        plain->clearFocus();
        for (QLineEdit *edit : {box, plain.get()}) {
            edit->setText(longText());
            // From the end, as a person reaches a place in a long text: the scroll follows the cursor.
            edit->setCursorPosition(int(longText().size()));
            edit->grab();
            edit->setCursorPosition(cursor);
            if (selected)
                edit->setSelection(cursor, selected);
        }
        const QImage shown = box->grab().toImage();
        const QImage expected = plain->grab().toImage();
        QCOMPARE(shown.size(), expected.size());
        // At a fractional scale the end of the cursor may round to another pixel.
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                differing += shown.pixel(x, y) != expected.pixel(x, y);
        }
        QVERIFY2(differing <= 4, qPrintable(QStringLiteral("%1 pixels differ from Qt's own box").arg(differing)));
    }

    // What the box's own paint writes back into QLineEdit (the scroll offsets, the cursor's
    // width) is what the input method and a screen reader read: the same as Qt's own box gives.
    void theInputMethodAndAScreenReaderSeeQtsOwnBox_data()
    {
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selected");
        const int end = int(longText().size());
        QTest::newRow("cursor at the end") << end << 0;
        QTest::newRow("cursor at the start") << 0 << 0;
        QTest::newRow("cursor in the middle") << end / 2 << 0;
        QTest::newRow("a selection") << end / 2 << -8;
    }
    void theInputMethodAndAScreenReaderSeeQtsOwnBox()
    {
        QFETCH(int, cursor);
        QFETCH(int, selected);
        QLineEdit *box = program->nameBox();
        for (QLineEdit *edit : {box, plain.get()}) {
            edit->setText(longText());
            edit->setCursorPosition(int(longText().size()));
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
        const int last = int(longText().size()) - 1;
        for (const int offset :
             {0, 1, std::max(0, cursor - 1), std::min(cursor, last), std::min(cursor + 1, last), last}) {
            const QRect rect = ours->characterRect(offset);
            QVERIFY(rect.isValid());
            QCOMPARE(rect.translated(apart), theirs->characterRect(offset));
        }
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

private:
    std::unique_ptr<RunningProgram> program;
    std::unique_ptr<QLineEdit> plain;
};

PROGRAM_TEST_MAIN(LongTextBoxTest)
#include "tst_long_text_box.moc"
