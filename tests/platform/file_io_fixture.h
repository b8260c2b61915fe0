// The file layer's tests: the installation folders in a temporary root, host files read back whole.
#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "support/fixture.h"

namespace platformtest {

class FileIoTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    MakeInstallFolders();
  }
  std::string HostText(const std::string& rel) const {
    std::ifstream in(root_ + "/" + rel, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

}  // namespace platformtest
