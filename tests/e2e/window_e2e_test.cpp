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

#include "app/config_record.h"
#include "day/day_record.h"
#include "draw/board_ball_list.h"
#include "draw/ticket_maker.h"
#include "support/wait.h"
#include "support/x_session.h"

namespace fs = std::filesystem;

namespace {

using testsupport::WaitFor;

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

  // xdotool's standard output (one window id a line where it names windows).
  std::string Xdo(std::vector<std::string> args) {
    std::string out;
    args.insert(args.begin(), "xdotool");
    args.insert(args.begin(), {"timeout", "20"});
    e2e::Run(args, &out);
    return out;
  }
  static std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }
  // The ids of the visible windows whose title matches, now. A search that finds none is made
  // again: xdotool ends on an X error (BadWindow) when some window vanishes while it looks at it,
  // and then names none though the window searched for is there.
  std::string Windows(const char* title) {
    std::string ids;
    for (int attempt = 0; attempt < 2 && ids.empty(); ++attempt) ids = Xdo({"search", "--onlyvisible", "--name", title});
    return ids;
  }
  bool Visible(const char* title) { return !Windows(title).empty(); }
  bool Shown(const std::string& id, const char* title) {
    const std::string ids = "\n" + Windows(title);
    return ids.find("\n" + id + "\n") != std::string::npos;
  }
  bool HasFocus(const std::string& id) { return FirstLine(Xdo({"getwindowfocus", "-f"})) == id; }
  // Waits for a visible window whose title matches and gives it the keyboard, until the X server
  // has the input focus there: keys sent before would reach another window, or one a dialog
  // blocks, and be lost. Its id, "" when none came up.
  std::string Focus(const char* title) {
    std::string id;
    const bool focused = WaitFor([&] {
      id = FirstLine(Windows(title));
      if (id.empty()) return false;
      if (HasFocus(id)) return true;
      Xdo({"windowfocus", id});
      return HasFocus(id);
    });
    return focused ? id : "";
  }
  // Waits until the window is gone.
  bool Gone(const std::string& id, const char* title) {
    return WaitFor([&] { return !Shown(id, title); });
  }
  // The keys, in order, to the window that has the focus.
  void Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> args{"key", "--clearmodifiers", "--delay", "40"};
    args.insert(args.end(), keys.begin(), keys.end());
    Xdo(args);
  }
  // key to the box until the box is gone (a key it got before it could take it is lost); false
  // when no such box came up or it stayed.
  bool Answer(const char* title, const char* key = "Return") {
    for (int attempt = 0; attempt < 3; ++attempt) {
      const std::string id = Focus(title);
      if (id.empty()) return false;
      Keys({key});
      if (Gone(id, title)) return true;
    }
    return false;
  }
  // keys to the window titled from, until a window titled to has the keyboard; its id, "" when
  // none came up. A retry (when none came) first sends undo, to close what a lost key left open.
  std::string Open(const char* from, const std::vector<std::string>& keys, const char* to,
                   const std::vector<std::string>& undo = {}) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (attempt > 0 && !undo.empty()) Keys(undo);
      if (Focus(from).empty()) break;
      Keys(keys);
      if (WaitFor([&] { return Visible(to); })) return Focus(to);
    }
    return "";
  }
  // The ball's text into the ball field, then Enter.
  void TypeBall(const std::string& text, bool clearFirst = false) {
    ASSERT_FALSE(Focus(cMainTitle).empty()) << "the main window did not take the keyboard";
    std::vector<std::string> keys;
    if (clearFirst) keys.assign(3, "BackSpace");  // the field holds three characters at most
    for (char ch : text) keys.push_back(ch == '-' ? "minus" : std::string(1, ch));
    keys.push_back("Return");
    Keys(keys);
  }
  // A ball the program takes: typed until Kugle.dat shows it, since a taken ball is written at once.
  void Ball(const std::string& text) {
    const fs::path kug = bingo_ / "Arh/CfgW/Kugle.dat";
    const std::string before = ReadAll(kug);
    for (int attempt = 0; attempt < 3; ++attempt) {
      TypeBall(text, attempt > 0);
      if (WaitFor([&] { return ReadAll(kug) != before; })) return;
    }
    FAIL() << "ball " << text << " never reached Kugle.dat";
  }
  // key (F9), then yes (the focused button) to every drum question until the program ends; its exit
  // code.
  int Close(pid_t pid, const char* key = "F9") {
    int rc = -1;
    bool ended = false;
    auto end = [&] { return ended || (ended = e2e::Ended(pid, rc)); };
    for (int attempt = 0; attempt < 3 && !end(); ++attempt) {
      if (Focus(cMainTitle).empty()) break;
      Keys({key});
      // Each question answered as it comes; the key again only when none came and the program runs on.
      while (WaitFor([&] { return end() || Visible("^Bingo$"); }) && !end()) Answer("^Bingo$");
    }
    return end() ? rc : e2e::WaitEnd(pid, 10);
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
  TypeBall("95");
  ASSERT_TRUE(Answer("^Pogresan unos!$")) << "no box for the refused ball";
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
      ASSERT_FALSE(Open(cMainTitle, {"F9"}, "^Bingo$").empty()) << "no close question";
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

// The drum and display commands by their keys, with the keyboard in the ball field as the operator
// has it: each command's line in the daily log, in order, with the synchronisation that follows
// power-on and the flap raised again. The field's own editing keys (Ctrl+U, Ctrl+K, Ctrl+V,
// Ctrl+Z) must not take them.
TEST_F(WindowE2E, DrumAndDisplayKeysWriteTheirLinesInOrder) {
  const pid_t pid = StartProgram();
  // The serial tick's synchronisation when sending starts comes before the keys' lines.
  ASSERT_TRUE(WaitFor([&] { return Count(DailyLog(), "> BUB ALT-S = 1\r\n") >= 1; }));
  const std::size_t from = DailyLog().size();
  // The command lines written since the keys began.
  auto lines = [&] {
    std::vector<std::string> got;
    const std::string log = DailyLog().substr(from);
    for (std::size_t at = 0; at < log.size();) {
      std::size_t end = log.find("\r\n", at);
      if (end == std::string::npos) break;
      const std::size_t text = log.find("> ", at);
      if (text != std::string::npos && text < end) {
        const std::string line = log.substr(text + 2, end - text - 2);
        if (line.rfind("BUB", 0) == 0 || line.rfind("Alt-", 0) == 0) got.push_back(line);
      }
      at = end + 2;
    }
    return got;
  };
  struct Step {
    const char* key;
    std::vector<std::string> lines;
  };
  const Step steps[] = {
      {"ctrl+n", {"BUB ALT-N = 0"}},
      {"ctrl+n", {"BUB ALT-N = 1", "BUB ALT-S = 1"}},
      {"ctrl+u", {"BUB ALT-U = 1"}},
      {"ctrl+u", {"BUB ALT-U = 0", "BUB ALT-S = 1"}},
      {"F7", {"BUB ALT-S = 1"}},
      {"ctrl+i", {"BUB ALT-I = 1"}},
      {"ctrl+k", {"BUB ALT-K = 1"}},
      {"ctrl+r", {"BUB ALT-R = 1"}},
      {"ctrl+v", {"BUB ALT-V = 0"}},
      {"F3", {"BUB_LOP_F3"}},
      {"ctrl+z", {"Alt-Z - ShowLast On/Off = 1"}},
      {"ctrl+t", {"Alt-T - ShowTablLast On/Off = 0"}},
  };
  std::vector<std::string> want;
  for (const Step& st : steps) {
    SCOPED_TRACE(st.key);
    const std::size_t before = lines().size();
    want.insert(want.end(), st.lines.begin(), st.lines.end());
    // A key lost before the window took it wrote nothing: only then is it pressed again.
    for (int attempt = 0; attempt < 3 && lines().size() == before; ++attempt) {
      ASSERT_FALSE(Focus(cMainTitle).empty());
      Keys({st.key});
      WaitFor([&] { return lines().size() >= want.size(); });
    }
    ASSERT_EQ(lines(), want);
  }
  ASSERT_EQ(Close(pid), 0);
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
  EXPECT_TRUE(WaitFor([&] { return (DrumSwitches() & 4) == 0; }))
      << "the graphic-check flag of the start is down again";

  ASSERT_FALSE(Open(cMainTitle, {"F2"}, "^Provera Tiketa$").empty()) << "no ticket box";
  ASSERT_FALSE(Open("^Provera Tiketa$", {"ctrl+a", "BackSpace", "1", "Return"}, "^PROVERA TIKETA : 1$").empty())
      << "no ticket window";
  // Its first ticks raise the flag, which every serial tick writes to Frame.dat; it closes by
  // itself after its 15 ticks of 200 ms.
  EXPECT_TRUE(WaitFor([&] { return (DrumSwitches() & 4) != 0; }))
      << "the drum frame of Frame.dat never carried the graphic-check flag";
  EXPECT_TRUE(WaitFor([&] { return !Visible("^PROVERA TIKETA"); })) << "the ticket window stayed";
  EXPECT_TRUE(WaitFor([&] { return (DrumSwitches() & 4) == 0; })) << "the flag drops with the window";
  // No, the focused button.
  ASSERT_TRUE(Answer("^Bingo$")) << "no DRUGI TIKET ? box, or it stayed";
  ASSERT_EQ(Close(run), 0);

  const std::string log = DailyLog();
  EXPECT_NE(log.find("TIKET -     1 000\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("TIKET -     1 100\r\n"), std::string::npos) << "the line confirmed";
  EXPECT_EQ(ReadDay().bLin, 1);
}

// F1 and the sales dialog by the keyboard, as an operator opens a round: the price typed over (an
// Alt+1, which names no field there, types nothing), the line fund changed and confirmed, then one
// seller's run; F9 saves them with the day.
TEST_F(WindowE2E, NewRoundAndSalesTypedByKeysReachTheDayFile) {
  const pid_t first = StartProgram();
  ASSERT_EQ(Close(first), 0);
  const TDG start = ReadDay();
  const int g = start.KoloTek.VI;
  ASSERT_NE(start.IgreBak[g].Fnd[Kat_LIN], 500);

  const pid_t run = StartProgram();
  bool sales = false;
  // A dialog a lost key left open is cancelled (that gives the rules back) and the entry made again.
  for (int attempt = 0; attempt < 3 && !sales; ++attempt) {
    const std::string dialog = Open(cMainTitle, {"F1"}, "^NOVO KOLO$");
    ASSERT_FALSE(dialog.empty()) << "no new-round dialog";
    // It opens in the game list; the price is third after it in tab order, the line fund is Alt+F.
    Keys({"Tab", "Tab", "Tab", "6", "alt+1", "0", "alt+f", "5", "0", "0", "alt+d"});
    ASSERT_TRUE(WaitFor([&] { return Visible("^Bingo$") || !Shown(dialog, "^NOVO KOLO$"); }));
    if (Visible("^Bingo$")) {
      ASSERT_TRUE(Answer("^Bingo$")) << "the fund question stayed";  // yes, the focused button
    }
    sales = WaitFor([&] { return Visible("^PRODAJA TIKETA$"); });
    if (!sales) {
      while (Visible("^Bingo$")) Answer("^Bingo$");  // a refusal's box
      Answer("^NOVO KOLO$", "Escape");
    }
  }
  ASSERT_TRUE(sales) << "no sales dialog after the new round";
  bool stored = false;
  for (int attempt = 0; attempt < 3 && !stored; ++attempt) {
    const std::string dialog = Focus("^PRODAJA TIKETA$");
    ASSERT_FALSE(dialog.empty());
    // It opens in the first seller's "DO:", selected whole.
    Keys({"alt+1", "ctrl+a", "1", "0", "1", "Return", "alt+d"});
    stored = Gone(dialog, "^PRODAJA TIKETA$");
    while (!stored && Visible("^Bingo$")) Answer("^Bingo$");
  }
  ASSERT_TRUE(stored) << "the sales dialog stayed open";
  ASSERT_EQ(Close(run), 0);

  const TDG dg = ReadDay();
  EXPECT_EQ(dg.KoloTek.VI, g);
  EXPECT_EQ(dg.IgreTek[g].Cen, 60);
  EXPECT_EQ(dg.IgreBak[g].Fnd[Kat_LIN], 500) << "the confirmed line fund reached the backup";
  EXPECT_EQ(dg.KoloTek.ProBlok.Poc[0], 1);
  EXPECT_EQ(dg.KoloTek.ProBlok.End[0], 101);
  EXPECT_EQ(dg.KoloTek.ProBlok.Sold[0], 100);
  EXPECT_EQ(dg.KoloTek.Kat[Kat_PRO], 100);
  EXPECT_EQ(dg.NextF3, 1);
  const std::string log = DailyLog();
  EXPECT_NE(log.find("F1 - Novo Kolo\r\n"), std::string::npos) << log;
}

// With no window manager (as on a kiosk X server) nothing gives a window the keyboard: the main
// window takes it when it comes up, and the window beneath a closed dialog takes it again, so keys
// reach them without anyone focusing them: F4, Esc, F4, Esc opens and closes the sales dialog twice.
TEST_F(WindowE2E, TheMainWindowAndTheWindowBeneathAClosedDialogTakeTheKeyboard) {
  const pid_t run = e2e::Start({"./tivarro"}, bingo_.string());
  std::string main;
  ASSERT_TRUE(WaitFor([&] { return !(main = FirstLine(Windows(cMainTitle))).empty(); })) << "no main window";
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(WaitFor([&] { return HasFocus(main); })) << "the main window has not the keyboard";
    Keys({"F4"});
    ASSERT_TRUE(WaitFor([&] { return Visible("^PRODAJA TIKETA$"); })) << "F4 opened no sales dialog";
    const std::string dialog = FirstLine(Windows("^PRODAJA TIKETA$"));
    ASSERT_TRUE(WaitFor([&] { return HasFocus(dialog); }));
    Keys({"Escape"});
    ASSERT_TRUE(Gone(dialog, "^PRODAJA TIKETA$"));
  }
  ASSERT_TRUE(WaitFor([&] { return HasFocus(main); }));
  ASSERT_EQ(Close(run), 0);
}

// Alt+F4 with no window manager to take it asks the close question as F9 does: a no keeps the
// program and the drum power on; yes twice ends it with "END".
TEST_F(WindowE2E, AltF4AsksTheCloseQuestionWithoutAWindowManager) {
  const pid_t run = StartProgram();
  ASSERT_FALSE(Open(cMainTitle, {"alt+F4"}, "^Bingo$").empty()) << "Alt+F4 asked nothing";
  ASSERT_TRUE(Answer("^Bingo$", "n"));
  EXPECT_TRUE(Visible(cMainTitle));
  int rc = -1;
  EXPECT_FALSE(e2e::Ended(run, rc));
  ASSERT_EQ(Close(run, "alt+F4"), 0);
  EXPECT_EQ(Count(AppLog(), "END Tivarro"), 1u);
}

// Opcije > SUPER FONDOVI > JOCKER by the keyboard: ball, fund and permission of the first jocker
// changed and confirmed; F9 saves them with the day, and a restart keeps them.
TEST_F(WindowE2E, ConfirmedJockerEditSurvivesF9AndARestart) {
  const pid_t first = StartProgram();
  ASSERT_EQ(Close(first), 0);
  const TDG start = ReadDay();

  const pid_t run = StartProgram();
  bool closed = false;
  // A dialog that stays open is cancelled (it stores nothing then) and the edit made again.
  for (int attempt = 0; attempt < 3 && !closed; ++attempt) {
    // Opcije, its second submenu (the first is Baza Tiketa), then "&JOCKER..." by its letter; a
    // menu that a lost key left open is closed before the next try.
    const std::string dialog = Open(cMainTitle, {"alt+j", "Down", "Right", "j"}, "^JOCKER$", {"Escape", "Escape", "Escape"});
    ASSERT_FALSE(dialog.empty()) << "no jocker dialog";
    // The first field is the first jocker's ball; Enter moves on to its fund and its permission.
    Keys({"ctrl+a", "3", "3", "Return", "ctrl+a", "4", "3", "2", "1", "Return", "space", "alt+d"});
    closed = Gone(dialog, "^JOCKER$");
    if (!closed) {
      ASSERT_TRUE(Answer("^JOCKER$", "Escape")) << "the dialog does not close";
    }
  }
  EXPECT_TRUE(closed) << "the dialog stayed open";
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
