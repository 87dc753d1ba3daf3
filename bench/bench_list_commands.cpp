// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// "Agregar" and "Eliminar" against bare Qt, in the same run.
//
// The program side fills the running program's List1 with 32768 names through the Click handler
// bound to cmdagregar (the text set in txtnombre, then the handler dispatched as a click
// dispatches it), then empties it through the handler bound to cmdeliminar (the top row selected,
// then the handler). The bare side does the same with the same Qt calls and no run time: a
// QLineEdit and a QListWidget set up as the run time sets up its own. Repetitions alternate which
// side goes first; each figure is the median over the repetitions. Each side runs with its window
// active, as it is when a person clicks in it.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_list_commands [repetitions]
//   (BENCH_VERBOSE=1 prints every sample as it is taken)
#include "runtime/app/application.h"
#include "runtime/forms/form.h"
#include "runtime/forms/listbox.h"
#include "runtime/program/program.h"
#include "startup/this_program_description.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

namespace {

constexpr int Names = Runtime::ListBox::MaximumItems;

using Clock = std::chrono::steady_clock;

bool verbose = false;

double secondsOf(const char *what, const std::function<void()> &work)
{
    const auto start = Clock::now();
    work();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (verbose)
        std::fprintf(stderr, "  %-22s %9.2f ms\n", what, seconds * 1e3);
    return seconds;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Runtime::Handler clickHandlerOf(std::string_view control)
{
    for (const Runtime::Binding &binding : Startup::thisProgramDescription.bindings) {
        if (binding.control == control && binding.event == Runtime::Event::Click)
            return binding.handler;
    }
    std::fprintf(stderr, "no Click handler for %.*s\n", int(control.size()), control.data());
    std::exit(1);
}

// Selects one row as a click does, without making it the current row: setting the current row
// scrolls to it, and the scroll first lays out every row of the list again, which on both sides
// costs far more than the removal being measured.
void select(QListWidget *list, int row)
{
    list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

struct Program {
    Runtime::Program running{Startup::thisProgramDescription};
    Runtime::Form &form = running.form();
    QLineEdit *box = qobject_cast<QLineEdit *>(form.find("txtnombre")->widget());
    QListWidget *list = qobject_cast<QListWidget *>(form.find("List1")->widget());
    Runtime::Handler agregar = clickHandlerOf("cmdagregar");
    Runtime::Handler eliminar = clickHandlerOf("cmdeliminar");

    void activate() { form.widget()->activateWindow(); }
    void add(const std::vector<QString> &names)
    {
        for (const QString &name : names) {
            box->setText(name);
            form.dispatch(agregar);
        }
    }
    void removeAll()
    {
        while (list->count() > 0) {
            select(list, 0);
            form.dispatch(eliminar);
        }
    }
};

// The same calls with nothing between them and Qt.
struct Bare {
    QWidget window;
    QLineEdit *box = new QLineEdit(&window);
    QListWidget *list = new QListWidget(&window);

    Bare()
    {
        box->setMaxLength(std::numeric_limits<int>::max());
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSortingEnabled(false);
        list->setUniformItemSizes(true);
        box->setGeometry(96, 64, 153, 25);
        list->setGeometry(24, 104, 225, 147);
        window.resize(370, 305);
        window.show();
    }
    void activate() { window.activateWindow(); }
    void add(const std::vector<QString> &names)
    {
        for (const QString &name : names) {
            box->setText(name);
            const QString text = box->text();
            list->addItem(text);
            box->setText(QString());
            box->setFocus(Qt::OtherFocusReason);
        }
    }
    // Only the list's own call, for comparison.
    void addItemsOnly(const std::vector<QString> &names)
    {
        for (const QString &name : names)
            list->addItem(name);
    }
    void removeAll()
    {
        while (list->count() > 0) {
            select(list, 0);
            const QModelIndexList selected = list->selectionModel()->selectedIndexes();
            delete list->takeItem(selected.first().row());
            list->clearSelection();
        }
    }
};

struct Figures {
    std::vector<double> program, bare;
    void print(const char *what) const
    {
        const double p = median(program), b = median(bare);
        std::printf("%-42s program %8.1f ms   bare Qt %8.1f ms   ratio %.2f   (%+.2f us a name)\n", what, p * 1e3,
                    b * 1e3, p / b, (p - b) / Names * 1e6);
    }
};

} // namespace

int main(int argc, char **argv)
{
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    verbose = qEnvironmentVariableIsSet("BENCH_VERBOSE");

    const Runtime::Application application(Startup::thisProgramDescription);

    Program program;
    program.running.start();
    Bare bare;
    QApplication::processEvents();

    std::vector<QString> names;
    names.reserve(Names);
    for (int i = 0; i < Names; ++i)
        names.push_back(QStringLiteral("Nombre %1").arg(i));

    Figures adding, removing, addItemOnly;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        const bool programFirst = repetition % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == programFirst) {
                program.activate();
                QApplication::processEvents();
                adding.program.push_back(secondsOf("program, add", [&] { program.add(names); }));
                QApplication::processEvents();
                removing.program.push_back(secondsOf("program, remove", [&] { program.removeAll(); }));
            } else {
                bare.activate();
                QApplication::processEvents();
                adding.bare.push_back(secondsOf("bare, add", [&] { bare.add(names); }));
                QApplication::processEvents();
                removing.bare.push_back(secondsOf("bare, remove", [&] { bare.removeAll(); }));
            }
            QApplication::processEvents();
        }
        bare.activate();
        QApplication::processEvents();
        addItemOnly.bare.push_back(secondsOf("bare, addItem alone", [&] { bare.addItemsOnly(names); }));
        bare.list->clear();
        QApplication::processEvents();
    }
    addItemOnly.program = adding.program;
    if (program.list->count() != 0 || bare.list->count() != 0) {
        std::fprintf(stderr, "the lists did not end empty\n");
        return 1;
    }

    std::printf("%d names, %d repetitions, medians, platform %s\n", Names, repetitions,
                qPrintable(QApplication::platformName()));
    adding.print("Agregar (set text, Click handler)");
    removing.print("Eliminar (select top row, Click handler)");
    std::printf("for reference, the handler against a loop of QListWidget::addItem alone, no text box:\n");
    addItemOnly.print("Agregar (set text, Click handler)");
    return 0;
}
