/*
 * Counts, per file name, the renames into a folder and the writes inside it: the constructor
 * starts the kernel's event queue, and Take empties it into counts_ before answering.
 */
#include "support/file_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace testsupport {

FileWatch::FileWatch(const std::string& hostFolder) {
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0 || inotify_add_watch(fd_, hostFolder.c_str(), IN_MOVED_TO | IN_MODIFY) < 0)
    throw std::runtime_error("cannot watch " + hostFolder);
}

FileWatch::~FileWatch() {
  if (fd_ >= 0) close(fd_);
}

void FileWatch::Drain() {
  alignas(inotify_event) char buf[8192];
  for (;;) {
    ssize_t n = read(fd_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // EAGAIN: nothing more queued
    for (char* p = buf; p < buf + n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(p);
      if (e->len > 0) {
        Counts& c = counts_[e->name];
        if (e->mask & IN_MOVED_TO) ++c.replaced;
        // The kernel may merge identical events in a row, so this shows that writes happened, not
        // how many.
        if (e->mask & IN_MODIFY) ++c.writtenInPlace;
      }
      // Records vary in length; len includes the padding after the name.
      p += sizeof(inotify_event) + e->len;
    }
  }
}

FileWatch::Counts FileWatch::Take(const std::string& name) {
  Drain();
  Counts c = counts_[name];
  counts_.erase(name);
  return c;
}

}  // namespace testsupport
