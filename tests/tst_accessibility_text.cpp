// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The questions a screen reader asks of the text of an object: the character, word, sentence,
// paragraph or line at, before and after an offset (over AT-SPI, GetTextAtOffset and its two
// siblings), at every offset from -2 (the caret) and -1 (the end) to two past the end. Every
// object of the window that offers text answers each of them, and at once: a question that never
// returns freezes the program for good. The name box answers as Qt's own line edit answers the
// same text and caret wherever Qt's answers at all; where Qt's never returns, the table says
// what the box answers instead, and why.
#include "program_fixture.h"
#include "screen_reader_switch.h"
#include "test_main.h"
#include "user_input.h"
#include "window_system_waits.h"

#include "runtime/widgets/long_text_accessible.h"
#include "runtime/widgets/long_text_line_edit.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTimer>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

using Ask = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int *, int *) const;

struct Side {
    const char *name;
    Ask ask;
};
const Side sides[] = {{"before", &QAccessibleTextInterface::textBeforeOffset},
                      {"at", &QAccessibleTextInterface::textAtOffset},
                      {"after", &QAccessibleTextInterface::textAfterOffset}};

struct Boundary {
    const char *name;
    QAccessible::TextBoundaryType type;
};
const Boundary boundaries[] = {
    {"character", QAccessible::CharBoundary},    {"word", QAccessible::WordBoundary},
    {"sentence", QAccessible::SentenceBoundary}, {"paragraph", QAccessible::ParagraphBoundary},
    {"line", QAccessible::LineBoundary},         {"whole text", QAccessible::NoBoundary}};

// An answer as a screen reader gets it: the text and where it starts and ends.
struct Answer {
    QString text;
    int start = -1;
    int end = -1;
    bool operator==(const Answer &) const = default;
};

QString shown(const Answer &answer)
{
    const QString text =
        answer.text.size() > 24
            ? answer.text.left(10) + QStringLiteral("…(%1 characters)…").arg(answer.text.size()) + answer.text.right(6)
            : answer.text;
    return QStringLiteral("\"%1\" (%2, %3)").arg(text).arg(answer.start).arg(answer.end);
}

// A screen reader waits a few seconds for an answer and then gives up on the program, which stays
// frozen if the question never returns. Here such a question ends the test at once, naming it,
// instead of holding it until its time limit says nothing of which question it was. The limit
// is far above any answer's time even in the sanitizer build on a loaded machine; it tells a
// question that never returns from one that does, and measures nothing.
class AnswerDeadline {
public:
    static constexpr std::chrono::seconds limit{10};

    AnswerDeadline() : watcher_([this] { watch(); }) {}
    ~AnswerDeadline()
    {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        changed_.notify_one();
        watcher_.join();
    }
    AnswerDeadline(const AnswerDeadline &) = delete;
    AnswerDeadline &operator=(const AnswerDeadline &) = delete;

    Answer ask(const QString &question, QAccessibleTextInterface *text, Ask ask, int offset,
               QAccessible::TextBoundaryType boundary)
    {
        {
            const std::lock_guard lock(mutex_);
            question_ = question.toUtf8();
            due_ = std::chrono::steady_clock::now() + limit;
            asking_ = true;
        }
        changed_.notify_one();
        Answer answer;
        answer.text = (text->*ask)(offset, boundary, &answer.start, &answer.end);
        const std::lock_guard lock(mutex_);
        asking_ = false;
        return answer;
    }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!ending_) {
            if (!asking_) {
                changed_.wait(lock);
                continue;
            }
            changed_.wait_until(lock, due_);
            if (asking_ && !ending_ && std::chrono::steady_clock::now() >= due_) {
                std::fprintf(stderr, "FAIL! no answer in %lld s to: %s\n", static_cast<long long>(limit.count()),
                             question_.constData());
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    QByteArray question_;
    std::chrono::steady_clock::time_point due_;
    bool asking_ = false;
    bool ending_ = false;
    std::thread watcher_;
};

// Where Qt's line edit never answers, what the box answers, for the whole text (a long text's
// answer is then cut as any other; see inSearchedStretch).
struct Stated {
    QAccessible::TextBoundaryType boundary;
    int offset;
    Answer answer;
};

// Where the box searches a long text (more than LongText characters): Margin characters each
// side of the offset, moved back where a side would cut a character in two.
struct Stretch {
    int from;
    int to;
};

int atCharacter(const QString &text, int position)
{
    const bool insidePair = position > 0 && position < text.size() && text.at(position).isLowSurrogate()
                            && text.at(position - 1).isHighSurrogate();
    return insidePair ? position - 1 : position;
}

Stretch searchedStretch(const QString &text, int offset)
{
    const int margin = Runtime::LongTextAccessible::Margin;
    return {atCharacter(text, std::max(0, offset - margin)),
            atCharacter(text, int(std::min<qsizetype>(text.size(), qsizetype(offset) + margin)))};
}

// What the box answers where it searches only a stretch of a long text: Qt's answer for the whole
// text, cut to the stretch; nothing (-1, -1) where nothing of it lies in the stretch, or where Qt
// found nothing and the stretch begins inside the text, which the box cannot look before.
Answer inSearchedStretch(const QString &text, int offset, QAccessible::TextBoundaryType boundary, Answer whole)
{
    const bool searchedNear = boundary == QAccessible::CharBoundary || boundary == QAccessible::WordBoundary
                              || boundary == QAccessible::SentenceBoundary;
    if (!searchedNear || text.size() <= Runtime::LongTextLineEdit::LongText)
        return whole;
    const Stretch stretch = searchedStretch(text, offset);
    if (whole.start < 0 || whole.end < 0)
        return stretch.from > 0 ? Answer{} : whole;
    const int start = std::max(whole.start, stretch.from);
    const int end = std::min(whole.end, stretch.to);
    if (start >= end)
        return {};
    return {text.mid(start, end - start), start, end};
}

// Every object of the application that a screen reader sees, the application first.
QList<QAccessibleInterface *> everyObject()
{
    QList<QAccessibleInterface *> objects{QAccessible::queryAccessibleInterface(qApp)};
    for (qsizetype i = 0; i < objects.size(); ++i) {
        QAccessibleInterface *object = objects.at(i);
        for (int child = 0; child < object->childCount(); ++child) {
            QAccessibleInterface *found = object->child(child);
            if (found && !objects.contains(found))
                objects << found;
        }
    }
    return objects;
}

QString nameOf(QAccessibleInterface *object)
{
    const QString name = object->object() ? object->object()->objectName() : QString();
    return name.isEmpty()
               ? QStringLiteral("(a %1 named \"%2\")").arg(int(object->role())).arg(object->text(QAccessible::Name))
               : name;
}

// The 1,000,000-character name: sentences with marks, an emoji, a right-to-left word and a
// combining accent, ending in a word.
QString millionCharacterName()
{
    const QString sentences = QStringLiteral("Ana Luisa. ¿Beto come pan, y tú? 😀 שלום fin\u0301 del día! ");
    const int repeats = int((1'000'000 - 5) / sentences.size());
    return sentences.repeated(repeats) + QString(1'000'000 - 5 - repeats * sentences.size(), u'a')
           + QStringLiteral(" Beto");
}

} // namespace

Q_DECLARE_METATYPE(Stated)

class AccessibilityTextTest : public QObject {
    Q_OBJECT

private slots:
    // Accessibility switched on as a screen reader switches it on, through the platform.
    void initTestCase() { QVERIFY(switchAccessibilityOnAsAScreenReaderDoes()); }

    void init() { program = std::make_unique<RunningProgram>(); }
    void cleanup() { program.reset(); }

    // Qt's line edit never returns from two questions, and the box answers them so:
    //  - the word or the sentence at the end of a text (offset -1, or the caret after typing) that
    //    ends in a word, or the sentence there whatever the text ends in: Qt's search for the
    //    item's end starts at the end and looks for a boundary after it forever. The box answers
    //    with the item that ends there, the word just typed, which is also what Qt answers there
    //    when the text ends in a space or a mark.
    //  - the word at offset 0 of a text that begins with no word (" ", "¿Ana?"): Qt's search for
    //    the item's start steps back before the text and then never finds an end. The box answers
    //    with the run that begins the text, as Qt answers one character further into that run.
    void nameBoxAnswersAsQtsLineEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("offsets"); // all from -2 to the length + 2 when none are given
        QTest::addColumn<QList<Stated>>("stated");
        const auto word = QAccessible::WordBoundary;
        const auto sentence = QAccessible::SentenceBoundary;

        QTest::newRow("empty, as after Agregar") << "" << QList<int>{} << QList<Stated>{};
        QTest::newRow("one space, the box's first text")
            << " " << QList<int>{} << QList<Stated>{{word, 0, {" ", 0, 1}}, {sentence, 1, {" ", 0, 1}}};
        QTest::newRow("ends in a word") << "Ana y Beto" << QList<int>{}
                                        << QList<Stated>{{word, 10, {"Beto", 6, 10}},
                                                         {sentence, 10, {"Ana y Beto", 0, 10}}};
        QTest::newRow("ends in a space") << "Ana y Beto " << QList<int>{}
                                         << QList<Stated>{{sentence, 11, {"Ana y Beto ", 0, 11}}};
        QTest::newRow("ends in an emoji")
            << "Ana y Beto 😀" << QList<int>{} << QList<Stated>{{sentence, 13, {"Ana y Beto 😀", 0, 13}}};
        QTest::newRow("ends in a right-to-left word")
            << "Ana y שלום" << QList<int>{}
            << QList<Stated>{{word, 10, {"שלום", 6, 10}}, {sentence, 10, {"Ana y שלום", 0, 10}}};
        QTest::newRow("begins and ends with marks")
            << "¿Ana? ¡Beto!" << QList<int>{}
            << QList<Stated>{{word, 0, {"¿", 0, 1}}, {sentence, 12, {"¡Beto!", 6, 12}}};
        const QString sentences = QStringLiteral("Ana Luisa. ¿Beto come pan, y tú? 😀 fin\u0301 del día! ");
        const int lastStart = int(sentences.indexOf(QStringLiteral("😀")));
        QTest::newRow("sentences with marks, an emoji and a combining accent")
            << sentences << QList<int>{}
            << QList<Stated>{
                   {sentence, int(sentences.size()), {sentences.mid(lastStart), lastStart, int(sentences.size())}}};
        QTest::newRow("a pasted line break")
            << "Ana\nBeto" << QList<int>{} << QList<Stated>{{word, 8, {"Beto", 4, 8}}, {sentence, 8, {"Beto", 4, 8}}};

        // Longer than the box reads whole: the word and the sentence are longer than the stretch
        // searched, and the stretch asked at 4101 would begin between the two halves of the emoji.
        const int margin = Runtime::LongTextAccessible::Margin;
        const QString longWord(12'000, u'a');
        const QString endsInALongWord = QStringLiteral("Ana 😀 ") + longWord;
        const int size = int(endsInALongWord.size());
        QList<int> aroundTheLongWord{-2, -1, 0, 1, 3, 4, 5, 6, 7, 8, 6000};
        aroundTheLongWord << 5 + margin << 6 + margin << 7 + margin << 8 + margin << size - margin - 1 << size - margin
                          << size - 2 << size - 1 << size << size + 1 << size + 2;
        QTest::newRow("ends in a 12,000-character word")
            << endsInALongWord << aroundTheLongWord
            << QList<Stated>{{word, size, {longWord, 7, size}}, {sentence, size, {endsInALongWord, 0, size}}};

        const QString million = millionCharacterName();
        const int last = int(million.size());
        const int lastSentence = int(million.lastIndexOf(QStringLiteral("! ")) + 2);
        QList<int> aroundTheEnds{-2, -1, 0, 1, 2, 9, 10, 11, 36, 37, 500'000, 500'001};
        aroundTheEnds << last / 2 + 38 << last - 6 << last - 5 << last - 4 << last - 2 << last - 1 << last << last + 1
                      << last + 2;
        QTest::newRow("1,000,000 characters")
            << million << aroundTheEnds
            << QList<Stated>{{word, last, {"Beto", last - 4, last}},
                             {sentence, last, {million.mid(lastSentence), lastSentence, last}}};
    }
    void nameBoxAnswersAsQtsLineEdit()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, offsets);
        QFETCH(QList<Stated>, stated);
        program->nameBox()->setText(text);
        QCOMPARE(program->nameBox()->text(), text);
        QLineEdit qtsOwn;
        qtsOwn.setMaxLength(INT_MAX);
        qtsOwn.setText(text);
        QAccessibleTextInterface *box = QAccessible::queryAccessibleInterface(program->nameBox())->textInterface();
        QAccessibleTextInterface *qt = QAccessible::queryAccessibleInterface(&qtsOwn)->textInterface();
        QVERIFY(box && qt && box != qt);
        QCOMPARE(box->characterCount(), qt->characterCount());

        const int size = int(text.size());
        if (offsets.isEmpty()) {
            for (int offset = -2; offset <= size + 2; ++offset)
                offsets << offset;
        }
        QList<Stated> notAsked = stated;
        AnswerDeadline deadline;
        QStringList wrong;
        for (const int caret : {0, size / 2, size}) {
            box->setCursorPosition(caret);
            qt->setCursorPosition(caret);
            QCOMPARE(box->cursorPosition(), caret);
            QCOMPARE(qt->cursorPosition(), caret);
            for (const int offset : offsets) {
                // Only -2 depends on the caret.
                if (offset != -2 && caret != size)
                    continue;
                const int at = offset == -2 ? caret : offset == -1 ? size : offset;
                for (const Side &side : sides) {
                    for (const Boundary &boundary : boundaries) {
                        const QString question =
                            QStringLiteral("%1 %2 %3 (caret %4) of %5 characters")
                                .arg(QString::fromLatin1(side.name), QString::fromLatin1(boundary.name))
                                .arg(offset)
                                .arg(caret)
                                .arg(size);
                        const auto qtNeverAnswers = [&](const Stated &where) {
                            return side.ask == &QAccessibleTextInterface::textAtOffset
                                   && where.boundary == boundary.type && where.offset == at;
                        };
                        const auto statedHere = std::find_if(stated.cbegin(), stated.cend(), qtNeverAnswers);
                        Answer expected;
                        if (statedHere != stated.cend()) {
                            expected = statedHere->answer;
                            notAsked.removeIf(qtNeverAnswers);
                        } else {
                            expected = deadline.ask(QStringLiteral("Qt's line edit: ") + question, qt, side.ask, offset,
                                                    boundary.type);
                        }
                        expected = inSearchedStretch(text, at, boundary.type, expected);
                        const Answer answer = deadline.ask(QStringLiteral("the name box: ") + question, box, side.ask,
                                                           offset, boundary.type);
                        if (answer != expected)
                            wrong << question + QStringLiteral(": ") + shown(answer) + QStringLiteral(", not ")
                                         + shown(expected);
                    }
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        QVERIFY2(notAsked.isEmpty(), "a stated answer was never asked for: the table's offsets miss it");
        // The questions changed nothing.
        QCOMPARE(program->nameBox()->text(), text);
        QCOMPARE(box->cursorPosition(), size);
    }

    // Every object that offers text, in the window as it is, with the warning box of "Eliminar"
    // open over it and with the box's menu open, answers every question at once, with a text at
    // which Qt's own line edit freezes. Of the window's objects only the name box offers text:
    // Qt's labels, buttons, list, list items and windows offer none, nor the program's own window
    // and notification. A new one would be found here, and asked everything too.
    void everyObjectWithTextAnswers()
    {
        program->addNames({"Ana", "Beto"});
        program->enterName(QStringLiteral("Ana y Beto"));
        QStringList offering;
        AnswerDeadline deadline;
        const auto askEveryObject = [&](const QString &state) {
            for (QAccessibleInterface *object : everyObject()) {
                QAccessibleTextInterface *text = object->textInterface();
                if (!text)
                    continue;
                offering << state + QStringLiteral(": ") + nameOf(object);
                const int size = text->characterCount();
                for (int offset = -2; offset <= size + 2; ++offset) {
                    for (const Side &side : sides) {
                        for (const Boundary &boundary : boundaries)
                            static_cast<void>(
                                deadline.ask(QStringLiteral("%1, %2: %3 %4 %5")
                                                 .arg(state, nameOf(object), QString::fromLatin1(side.name),
                                                      QString::fromLatin1(boundary.name))
                                                 .arg(offset),
                                             text, side.ask, offset, boundary.type));
                    }
                }
            }
        };
        askEveryObject(QStringLiteral("the window"));

        bool asked = false;
        {
            ModalBoxWatcher warning([&](QWidget *box) {
                askEveryObject(QStringLiteral("the warning box"));
                asked = true;
                ModalBoxWatcher::clickFirstButton(box);
            });
            UserInput::click(program->eliminar());
            QTRY_VERIFY2_WITH_TIMEOUT(asked, "the warning box did not open", Wait::windowSystemMs);
        }

        QLineEdit *box = program->nameBox();
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY2_WITH_TIMEOUT(box->hasFocus(), "the name box did not take the focus", Wait::windowSystemMs);
        asked = false;
        QTimer::singleShot(0, [&] {
            QWidget *menu = QApplication::activePopupWidget();
            if (!menu)
                return;
            askEveryObject(QStringLiteral("the menu"));
            asked = true;
            UserInput::press(menu, Qt::Key_Escape);
        });
        // What the toolkit makes of the menu key.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, box->rect().center(),
                                  box->mapToGlobal(box->rect().center()));
        QApplication::sendEvent(box, &menuKey);
        QTRY_VERIFY2_WITH_TIMEOUT(asked, "the box's menu did not open", Wait::windowSystemMs);
        QTRY_VERIFY2_WITH_TIMEOUT(!QApplication::activePopupWidget(), "the box's menu did not close",
                                  Wait::windowSystemMs);

        QCOMPARE(offering, (QStringList{"the window: txtnombre", "the warning box: txtnombre", "the menu: txtnombre"}));
        QCOMPARE(box->text(), QStringLiteral("Ana y Beto"));
    }

private:
    std::unique_ptr<RunningProgram> program;
};

PROGRAM_TEST_MAIN(AccessibilityTextTest)
#include "tst_accessibility_text.moc"
