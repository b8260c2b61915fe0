// The Konzole, SetUp and Help menus through the main window's actions: the console flag files, the
// server's power-off with a harmless stand-in command, the settings log lines, the round limit of the
// rules, and the help texts.
#include "ui/ac_core_set.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "app/file_names.h"
#include "day/day_globals.h"
#include "link/link_globals.h"
#include "platform/file_io.h"
#include "platform/qt/qt_text.h"
#include "platform/system_colors.h"
#include "platform/win_path.h"
#include "ui/action_list.h"
#include "ui/form_bingo.h"
#include "ui/help_info.h"
#include "ui_fixture.h"

namespace {

namespace fs = std::filesystem;
using plat::kIdNo;
using plat::kIdYes;

std::string ReadAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class AcCoreSetTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    marker_ = (fs::path(cwd_) / "poweroff.ran").string();
    setenv("TIVARRO_POWEROFF", ("/bin/touch " + marker_).c_str(), 1);
    f_ = &Form();
    boxes_.Clear();
    log0_ = SettingsLog().size();
  }
  void TearDown() override {
    unsetenv("TIVARRO_POWEROFF");
    UiTest::TearDown();
  }
  void Run(const char* action) {
    QAction* a = f_->ActionList().Action(action);
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
  }
  // Runs the server's power-off inside a message loop; false when the loop did not end by itself
  // (a fail-safe timer then ends it).
  bool ServerOffEndsTheLoop() {
    bool timedOut = false;
    QTimer::singleShot(0, [&] { Run("acConsole_TurnOffServerPC"); });
    QTimer failSafe;
    failSafe.setSingleShot(true);
    QObject::connect(&failSafe, &QTimer::timeout, [&] {
      timedOut = true;
      QCoreApplication::exit(0);
    });
    failSafe.start(10000);
    QApplication::exec();
    return !timedOut;
  }
  std::string SettingsLog() const {
    std::string all;
    for (const auto& e : fs::directory_iterator(cwd_))
      if (e.path().extension() == ".log") all += ReadAll(e.path());
    return all;
  }
  // The settings log's text since the test's start, without the times ("hh:nn:ss ").
  std::vector<std::string> NewLog() const {
    std::vector<std::string> out;
    const std::string all = SettingsLog().substr(log0_);
    std::size_t pos = 0;
    while (pos < all.size()) {
      std::size_t end = all.find('\n', pos);
      if (end == std::string::npos) end = all.size();
      std::string line = all.substr(pos, end - pos);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out.push_back(line.size() > 9 ? line.substr(9) : std::string());
      pos = end + 1;
    }
    return out;
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> r;
    for (const auto& b : boxes_.shown) r.push_back(b.text);
    return r;
  }

  TFormBingo* f_ = nullptr;
  std::string marker_;
  std::size_t log0_ = 0;
};

TEST_F(AcCoreSetTest, ConsoleCommandsCreateTheirFlagFileOnYes) {
  struct Row {
    const char* action;
    const char* question;
    const std::string* file;
  };
  const Row rows[] = {
      {"acConsole_TurnOffConsoleExit", AcCore_sQKonzoleExit, &File_NetOff2},
      {"acConsole_RestartWin", AcCore_sQKonzoleRestart, &File_NetOff3},
      {"acConsole_TurnOffConsolePC", AcCore_sQKonzoleOff, &File_NetOff1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.action);
    log0_ = SettingsLog().size();
    boxes_.Clear();
    boxes_.answers = {kIdNo};
    Run(r.action);
    EXPECT_FALSE(plat::FileExists(*r.file));
    boxes_.answers = {kIdYes};
    Run(r.action);
    EXPECT_TRUE(plat::FileExists(*r.file));
    EXPECT_EQ(Shown(), (std::vector<std::string>{r.question, r.question}));
    const std::string q = r.question;
    EXPECT_EQ(NewLog(), (std::vector<std::string>{q + " : 0", q + " : 1"}));
  }
  EXPECT_TRUE(fs::path(plat::HostPath(File_NetOff1)).filename() == "Off1.txt");
  EXPECT_FALSE(fs::exists(marker_));  // the server keeps running
}

// The network folder is shared with the consoles: a link left at a flag's name is replaced by the
// empty flag and its target keeps its content; the stop deletes links, never their targets.
TEST_F(AcCoreSetTest, LinksAtTheFlagNamesAreReplacedNotFollowed) {
  const std::string target = root_ + "/A1944.3x5";
  std::ofstream(target) << "tickets";
  const struct {
    const char* action;
    const std::string* file;
  } rows[] = {{"acConsole_TurnOffConsolePC", &File_NetOff1},
              {"acConsole_TurnOffConsoleExit", &File_NetOff2},
              {"acConsole_RestartWin", &File_NetOff3}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.action);
    const std::string host = plat::HostPath(*r.file);
    fs::create_symlink(target, host);
    boxes_.answers = {kIdYes};
    Run(r.action);
    EXPECT_FALSE(fs::is_symlink(host));
    EXPECT_EQ(fs::file_size(host), 0u);
    EXPECT_EQ(ReadAll(target), "tickets");
  }
  const std::string off2 = plat::HostPath(File_NetOff2);
  fs::remove(off2);
  fs::create_symlink(target, off2);
  CloseForm();
  EXPECT_FALSE(fs::exists(fs::symlink_status(off2)));
  EXPECT_EQ(ReadAll(target), "tickets");
}

TEST_F(AcCoreSetTest, FlagFileThatCannotBeCreatedLogsZeroSilently) {
  fs::remove_all(plat::HostPath(Fold_Net));
  std::ofstream(plat::HostPath(Fold_Net)) << "not a folder";
  boxes_.answers = {kIdYes};
  Run("acConsole_TurnOffConsolePC");
  EXPECT_EQ(Shown(), (std::vector<std::string>{AcCore_sQKonzoleOff}));
  EXPECT_EQ(NewLog(), (std::vector<std::string>{std::string(AcCore_sQKonzoleOff) + " : 0"}));
}

TEST_F(AcCoreSetTest, ServerOffRunsThePowerOffOnlyOnYesAndLogsTheQuestionEitherWay) {
  boxes_.answers = {kIdNo};
  Run("acConsole_TurnOffServerPC");
  EXPECT_FALSE(fs::exists(marker_));
  // Yes ends the message loop: the command runs inside one, and a fail-safe timer stands in
  // for a loop that would not end.
  boxes_.answers = {kIdYes};
  EXPECT_TRUE(ServerOffEndsTheLoop());
  EXPECT_TRUE(fs::exists(marker_));
  EXPECT_EQ(Shown(), (std::vector<std::string>{AcCore_sQServerOff, AcCore_sQServerOff}));
  EXPECT_EQ(NewLog(), (std::vector<std::string>{AcCore_sQServerOff, AcCore_sQServerOff}));
}

// With the window shown, as the operator has it: a yes ends the program without the close
// question and its drum questions, and the shut-down runs.
TEST_F(AcCoreSetTest, ServerOffWithTheWindowShownAsksNothingMore) {
  f_->show();
  BubTepor.AltN = 1;
  boxes_.answers = {kIdYes, kIdNo, kIdNo};  // a close question would be answered no
  EXPECT_TRUE(ServerOffEndsTheLoop());
  EXPECT_EQ(Shown(), (std::vector<std::string>{AcCore_sQServerOff}));
  EXPECT_EQ(BubTepor.AltN, 1);
  EXPECT_TRUE(fs::exists(marker_));
  CloseForm();  // as the program block does once the loop has ended
  EXPECT_NE(AppLog().find("END Tivarro"), std::string::npos);
  EXPECT_EQ(Shown(), (std::vector<std::string>{AcCore_sQServerOff}));
}

// The five rules commands open their dialog up to round 2, the other three are not built; from
// round 3 on all eight are refused.
TEST_F(AcCoreSetTest, SetUpCommandsAreRefusedAfterRoundTwo) {
  const struct {
    const char* action;
    const char* dialog;  // nullptr: not built
  } actions[] = {{"acSetUp_Pravila_SUP", "FormSetSUP"}, {"acSetUp_Pravila_JP", "FormSetJP"},
                 {"acSetUp_Pravila_FND", "FormSetFND"}, {"acSetUp_Pravila_MxL", "FormSetMxL"},
                 {"acSetUp_Pravila_AUTO", "FormSetAUT"}, {"acSetUp_VI", nullptr},
                 {"acSetUp_Grad", nullptr},               {"acSetUp_TkB_File3x5", nullptr}};
  const char* refused = "Podaci se mogu menjati samo do 2.og kola!";
  for (std::uint8_t kolo : {0, 2, 3, 150}) {
    for (const auto& a : actions) {
      SCOPED_TRACE(std::string(a.action) + " round " + std::to_string(kolo));
      boxes_.Clear();
      DG->Kolo = kolo;
      DG->ImaPromene = 0;
      const std::string seen = uitest::WithModal([&] { Run(a.action); }, [](QWidget* d) {
        if (auto* dlg = qobject_cast<QDialog*>(d)) dlg->reject();
      });
      if (kolo > 2) {
        EXPECT_EQ(seen, "");
        EXPECT_EQ(Shown(), (std::vector<std::string>{refused}));
      } else if (a.dialog) {
        EXPECT_EQ(seen, a.dialog);
        EXPECT_TRUE(Shown().empty());
      } else {
        EXPECT_EQ(Shown(), (std::vector<std::string>{"U IZGRADNJI!"}));
      }
      EXPECT_EQ(DG->ImaPromene, 0);
    }
  }
  EXPECT_TRUE(NewLog().empty());
}

TEST_F(AcCoreSetTest, HelpTexts) {
  THwOsVer nt;
  nt.platform = THwOsVer::NT;
  nt.major = 5;
  nt.minor = 1;
  nt.build = 2600;
  EXPECT_EQ(uFormAbout_OSStr(nt), "Windows NT 5.1 (Build 2600)");
  nt.csd = "Service Pack 3";
  EXPECT_EQ(uFormAbout_OSStr(nt), "Windows NT 5.1 (Build 2600: Service Pack 3)");
  THwOsVer w9x = nt;
  w9x.platform = THwOsVer::Win9x;
  w9x.build = 0x040A0950;
  EXPECT_EQ(uFormAbout_OSStr(w9x), "Windows 95 5.1 (Build 2384: Service Pack 3)");
  THwOsVer other = nt;
  other.platform = THwOsVer::Other;
  EXPECT_EQ(uFormAbout_OSStr(other), "Windows 5.1");

  EXPECT_EQ(uHwInfo_WinVer(nt),
            "Platform: Windows NT\r\nWindows: 5.1\n\rBuild  : 2600\n\rUpdate: Service Pack 3");
  EXPECT_EQ(uHwInfo_Platform(w9x), "Platform: Windows 9x");
  EXPECT_EQ(uHwInfo_Platform(other), "Platform: ????");
  EXPECT_EQ(uHwInfo_MemStr(12, 3456), "AllocMemCount: 12\n\rAllocMemSize : 3456\n\r");

  EXPECT_EQ(uFormAbout_MemStr(512ull << 20), "524,288 KB");
  EXPECT_EQ(uFormAbout_MemStr(999 * 1024), "999 KB");
  EXPECT_EQ(uFormAbout_MemStr(1023), "0 KB");
  EXPECT_EQ(uFormAbout_MemStr(1000000ull * 1024 * 1024), "1,024,000,000 KB");
  EXPECT_EQ(ProductName(), "Tivarro 5.1.2-[180324]");
  EXPECT_GT(PhysicalMemory(), 0u);
}

TEST_F(AcCoreSetTest, HelpCommandsShowTheirBoxes) {
  Run("acHelp_HwInfoMemory");
  Run("acHelp_HwWinVer");
  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[0].text.rfind("AllocMemCount: ", 0), 0u);
  EXPECT_EQ(boxes_.shown[1].text, uHwInfo_WinVer());
  EXPECT_EQ(boxes_.shown[1].text.rfind("Platform: ????\r\nWindows: ", 0), 0u);

  std::string title, sku, os, mem, avl;
  QImage picture;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<QDialog*>(w);
      if (!d || !d->isVisible() || d->objectName() != "FormAbout") continue;
      title = plat::FromQt(d->windowTitle());
      sku = plat::FromQt(d->findChild<QLabel*>("LbAppSKUName")->text());
      os = plat::FromQt(d->findChild<QLabel*>("LbOS")->text());
      mem = plat::FromQt(d->findChild<QLabel*>("LbPhysMem")->text());
      avl = plat::FromQt(d->findChild<QLabel*>("LbMemAvlb")->text());
      if (auto* image = d->findChild<QLabel*>("ImageAppTitle")) picture = image->pixmap().toImage();
      d->findChild<QPushButton*>("cmdOK")->click();
    }
  });
  QAction* about = f_->ActionList().Action("acHelp_About");
  EXPECT_EQ(about->shortcut().toString().toStdString(), "Ctrl+F1");
  about->trigger();
  EXPECT_EQ(title, "About Bingo");
  EXPECT_EQ(sku, "Tivarro 5.1.2-[180324]");
  EXPECT_EQ(os, uFormAbout_OSStr(OsVersion()));
  EXPECT_EQ(mem, uFormAbout_MemStr(PhysicalMemory()));
  EXPECT_EQ(avl, "Memory Available to Windows:");
  // The title picture in the button colours, its background see-through.
  ASSERT_FALSE(picture.isNull());
  picture = picture.convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(qAlpha(picture.pixel(0, picture.height() - 1)), 0);
  std::set<QRgb> colours;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (qAlpha(picture.pixel(x, y)) != 0) colours.insert(picture.pixel(x, y) & 0xFFFFFFu);
  EXPECT_EQ(colours, (std::set<QRgb>{plat::clBtnText, plat::clBtnShadow, plat::clBtnHighlight}));
}

// Each grey of a button picture becomes its button colour; other colours stay; the bottom-left
// pixel's colour, after the mapping, is see-through wherever it occurs.
TEST(TitlePicture, ButtonGreysMapAndTheBottomLeftColourIsSeeThrough) {
  struct Case {
    QRgb drawn;
    QRgb shown;  // alpha 0: see-through
  };
  const Case cases[] = {
      {qRgb(0, 0, 0), 0xFF000000u | plat::clBtnText},
      {qRgb(0x80, 0x80, 0x80), 0xFF000000u | plat::clBtnShadow},
      {qRgb(0xFF, 0xFF, 0xFF), 0xFF000000u | plat::clBtnHighlight},
      {qRgb(0x12, 0x34, 0x56), qRgb(0x12, 0x34, 0x56)},
      {qRgb(0xC0, 0xC0, 0xC0), 0},  // silver is the bottom-left colour here: face, then see-through
  };
  QImage img(5, 2, QImage::Format_RGB32);
  img.fill(QColor(0xC0, 0xC0, 0xC0));
  for (int i = 0; i < 5; ++i) img.setPixel(i, 0, cases[i].drawn);
  const QImage out = ButtonGreyMapped(img);
  for (int i = 0; i < 5; ++i) {
    const QRgb got = out.pixel(i, 0);
    if (qAlpha(cases[i].shown) == 0) {
      EXPECT_EQ(qAlpha(got), 0) << i;
    } else {
      EXPECT_EQ(got, cases[i].shown) << i;
    }
  }
  EXPECT_EQ(qAlpha(out.pixel(0, 1)), 0);
}

}  // namespace
