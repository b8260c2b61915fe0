/*
 * Puts a fault plan between the program and the system calls that change files: a change is made,
 * failed with an errno, or skipped while success is reported. The plan selects changes by kind and
 * path and counts the matches, and its fault strikes at a chosen count. After a stop, later
 * changes do nothing, as if the process had ended there, although the caller runs on.
 */
#include "platform/file_faults.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/platform_globals.h"

namespace plat {
namespace {

enum class Verdict { Make, Fail, Skip };

struct TJudged {
  Verdict verdict = Verdict::Make;
  // True when the plan selected this change; only such changes are reported to the made callback.
  bool counted = false;
};

TJudged Judge(unsigned change, const std::string& host) {
  TFileFaultState& s = FileFaultState;
  // The system would cut a path at a NUL and change another file: refused as an invalid name.
  if (host.find('\0') != std::string::npos) return {Verdict::Fail, false};
  // Once stopped, changes of any kind and path are skipped and no longer counted.
  if (s.stopped) return {Verdict::Skip, false};
  if (!s.active || (s.plan.changes & change) == 0) return {};
  if (!s.plan.pathPart.empty() && host.find(s.plan.pathPart) == std::string::npos) return {};
  const int n = ++s.counted;
  const FileFaultPlan& p = s.plan;
  // With at = 3 the third match is hit; a Fail plan with onward also fails the fourth and later
  // ones. With at = 0 nothing is hit and the matches are merely counted.
  const bool hit = p.at > 0 && (n == p.at || (p.onward && p.fault == FileFault::Fail && n > p.at));
  if (!hit) return {Verdict::Make, true};
  if (p.fault == FileFault::Stop) {
    s.stopped = true;
    return {Verdict::Skip, true};
  }
  return {Verdict::Fail, true};
}

void Made(const TJudged& j, unsigned change, const std::string& host) {
  TFileFaultState& s = FileFaultState;
  if (j.counted && s.plan.made) s.plan.made(change, host);
}

int Failed(const std::string& host) {
  errno = host.find('\0') != std::string::npos ? EINVAL : FileFaultState.plan.error;
  return -1;
}

// A file descriptor that takes writes, modes and flushes and leaves every file alone.
int NowhereFd() { return memfd_create("tivarro-stopped", MFD_CLOEXEC); }

// Runs one system call under the plan: made, failed, or skipped with the success value.
template <typename R, typename Call>
R Gated(unsigned change, const std::string& host, R skipped, Call call) {
  const TJudged j = Judge(change, host);
  if (j.verdict == Verdict::Skip) return skipped;
  if (j.verdict == Verdict::Fail) return static_cast<R>(Failed(host));
  const R r = call();
  // A call that fails by itself keeps the system's errno and is not reported as made, though it
  // has used up a count.
  if (r >= 0) Made(j, change, host);
  return r;
}

}  // namespace

void SetFileFaults(FileFaultPlan plan) {
  TFileFaultState& s = FileFaultState;
  // Clears the count and the stop of an earlier plan, so counting starts again from 1.
  s = TFileFaultState{};
  s.active = true;
  s.plan = std::move(plan);
}

void ResetFileFaults() { FileFaultState = TFileFaultState{}; }

int FaultsCounted() { return FileFaultState.counted; }

bool FaultsStopped() { return FileFaultState.stopped; }

int GatedOpen(const std::string& host, int flags, mode_t mode) {
  struct stat st;
  // Opening counts as a change when it truncates, or when O_CREAT meets a name that does not exist
  // yet. lstat does not follow links, so a dangling link counts as existing.
  const bool changes = (flags & O_TRUNC) != 0 || ((flags & O_CREAT) != 0 && lstat(host.c_str(), &st) != 0);
  if (!changes && host.find('\0') == std::string::npos) {
    // Writing through it is a change of its own; a stopped process opens nothing for writing.
    if (FileFaultState.stopped && (flags & O_ACCMODE) != O_RDONLY) return NowhereFd();
    return open(host.c_str(), flags, mode);
  }
  const TJudged j = Judge(kFileCreate, host);
  if (j.verdict == Verdict::Skip) return NowhereFd();
  if (j.verdict == Verdict::Fail) return Failed(host);
  const int fd = open(host.c_str(), flags, mode);
  if (fd >= 0) Made(j, kFileCreate, host);
  return fd;
}

int GatedMakeTemp(std::string& pattern) {
  const TJudged j = Judge(kFileCreate, pattern);
  if (j.verdict == Verdict::Skip) return NowhereFd();
  if (j.verdict == Verdict::Fail) return Failed(pattern);
  // mkostemp writes the real name into pattern, so the callback gets that name, while the plan was
  // matched against the template. A skipped call leaves the template unchanged.
  const int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0) Made(j, kFileCreate, pattern);
  return fd;
}

ssize_t GatedWrite(int fd, const std::string& host, const void* data, std::size_t size) {
  // A skipped write reports the full size, so the caller sees no short write.
  return Gated<ssize_t>(kFileWrite, host, static_cast<ssize_t>(size), [&] { return write(fd, data, size); });
}

int GatedFlush(int fd, const std::string& host) {
  return Gated(kFileFlush, host, 0, [&] { return fsync(fd); });
}

int GatedRename(const std::string& from, const std::string& to) {
  // The plan is matched against the target name; from is passed only when it holds a NUL, so that
  // Judge refuses it.
  return Gated(kFileRename, from.find('\0') == std::string::npos ? to : from, 0,
               [&] { return rename(from.c_str(), to.c_str()); });
}

int GatedRemove(const std::string& host) {
  return Gated(kFileRemove, host, 0, [&] { return unlink(host.c_str()); });
}

int GatedMakeFolder(const std::string& host, mode_t mode) {
  return Gated(kFileFolder, host, 0, [&] { return mkdir(host.c_str(), mode); });
}

}  // namespace plat
