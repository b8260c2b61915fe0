// The foundation tests' own helpers: whole host files read and written, and the configuration
// folder with the built-in file names for the small settings files.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/file_names.h"
#include "app/folders.h"
#include "platform/file_io.h"
#include "support/fixture.h"

namespace apptest {


inline std::string Slurp(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteHost(const std::string& hostPath, const std::string& bytes) {
  std::ofstream(hostPath, std::ios::binary) << bytes;
}

// The configuration folder made and the file names set, for GradW.txt and COMw.cfg.
class CfgFolderTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    std::filesystem::create_directories(Host(cFold_CfgW));
    AppHalt_FileNames_Make();
  }
  std::string FileText(const std::string& name) const {
    std::string s;
    EXPECT_TRUE(plat::ReadText(name, s));
    return s;
  }
};

}  // namespace apptest
