// Disks that fail from now on, made with the file layer's fault seam.
#pragma once
#include <cerrno>
#include <string>

#include "platform/file_faults.h"

namespace testsupport {

// Every change of the given kinds below pathPart (every path when empty) fails with err.
inline void ChangesFail(const std::string& pathPart, int err, unsigned changes = plat::kFileAnyChange) {
  plat::FileFaultPlan plan;
  plan.changes = changes;
  plan.pathPart = pathPart;
  plan.at = 1;
  plan.onward = true;
  plan.error = err;
  plat::SetFileFaults(plan);
}

// A full disk below pathPart: every write fails with ENOSPC (files can still be made and removed).
inline void DiskFull(const std::string& pathPart = std::string()) { ChangesFail(pathPart, ENOSPC, plat::kFileWrite); }

}  // namespace testsupport
