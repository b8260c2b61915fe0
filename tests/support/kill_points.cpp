/*
 * Runs the command once with only the path filter set to learn how many changes it makes, then
 * once more per change, from freshly prepared files, with the fault placed at each change in turn.
 */
#include "support/kill_points.h"

namespace testsupport {

int EveryFaultPoint(const std::string& pathPart, plat::FileFault fault, const std::function<void()>& prepare,
                    const std::function<void()>& command, const std::function<void(int at)>& judge) {
  plat::FileFaultPlan count;
  count.pathPart = pathPart;
  prepare();
  plat::SetFileFaults(count);
  command();
  const int n = plat::FaultsCounted();
  plat::ResetFileFaults();
  for (int at = 1; at <= n; ++at) {
    prepare();
    plat::FileFaultPlan plan = count;
    plan.at = at;
    plan.fault = fault;
    plan.error = ENOSPC;
    plan.onward = true;  // a full disk stays full
    plat::SetFileFaults(plan);
    command();
    // Lifted before judge runs, so its own file access meets no planned fault.
    plat::ResetFileFaults();
    judge(at);
  }
  return n;
}

}  // namespace testsupport
