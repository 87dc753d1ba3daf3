// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

// What a person does with mouse and keyboard, delivered the way the windowing system delivers it:
// to the top-level QWindow, so that modality, focus and shortcuts apply as they do for real input.

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QStringView>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace UserInput {

inline QWindow *windowOf(QWidget *widget)
{
    return widget->window()->windowHandle();
}

// A left click at a point of a widget (its middle when none is given).
inline void click(QWidget *widget, QPoint at = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (at.isNull())
        at = widget->rect().center();
    QWidget *top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, modifiers, widget->mapTo(top, at));
}

// A click on a row of a list, scrolled into view first as a person would with the scroll bar, near
// the row's left end: a row of a million characters is far wider than the list.
inline void clickRow(QListWidget *list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QListWidgetItem *item = list->item(row);
    list->scrollToItem(item);
    click(list->viewport(), QPoint(8, list->visualItemRect(item).center().y()), modifiers);
}

// One key pressed and released; it goes to whatever has the focus in the widget's window.
inline void press(QWidget *anyInWindow, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(windowOf(anyInWindow), key, modifiers);
}

// Types text one character at a time (a character outside the Basic Multilingual Plane is one key
// with both halves of its surrogate pair as its text, as a keyboard or an input method gives it).
inline void type(QWidget *anyInWindow, QStringView text)
{
    QWindow *window = windowOf(anyInWindow);
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length).toString();
        const char32_t codePoint = character.toUcs4().value(0);
        const auto key = codePoint < 0x80 ? QTest::asciiToKey(char(codePoint)) : Qt::Key(QChar::toUpper(codePoint));
        QTest::sendKeyEvent(QTest::Click, window, key, character, Qt::NoModifier);
        i += length;
    }
}

// Puts text on the clipboard and pastes it with Ctrl+V.
inline void paste(QWidget *anyInWindow, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    press(anyInWindow, Qt::Key_V, Qt::ControlModifier);
}

// The ways a user closes a modal box: its button, Esc, its close button in the title bar, or a
// rejection, as the window system's request to close it ends in.
enum class Closing { Button, Escape, Close, Reject };

inline QString closingName(Closing how)
{
    switch (how) {
    case Closing::Button: return QStringLiteral("its button");
    case Closing::Escape: return QStringLiteral("Esc");
    case Closing::Close: return QStringLiteral("its close button");
    case Closing::Reject: return QStringLiteral("rejected");
    }
    return {};
}

inline void closeBox(QWidget *box, Closing how)
{
    switch (how) {
    case Closing::Button: click(box->findChild<QPushButton *>()); break;
    case Closing::Escape: press(box, Qt::Key_Escape); break;
    case Closing::Close: box->close(); break;
    case Closing::Reject: qobject_cast<QDialog *>(box)->reject(); break;
    }
}

} // namespace UserInput
