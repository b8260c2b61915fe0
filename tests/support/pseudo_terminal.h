// A pseudo-terminal standing in for the serial line: the port opens the slave side, the test reads
// the real bytes from the master side.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class PseudoTerminal {
 public:
  PseudoTerminal();  // master opened non-blocking; ok() tells whether that worked
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool ok() const { return master_ >= 0; }
  int master() const { return master_; }
  std::string SlavePath() const;  // the device the port opens
  void Close();                   // the far end hangs up
  // Appends what the master side has received and not yet read; the size of into after it.
  std::size_t ReadAvailable(std::vector<std::uint8_t>& into) const;

 private:
  int master_ = -1;
};

}  // namespace testsupport
