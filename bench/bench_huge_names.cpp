// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// Huge names, in the running program and in bare Qt, one measurement per process:
//
//   bench_huge_names idle-empty SECONDS      idle CPU, the name box focused and empty
//   bench_huge_names idle-million SECONDS    idle CPU, a 1,000,000-character name in the focused box
//   bench_huge_names bare-idle-million SECONDS  the same with a bare QLineEdit and QListWidget
//   bench_huge_names steps SECONDS           a 5,000,000-character name: the paste, "Agregar", the
//                                            list's next paint, a scroll to the name's end and its
//                                            removal, each timed; then idle CPU for SECONDS
//   bench_huge_names bare-steps SECONDS      the same steps with bare Qt
//   bench_huge_names compose SECONDS         an input method composing at the start of a
//                                            1,000,000-character name: each key's pre-edit and the
//                                            commit, timed; idle CPU while the pre-edit shows
//   bench_huge_names bare-compose SECONDS    the same with bare Qt
//   bench_huge_names paints COUNT            COUNT whole paints of the focused box holding a
//                                            1,000,000-character name, then as many while an input
//                                            method's pre-edit shows in it; each run timed
//   bench_huge_names bare-paints COUNT       the same with bare Qt
//
// Under callgrind, --toggle-collect='*paintsOf*' counts the instructions of the paints alone.
// Each prints one line. Input goes through the window as a person gives it (QTest's QWindow
// functions); each step is timed until the program has handled every event it led to and
// painted. bench/huge_names runs them in a real X display with a window manager.
#include "runtime/app/application.h"
#include "runtime/forms/form.h"
#include "runtime/program/program.h"
#include "startup/this_program_description.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCharFormat>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

namespace {

QString nameOf(qsizetype characters)
{
    return QStringLiteral("Ñandú Pérez O'Brien ").repeated(characters / 20 + 1).left(characters);
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The event loop left to itself for that long; the share of one core it took.
double idleCpu(double seconds)
{
    // A second first, for whatever the step before still does: its work is not the idle time.
    QTest::qWait(1000);
    const double before = cpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    return (cpuSeconds() - before) / seconds;
}

// Until every event the step led to is handled, its paints included.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

template <typename Step>
double millisecondsOf(Step step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    settle();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The window, its box, its list and its two buttons, in the program or in bare Qt.
struct Window {
    QWidget *window = nullptr;
    QLineEdit *box = nullptr;
    QListWidget *list = nullptr;
    QPushButton *agregar = nullptr;
    QPushButton *eliminar = nullptr;

    QWindow *handle() const { return window->windowHandle(); }
    void click(QWidget *widget, QPoint at = {}) const
    {
        if (at.isNull())
            at = widget->rect().center();
        QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(window, at));
    }
    void show() const
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            std::fprintf(stderr, "the window was not exposed\n");
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            std::fprintf(stderr, "the window did not become active\n");
    }
    void focusTheBox(const QString &text) const
    {
        click(box);
        QTest::keyClick(handle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(handle(), Qt::Key_Backspace);
        if (!text.isEmpty()) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(handle(), Qt::Key_V, Qt::ControlModifier);
        }
        settle();
    }
};

// The same window made directly on Qt: a QLineEdit and a QListWidget at the program's places.
struct Bare {
    QWidget window;
    QLineEdit *box = new QLineEdit(&window);
    QListWidget *list = new QListWidget(&window);
    QPushButton *agregar = new QPushButton(QStringLiteral("Agregar"), &window);
    QPushButton *eliminar = new QPushButton(QStringLiteral("Eliminar"), &window);

    Bare()
    {
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setGeometry(96, 64, 153, 25);
        list->setGeometry(24, 104, 225, 147);
        agregar->setGeometry(296, 64, 49, 25);
        eliminar->setGeometry(296, 104, 49, 25);
        window.setFixedSize(370, 305);
        QObject::connect(agregar, &QPushButton::clicked, [this] {
            list->addItem(box->text());
            box->setText(QString());
            box->setFocus();
        });
        QObject::connect(eliminar, &QPushButton::clicked, [this] {
            const QModelIndexList selected = list->selectionModel()->selectedIndexes();
            if (!selected.isEmpty())
                delete list->takeItem(selected.first().row());
        });
    }
    Window view() { return {&window, box, list, agregar, eliminar}; }
};

Window viewOf(Runtime::Program &program)
{
    Runtime::Form &form = program.form();
    return {form.widget(), qobject_cast<QLineEdit *>(form.find("txtnombre")->widget()),
            qobject_cast<QListWidget *>(form.find("List1")->widget()),
            qobject_cast<QPushButton *>(form.find("cmdagregar")->widget()),
            qobject_cast<QPushButton *>(form.find("cmdeliminar")->widget())};
}

void steps(const Window &w, double seconds, const char *side)
{
    const QString name = nameOf(5'000'000);
    w.focusTheBox(QString());
    QGuiApplication::clipboard()->setText(name);
    const double paste = millisecondsOf([&] { QTest::keyClick(w.handle(), Qt::Key_V, Qt::ControlModifier); });
    const double add = millisecondsOf([&] { w.click(w.agregar); });
    const double paint = millisecondsOf([&] { w.list->viewport()->repaint(); });
    const double scroll = millisecondsOf([&] {
        w.list->horizontalScrollBar()->setValue(w.list->horizontalScrollBar()->maximum());
        w.list->viewport()->repaint();
    });
    const double remove = millisecondsOf([&] {
        w.list->horizontalScrollBar()->setValue(0);
        w.click(w.list->viewport(), QPoint(8, w.list->visualItemRect(w.list->item(0)).center().y()));
        w.click(w.eliminar);
    });
    const bool right = w.box->text().isEmpty() && w.list->count() == 0;
    w.click(w.box);
    const double idle = idleCpu(seconds);
    std::printf("%s steps with 5,000,000 characters: paste %.0f ms, Agregar %.0f ms, next paint of the list %.0f ms, "
                "scroll %.0f ms, removal %.0f ms; idle CPU afterwards %.1f %%%s\n",
                side, paste, add, paint, scroll, remove, idle * 100, right ? "" : " (the list or box went wrong)");
}

// What a pinyin engine sends while "zhongwen" is typed: at each key the pre-edit so far, dashed and
// highlighted, its cursor at its start; then the commit of its first candidate.
void compose(const Window &w, double seconds, const char *side)
{
    w.focusTheBox(nameOf(1'000'000));
    QTest::keyClick(w.handle(), Qt::Key_Home);
    settle();
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::DashUnderline);
    format.setBackground(QGuiApplication::palette().highlight());
    format.setForeground(QGuiApplication::palette().highlightedText());
    QList<double> keys;
    QString preedit;
    for (const QChar key : QStringLiteral("zhongwen")) {
        preedit += key;
        if (preedit == QStringLiteral("zhongw"))
            preedit.insert(5, QLatin1Char(' '));
        const QList<QInputMethodEvent::Attribute> attributes{
            {QInputMethodEvent::TextFormat, 0, int(preedit.size()), QVariant::fromValue(QTextFormat(format))},
            {QInputMethodEvent::Cursor, 0, 1}};
        QInputMethodEvent composing(preedit, attributes);
        keys.append(millisecondsOf([&] {
            QCoreApplication::sendEvent(w.box, &composing);
            w.box->repaint();
        }));
    }
    const double idle = idleCpu(seconds);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("中文"));
    const double committed = millisecondsOf([&] {
        QCoreApplication::sendEvent(w.box, &commit);
        w.box->repaint();
    });
    std::sort(keys.begin(), keys.end());
    const bool right = w.box->text().startsWith(QStringLiteral("中文Ñandú"));
    std::printf("%s composing at the start of 1,000,000 characters: a key %.1f ms (median of %d, slowest %.1f ms), "
                "the commit %.1f ms; idle CPU while the pre-edit shows %.1f %%%s\n",
                side, keys.at(keys.size() / 2), int(keys.size()), keys.back(), committed, idle * 100,
                right ? "" : " (the box went wrong)");
}

// Not inlined, so that callgrind can count the paints alone.
[[gnu::noinline]] double paintsOf(QLineEdit *box, int count)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        box->repaint();
    return double(timer.nsecsElapsed()) / 1e6 / count;
}

void paints(const Window &w, int count, const char *side)
{
    w.focusTheBox(nameOf(1'000'000));
    QTest::keyClick(w.handle(), Qt::Key_Home);
    settle();
    const double plain = paintsOf(w.box, count);
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::DashUnderline);
    format.setBackground(QGuiApplication::palette().highlight());
    const QString preedit = QStringLiteral("zhong wen");
    QInputMethodEvent composing(
        preedit, {{QInputMethodEvent::TextFormat, 0, int(preedit.size()), QVariant::fromValue(QTextFormat(format))}});
    QCoreApplication::sendEvent(w.box, &composing);
    w.box->repaint();
    const double withPreedit = paintsOf(w.box, count);
    std::printf("%s paints of the focused box with 1,000,000 characters: %.2f ms each, %.2f ms with a pre-edit\n", side,
                plain, withPreedit);
}

} // namespace

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "steps";
    const double seconds = argc > 2 ? std::atof(argv[2]) : 10;
    const Runtime::Application application(Startup::thisProgramDescription);

    if (std::strncmp(mode, "bare-", 5) == 0) {
        Bare bare;
        const Window w = bare.view();
        w.show();
        if (std::strcmp(mode, "bare-idle-million") == 0) {
            w.focusTheBox(nameOf(1'000'000));
            std::printf("bare Qt idle CPU, 1,000,000 characters in the focused box: %.1f %%\n", idleCpu(seconds) * 100);
        } else if (std::strcmp(mode, "bare-compose") == 0) {
            compose(w, seconds, "bare Qt");
        } else if (std::strcmp(mode, "bare-paints") == 0) {
            paints(w, int(seconds), "bare Qt");
        } else {
            steps(w, seconds, "bare Qt");
        }
        return 0;
    }

    Runtime::Program program(Startup::thisProgramDescription);
    program.start();
    const Window w = viewOf(program);
    w.show();
    if (std::strcmp(mode, "idle-empty") == 0) {
        w.focusTheBox(QString());
        std::printf("program idle CPU, the focused box empty: %.1f %%\n", idleCpu(seconds) * 100);
    } else if (std::strcmp(mode, "idle-million") == 0) {
        w.focusTheBox(nameOf(1'000'000));
        std::printf("program idle CPU, 1,000,000 characters in the focused box: %.1f %%\n", idleCpu(seconds) * 100);
    } else if (std::strcmp(mode, "compose") == 0) {
        compose(w, seconds, "program");
    } else if (std::strcmp(mode, "paints") == 0) {
        paints(w, int(seconds), "program");
    } else {
        steps(w, seconds, "program");
    }
    return 0;
}
