// The fault seam of the file layer: every change counted, the n-th one failed or stopped, and what
// the files hold afterwards.
#include "platform/file_faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "file_io_fixture.h"
#include "platform/file_io.h"
#include "support/failing_disk.h"

namespace fs = std::filesystem;

namespace {

constexpr char kCfg[] = "C:\\ZR\\Bingo\\CfgC2.cfg";

class FileFaultsTest : public platformtest::FileIoTest {
 protected:
  std::vector<std::string> Names(const std::string& rel = "C/ZR/Bingo") const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(root_ + "/" + rel)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static bool Replace(const std::string& text) { return plat::ReplaceFile(kCfg, text.data(), text.size()); }
  // The changes of one replacement, counted without a fault.
  static int ReplaceChanges() {
    plat::SetFileFaults({});
    Replace("counted");
    const int n = plat::FaultsCounted();
    plat::ResetFileFaults();
    return n;
  }
};

TEST_F(FileFaultsTest, CountsEveryChangeOfAReplacementInItsOrder) {
  ASSERT_TRUE(plat::WriteText(kCfg, "old"));
  std::vector<unsigned> kinds;
  std::vector<std::string> paths;
  plat::FileFaultPlan plan;
  plan.made = [&](unsigned change, const std::string& host) {
    kinds.push_back(change);
    paths.push_back(host.substr(root_.size()));
  };
  plat::SetFileFaults(plan);
  ASSERT_TRUE(Replace("new"));
  EXPECT_EQ(kinds, (std::vector<unsigned>{plat::kFileCreate, plat::kFileWrite, plat::kFileFlush, plat::kFileRename,
                                          plat::kFileFlush}));
  ASSERT_EQ(paths.size(), 5u);
  EXPECT_EQ(paths[0].rfind("/C/ZR/Bingo/CfgC2.cfg.tmp-", 0), 0u) << paths[0];
  EXPECT_EQ(paths[3], "/C/ZR/Bingo/CfgC2.cfg");
  EXPECT_EQ(paths[4], "/C/ZR/Bingo");
  EXPECT_EQ(plat::FaultsCounted(), 5);
  EXPECT_FALSE(plat::FaultsStopped());
  // Opening an existing file to append changes nothing by itself; its write does.
  plat::SetFileFaults({});
  ASSERT_TRUE(plat::AppendText(kCfg, "+"));
  EXPECT_EQ(plat::FaultsCounted(), 1);
  EXPECT_EQ(HostText("C/ZR/Bingo/CfgC2.cfg"), "new+");
}

// A kill at any change of a replacement leaves the old file or the new one, never a part; the
// temporary file it may leave is what the clean-up removes.
TEST_F(FileFaultsTest, AStopAnywhereInAReplacementLeavesTheOldOrTheNewFile) {
  const int n = ReplaceChanges();
  ASSERT_EQ(n, 5);
  for (int at = 1; at <= n; ++at) {
    SCOPED_TRACE(at);
    ASSERT_TRUE(plat::WriteText(kCfg, "old text"));
    plat::FileFaultPlan plan;
    plan.at = at;
    plan.fault = plat::FileFault::Stop;
    plat::SetFileFaults(plan);
    EXPECT_TRUE(Replace("the new text"));  // the process does not learn of its death
    EXPECT_TRUE(plat::FaultsStopped());
    EXPECT_TRUE(Replace("later"));
    EXPECT_TRUE(plat::WriteText("C:\\ZR\\Bingo\\other.txt", "x"));
    EXPECT_TRUE(plat::DeleteFile(kCfg));
    EXPECT_TRUE(plat::FileExists(kCfg));
    const std::string now = HostText("C/ZR/Bingo/CfgC2.cfg");
    EXPECT_EQ(now, at <= 4 ? "old text" : "the new text");
    std::string read;
    EXPECT_TRUE(plat::ReadText(kCfg, read));  // reading goes on
    EXPECT_EQ(read, now);
    plat::ResetFileFaults();
    const std::size_t temps = Names().size() - 1;
    EXPECT_EQ(temps, at >= 2 && at <= 4 ? 1u : 0u);
    EXPECT_EQ(plat::RemoveReplaceLeftovers("C:\\ZR\\Bingo").size(), temps);
    EXPECT_EQ(Names(), (std::vector<std::string>{"CfgC2.cfg"}));
  }
}

TEST_F(FileFaultsTest, AFailureAnywhereInAReplacementKeepsTheOldFileAndNoTemporary) {
  const int n = ReplaceChanges();
  for (int at = 1; at <= n; ++at) {
    SCOPED_TRACE(at);
    ASSERT_TRUE(plat::WriteText(kCfg, "old text"));
    plat::FileFaultPlan plan;
    plan.at = at;
    plan.error = ENOSPC;
    plat::SetFileFaults(plan);
    errno = 0;
    const bool ok = Replace("the new text");
    // Only the flush of the folder comes after the rename: the new file is in place.
    EXPECT_EQ(ok, at == n);
    if (!ok) {
      EXPECT_EQ(errno, ENOSPC);
    }
    EXPECT_EQ(HostText("C/ZR/Bingo/CfgC2.cfg"), at == n ? "the new text" : "old text");
    EXPECT_EQ(Names(), (std::vector<std::string>{"CfgC2.cfg"}));
    plat::ResetFileFaults();
  }
}

// What a plain write leaves when the process dies between opening and writing.
TEST_F(FileFaultsTest, AStopInAPlainWriteLeavesTheFileCut) {
  ASSERT_TRUE(plat::WriteText(kCfg, "old text"));
  plat::FileFaultPlan plan;
  plan.changes = plat::kFileWrite;
  plan.at = 1;
  plan.fault = plat::FileFault::Stop;
  plat::SetFileFaults(plan);
  EXPECT_TRUE(plat::WriteText(kCfg, "new text"));
  EXPECT_EQ(plat::FileSize(kCfg), 0);
}

TEST_F(FileFaultsTest, AFullDiskFailsEveryWriteUntilItIsFreed) {
  ASSERT_TRUE(plat::WriteText(kCfg, "old"));
  testsupport::DiskFull();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Replace("new"));
    EXPECT_FALSE(plat::AppendText("C:\\ZR\\Bingo\\log.txt", "entry"));
  }
  EXPECT_TRUE(plat::CreateEmptyFile("C:\\ZR\\Bingo\\flag.txt"));  // no write, no failure
  EXPECT_EQ(plat::FaultsCounted(), 6);
  EXPECT_EQ(HostText("C/ZR/Bingo/CfgC2.cfg"), "old");
  plat::ResetFileFaults();
  EXPECT_TRUE(Replace("new"));
  EXPECT_EQ(HostText("C/ZR/Bingo/CfgC2.cfg"), "new");
}

TEST_F(FileFaultsTest, OnlyChangesBelowThePathPartAreCounted) {
  ASSERT_TRUE(plat::MakeFolder("C:\\ZR\\Bingo\\Dg"));
  testsupport::ChangesFail("/Dg/", EACCES);
  EXPECT_TRUE(Replace("cfg"));
  EXPECT_TRUE(plat::MakeFolder("C:\\ZR\\Bingo\\Log"));
  EXPECT_FALSE(plat::ReplaceFile("C:\\ZR\\Bingo\\Dg\\a.DG", "day", 3));
  EXPECT_FALSE(plat::WriteText("C:\\ZR\\Bingo\\Dg\\b.DG", "day"));
  EXPECT_FALSE(plat::MakeFolder("C:\\ZR\\Bingo\\Dg\\Sub"));
  EXPECT_TRUE(plat::ListFolder("C:\\ZR\\Bingo\\Dg").empty());
  EXPECT_EQ(HostText("C/ZR/Bingo/CfgC2.cfg"), "cfg");
}

TEST_F(FileFaultsTest, LeftoverTemporariesAreTheOnlyFilesRemoved) {
  const char* const kept[] = {"CfgC2.cfg", "a.tmp-12345", "a.tmp-abcdef.txt", "a.tmp-ab.def", "tmp-abcdef",
                              ".tmp-000000"};
  for (const char* name : kept) ASSERT_TRUE(plat::WriteText(std::string("C:\\ZR\\Bingo\\") + name, "x"));
  ASSERT_TRUE(plat::WriteText("C:\\ZR\\Bingo\\CfgC2.cfg.tmp-Ab3xYz", "x"));
  fs::create_directories(root_ + "/C/ZR/Bingo/x.DG.tmp-abcdef");
  EXPECT_EQ(plat::RemoveReplaceLeftovers("C:\\ZR\\Bingo"),
            (std::vector<std::string>{"CfgC2.cfg.tmp-Ab3xYz"}));
  std::vector<std::string> want(std::begin(kept), std::end(kept));
  want.push_back("x.DG.tmp-abcdef");
  std::sort(want.begin(), want.end());
  EXPECT_EQ(Names(), want);
  EXPECT_TRUE(plat::RemoveReplaceLeftovers("C:\\ZR\\None").empty());
  // Only the temporaries of names with the given ending, in either case.
  for (const char* name : {"a.INI.tmp-abcdef", "b.ini.tmp-abcdef", "c.cfg.tmp-abcdef", "ini.tmp-abcdef"})
    ASSERT_TRUE(plat::WriteText(std::string("C:\\ZR\\Bingo\\") + name, "x"));
  EXPECT_EQ(plat::RemoveReplaceLeftovers("C:\\ZR\\Bingo", ".ini"),
            (std::vector<std::string>{"a.INI.tmp-abcdef", "b.ini.tmp-abcdef"}));
}

// A NUL would cut the path at the system call and change another file.
TEST_F(FileFaultsTest, APathHoldingANulChangesNothing) {
  const std::string cut = "C:\\ZR\\Bingo\\26";
  const std::string withNul = cut + std::string(1, '\0') + "1219G0.DG";
  ASSERT_TRUE(plat::WriteText(cut, "kept"));
  errno = 0;
  EXPECT_FALSE(plat::ReplaceFile(withNul, "day", 3));
  EXPECT_EQ(errno, EINVAL);
  EXPECT_FALSE(plat::WriteText(withNul, "day"));
  EXPECT_FALSE(plat::AppendText(withNul, "day"));
  EXPECT_FALSE(plat::DeleteFile(withNul));
  EXPECT_FALSE(plat::MakeFolder(withNul));
  EXPECT_EQ(HostText("C/ZR/Bingo/26"), "kept");
  EXPECT_EQ(Names(), (std::vector<std::string>{"26"}));
}

}  // namespace
