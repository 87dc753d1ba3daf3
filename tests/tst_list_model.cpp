// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// A few thousand seeded random steps of a person using the window (typing, "Agregar", selecting a
// row or none, "Eliminar" with its warning closed one way or another, Tab and Shift+Tab), each
// checked against a plain model of the list, the selection, the box's text and the focus.
//
// LIST_MODEL_SEED=<number> replays a run; LIST_MODEL_STEPS=<number> changes its length.
#include "name_list_actions.h"
#include "program_fixture.h"
#include "test_main.h"

#include <QRandomGenerator>

#include <array>

using namespace NameListActions;

namespace {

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
        Runner runner(program);
        for (int n = 1; n <= steps; ++n) {
            const Action action = randomAction(random, runner.model());
            if (!runner.canTake(action))
                continue;
            runner.take(action);
            const QString difference = runner.difference();
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("seed %1, step %2 of %3: %4: %5")
                                                          .arg(seed)
                                                          .arg(n)
                                                          .arg(steps)
                                                          .arg(action.description(), difference)));
        }
    }

private:
    // About a fifth each: typing, Agregar, selecting a row or none, Eliminar, and Tab or Shift+Tab.
    static Action randomAction(QRandomGenerator &random, const Model &model)
    {
        const int pick = random.bounded(100);
        if (pick < 20) {
            const QString name = randomName(random);
            return {random.bounded(2) == 0 ? Action::ReplaceByTyping : Action::TypeAtEnd, name};
        }
        if (pick < 42)
            return {Action::ClickAgregar};
        if (pick < 60) {
            if (model.items.isEmpty() || random.bounded(5) == 0)
                return {Action::DeselectRow};
            return {Action::ClickRow, {}, random.bounded(int(model.items.size()))};
        }
        if (pick < 80)
            return {Action::ClickEliminar, {}, 0, Closing(random.bounded(4))};
        return {random.bounded(3) == 0 ? Action::Backtab : Action::Tab};
    }
};

PROGRAM_TEST_MAIN(ListModelTest)
#include "tst_list_model.moc"
