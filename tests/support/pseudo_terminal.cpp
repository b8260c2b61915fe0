/*
 * Wraps the master side of a pseudo-terminal in one descriptor, where -1 means not open and gives
 * an empty path and no bytes.
 */
#include "support/pseudo_terminal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace testsupport {

PseudoTerminal::PseudoTerminal() {
  master_ = posix_openpt(O_RDWR | O_NOCTTY);
  if (master_ < 0) return;
  if (grantpt(master_) != 0 || unlockpt(master_) != 0) {
    close(master_);
    master_ = -1;
    return;
  }
  // Without this, the read loop in ReadAvailable would block once the waiting bytes are used up.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PseudoTerminal::~PseudoTerminal() { Close(); }

void PseudoTerminal::Close() {
  if (master_ >= 0) close(master_);
  // Keeps the destructor from closing the descriptor a second time.
  master_ = -1;
}

std::string PseudoTerminal::SlavePath() const {
  const char* name = master_ >= 0 ? ptsname(master_) : nullptr;
  return name ? name : std::string();
}

std::size_t PseudoTerminal::ReadAvailable(std::vector<std::uint8_t>& into) const {
  std::uint8_t buf[512];
  ssize_t n;
  while (master_ >= 0 && (n = read(master_, buf, sizeof buf)) > 0) into.insert(into.end(), buf, buf + n);
  return into.size();
}

}  // namespace testsupport
