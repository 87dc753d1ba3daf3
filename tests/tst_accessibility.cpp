// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The window as a screen reader reads it: the accessibility tree of the running program, with
// every control's role and name, the labels that name the box and the clock, and the texts the
// user types and adds.
#include "program_fixture.h"
#include "test_main.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWindow>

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

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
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
        QCOMPARE(names, (QStringList{"Label1", "Label2", "txtnombre", "cmdagregar", "cmdeliminar", "cmdfin", "List1",
                                     "Label3", "lblhora"}));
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
        QTest::newRow("list, unnamed on the screen") << "List1" << QAccessible::List << "";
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
        QTest::keyClick(program->nameBox(), Qt::Key_Tab);
        QPushButton *agregar = program->button("cmdagregar");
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

        QTest::keyClick(program->nameBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(program->nameBox(), QStringLiteral("Ana Luisa"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("Ana Luisa"));
        QAccessibleTextInterface *text = box->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Ana Luisa"));
    }

    void listItemsAreReadable()
    {
        for (const QString &name : {QStringLiteral("Ana"), QStringLiteral("Luis")}) {
            QTest::keyClick(program->nameBox(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(program->nameBox(), name);
            QTest::mouseClick(program->button("cmdagregar"), Qt::LeftButton);
        }
        QAccessibleInterface *list = accessible(program->list());
        QVERIFY(list);
        QCOMPARE(itemNames(list), (QStringList{"Ana", "Luis"}));
        QCOMPARE(list->child(0)->role(), QAccessible::ListItem);

        QListWidget *widget = program->list();
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(widget->item(1)).center());
        QVERIFY(list->child(1)->state().selected);
        QVERIFY(!list->child(0)->state().selected);
    }

private:
    std::unique_ptr<RunningProgram> program;
};

PROGRAM_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
