// The real program on a temporary root under its own X server: a sold round, balls typed into the
// ball field (one taken back, one refused), F9 with two yes answers; then the files it left. And
// the session's end by signal.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "app/config_record.h"
#include "day/day_record.h"
#include "draw/board_ball_list.h"
#include "draw/ticket_maker.h"
#include "support/x_session.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* cMainTitle = "^Tivarro System 2018$";

std::string ReadAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class WindowE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool"})
      if (!e2e::OnPath(tool)) GTEST_SKIP() << tool << " is not installed";
    char tmpl[] = "/tmp/tivarro-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    bingo_ = root_ / "C/ZR/Bingo";
    for (const char* d : {"C/ZR/Bingo/Arh/CfgW", "C/ZR/Wav", "D/ZR"}) fs::create_directories(root_ / d);
    fs::copy_file(TIVARRO_EXE, bingo_ / "tivarro");
    const char* names[4] = {"A1944.3x5", "A5952.3x5", "A2000.3x5", "A6000.3x5"};
    for (int b = 0; b < 4; ++b) {
      const auto tk = MakeTickets(CFG_TkB_CntDefault[b], 100 + b);
      std::ofstream out(bingo_ / "Arh/CfgW" / names[b], std::ios::binary);
      out.write(reinterpret_cast<const char*>(tk.data()), static_cast<std::streamsize>(tk.size() * sizeof(TTiket)));
    }
    setenv("TIVARRO_ROOT", root_.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    x_ = std::make_unique<e2e::XServer>();
    ASSERT_TRUE(x_->ok()) << "Xvfb did not start";
  }
  void TearDown() override {
    x_.reset();
    std::error_code ec;
    if (!root_.empty() && !getenv("TIVARRO_E2E_KEEP")) fs::remove_all(root_, ec);
  }

  std::string Xdo(std::vector<std::string> args) {
    std::string out;
    args.insert(args.begin(), "xdotool");
    args.insert(args.begin(), {"timeout", "20"});
    e2e::Run(args, &out);
    return out.substr(0, out.find('\n'));
  }
  // Waits for a visible window whose title matches, gives it the keyboard; its id.
  std::string Focus(const char* title) {
    const std::string id = Xdo({"search", "--sync", "--onlyvisible", "--name", title});
    if (!id.empty()) Xdo({"windowfocus", "--sync", id});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return id;
  }
  void Keys(std::initializer_list<const char*> keys) {
    for (const char* k : keys) {
      Xdo({"key", "--clearmodifiers", k});
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
  }
  void Ball(const std::string& text) {
    Focus(cMainTitle);
    for (char ch : text) Keys({ch == '-' ? "minus" : std::string(1, ch).c_str()});
    Keys({"Return"});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  // F9, then yes (the focused button) to every drum question until the program ends; its exit code.
  int Close(pid_t pid) {
    Focus(cMainTitle);
    Keys({"F9"});
    int rc = -1;
    for (int i = 0; i < 40; ++i) {
      if (e2e::Ended(pid, rc)) return rc;
      const std::string box = Xdo({"search", "--onlyvisible", "--name", "^Bingo$"});
      if (!box.empty()) {
        Xdo({"windowfocus", "--sync", box});
        Keys({"Return"});
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return e2e::WaitEnd(pid, 10);
  }
  pid_t StartProgram() {
    const pid_t pid = e2e::Start({"./tivarro"}, bingo_.string());
    EXPECT_FALSE(Focus(cMainTitle).empty()) << "no main window";
    return pid;
  }
  // Ticket t of the base the day plays with, as the test wrote it.
  TTiket BaseTicket(int t) const {
    const char* names[4] = {"A1944.3x5", "A5952.3x5", "A2000.3x5", "A6000.3x5"};
    const std::string base = ReadAll(bingo_ / "Arh/CfgW" / names[ReadDay().TkB % 4]);
    TTiket tk{};
    std::memcpy(&tk, base.data() + (t - 1) * sizeof(TTiket), sizeof tk);
    return tk;
  }
  // The switch byte of the drum frame (frame 6, byte 3) in the consoles' frame file, now.
  int DrumSwitches() const {
    const std::string f = ReadAll(bingo_ / "Arh/Net/Frame.dat");
    return f.size() == 480 ? static_cast<unsigned char>(f[5 * 48 + 2]) : -1;
  }
  // Whether a visible window's title matches, now.
  bool Visible(const char* title) { return !Xdo({"search", "--onlyvisible", "--name", title}).empty(); }
  std::string DailyLog() const {
    std::string log;
    for (const auto& e : fs::directory_iterator(bingo_ / "Arh/Log"))
      if (e.path().extension() == ".Txt") log += ReadAll(e.path());
    return log;
  }
  fs::path DayFile() const {
    for (const auto& e : fs::directory_iterator(bingo_ / "Arh/Dg"))
      if (e.path().extension() == ".DG" && fs::file_size(e.path()) == sizeof(TDG)) return e.path();
    return {};
  }
  TDG ReadDay() const {
    TDG dg;
    const std::string s = ReadAll(DayFile());
    EXPECT_EQ(s.size(), sizeof(TDG));
    std::memcpy(&dg, s.data(), std::min(s.size(), sizeof dg));
    return dg;
  }

  // Seller 1 sells tickets 1..18 of round 1 of the day file a first start left.
  void SellRound() {
    TDG dg = ReadDay();
    ASSERT_EQ(dg.Kolo, 1);
    dg.KoloTek.ProBlok.Ser[0] = 1;
    dg.KoloTek.ProBlok.Poc[0] = 1;
    dg.KoloTek.ProBlok.End[0] = 19;
    dg.KoloTek.ProBlok.Sold[0] = 18;
    dg.KoloTek.Kat[Kat_PRO] = 18;
    std::ofstream out(DayFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&dg), sizeof dg);
  }
  std::string AppLog() const { return ReadAll(bingo_ / "Arh/Log/LogApp.txt"); }
  static std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

  fs::path root_, bingo_;
  std::unique_ptr<e2e::XServer> x_;
};

TEST_F(WindowE2E, BallsTypedIntoASoldRoundReachTheFiles) {
  // A first start makes the day file; the window's start opens round 1.
  const pid_t first = StartProgram();
  ASSERT_EQ(Close(first), 0);
  ASSERT_FALSE(DayFile().empty());

  SellRound();
  const pid_t run = StartProgram();
  Ball("7");
  Ball("12");
  Ball("-7");
  Ball("95");
  ASSERT_FALSE(Focus("^Pogresan unos!$").empty()) << "no box for the refused ball";
  Keys({"Return"});
  ASSERT_EQ(Close(run), 0);

  const std::string kug = ReadAll(bingo_ / "Arh/CfgW/Kugle.dat");
  ASSERT_EQ(kug.size(), 454u);
  TKugW_Rec k;
  std::memcpy(&k, kug.data(), sizeof k);
  EXPECT_EQ(k.Cnt, 1);
  EXPECT_EQ(k.Last, 12);
  EXPECT_EQ(k.Red[0], 12);
  EXPECT_EQ(k.Izv[11], 1);
  EXPECT_EQ(k.Izv[6], 0);
  EXPECT_EQ(k.CancelCnt, 1);
  EXPECT_EQ(k.Cancel[0], 7);

  TDG dg = ReadDay();
  EXPECT_EQ(dg.BrLop, 1);
  EXPECT_EQ(dg.Red[1], 12);
  EXPECT_EQ(dg.Izv[12], 1);
  EXPECT_EQ(dg.Izv[7], 0);
  EXPECT_EQ(dg.BrBrisanih, 1);
  EXPECT_EQ(dg.Brisane[1], 7);
  EXPECT_EQ(dg.Kug, -7);

  const std::string log = DailyLog();
  const auto k7 = log.find("> K 7\r\n");
  const auto k12 = log.find("> K 12\r\n");
  const auto km7 = log.find("> K -7\r\n");
  ASSERT_NE(k7, std::string::npos) << log;
  ASSERT_NE(k12, std::string::npos);
  ASSERT_NE(km7, std::string::npos);
  EXPECT_LT(k7, k12);
  EXPECT_LT(k12, km7);
  EXPECT_EQ(log.find("K 95"), std::string::npos);
  EXPECT_NE(AppLog().rfind("END Tivarro"), std::string::npos);
}

// SIGTERM and SIGHUP are the session's end: the shut-down runs without a question, before the first
// ball, after a ball has been announced (SDL's audio is up then), and with the close question open.
TEST_F(WindowE2E, SessionEndSignalsRunTheShutDownWithoutQuestions) {
  const fs::path ini = bingo_ / "tivarro.ini";
  struct Case {
    const char* what;
    int sig;
    const char* ball;  // typed before the signal
    bool closeQuestion;
  };
  const Case cases[] = {{"SIGTERM before the first ball", SIGTERM, nullptr, false},
                        {"SIGTERM after a ball", SIGTERM, "7", false},
                        {"SIGHUP under the close question", SIGHUP, nullptr, true}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    const pid_t pid = StartProgram();
    if (c.ball) Ball(c.ball);
    if (c.closeQuestion) {
      Keys({"F9"});
      ASSERT_FALSE(Focus("^Bingo$").empty()) << "no close question";
    }
    std::error_code ec;
    fs::remove(ini, ec);  // written again by the shut-down
    ASSERT_EQ(kill(pid, c.sig), 0);
    ASSERT_EQ(e2e::WaitEnd(pid, 20), 0);
    EXPECT_TRUE(fs::exists(ini));
    EXPECT_EQ(Count(AppLog(), "END Tivarro"), i + 1);
    if (i == 0) SellRound();
  }
  EXPECT_EQ(ReadDay().BrLop, 1);  // the ball of the second run was kept
}

TEST_F(WindowE2E, F2OnAWinningTicketShowsTheTicketWindowUntilItClosesItself) {
  const pid_t first = StartProgram();
  ASSERT_EQ(Close(first), 0);
  ASSERT_FALSE(DayFile().empty());
  SellRound();

  // The first row of ticket 1 drawn: ticket 1 has a line.
  const TTiket tk = BaseTicket(1);
  const pid_t run = StartProgram();
  EXPECT_FALSE(Visible("^PROVERA TIKETA")) << "the ticket window of the start stays hidden";
  for (int i = 0; i < 5; ++i) Ball(std::to_string(tk.Num[i]));
  EXPECT_EQ(DrumSwitches() & 4, 0) << "the graphic-check flag of the start is down again";

  Keys({"F2"});
  ASSERT_FALSE(Focus("^Provera Tiketa$").empty()) << "no ticket box";
  Keys({"ctrl+a", "BackSpace", "1", "Return"});
  ASSERT_FALSE(Focus("^PROVERA TIKETA : 1$").empty()) << "no ticket window";
  // It closes by itself after its 15 ticks of 200 ms.
  bool closed = false, flagged = false;
  for (int i = 0; i < 40 && !closed; ++i) {
    flagged = flagged || (DrumSwitches() & 4) != 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    closed = !Visible("^PROVERA TIKETA");
  }
  EXPECT_TRUE(closed) << "the ticket window stayed";
  EXPECT_TRUE(flagged) << "the drum frame of Frame.dat never carried the graphic-check flag";
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  EXPECT_EQ(DrumSwitches() & 4, 0) << "the flag drops with the window";
  ASSERT_FALSE(Focus("^Bingo$").empty()) << "no DRUGI TIKET ? box";
  // No (the focused button), again until the box is gone: a key the box got too early is lost.
  for (int i = 0; i < 10 && Visible("^Bingo$"); ++i) {
    Focus("^Bingo$");
    Keys({"Return"});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  ASSERT_FALSE(Visible("^Bingo$"));
  ASSERT_EQ(Close(run), 0);

  const std::string log = DailyLog();
  EXPECT_NE(log.find("TIKET -     1 000\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("TIKET -     1 100\r\n"), std::string::npos) << "the line confirmed";
  EXPECT_EQ(ReadDay().bLin, 1);
}

// Opcije > SUPER FONDOVI > JOCKER by the keyboard: ball, fund and permission of the first jocker
// changed and confirmed; F9 saves them with the day, and a restart keeps them.
TEST_F(WindowE2E, ConfirmedJockerEditSurvivesF9AndARestart) {
  const pid_t first = StartProgram();
  ASSERT_EQ(Close(first), 0);
  const TDG start = ReadDay();

  const pid_t run = StartProgram();
  // Opcije, its second submenu (the first is Baza Tiketa), then "&JOCKER..." by its letter.
  Keys({"alt+j", "Down", "Right", "j"});
  ASSERT_FALSE(Focus("^JOCKER$").empty()) << "no jocker dialog";
  // The first field is the first jocker's ball; Enter moves on to its fund and its permission.
  Keys({"ctrl+a", "3", "3", "Return", "ctrl+a", "4", "3", "2", "1", "Return", "space", "alt+d"});
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(Visible("^JOCKER$")) << "the dialog stayed open";
  ASSERT_EQ(Close(run), 0);

  TDG dg = ReadDay();
  EXPECT_EQ(dg.JckLop[0], 33);
  EXPECT_EQ(dg.JckFnd[0], 4321);
  EXPECT_EQ(dg.JckDoz[0], start.JckDoz[0] ? 0 : 1);
  EXPECT_EQ(dg.JckLop[1], start.JckLop[1]);
  EXPECT_EQ(dg.JckFnd[2], start.JckFnd[2]);

  const pid_t again = StartProgram();
  ASSERT_EQ(Close(again), 0);
  dg = ReadDay();
  EXPECT_EQ(dg.JckLop[0], 33);
  EXPECT_EQ(dg.JckFnd[0], 4321);
  EXPECT_EQ(dg.JckDoz[0], start.JckDoz[0] ? 0 : 1);
}

}  // namespace
