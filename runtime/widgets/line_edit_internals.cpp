// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/widgets/line_edit_internals.h"

#include <QLineEdit>
#include <QTextLayout>
#include <QtWidgets/private/qlineedit_p.h>
#include <QtWidgets/private/qwidgetlinecontrol_p.h>

// Reads and changes the private state of the QLineEdit behind `edit_`. Calls about the text, its
// layout and the cursor go through `control()` to the edit's line control, while the scroll
// offsets and the cursor's visibility come straight from QLineEditPrivate. Two members that even
// those headers keep private are reached through member pointers. Nothing is cached here, so each
// call sees the edit as it is at that moment.
static_assert(QT_VERSION_MAJOR == 6 && QT_VERSION_MINOR == 4,
              "written for the private QLineEdit of Qt 6.4: after a Qt update check every member used here "
              "against Qt's headers and run tests/tst_long_text_box, which compares the box with Qt's own");

namespace Runtime {

namespace {

// The blink timer's id and the undo history are private members of the line control. An explicit
// instantiation may name a private member, so this template hands out pointers to the two.
template <typename Tag, auto Member>
struct PrivateMember {
    // Instantiating the template defines this function, one for each tag, so two members need two
    // different tags.
    friend constexpr auto memberOf(Tag) { return Member; }
};

struct BlinkTimer {};
struct UndoHistory {};
// A friend defined inside the template is not found by its tag alone. These declarations make the
// name visible, and the instantiations below give the bodies from which `auto` is deduced, so they
// must come before the first use.
constexpr auto memberOf(BlinkTimer);
constexpr auto memberOf(UndoHistory);
template struct PrivateMember<BlinkTimer, &QWidgetLineControl::m_blinkTimer>;
template struct PrivateMember<UndoHistory, &QWidgetLineControl::m_history>;

// The control belongs to the edit. A null `edit` is not checked for.
QWidgetLineControl *control(QLineEdit *edit)
{
    return QLineEditPrivate::get(edit)->control;
}

} // namespace

QObject *LineEditInternals::lineControl() const
{
    return control(edit_);
}

bool LineEditInternals::isBlinkTimer(int timerId) const
{
    // Qt gives no running timer the id 0, so 0 is refused before it could equal an unset blink
    // timer.
    return timerId != 0 && control(edit_)->*memberOf(BlinkTimer{}) == timerId;
}

QTextLayout *LineEditInternals::textLayout() const
{
    return control(edit_)->textLayout();
}

void LineEditInternals::layOutAgain()
{
    // Setting the font it has makes the line control lay its text out again.
    QWidgetLineControl *lineControl = control(edit_);
    lineControl->setFont(lineControl->textLayout()->font());
}

void LineEditInternals::onShownTextChange(const std::function<void()> &changed)
{
    // With `edit_` as the context object, the connection ends when the edit is destroyed and does
    // not depend on this wrapper's lifetime. Each call adds another connection.
    QObject::connect(control(edit_), &QWidgetLineControl::displayTextChanged, edit_, changed);
}

QString LineEditInternals::preeditText() const
{
    return control(edit_)->preeditAreaText();
}

int LineEditInternals::drawnCursorPosition() const
{
    const QWidgetLineControl *lineControl = control(edit_);
    const int inPreedit = lineControl->preeditCursor();
    // -1 means that no pre-edit cursor is given. With the cursor at 5, a pre-edit cursor of 2
    // gives 7, and -1 gives 5.
    return lineControl->cursor() + (inPreedit != -1 ? inPreedit : 0);
}

qreal LineEditInternals::cursorToX() const
{
    return control(edit_)->cursorToX();
}

qreal LineEditInternals::cursorToX(int position) const
{
    return control(edit_)->cursorToX(position);
}

int LineEditInternals::xToPos(int x) const
{
    return control(edit_)->xToPos(x);
}

qreal LineEditInternals::naturalTextWidth() const
{
    return control(edit_)->naturalTextWidth();
}

int LineEditInternals::ascent() const
{
    return control(edit_)->ascent();
}

Qt::LayoutDirection LineEditInternals::layoutDirection() const
{
    return control(edit_)->layoutDirection();
}

bool LineEditInternals::cursorBlinkStatus() const
{
    return control(edit_)->cursorBlinkStatus();
}

bool LineEditInternals::cursorVisible() const
{
    return QLineEditPrivate::get(edit_)->cursorVisible;
}

void LineEditInternals::setCursorWidth(int width)
{
    control(edit_)->setCursorWidth(width);
}

int LineEditInternals::horizontalScroll() const
{
    return QLineEditPrivate::get(edit_)->hscroll;
}

void LineEditInternals::setHorizontalScroll(int scroll)
{
    // Only the stored offset changes; this assignment asks for no repaint.
    QLineEditPrivate::get(edit_)->hscroll = scroll;
}

void LineEditInternals::setVerticalScroll(int scroll)
{
    QLineEditPrivate::get(edit_)->vscroll = scroll;
}

LineEditInternals::History LineEditInternals::history() const
{
    // Bound by reference, because a copy need not keep the vector's capacity.
    const auto &history = control(edit_)->*memberOf(UndoHistory{});
    // `sizeof` does not evaluate `front()`, so an empty history is fine here.
    return {qsizetype(history.size()), qsizetype(history.capacity()), qsizetype(sizeof(history.front()))};
}

} // namespace Runtime
