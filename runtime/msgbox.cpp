/*
 * Checks its arguments, then shows a modal box and blocks until the user closes it, raising an
 * error before any window appears if a fault or an unsupported argument stops the call.
 */
#include "runtime/msgbox.h"

#include "runtime/fault_plan.h"
#include "runtime/form.h"
#include "runtime/runtime_error.h"

#include <QMessageBox>

namespace Runtime {

int MsgBox(const QString &prompt, int buttons, const QString &title, const Argument &helpFile,
           const Argument &context)
{
    if (const auto fault = FaultPlan::injected("", Operation::MsgBox))
        raise(*fault, "", Operation::MsgBox);
    // Only the single-button box and no help are offered.
    if (buttons != vbOKOnly || !helpFile.isOmitted() || !context.isOmitted())
        raise(InvalidArgument, "", Operation::MsgBox);

    Form *form = Form::current();
    QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok, form ? form->widget() : nullptr);
    // Qt would otherwise guess the format and could render a prompt such as "<b>x</b>" as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return vbOK;
}

} // namespace Runtime
