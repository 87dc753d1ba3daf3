#include "runtime/end.h"

#include "runtime/form.h"

#include <QCoreApplication>

namespace Runtime {

void End()
{
    if (Form *form = Form::current())
        form->end();
    else
        QCoreApplication::exit(0);
}

} // namespace Runtime
