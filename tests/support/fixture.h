// One fixture for every test that touches files or globals: a temporary root with its own current
// folder, scripted boxes, a fixed clock, and every global record reset.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/scripted_boxes.h"

namespace testsupport {

// Every subsystem's state back to program entry, through each subsystem's reset: a new process in
// the same installation, so the platform's set-up that the test installed (root, program path,
// boxes, clock, sound player, keyboard) stays; the fixture clears it when the test ends. Compiled
// into each test program (tests/support/globals_reset.cpp), which resets the window's and the
// platform's Qt side too where it links them.
void ResetAllGlobals();

// The lines of a log's text without their time stamp ("hh:mm:ss> " in the daily log, "hh:mm:ss " in
// the settings log) and without their CR.
std::vector<std::string> LogTexts(const std::string& log);

class TivarroTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Host path of a Windows-form text below the temporary root.
  std::string Host(const std::string& winPath) const;
  // Makes the installation folders C:\ZR\Bingo, D:\ZR and C:\ZR\Wav.
  void MakeInstallFolders() const;
  // Sets the fixed clock.
  void SetTime(int year, int month, int day, int hour = 12, int minute = 0, int second = 0, int msec = 0);

  std::string root_;     // host path of the temporary root
  std::string cwd_;      // host path of the current folder during the test
  plat::ScriptedBoxes boxes_;

 private:
  std::string oldCwd_;
};

}  // namespace testsupport
