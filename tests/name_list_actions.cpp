// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "name_list_actions.h"

#include "program_fixture.h"
#include "runtime/forms/listbox.h"
#include "user_input.h"
#include "window_system_waits.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace NameListActions {

using namespace UserInput;

namespace {

// Reads the selection and not the list's current row, because Qt can keep a current row after a
// Ctrl+click has deselected it. With nothing selected it gives -1, the value model_.selected uses
// for none.
int selectedRow(QListWidget *list)
{
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

} // namespace

QString Action::description() const
{
    // The text is given in UTF-16 units, so a run with any units at all can be read back.
    QStringList units;
    // A character outside the basic plane shows as its two surrogates: U+1F600 is written "d83d
    // de00", while "a" is "61".
    for (const QChar unit : text)
        units << QString::number(unit.unicode(), 16);
    // The two-argument arg() fills both places in one pass, so a "%2" inside the typed text is
    // left as it is.
    const QString shown = QStringLiteral("\"%1\" [%2]").arg(text, units.join(u' '));
    switch (kind) {
    case TypeAtEnd: return QStringLiteral("type at the box's end ") + shown;
    case ReplaceByTyping: return QStringLiteral("replace the box's text by typing ") + shown;
    case ReplaceByPasting: return QStringLiteral("replace the box's text by pasting ") + shown;
    case ClickAgregar: return QStringLiteral("click Agregar");
    case ClickRow: return QStringLiteral("click row %1").arg(row);
    case DeselectRow: return QStringLiteral("Ctrl+click the selected row to select none");
    case ClickEliminar: return QStringLiteral("click Eliminar (a warning is closed by %1)").arg(closingName(closing));
    case Tab: return QStringLiteral("Tab");
    case Backtab: return QStringLiteral("Shift+Tab");
    }
    return {};
}

// Closes whatever modal box a click opens, in a chosen way, and remembers what it closed. Armed
// before the click: the zero timer first runs inside the box's own event loop, or after the click
// when no box opened.
struct Runner::Boxes {
    void arm(Closing how)
    {
        // The lambda writes through this, so the Boxes object has to be alive when the timer runs.
        QTimer::singleShot(0, qApp, [this, how] {
            QWidget *box = QApplication::activeModalWidget();
            // With no box open nothing is recorded, so the size of titles stays the number of
            // boxes closed, which difference() compares with boxesExpected_.
            if (!box)
                return;
            // A modal box of another kind adds an empty text, which keeps titles and texts the
            // same length and their last entries about the same box.
            auto *message = qobject_cast<QMessageBox *>(box);
            titles << box->windowTitle();
            texts << (message ? message->text() : QString());
            closeBox(box, how);
        });
    }
    QStringList titles;
    QStringList texts;
};

Runner::Runner(RunningProgram &program) : program_(program), boxes_(std::make_unique<Boxes>()) {}

// Defined here because unique_ptr needs the complete type of Boxes to delete it.
Runner::~Runner() = default;

// Tells whether the model's state allows the action; take() relies on this and does not check
// again. With two names, rows 0 and 1 can be clicked and row 2 cannot. ClickEliminar is allowed
// with nothing selected, since the warning is then the expected outcome.
bool Runner::canTake(const Action &action) const
{
    switch (action.kind) {
    case Action::ClickRow: return action.row >= 0 && action.row < model_.items.size();
    case Action::DeselectRow: return model_.selected >= 0;
    default: return true;
    }
}

// Plays the action on the real window as user input, then makes the change it should cause in
// model_. Nothing is compared here; difference() does that afterwards.
void Runner::take(const Action &action)
{
    QWidget *window = program_.window();
    QLineEdit *box = program_.nameBox();
    switch (action.kind) {
    case Action::TypeAtEnd:
        click(box);
        // The click may leave the cursor anywhere in the text; End makes the typing an append, as
        // the model has it.
        press(window, Qt::Key_End);
        type(window, action.text);
        model_.box += action.text;
        model_.focus = Box;
        break;
    case Action::ReplaceByTyping:
        click(box);
        press(window, Qt::Key_A, Qt::ControlModifier);
        // Empties the box even when action.text is empty, where typing nothing would leave the old
        // text selected.
        press(window, Qt::Key_Backspace);
        type(window, action.text);
        model_.box = action.text;
        model_.focus = Box;
        break;
    case Action::ReplaceByPasting:
        click(box);
        press(window, Qt::Key_A, Qt::ControlModifier);
        paste(window, action.text);
        model_.box = action.text;
        model_.focus = Box;
        break;
    case Action::ClickAgregar:
        boxes_->arm(Closing::Button); // nothing should open; should something, it is closed
        click(program_.agregar());
        // The name goes in at the end, so model_.selected still points at the same row. It is
        // copied before the box is cleared.
        model_.items << model_.box;
        model_.box.clear();
        model_.focus = Box;
        break;
    case Action::ClickRow:
        clickRow(program_.list(), action.row);
        model_.selected = action.row;
        model_.focus = List;
        break;
    case Action::DeselectRow:
        clickRow(program_.list(), model_.selected, Qt::ControlModifier);
        model_.selected = -1;
        model_.focus = List;
        break;
    case Action::ClickEliminar:
        boxes_->arm(action.closing);
        click(program_.eliminar());
        // model_ still holds the state from before the click, which decides the outcome: no
        // selection means one more warning and focus in the name box, a selection means a removed
        // row and focus left on the button.
        if (model_.selected < 0) {
            ++boxesExpected_;
            model_.focus = Box;
        } else {
            // Removal comes first, because model_.selected is the index it needs.
            model_.items.removeAt(model_.selected);
            model_.selected = -1;
            model_.focus = Eliminar;
        }
        break;
    case Action::Tab:
        press(window, Qt::Key_Tab);
        model_.focus = (model_.focus + 1) % int(tabOrder.size());
        break;
    case Action::Backtab:
        press(window, Qt::Key_Backtab, Qt::ShiftModifier);
        // Adding the size first keeps the left side from going negative: from 0 this gives the
        // last index, where 0 - 1 would give -1 and index outside tabOrder.
        model_.focus = (model_.focus + int(tabOrder.size()) - 1) % int(tabOrder.size());
        break;
    }
}

// Returns the first mismatch between the window and model_, or an empty string when they agree.
QString Runner::difference() const
{
    if (program_.items() != model_.items)
        return QStringLiteral("list [%1], model [%2]").arg(program_.items().join(u'|'), model_.items.join(u'|'));
    auto &listBox = dynamic_cast<Runtime::ListBox &>(*program_.form().find("List1"));
    // Neither a row nor the -1 for none, so an index left unwritten cannot match the model.
    std::int16_t index = -2;
    if (listBox.ListIndex(index) != Runtime::Ok || index != model_.selected)
        return QStringLiteral("ListIndex %1, model %2").arg(index).arg(model_.selected);
    if (selectedRow(program_.list()) != model_.selected)
        return QStringLiteral("selected row %1, model %2").arg(selectedRow(program_.list())).arg(model_.selected);
    if (program_.nameBox()->text() != model_.box)
        return QStringLiteral("box \"%1\", model \"%2\"").arg(program_.nameBox()->text(), model_.box);
    QWidget *expected = program_.window()->findChild<QWidget *>(QString::fromLatin1(tabOrder[model_.focus]));
    // The window remembers its focus widget even while inactive, whereas
    // QApplication::focusWidget() needs an active window, so the second check below waits.
    QWidget *focus = program_.window()->focusWidget();
    if (focus != expected)
        return QStringLiteral("focus in %1, model %2")
            .arg(focus ? focus->objectName() : QStringLiteral("nothing"), QString::fromLatin1(tabOrder[model_.focus]));
    // The window is active again after a box, so the keys the user types go where the model says.
    if (!QTest::qWaitFor([expected] { return QApplication::focusWidget() == expected; }, Wait::windowSystemMs))
        return QStringLiteral("the keyboard focus is not in the window's focus widget");
    if (boxes_->titles.size() != boxesExpected_)
        return QStringLiteral("%1 boxes, model %2").arg(boxes_->titles.size()).arg(boxesExpected_);
    // Only the latest box is examined, so a check after every action is what covers each one.
    if (!boxes_->titles.isEmpty() && (boxes_->titles.last() != warningTitle || boxes_->texts.last() != warningPrompt))
        return QStringLiteral("not the warning: \"%1\", \"%2\"").arg(boxes_->titles.last(), boxes_->texts.last());
    if (program_.referenceCounts() != baselineReferenceCounts())
        return QStringLiteral("a reference is still held");
    if (program_.untrappedErrors() != 0)
        return QStringLiteral("a run-time error");
    return {};
}

} // namespace NameListActions
