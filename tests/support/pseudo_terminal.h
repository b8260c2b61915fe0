// A pseudo-terminal standing in for the serial line: the port opens the slave side, the test reads
// the real bytes from the master side.
#pragma once
#include <string>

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

 private:
  int master_ = -1;
};

}  // namespace testsupport
