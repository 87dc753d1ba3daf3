// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// A few thousand seeded random steps of a person using the window (typing, "Agregar", selecting a
// row or none, "Eliminar" with its warning closed one way or another, Tab and Shift+Tab), each
// checked against a plain model of the list, the selection, the box's text and the focus.
//
// LIST_MODEL_SEED=<number> replays a run; LIST_MODEL_STEPS=<number> changes its length.
#include "program_fixture.h"
#include "runtime/listbox.h"
#include "test_main.h"
#include "user_input.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include <array>

using namespace UserInput;

namespace {

// The controls that take the focus, in tab order.
constexpr std::array<const char *, 5> tabOrder{"txtnombre", "cmdagregar", "cmdeliminar", "cmdfin", "List1"};
enum Focus { Box, Agregar, Eliminar, Salir, List };

struct Model {
    QStringList items;
    int selected = -1;
    QString box = QStringLiteral(" ");
    int focus = Box;
};

enum class Closing { Button, Escape, Close, Reject };

// Closes whatever modal box a click opens, in a chosen way, and remembers what it closed. Armed
// before the click: the zero timer first runs inside the box's own event loop, or after the click
// when no box opened.
class BoxCloser {
public:
    void arm(Closing how)
    {
        QTimer::singleShot(0, qApp, [this, how] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            auto *message = qobject_cast<QMessageBox *>(box);
            titles << box->windowTitle();
            texts << (message ? message->text() : QString());
            switch (how) {
            case Closing::Button: click(box->findChild<QPushButton *>()); break;
            case Closing::Escape: press(box, Qt::Key_Escape); break;
            case Closing::Close: box->close(); break;
            case Closing::Reject: qobject_cast<QDialog *>(box)->reject(); break;
            }
        });
    }
    QStringList titles;
    QStringList texts;
};

// Names a person might type: letters with and without accents, blanks (also only blanks, or
// none at all), right-to-left letters and characters outside the Basic Multilingual Plane.
QString randomName(QRandomGenerator &random)
{
    static const QString alphabet = QString::fromUtf16(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                                                       u"\u00E1\u00E9\u00ED\u00F3\u00FA\u00F1\u00D1\u00FC"
                                                       u"\u05E9\u05DC\u05D5\u05DD\u0645\u062D\u062F\u4E2D\u6587");
    static const std::array<QString, 4> astral{QString::fromUtf16(u"\U0001F600"), QString::fromUtf16(u"\U0001D11E"),
                                               QString::fromUtf16(u"\U00020B9F"), QString::fromUtf16(u"\U0001F1EA")};
    const int kind = random.bounded(10);
    if (kind == 0)
        return {};
    if (kind == 1)
        return QString(random.bounded(1, 4), u' ');
    QString name;
    const int length = random.bounded(1, 13);
    for (int i = 0; i < length; ++i) {
        const int pick = random.bounded(20);
        if (pick < 3)
            name += u' ';
        else if (pick == 3)
            name += astral[random.bounded(int(astral.size()))];
        else
            name += alphabet.at(random.bounded(int(alphabet.size())));
    }
    return name;
}

quint32 chosenSeed()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("LIST_MODEL_SEED").toUInt(&ok);
    return ok ? seed : QRandomGenerator::system()->generate();
}

int chosenSteps()
{
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("LIST_MODEL_STEPS", &ok);
    return ok && steps > 0 ? steps : 3000;
}

} // namespace

class ListModelTest : public QObject {
    Q_OBJECT

private slots:
    void randomStepsMatchTheModel()
    {
        const quint32 seed = chosenSeed();
        const int steps = chosenSteps();
        qInfo("seed %u (LIST_MODEL_SEED=%u replays this run), %d steps", seed, seed, steps);
        QRandomGenerator random(seed);

        RunningProgram program;
        QListWidget *list = program.list();
        QLineEdit *box = program.nameBox();
        auto &listBox = dynamic_cast<Runtime::ListBox &>(*program.form().find("List1"));
        const auto widgetFor = [&](int focus) { return program.window()->findChild<QWidget *>(tabOrder[focus]); };
        const auto references = program.referenceCounts();
        const int errors = program.untrappedErrors();
        const QString warningTitle = QString::fromUtf16(u"observaci\u00F3n");
        const QString warningPrompt = QStringLiteral("debe seleccionar un nombre de la lista");

        Model model;
        BoxCloser closer;
        QString step;
        for (int n = 1; n <= steps; ++n) {
            const int warningsBefore = int(closer.titles.size());
            int warningsExpected = 0;
            const int action = random.bounded(100);
            if (action < 20) {
                // Click into the box, then add to its end or replace its text.
                const QString name = randomName(random);
                const bool replace = random.bounded(2) == 0;
                step = QStringLiteral("%1 \"%2\"")
                           .arg(replace ? "replace the box's text by" : "type at the box's end", name);
                click(box);
                if (replace) {
                    press(box, Qt::Key_A, Qt::ControlModifier);
                    press(box, Qt::Key_Backspace);
                    model.box.clear();
                } else {
                    press(box, Qt::Key_End);
                }
                type(box, name);
                model.box += name;
                model.focus = Box;
            } else if (action < 42) {
                step = QStringLiteral("click Agregar");
                closer.arm(Closing::Button); // nothing should open; should something, it is closed
                click(widgetFor(Agregar));
                model.items << model.box;
                model.box.clear();
                model.focus = Box;
            } else if (action < 60) {
                if (model.items.isEmpty() || random.bounded(5) == 0) {
                    if (model.selected < 0)
                        continue;
                    step = QStringLiteral("Ctrl+click the selected row %1 to select none").arg(model.selected);
                    clickRow(list, model.selected, Qt::ControlModifier);
                    model.selected = -1;
                } else {
                    const int row = random.bounded(int(model.items.size()));
                    step = QStringLiteral("click row %1").arg(row);
                    clickRow(list, row);
                    model.selected = row;
                }
                model.focus = List;
            } else if (action < 80) {
                const auto how = Closing(random.bounded(4));
                step = QStringLiteral("click Eliminar (a warning is closed by way %1)").arg(int(how));
                closer.arm(how);
                click(widgetFor(Eliminar));
                if (model.selected < 0) {
                    warningsExpected = 1;
                    model.focus = Box;
                } else {
                    model.items.removeAt(model.selected);
                    model.selected = -1;
                    model.focus = Eliminar;
                }
            } else {
                const bool back = random.bounded(3) == 0;
                step = back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab");
                press(program.window(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                      back ? Qt::ShiftModifier : Qt::NoModifier);
                model.focus = (model.focus + (back ? 4 : 1)) % 5;
            }

            const QString where = QStringLiteral("seed %1, step %2 of %3: %4").arg(seed).arg(n).arg(steps).arg(step);
            // The text lives until the end of the QVERIFY2 that asks for it.
            const auto fail = [&](const QString &what) {
                return QStringLiteral("%1: %2").arg(where, what).toLocal8Bit();
            };

            QVERIFY2(program.items() == model.items,
                     fail(QStringLiteral("list [%1], model [%2]").arg(program.items().join('|'), model.items.join('|')))
                         .constData());
            std::int16_t index = -2;
            QVERIFY2(listBox.ListIndex(index) == Runtime::Ok && index == model.selected,
                     fail(QStringLiteral("ListIndex %1, model %2").arg(index).arg(model.selected)).constData());
            QVERIFY2(box->text() == model.box,
                     fail(QStringLiteral("box \"%1\", model \"%2\"").arg(box->text(), model.box)).constData());
            QWidget *focus = program.window()->focusWidget();
            QVERIFY2(focus == widgetFor(model.focus),
                     fail(QStringLiteral("focus in %1, model %2")
                              .arg(focus ? focus->objectName() : "nothing", tabOrder[model.focus]))
                         .constData());
            const int warnings = int(closer.titles.size()) - warningsBefore;
            QVERIFY2(warnings == warningsExpected,
                     fail(QStringLiteral("%1 boxes, model %2").arg(warnings).arg(warningsExpected)).constData());
            if (warnings)
                QVERIFY2(closer.titles.last() == warningTitle && closer.texts.last() == warningPrompt,
                         fail("not the warning").constData());
            QVERIFY2(program.referenceCounts() == references, fail("a reference is still held").constData());
            QVERIFY2(program.untrappedErrors() == errors, fail("a run-time error").constData());
        }
    }
};

PROGRAM_TEST_MAIN(ListModelTest)
#include "tst_list_model.moc"
