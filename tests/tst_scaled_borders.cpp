// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// At every screen scale the list's frame, its scroll bar and the buttons are drawn whole: each
// edge of each of them has its line of frame pixels inside the part of the screen the control
// covers. At fractional scales a control covers a fractional number of pixels, and a line drawn
// at its last logical pixel can fall just outside it. Judged on a picture of the window as the
// screen shows it.
#include "program_fixture.h"
#include "test_main.h"
#include "window_system_waits.h"

#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include <cmath>
#include <utility>

namespace {

// How far a pixel is from the window's background, summed over its channels.
int contrast(QRgb pixel, QRgb background)
{
    return std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background))
           + std::abs(qBlue(pixel) - qBlue(background));
}

enum class Edge { Top, Bottom, Left, Right };

// Whether the outermost two pixel rows (or columns) on one edge of a control's screen area hold a
// line: pixels much darker than the window's background along the middle third of the edge. The
// controls' faces are lighter than the background, their frames darker.
bool edgeDrawn(const QImage &picture, const QRect &area, Edge edge, QRgb background)
{
    const bool horizontal = edge == Edge::Top || edge == Edge::Bottom;
    const int length = horizontal ? area.width() : area.height();
    for (int depth = 0; depth < 2; ++depth) {
        int lined = 0;
        for (int along = length / 3; along < 2 * length / 3; ++along) {
            QPoint point;
            switch (edge) {
            case Edge::Top: point = {area.left() + along, area.top() + depth}; break;
            case Edge::Bottom: point = {area.left() + along, area.bottom() - depth}; break;
            case Edge::Left: point = {area.left() + depth, area.top() + along}; break;
            case Edge::Right: point = {area.right() - depth, area.top() + along}; break;
            }
            if (contrast(picture.pixel(point), background) > 60)
                ++lined;
        }
        if (lined > length / 3 * 9 / 10)
            return true;
    }
    return false;
}

// The screen pixels a widget's logical geometry covers at the window's scale, by half or more.
QRect screenArea(const QWidget *widget, qreal scale)
{
    const QRect logical(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    const int left = qRound(logical.left() * scale);
    const int top = qRound(logical.top() * scale);
    const int right = qRound((logical.left() + logical.width()) * scale) - 1;
    const int bottom = qRound((logical.top() + logical.height()) * scale) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

class ScaledBordersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != u"xcb")
            QSKIP("judged on the picture a real X screen shows");
    }
    void init() { program = std::make_unique<RunningProgram>(); }
    void cleanup() { program.reset(); }

    void controlsAreDrawnWhole_data()
    {
        QTest::addColumn<QString>("control");
        for (const char *name : {"List1", "scroll bar", "cmdagregar", "cmdeliminar", "cmdfin", "txtnombre"})
            QTest::newRow(name) << name;
    }
    void controlsAreDrawnWhole()
    {
        QFETCH(QString, control);
        QStringList names;
        for (int i = 0; i < 30; ++i)
            names << QStringLiteral("Nombre %1").arg(i);
        program->addNames(names);
        const bool scrollBar = control == u"scroll bar";
        QWidget *widget = scrollBar ? program->list() : program->form().find(control.toStdString())->widget();
        QVERIFY(program->list()->verticalScrollBar()->isVisible());

        // The picture once the repaints the names asked for have run and two grabs in a row agree.
        QWindow *window = program->window()->windowHandle();
        const qreal scale = window->devicePixelRatio();
        QVERIFY2(Wait::eventLoopCaughtUp(20), "the event loop did not come round to the repaints");
        QImage picture;
        const auto steady = [&picture, window] {
            const QImage previous = std::exchange(picture, window->screen()->grabWindow(window->winId()).toImage());
            return !picture.isNull() && picture == previous;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(steady(), "the picture of the window did not stop changing", Wait::windowSystemMs);
        QRect area = screenArea(widget, scale);
        // Below the scroll bar the list's frame is its bottom edge.
        if (scrollBar) {
            const QRect bar = screenArea(program->list()->verticalScrollBar(), scale);
            area.setLeft(bar.left());
            area.setRight(bar.right());
        }
        QVERIFY2(picture.rect().contains(area), "the control lies outside the picture of the window");
        // Below the clock's label, by the window's left edge, nothing but the background.
        const QRgb background = picture.pixel(1, picture.height() - 2);
        for (Edge edge : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right}) {
            if (scrollBar && edge != Edge::Bottom)
                continue;
            QVERIFY2(edgeDrawn(picture, area, edge, background),
                     qPrintable(QStringLiteral("edge %1 of %2 is not drawn at scale %3, area %4,%5 %6x%7")
                                    .arg(int(edge))
                                    .arg(control)
                                    .arg(scale)
                                    .arg(area.x())
                                    .arg(area.y())
                                    .arg(area.width())
                                    .arg(area.height())));
        }
    }

private:
    std::unique_ptr<RunningProgram> program;
};

PROGRAM_TEST_MAIN(ScaledBordersTest)
#include "tst_scaled_borders.moc"
