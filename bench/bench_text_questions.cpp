// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// A screen reader's text questions with a huge name in the box: the character, word, sentence,
// line and paragraph before, at and after an offset, asked of the program's name box and of a
// bare QLineEdit holding the same name, each the median of ROUNDS askings, in microseconds.
//
//   QT_QPA_PLATFORM=offscreen bench_text_questions [CHARACTERS [ROUNDS]]   (1000000, 21)
//
// Bare Qt is not asked where its answer never returns (the word or sentence at the end).
#include "runtime/app/application.h"
#include "runtime/forms/form.h"
#include "runtime/program/program.h"
#include "startup/this_program_description.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

using Ask = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int *, int *) const;

// The result is exactly the length asked for, from 5 up, counted as QString counts: in UTF-16
// units, so the emoji takes two. The sentences are 50 units long, so for 1,000,000 they are
// repeated 20,001 times, cut to 999,995 and closed with the 5 units of " Beto". The text thus ends
// inside a word and a sentence with no closing mark.
QString nameOf(qsizetype characters)
{
    const QString sentences = QStringLiteral("Ana Luisa. ¿Beto come pan, y tú? 😀 שלום del día! ");
    // The added 1 makes up for the division rounding down, so the repeated text is never shorter
    // than the cut.
    return sentences.repeated(characters / sentences.size() + 1).left(characters - 5) + QStringLiteral(" Beto");
}

// Needs at least one round, since the result is an element of the sorted times: index 10 of 21,
// and for an even count the upper of the two middle ones.
double medianMicroseconds(QAccessibleTextInterface *text, Ask ask, int offset, QAccessible::TextBoundaryType boundary,
                          int rounds)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        int start = 0;
        int end = 0;
        QElapsedTimer timer;
        timer.start();
        // Called through a member pointer, a virtual function still runs the override of the
        // object asked, so one Ask value serves both boxes. Building the returned string is timed;
        // freeing it is not, because answer lives until the round ends.
        const QString answer = (text->*ask)(offset, boundary, &start, &end);
        times.push_back(double(timer.nsecsElapsed()) / 1e3);
        static_cast<void>(answer);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const qsizetype characters = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 21;
    // Comes before the program and the bare box because Qt widgets need an application object.
    const Runtime::Application application(Startup::thisProgramDescription);
    Runtime::Program program(Startup::thisProgramDescription);
    program.start();
    auto *box = qobject_cast<QLineEdit *>(program.form().find("txtnombre")->widget());
    QLineEdit bare;
    // A QLineEdit otherwise cuts its text at 32767 characters, and the two sides would hold
    // different names.
    bare.setMaxLength(std::numeric_limits<int>::max());
    const QString name = nameOf(characters);
    box->setText(name);
    bare.setText(name);
    // Qt keeps ownership of these interfaces, so nothing here deletes them.
    QAccessibleTextInterface *ours = QAccessible::queryAccessibleInterface(box)->textInterface();
    QAccessibleTextInterface *qts = QAccessible::queryAccessibleInterface(&bare)->textInterface();
    const int size = int(name.size());

    const struct {
        const char *name;
        Ask ask;
    } sides[] = {{"before", &QAccessibleTextInterface::textBeforeOffset},
                 {"at", &QAccessibleTextInterface::textAtOffset},
                 {"after", &QAccessibleTextInterface::textAfterOffset}};
    const struct {
        const char *name;
        QAccessible::TextBoundaryType type;
    } boundaries[] = {{"character", QAccessible::CharBoundary},
                      {"word", QAccessible::WordBoundary},
                      {"sentence", QAccessible::SentenceBoundary},
                      {"line", QAccessible::LineBoundary},
                      {"paragraph", QAccessible::ParagraphBoundary}};
    std::printf("%d characters, medians of %d askings, microseconds: program / bare Qt\n", size, rounds);
    double slowest = 0;
    for (const auto &boundary : boundaries) {
        for (const auto &side : sides) {
            std::printf("%-9s %-6s", boundary.name, side.name);
            // For 1,000,000 characters: 0, 500000, 999999 and 1000000, the last being the position
            // after the final character.
            for (const int offset : {0, size / 2, size - 1, size}) {
                // Holds for 2 of the 60 cells; the questions before and after the end still go to
                // bare Qt.
                const bool qtNeverAnswers =
                    side.ask == &QAccessibleTextInterface::textAtOffset && offset == size
                    && (boundary.type == QAccessible::WordBoundary || boundary.type == QAccessible::SentenceBoundary);
                const double program = medianMicroseconds(ours, side.ask, offset, boundary.type, rounds);
                // The largest of the program's medians, not its slowest single asking.
                slowest = std::max(slowest, program);
                if (qtNeverAnswers)
                    std::printf("  at %7d: %7.1f / never", offset, program);
                else
                    std::printf("  at %7d: %7.1f / %7.1f", offset, program,
                                medianMicroseconds(qts, side.ask, offset, boundary.type, rounds));
            }
            std::printf("\n");
        }
    }
    std::printf("slowest answer of the program: %.1f us\n", slowest);
    return 0;
}
