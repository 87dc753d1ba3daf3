// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The name-list commands under arbitrary input. The bytes become a run of user actions on the
// real window, built from the program's own description on the offscreen platform: pasting or
// typing a name into the box, clicking "Agregar", selecting or deselecting a row, clicking
// "Eliminar". After every action the list, its selection, the box and the focus must be what a
// plain model of the two commands says; a difference aborts with the action that showed it.
#include "runtime/application.h"
#include "runtime/form.h"
#include "runtime/program.h"
#include "startup/program.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// What the window must show after each action.
struct Model {
    QStringList items;
    int selected = -1;
    QString box = QStringLiteral(" ");
    const char *focus = "txtnombre";
    int warnings = 0;
};

class Input {
public:
    Input(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    bool atEnd() const { return position_ >= size_; }
    std::uint8_t byte() { return atEnd() ? 0 : data_[position_++]; }
    // Any 16-bit unit at all: NUL, controls and lone surrogates included.
    char16_t unit() { return char16_t(byte() | byte() << 8); }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

[[noreturn]] void fail(const char *what, int action)
{
    std::fprintf(stderr, "fuzz_name_list: %s after action %d\n", what, action);
    std::abort();
}

class Window {
public:
    Window() : program_(Startup::program)
    {
        program_.form().start();
        program_.form().widget()->activateWindow();
        if (!QTest::qWaitForWindowActive(program_.form().widget()))
            fail("the window did not become active", -1);
    }

    QLineEdit *box() const { return widget<QLineEdit>("txtnombre"); }
    QListWidget *list() const { return widget<QListWidget>("List1"); }
    QPushButton *button(const char *name) const { return widget<QPushButton>(name); }
    QWidget *focusTarget(const char *name) const { return program_.form().find(name)->widget(); }
    const Runtime::Form &form() const { return program_.form(); }

    void clickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        list()->scrollToItem(list()->item(row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers,
                          list()->visualItemRect(list()->item(row)).center());
    }

private:
    template <typename T>
    T *widget(const char *name) const
    {
        return qobject_cast<T *>(program_.form().find(name)->widget());
    }

    Runtime::Program program_;
};

int selectedRow(QListWidget *list)
{
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void compare(const Window &window, const Model &model, int action)
{
    QStringList items;
    for (int row = 0; row < window.list()->count(); ++row)
        items << window.list()->item(row)->text();
    if (items != model.items)
        fail("the list differs from the model", action);
    if (selectedRow(window.list()) != model.selected)
        fail("the selection differs from the model", action);
    if (window.box()->text() != model.box)
        fail("the box differs from the model", action);
    if (QApplication::focusWidget() != window.focusTarget(model.focus))
        fail("the focus differs from the model", action);
    if (window.form().referenceCount() != 1)
        fail("a handler kept a reference to the window", action);
    for (const char *name : {"txtnombre", "List1"}) {
        if (window.form().find(name)->referenceCount() != 1)
            fail("a handler kept a reference to a control", action);
    }
}

// The warning is answered by Esc as soon as it is open; what it said is checked on the way.
void answerWarning(int &warnings)
{
    QTimer::singleShot(0, [&warnings] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box->text() == QStringLiteral("debe seleccionar un nombre de la lista")
            && box->windowTitle() == QStringLiteral("observación"))
            ++warnings;
        QTest::keyClick(box, Qt::Key_Escape);
    });
}

void run(Input &input)
{
    Window window;
    Model model;
    int warnings = 0;
    for (int action = 0; !input.atEnd(); ++action) {
        switch (input.byte() % 6) {
        case 0: { // paste a name of any 16-bit units over the whole box
            QString name;
            for (int length = input.byte() % 24; length > 0; --length)
                name += QChar(input.unit());
            QGuiApplication::clipboard()->setText(name);
            QTest::mouseClick(window.box(), Qt::LeftButton);
            QTest::keyClick(window.box(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(window.box(), Qt::Key_V, Qt::ControlModifier);
            model.box = name;
            model.focus = "txtnombre";
            break;
        }
        case 1: { // type printable characters at the end of the box
            QString typed;
            for (int length = input.byte() % 8; length > 0; --length)
                typed += QChar(u' ' + input.byte() % 95);
            QTest::mouseClick(window.box(), Qt::LeftButton);
            QTest::keyClick(window.box(), Qt::Key_End);
            QTest::keyClicks(window.box(), typed);
            model.box += typed;
            model.focus = "txtnombre";
            break;
        }
        case 2: // "Agregar"
            QTest::mouseClick(window.button("cmdagregar"), Qt::LeftButton);
            model.items.append(model.box);
            model.box.clear();
            model.focus = "txtnombre";
            break;
        case 3: { // select a row
            const std::uint8_t row = input.byte();
            if (model.items.isEmpty())
                break;
            model.selected = row % int(model.items.size());
            window.clickRow(model.selected);
            model.focus = "List1";
            break;
        }
        case 4: // deselect the selected row with Ctrl and a click
            if (model.selected == -1)
                break;
            window.clickRow(model.selected, Qt::ControlModifier);
            model.selected = -1;
            model.focus = "List1";
            break;
        case 5: // "Eliminar"
            if (model.selected == -1) {
                answerWarning(warnings);
                ++model.warnings;
                model.focus = "txtnombre";
            } else {
                model.items.removeAt(model.selected);
                model.selected = -1;
                model.focus = "cmdeliminar";
            }
            QTest::mouseClick(window.button("cmdeliminar"), Qt::LeftButton);
            // With no window manager nothing activates the window after the warning.
            window.form().widget()->activateWindow();
            QApplication::processEvents();
            if (warnings != model.warnings)
                fail("the warning was not shown as the model says", action);
            break;
        }
        compare(window, model, action);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The application is made once, as the program makes it, on the offscreen platform. It is
    // never destroyed: at exit Qt's own statics go first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const auto *application = new Runtime::Application(Startup::program);
    Q_UNUSED(application);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input input(data, size);
    run(input);
    return 0;
}
