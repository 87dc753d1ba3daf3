#pragma once

namespace Runtime {

// Ends the program at once: no further event reaches a handler and the event loop returns.
void End();

} // namespace Runtime
