// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// On Windows the boxes, the menu and the tooltip that the toolkit draws for the program are in the
// system's own faces, as every Windows program's are: the warning of "Eliminar" and the box of an
// untrapped error in the face of messages, the name box's menu in that of menus, a tooltip in that
// of the status line. Under Wine these are Wine's Tahoma, which a prefix without Wine's faces
// lacks, so the test runs with them.
#include "program_fixture.h"
#include "test_main.h"
#include "user_input.h"
#include "window_system_waits.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>

#include <windows.h>

using Runtime::Operation;

namespace {

// The faces Windows' settings give the parts of windows.
struct SystemFaces {
    QString message;
    QString menu;
    QString status;
};

SystemFaces systemFaces()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
        return {};
    return {QString::fromWCharArray(metrics.lfMessageFont.lfFaceName),
            QString::fromWCharArray(metrics.lfMenuFont.lfFaceName),
            QString::fromWCharArray(metrics.lfStatusFont.lfFaceName)};
}

// The face the text of a box is drawn in.
QString boxFace(QWidget *box)
{
    auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    return text ? QFontInfo(text->font()).family() : QStringLiteral("(no text)");
}

} // namespace

class SystemFacesWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        faces = systemFaces();
        QVERIFY2(!faces.message.isEmpty(), "Windows gives no face for messages");
    }

    void init() { program = std::make_unique<RunningProgram>(); }
    void cleanup() { program.reset(); }

    void theWarningIsInTheFaceOfMessages()
    {
        QString face;
        const ModalBoxWatcher watcher([&](QWidget *box) {
            face = boxFace(box);
            ModalBoxWatcher::clickFirstButton(box);
        });
        UserInput::click(program->eliminar());
        QCOMPARE(watcher.seen().size(), std::size_t(1));
        QVERIFY(isWarning(watcher.seen().front()));
        QCOMPARE(face, faces.message);
    }

    void anErrorBoxIsInTheFaceOfMessages()
    {
        QString face;
        const ModalBoxWatcher watcher([&](QWidget *box) {
            face = boxFace(box);
            ModalBoxWatcher::clickFirstButton(box);
        });
        {
            const FaultPlanGuard faults(*program, {{"List1", Operation::AddItem, Runtime::ListFull}});
            UserInput::click(program->agregar());
        }
        QCOMPARE(watcher.seen().size(), std::size_t(1));
        QCOMPARE(watcher.seen().front().objectName, QStringLiteral("untrappedErrorBox"));
        QCOMPARE(face, faces.message);
    }

    void theNameBoxsMenuIsInTheFaceOfMenus()
    {
        QLineEdit *box = program->nameBox();
        QTest::mouseClick(UserInput::windowOf(box), Qt::RightButton, Qt::NoModifier,
                          box->mapTo(box->window(), box->rect().center()));
        QTRY_VERIFY2_WITH_TIMEOUT(qobject_cast<QMenu *>(QApplication::activePopupWidget()), "no menu opened",
                                  Wait::windowSystemMs);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        const QString face = QFontInfo(menu->font()).family();
        menu->close();
        QCOMPARE(face, faces.menu);
    }

    void aTooltipIsInTheFaceOfTheStatusLine()
    {
        QLineEdit *box = program->nameBox();
        QToolTip::showText(box->mapToGlobal(box->rect().center()), QStringLiteral("Ana"), box);
        QWidget *tip = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((tip = tooltip()) != nullptr, "no tooltip showed", Wait::windowSystemMs);
        const QString face = QFontInfo(tip->font()).family();
        QToolTip::hideText();
        QCOMPARE(face, faces.status);
    }

private:
    static QWidget *tooltip()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    SystemFaces faces;
    std::unique_ptr<RunningProgram> program;
};

PROGRAM_TEST_MAIN(SystemFacesWindowsTest)
#include "tst_system_faces_windows.moc"
