// A command run once per change it makes to the disk, the process stopping just before that change
// as a kill would (or the change failing, as on a full disk), after SQLite's crash tests.
#pragma once
#include <functional>
#include <string>

#include "platform/file_faults.h"

namespace testsupport {

// prepare() lays out the files before each run; command() runs on them; judge(at) looks at the
// disk after the run that met the fault at the at-th counted change. Only changes to host paths
// holding pathPart are counted. Returns the number of points tried (the command's changes).
int EveryFaultPoint(const std::string& pathPart, plat::FileFault fault, const std::function<void()>& prepare,
                    const std::function<void()>& command, const std::function<void(int at)>& judge);

}  // namespace testsupport
