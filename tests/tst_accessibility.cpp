// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The window as a screen reader reads it: the accessibility tree of the running program, with
// every control's role and name, the labels that name the box and the clock, and the texts the
// user types and adds; and what each command tells a screen reader, recorded as the events that
// leave the run time for the platform's bridge.
#include "program_fixture.h"
#include "screen_reader_switch.h"
#include "test_main.h"
#include "user_input.h"
#include "window_system_waits.h"

#include "runtime/platform/accessibility_events.h"
#include "runtime/widgets/long_text_line_edit.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>

#include <new>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The window's children in the accessibility tree, by the names the program gives its controls.
QAccessibleInterface *childNamed(QAccessibleInterface *window, const QString &name)
{
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        if (child && child->object() && child->object()->objectName() == name)
            return child;
    }
    return nullptr;
}

bool hasRelation(QAccessibleInterface *from, QAccessibleInterface *to, QAccessible::Relation relation)
{
    for (const auto &[other, kind] : from->relations(relation))
        if (other->object() == to->object() && kind == relation)
            return true;
    return false;
}

QStringList itemNames(QAccessibleInterface *list)
{
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i)
        names << list->child(i)->text(QAccessible::Name);
    return names;
}

// The events that reach the screen reader, one line each: "Focus txtnombre", "Focus List1 item 1
// Beto", "Description txtnombre: Ana agregado a la lista", "Text txtnombre", "Show notification:
// Beto eliminado de la lista". Other kinds are kept by their number, so that nothing goes unseen.
QStringList recorded;

QString describe(QAccessibleEvent *event)
{
    QObject *object = event->object();
    const QString name = object ? object->objectName() : QStringLiteral("?");
    QAccessibleInterface *target = event->accessibleInterface();
    switch (event->type()) {
    case QAccessible::Focus:
        if (event->child() >= 0)
            return QStringLiteral("Focus %1 item %2 %3")
                .arg(name)
                .arg(event->child())
                .arg(target ? target->text(QAccessible::Name) : QString());
        return QStringLiteral("Focus ") + name;
    case QAccessible::DescriptionChanged:
        return QStringLiteral("Description %1: %2").arg(name, target->text(QAccessible::Description));
    case QAccessible::ObjectShow: return QStringLiteral("Show %1: %2").arg(name, target->text(QAccessible::Name));
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged: return QStringLiteral("Text ") + name;
    default: return QStringLiteral("Event %1 %2").arg(int(event->type()), 0, 16).arg(name);
    }
}

void record(QAccessibleEvent *event)
{
    recorded << describe(event);
}

// A handler whose failure nothing reports: it leaves the dispatch by an exception.
Runtime::Status escapingHandler(Runtime::Form &)
{
    throw std::bad_alloc();
}

// The first of the expected lines that is not among the sent ones, in this order.
QString missed(const QStringList &sent, const QStringList &expected)
{
    qsizetype from = 0;
    for (const QString &line : expected) {
        const qsizetype at = sent.indexOf(line, from);
        if (at < 0)
            return QStringLiteral("not sent (in this order): ") + line;
        from = at + 1;
    }
    return {};
}

// The first sent line that starts as one of the forbidden ones.
QString forbiddenSent(const QStringList &sent, const QStringList &forbidden)
{
    for (const QString &line : sent) {
        for (const QString &start : forbidden) {
            if (line.startsWith(start))
                return QStringLiteral("sent: ") + line;
        }
    }
    return {};
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // The events go to the recorder as they would go to the platform: through the run time, with
    // accessibility switched on as a screen reader switches it on.
    void initTestCase()
    {
        QAccessible::installUpdateHandler(record);
        Runtime::installAccessibilityEvents();
        QVERIFY(switchAccessibilityOnAsAScreenReaderDoes());
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    void init() { program = std::make_unique<RunningProgram>(); }
    void cleanup() { program.reset(); }

    // A screen reader's review of the window visits the controls in this order, the tab order.
    void windowHoldsEveryControlInTabOrder()
    {
        QAccessibleInterface *window = accessible(program->window());
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Agregar y borrar Items"));
        QStringList names;
        for (int i = 0; i < window->childCount(); ++i)
            names << window->child(i)->object()->objectName();
        // After the controls, the notification that tells what a command did; hidden until then.
        QCOMPARE(names, (QStringList{"Label1", "Label2", "txtnombre", "cmdagregar", "cmdeliminar", "cmdfin", "List1",
                                     "Label3", "lblhora", "notification"}));
        QAccessibleInterface *notification = window->child(window->childCount() - 1);
        QCOMPARE(notification->role(), QAccessible::Notification);
        QVERIFY(notification->state().invisible);
        QCOMPARE(notification->parent()->object(), program->window());
        QCOMPARE(window->indexOfChild(notification), window->childCount() - 1);
    }

    // An empty expected name is a control that nothing on the screen names.
    void controlsHaveRoleAndName_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("banner") << "Label1" << QAccessible::StaticText << "    UNIVERSIDAD  TALVERIA";
        QTest::newRow("NOMBRE label") << "Label2" << QAccessible::StaticText << "NOMBRE :";
        QTest::newRow("name box, named by its label") << "txtnombre" << QAccessible::EditableText << "NOMBRE :";
        QTest::newRow("Agregar") << "cmdagregar" << QAccessible::Button << "Agregar";
        QTest::newRow("Eliminar") << "cmdeliminar" << QAccessible::Button << "Eliminar";
        QTest::newRow("Salir") << "cmdfin" << QAccessible::Button << "Salir";
        QTest::newRow("list, named for screen readers only") << "List1" << QAccessible::List << "Nombres agregados";
        QTest::newRow("Hora label") << "Label3" << QAccessible::StaticText << "Hora :";
    }
    void controlsHaveRoleAndName()
    {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QAccessibleInterface *child = childNamed(accessible(program->window()), control);
        QVERIFY(child);
        QCOMPARE(child->role(), role);
        QCOMPARE(child->text(QAccessible::Name), name);
        QVERIFY(!child->state().invisible);
        QVERIFY(!child->state().disabled);
    }

    // The clock reads as the time it shows, whatever the time is.
    void clockReadsAsItsTime()
    {
        QAccessibleInterface *clock = childNamed(accessible(program->window()), QStringLiteral("lblhora"));
        QVERIFY(clock);
        QCOMPARE(clock->role(), QAccessible::StaticText);
        const QString shown = program->label("lblhora")->text();
        QVERIFY(!shown.trimmed().isEmpty());
        QCOMPARE(clock->text(QAccessible::Name), shown);
    }

    void labelsNameTheirControls_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("control");
        QTest::newRow("NOMBRE names the name box") << "Label2"
                                                   << "txtnombre";
        QTest::newRow("Hora names the clock") << "Label3"
                                              << "lblhora";
    }
    void labelsNameTheirControls()
    {
        QFETCH(QString, label);
        QFETCH(QString, control);
        QAccessibleInterface *window = accessible(program->window());
        QAccessibleInterface *labelInterface = childNamed(window, label);
        QAccessibleInterface *controlInterface = childNamed(window, control);
        QVERIFY(labelInterface && controlInterface);
        QVERIFY(hasRelation(controlInterface, labelInterface, QAccessible::Label));
        QVERIFY(hasRelation(labelInterface, controlInterface, QAccessible::Labelled));
    }

    // Naming a control gives its label no access key: Alt with any letter of the two labels
    // leaves the focus where it is.
    void labelsAddNoAccessKey()
    {
        UserInput::press(program->window(), Qt::Key_Tab);
        QPushButton *agregar = program->agregar();
        QCOMPARE(QApplication::focusWidget(), agregar);
        for (const QChar letter : QStringLiteral("NOMBREHORA")) {
            QTest::keyClick(program->window()->windowHandle(), Qt::Key(letter.unicode()), Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), agregar);
        }
        QVERIFY(program->items().isEmpty());
    }

    void nameBoxTextIsReadable()
    {
        QAccessibleInterface *box = accessible(program->nameBox());
        QVERIFY(box && box->textInterface());
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral(" "));

        program->enterName(QStringLiteral("Ana Luisa"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("Ana Luisa"));
        QAccessibleTextInterface *text = box->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Ana Luisa"));
    }

    // The box's state, selection and editing as a screen reader finds them, as in Qt's own line
    // edit holding the same text, short and longer than the box reads whole. Its answers to the
    // text questions (the word at an offset and the like) are tst_accessibility_text's.
    void nameBoxReadsLikeALineEdit_data()
    {
        QTest::addColumn<QString>("text");
        const QString sentences = QStringLiteral("Ana Luisa. ¿Beto come pan, y tú? 😀 fin\u0301 del día! ");
        QTest::newRow("a short name") << sentences;
        QString longText;
        while (longText.size() <= 3 * Runtime::LongTextLineEdit::LongText)
            longText += sentences;
        QTest::newRow("a long name") << longText;
    }
    void nameBoxReadsLikeALineEdit()
    {
        QFETCH(QString, text);
        program->enterName(text, true);
        QLineEdit plain;
        plain.setText(text);
        QAccessibleInterface *box = accessible(program->nameBox());
        QAccessibleInterface *qtOwn = accessible(&plain);
        QVERIFY(box && qtOwn && box != qtOwn);
        QAccessibleTextInterface *ours = box->textInterface();
        QAccessibleTextInterface *theirs = qtOwn->textInterface();
        QVERIFY(ours && theirs && box->editableTextInterface());
        QCOMPARE(ours->characterCount(), theirs->characterCount());
        QCOMPARE(box->text(QAccessible::Value), qtOwn->text(QAccessible::Value));
        QCOMPARE(box->state().editable, qtOwn->state().editable);
        QCOMPARE(box->state().selectableText, qtOwn->state().selectableText);
        for (const int caret : {0, int(text.size()) / 2, int(text.size())}) {
            ours->setCursorPosition(caret);
            theirs->setCursorPosition(caret);
            QCOMPARE(ours->cursorPosition(), theirs->cursorPosition());
        }

        // Selection and editing by the screen reader, the same way.
        for (QAccessibleTextInterface *either : {ours, theirs})
            either->setSelection(0, 4, 9);
        int ourStart = 0, ourEnd = 0, theirStart = 0, theirEnd = 0;
        ours->selection(0, &ourStart, &ourEnd);
        theirs->selection(0, &theirStart, &theirEnd);
        QCOMPARE(std::pair(ourStart, ourEnd), std::pair(theirStart, theirEnd));
        QCOMPARE(ours->selectionCount(), theirs->selectionCount());
        QCOMPARE(ours->text(4, 9), theirs->text(4, 9));
        box->editableTextInterface()->replaceText(0, 3, QStringLiteral("Eva"));
        qtOwn->editableTextInterface()->replaceText(0, 3, QStringLiteral("Eva"));
        QCOMPARE(program->nameBox()->text(), plain.text());
    }

    void listItemsAreReadable()
    {
        program->addNames({"Ana", "Luis"});
        QAccessibleInterface *list = accessible(program->list());
        QVERIFY(list);
        QCOMPARE(itemNames(list), (QStringList{"Ana", "Luis"}));
        QCOMPARE(list->child(0)->role(), QAccessible::ListItem);

        QListWidget *widget = program->list();
        UserInput::clickRow(widget, 1);
        QVERIFY(list->child(1)->state().selected);
        QVERIFY(!list->child(0)->state().selected);
    }

    // What each command tells a screen reader, and what it must not: no focus for a control that
    // does not have the keyboard focus, no text events of the box while it does not have it (a
    // screen reader would take the box for focused and drop the focus event that follows).
    void commandsTellTheScreenReader_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("selected");  // the row clicked first, or -1
        QTest::addColumn<QString>("typed"); // into the box, before the focus goes where the keys start
        QTest::addColumn<QString>("focusFirst");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("mustSend");
        QTest::addColumn<QStringList>("mustNotSend");
        const int tab = Qt::Key_Tab, backtab = Qt::Key_Backtab, space = Qt::Key_Space, down = Qt::Key_Down;
        const int up = Qt::Key_Up;
        QTest::newRow("Agregar: the box has the focus again, with the name added")
            << QStringList{} << -1 << "Ana"
            << "cmdagregar" << QList<int>{space}
            << QStringList{"Description txtnombre: Ana agregado a la lista", "Focus txtnombre"}
            << QStringList{"Text", "Show notification", "Focus List1", "Description cmdagregar"};
        QTest::newRow("Eliminar with a selection: the removal is shown, the focus stays")
            << QStringList{"Ana", "Beto", "Carmen"} << 1 << ""
            << "cmdeliminar" << QList<int>{space} << QStringList{"Show notification: Beto eliminado de la lista"}
            << QStringList{"Focus", "Text", "Description"};
        QTest::newRow("Eliminar twice on the same name: shown twice")
            << QStringList{"Ana", "Ana"} << 0 << ""
            << "cmdeliminar" << QList<int>{space, tab, tab, down, backtab, backtab, space}
            << QStringList{"Show notification: Ana eliminado de la lista",
                           "Focus cmdfin",
                           "Focus List1 item 0 Ana",
                           "Focus cmdfin",
                           "Focus cmdeliminar",
                           "Show notification: Ana eliminado de la lista"}
            << QStringList{"Text", "Description"};
        QTest::newRow("Eliminar with none: the warning, then the box")
            << QStringList{"Ana"} << -1 << ""
            << "cmdeliminar" << QList<int>{space} << QStringList{"Focus txtnombre"}
            << QStringList{"Show notification", "Focus List1", "Description"};
        QTest::newRow("Tab into an empty list: the list") << QStringList{} << -1 << ""
                                                          << "cmdfin" << QList<int>{tab} << QStringList{"Focus List1"}
                                                          << QStringList{"Focus List1 item", "Show notification"};
        QTest::newRow("Tab into a list: its current name")
            << QStringList{"Ana", "Beto"} << -1 << ""
            << "cmdfin" << QList<int>{tab} << QStringList{"Focus List1 item 0 Ana"}
            << QStringList{"Show notification", "Description"};
        QTest::newRow("arrow keys: each name") << QStringList{"Ana", "Beto", "Carmen"} << -1 << ""
                                               << "cmdfin" << QList<int>{tab, down, down, up}
                                               << QStringList{"Focus List1 item 0 Ana", "Focus List1 item 1 Beto",
                                                              "Focus List1 item 2 Carmen", "Focus List1 item 1 Beto"}
                                               << QStringList{"Show notification", "Description", "Text"};
    }
    void commandsTellTheScreenReader()
    {
        QFETCH(QStringList, names);
        QFETCH(int, selected);
        QFETCH(QString, typed);
        QFETCH(QString, focusFirst);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, mustSend);
        QFETCH(QStringList, mustNotSend);

        QListWidget *list = program->list();
        program->addNames(names);
        if (selected >= 0)
            UserInput::clickRow(list, selected);
        if (!typed.isEmpty())
            program->enterName(typed);
        QWidget *first = program->window()->findChild<QWidget *>(focusFirst);
        QVERIFY(first);
        first->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), first, Wait::windowSystemMs);

        ModalBoxWatcher warning;
        recorded.clear();
        for (const int key : keys)
            QTest::keyClick(program->window()->windowHandle(), Qt::Key(key));
        // On X11 the focus comes back from a box only once the window manager and the X server
        // have given the window its activation back: wait for what must be sent, then judge all
        // that was sent by then.
        QTRY_VERIFY2_WITH_TIMEOUT(
            missed(recorded, mustSend).isEmpty(),
            qPrintable(missed(recorded, mustSend) + QStringLiteral("\nall sent:\n  ") + recorded.join("\n  ")),
            Wait::windowSystemMs);
        const QString fault = forbiddenSent(recorded, mustNotSend);
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("\nall sent:\n  ") + recorded.join("\n  ")));
    }

    // A command that an exception left still ended: the next command is told.
    void aCommandLeftByAnExceptionHasEnded()
    {
        program->addNames({"Ana", "Beto"});
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc, program->form().dispatch(escapingHandler));
        UserInput::clickRow(program->list(), 1);
        recorded.clear();
        UserInput::click(program->eliminar());
        QVERIFY2(recorded.contains(QStringLiteral("Show notification: Beto eliminado de la lista")),
                 qPrintable(recorded.join("\n")));
    }

    // A popup menu takes the keys while the focus stays in the box: its items are read.
    void contextMenuItemsAreRead()
    {
        QLineEdit *box = program->nameBox();
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY2_WITH_TIMEOUT(box->hasFocus(), "the name box did not take the focus", Wait::windowSystemMs);
        recorded.clear();
        bool opened = false;
        QTimer::singleShot(0, [&opened] {
            QWidget *menu = QApplication::activePopupWidget();
            opened = menu;
            if (!menu)
                return;
            UserInput::press(menu, Qt::Key_Down);
            UserInput::press(menu, Qt::Key_Escape);
        });
        // What the toolkit makes of the menu key.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, box->rect().center(),
                                  box->mapToGlobal(box->rect().center()));
        QApplication::sendEvent(box, &menuKey);
        QTRY_VERIFY2_WITH_TIMEOUT(opened, "the box's menu did not open", Wait::windowSystemMs);
        QTRY_VERIFY2_WITH_TIMEOUT(!QApplication::activePopupWidget(), "the box's menu did not close",
                                  Wait::windowSystemMs);
        const QStringList menuFocus = recorded.filter(QRegularExpression("^Focus qt_edit_menu item"));
        QVERIFY2(!menuFocus.isEmpty(), qPrintable(recorded.join("\n")));
    }

    // The text of a command stays only while its control has the focus: read later, it would
    // sound like something new.
    void announcementLeavesWithTheFocus()
    {
        program->addName(QStringLiteral("Ana"));
        QCOMPARE(program->nameBox()->accessibleDescription(), QStringLiteral("Ana agregado a la lista"));
        UserInput::press(program->window(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), program->agregar());
        QCOMPARE(program->nameBox()->accessibleDescription(), QString());
    }

    // A blank name is said as such, and a huge one by its beginning.
    void announcedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("empty") << ""
                               << "nombre en blanco agregado a la lista";
        QTest::newRow("blanks") << "   "
                                << "nombre en blanco agregado a la lista";
        QTest::newRow("long") << QString(100000, 'x') << QString(200, 'x') + QStringLiteral("… agregado a la lista");
    }
    void announcedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, said);
        program->nameBox()->setText(name);
        UserInput::click(program->agregar());
        QCOMPARE(program->nameBox()->accessibleDescription(), said);
    }

private:
    std::unique_ptr<RunningProgram> program;
};

PROGRAM_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
