// The program block: the application title, the windows in their order, the message loop, and the
// optional single-instance guard.
#pragma once
#include <cstdint>

class TApplication;

inline constexpr const char* cApp_Title = "Tivarro";
// 1 lets several copies run side by side; 0 runs the single-instance guard.
inline constexpr std::uint8_t MultiRun = 1;

// Sets the title, creates the main window and the dialogs, runs the message loop; the exit code.
int Program_Run(TApplication& app);
// Runs the program unless another copy is running, which is then brought to the front.
int Program_OneInstance(TApplication& app);
// Ends the message loop without the close question (the command that switches the server off, and
// the session's end: SIGTERM, SIGHUP); the windows are then destroyed in the shut-down's order.
void TerminateProgram();
