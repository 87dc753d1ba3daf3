#include "runtime/thunrtmain.h"
#include "startup/program.h"

int main()
{
    Runtime::ThunRTMain(Startup::program);
}
