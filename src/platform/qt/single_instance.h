// The single-instance guard: a local socket named after the main window's class. The first copy
// serves it; a later copy finds it, asks the first to come to the front and ends.
#pragma once
#include <functional>
#include <string>

namespace plat {

inline constexpr const char* kInstanceName = "TFormBingo";

// True when a first copy listens; it has then been asked to come to the front.
bool OtherInstanceRunning(const std::string& name = kInstanceName);

// The first copy: listens for later copies and calls bringToFront in the window thread for each.
// Needs the QApplication; serves until StopServingInstance or the end of the program.
void ServeInstance(std::function<void()> bringToFront, const std::string& name = kInstanceName);
void StopServingInstance();

}  // namespace plat
