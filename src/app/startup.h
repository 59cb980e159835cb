// Start-up of the desktop program: the splash, the lock on the program folder, the main window and the
// port driver, in that order.
#pragma once

namespace zantor {

/// Runs the program; returns the exit code.
int RunDesktopProgram(int argc, char** argv);

}  // namespace zantor
