// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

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
