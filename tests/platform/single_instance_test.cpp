/*
 * Plays both the first and the second copy of the program in one process. ServeInstance listens on
 * a socket path, and OtherInstanceRunning both looks for a listener there and makes it run its
 * callback. The callback comes through the Qt event loop, so the tests wait for it with RunUntil.
 */
#include "platform/qt/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstring>

#include "support/qt_app.h"

namespace {

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::QtApp();
    ASSERT_TRUE(dir_.isValid());
    name_ = (dir_.path() + "/TFormBingo").toStdString();
  }
  // The callbacks hold references to locals of the test body, so serving must stop before the loop
  // runs again.
  void TearDown() override { plat::StopServingInstance(); }
  QTemporaryDir dir_;
  std::string name_;
};

TEST_F(SingleInstanceTest, SecondCopyFindsTheFirstAndBringsItToTheFront) {
  EXPECT_FALSE(plat::OtherInstanceRunning(name_));
  int fronts = 0;
  plat::ServeInstance([&fronts] { ++fronts; }, name_);
  EXPECT_TRUE(plat::OtherInstanceRunning(name_));
  EXPECT_TRUE(testsupport::RunUntil([&] { return fronts == 1; }));
  // Every successful look is also a request to come to the front, hence the second count.
  EXPECT_TRUE(plat::OtherInstanceRunning(name_));
  EXPECT_TRUE(testsupport::RunUntil([&] { return fronts == 2; }));
  plat::StopServingInstance();
  EXPECT_FALSE(plat::OtherInstanceRunning(name_));
  EXPECT_EQ(fronts, 2);
}

TEST_F(SingleInstanceTest, SocketLeftByACrashedCopyIsNoCopyAndIsTakenOver) {
  // A bound socket nobody listens on, as a killed first copy leaves it.
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // The zeroed address and the size less one keep the path terminated; a longer name would be cut
  // and bound elsewhere.
  std::strncpy(addr.sun_path, name_.c_str(), sizeof addr.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // Closing the socket leaves its file behind, so the path exists but refuses connections.
  close(fd);
  EXPECT_FALSE(plat::OtherInstanceRunning(name_));
  bool front = false;
  plat::ServeInstance([&front] { front = true; }, name_);
  EXPECT_TRUE(plat::OtherInstanceRunning(name_));
  EXPECT_TRUE(testsupport::RunUntil([&] { return front; }));
}

TEST_F(SingleInstanceTest, GuardsOfOtherNamesDoNotAnswer) {
  bool front = false;
  plat::ServeInstance([&front] { front = true; }, name_);
  EXPECT_FALSE(plat::OtherInstanceRunning((dir_.path() + "/Other").toStdString()));
  // The condition never holds, so the loop runs to its limit and a wrong callback has time to
  // arrive.
  testsupport::RunUntil([] { return false; }, 50);
  EXPECT_FALSE(front);
}

}  // namespace
