// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "runtime/forms/form.h"

#include "runtime/core/text.h"

#include "runtime/forms/command_button.h"
#include "runtime/forms/label.h"
#include "runtime/forms/listbox.h"
#include "runtime/forms/textbox.h"
#include "runtime/forms/timer.h"
#include "runtime/platform/accessibility_announcement.h"
#include "runtime/platform/fonts.h"
#include "runtime/widgets/window_default_font.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScopeGuard>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

namespace Runtime {

namespace {

// Closing the window by its frame ends the program the same way End does.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form &form) : form_(form) {}

protected:
    void closeEvent(QCloseEvent *event) override
    {
        event->accept();
        form_.end();
    }

private:
    Form &form_;
};

// Screen readers take a plain widget for a part of a window; the form is the program's window,
// and they read its title as its name.
QAccessibleInterface *formWindowInterface(const QString &, QObject *object)
{
    if (auto *window = dynamic_cast<FormWindow *>(object))
        return Announcement::windowInterface(window);
    return nullptr;
}

// The frame of a window whose layout does not follow its size: a title with the system menu,
// minimize and close, and no maximize. Window managers that read the flags (the Motif hints on
// X11) then offer no maximize button. On Windows the frame is a fixed one, with no sizing border:
// a window that Windows thinks can be sized is maximized and sized by the window manager under
// Wine, onto a black margin beyond its client area. Other systems ignore that hint.
Qt::WindowFlags fixedSizeWindowFlags()
{
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

QFont fontFor(const FontDescription &description, const QFont &windowFont)
{
    if (description.face.empty())
        return windowFont;
    const QFont::Weight weight = description.bold ? QFont::Bold : QFont::Normal;
    QFont font(drawableFace(toQString(description.face), description.points, weight));
    font.setPointSizeF(description.points);
    font.setWeight(weight);
    return font;
}

std::unique_ptr<Control> makeControl(Form &form, const ControlDescription &description, QWidget *parent)
{
    switch (description.kind) {
    case ControlKind::Label: return std::make_unique<Label>(form, description, parent);
    case ControlKind::TextBox: return std::make_unique<TextBox>(form, description, parent);
    case ControlKind::CommandButton: return std::make_unique<CommandButton>(form, description, parent);
    case ControlKind::ListBox: return std::make_unique<ListBox>(form, description, parent);
    case ControlKind::Timer: return std::make_unique<Timer>(form, description, parent);
    }
    // Only a kind added to ControlKind without a class here gets this far (the compiler warns at
    // the switch): the window cannot be built, and the program stops saying which control it is.
    qFatal("The control %.*s of the form is of a kind that the run time cannot make", int(description.name.size()),
           description.name.data());
    std::abort(); // qFatal has ended the program already
}

} // namespace

void Form::installAccessibility()
{
    QAccessible::installFactory(formWindowInterface);
    Announcement::install();
}

Form::Form(const ProgramDescription &description, const FormServices &services)
    : description_(description),
      services_(services),
      window_(std::make_unique<FormWindow>(*this)),
      announcement_(std::make_unique<Announcement>(window_.get()))
{
    setUpWindow();
    makeControls();
    nameControlsByTheirLabels();
    setTabOrder();
    focusFirstInTabOrder();
    bindHandlers();
}

// The width in which the window's default font must fit a time of day: that of the label the form
// names for it, or 0 where it names none.
int Form::defaultFontRoom() const
{
    const FormDescription &description = description_.startupForm;
    for (const ControlDescription &control : description.controls) {
        if (!description.defaultFontFitsTimeIn.empty() && control.name == description.defaultFontFitsTimeIn)
            return twipsToPixels(control.width);
    }
    return 0;
}

void Form::setUpWindow()
{
    const FormDescription &description = description_.startupForm;
    window_->setObjectName(QString::fromUtf8(description.name));
    window_->setWindowTitle(toQString(description.caption));
    window_->setWindowIcon(QIcon(QPixmap::fromImage(QImage(description.iconXpm))));
    window_->setFont(windowDefaultFont([](qreal points) { return drawableFace(windowFace(), points, QFont::Normal); },
                                       defaultFontRoom(), smallestLegiblePoints()));
    // The layout does not follow the window: the frame keeps the client area at its stored size.
    window_->setFixedSize(twipsToPixels(description.clientWidth), twipsToPixels(description.clientHeight));
    window_->setWindowFlags(fixedSizeWindowFlags());
}

void Form::makeControls()
{
    for (const ControlDescription &control : description_.startupForm.controls) {
        controls_.push_back(makeControl(*this, control, window_.get()));
        if (QWidget *widget = controls_.back()->widget()) {
            widget->setObjectName(QString::fromUtf8(control.name));
            if (!control.accessibleName.empty())
                widget->setAccessibleName(toQString(control.accessibleName));
            widget->setFont(fontFor(control.font, window_->font()));
            widget->setGeometry(twipsToPixels(control.left), twipsToPixels(control.top), twipsToPixels(control.width),
                                twipsToPixels(control.height));
        }
    }
}

// A label that names a control is its buddy, which is where screen readers look for the
// control's name. A buddy makes an access key only of a caption with '&', and these have none.
void Form::nameControlsByTheirLabels()
{
    for (const auto &control : controls_) {
        auto *label = qobject_cast<QLabel *>(control->widget());
        const Control *labelled = find(control->description().labels);
        if (label && labelled)
            label->setBuddy(labelled->widget());
    }
}

std::vector<const Control *> Form::inTabOrder() const
{
    std::vector<const Control *> byTabIndex;
    for (const auto &control : controls_) {
        if (control->description().tabIndex != NoTabIndex && control->widget()
            && control->widget()->focusPolicy() != Qt::NoFocus)
            byTabIndex.push_back(control.get());
    }
    std::ranges::sort(byTabIndex, {}, [](const Control *c) { return c->description().tabIndex; });
    return byTabIndex;
}

void Form::setTabOrder()
{
    const std::vector<const Control *> byTabIndex = inTabOrder();
    for (std::size_t i = 1; i < byTabIndex.size(); ++i)
        QWidget::setTabOrder(byTabIndex[i - 1]->widget(), byTabIndex[i]->widget());
}

void Form::focusFirstInTabOrder()
{
    const std::vector<const Control *> byTabIndex = inTabOrder();
    if (!byTabIndex.empty())
        byTabIndex.front()->widget()->setFocus(Qt::OtherFocusReason);
}

Form::~Form()
{
    // The widgets belong to the window; the controls only point at them.
    window_.reset();
}

Control *Form::find(std::string_view name) const
{
    for (const auto &control : controls_) {
        if (control->name() == name)
            return control.get();
    }
    return nullptr;
}

void Form::bindHandlers()
{
    for (const Binding &binding : description_.bindings) {
        if (binding.control == name() && binding.event == Event::Load)
            load_ = binding.handler;
        else if (Control *control = find(binding.control))
            control->handlers_[static_cast<std::size_t>(binding.event)] = binding.handler;
    }
}

void Form::start()
{
    run(load_);
    if (ended_)
        return;
    loaded_ = true;
    window_->show();
    // Where no window manager hands the new window the keyboard, as on a bare X server, the
    // window takes it itself, so that what the user types at once reaches the name box.
    window_->activateWindow();
}

void Form::end()
{
    if (ended_)
        return;
    ended_ = true;
    for (const auto &control : controls_) {
        if (auto *timer = dynamic_cast<Timer *>(control.get()))
            timer->stop();
    }
    window_->hide();
    QCoreApplication::exit(0);
}

// Until Load has returned the program is starting and no event reaches a handler: a tick that
// comes while the box of a failed Load is open is not handled, as no click can be.
void Form::dispatch(Handler handler)
{
    if (loaded_)
        run(handler);
}

void Form::run(Handler handler)
{
    if (ended_ || !handler)
        return;
    announcement_->beginCommand();
    // A command ends however its handler leaves, or no later command would be told.
    const auto ended = qScopeGuard([this] { announcement_->endCommand(); });
    // The handler frame has already reported a failure; its status needs no more handling here.
    (void)handler(*this);
}

void Form::announce(const QString &text)
{
    announcement_->say(text);
}

} // namespace Runtime
