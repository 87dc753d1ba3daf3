#include "startup/end_program.h"

#include "runtime/end.h"

namespace Startup {

void endProgram(Runtime::Form &)
{
    Runtime::End();
}

} // namespace Startup
