#pragma once

namespace Runtime {
class Form;
}

namespace MainWindow {

// Writes the current time of day into the clock label, on every call and unconditionally.
void refreshClock(Runtime::Form &window);

} // namespace MainWindow
