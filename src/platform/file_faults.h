// The fault seam of the file layer, after SQLite's table of system calls: every call of the file
// layer that changes the disk goes through the FileSys_ calls below, so a test can make the n-th
// change fail, or stop there as a killed process would, and then look at the files. A new kind of
// change (a link, an exclusive create) gets its FileSys_ call here, so that it is counted too.
#pragma once
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <functional>
#include <string>

namespace plat {

// The kinds of change, as bits of a mask.
enum FileChange : unsigned {
  kFileCreate = 1u << 0,  // a file created, or an existing one cut to 0 bytes
  kFileWrite = 1u << 1,
  kFileFlush = 1u << 2,   // fsync of a file or of a folder
  kFileRename = 1u << 3,
  kFileRemove = 1u << 4,
  kFileFolder = 1u << 5,  // a folder made
  kFileAnyChange = (1u << 6) - 1,
};

enum class FileFault {
  Fail,  // the call fails with the plan's error number and changes nothing
  // The process dies just before this change: it and every later change are not made. The calls
  // still report success, so the program runs on over a disk that no longer changes.
  Stop,
};

struct FileFaultPlan {
  unsigned changes = kFileAnyChange;  // the kinds that are counted
  std::string pathPart;               // counted only when the host path holds this text; empty: all
  int at = 0;                         // the counted change that faults, 1 the first; 0: none, only counted
  FileFault fault = FileFault::Fail;
  int error = EIO;                    // errno of a failed call (ENOSPC for a full disk)
  bool onward = false;                // with Fail: every counted change from `at` on fails
  // Called after each counted change that was made, with its kind and host path.
  std::function<void(unsigned change, const std::string& hostPath)> made;
};

// Sets the plan and counts from 0.
void SetFileFaults(FileFaultPlan plan);
// No plan: every change is made (the state at program entry).
void ResetFileFaults();
// Counted changes since the plan was set, the faulting one included.
int FaultsCounted();
// A Stop was reached: the disk no longer changes.
bool FaultsStopped();

// The gated calls, each as its system call (-1 and errno on failure). Opening counts as a change
// only when it creates the file or cuts it. A path holding a NUL fails with EINVAL: the system
// would cut it there and change another file.
int GatedOpen(const std::string& host, int flags, mode_t mode);
int GatedMakeTemp(std::string& pattern);  // mkstemp; pattern ends in "XXXXXX"
ssize_t GatedWrite(int fd, const std::string& host, const void* data, std::size_t size);
int GatedFlush(int fd, const std::string& host);
int GatedRename(const std::string& from, const std::string& to);
int GatedRemove(const std::string& host);
int GatedMakeFolder(const std::string& host, mode_t mode);

}  // namespace plat
