// F5 through the main window: the bingo gift typed into the dialog reaches the bingo fund at the
// next tick, with and without a bingo guarantee, is written to the day file and is back after a
// restart; a cancelled gift dialog keeps the rules that F1 set for the running round.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/config_record.h"
#include "day/day_files.h"
#include "day/day_globals.h"
#include "draw/sold_runs.h"
#include "platform/qt/qt_text.h"
#include "ui/form_bingo.h"
#include "ui_fixture.h"

namespace {

using Strings = std::vector<std::string>;
using TAnswer = std::function<void(QWidget*)>;

// Answers the modal windows in the order they open, one answer each, and records their names.
class TModalScript {
 public:
  explicit TModalScript(std::vector<TAnswer> answers) : answers_(std::move(answers)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || w == last_.data() || next_ >= answers_.size()) return;
      last_ = w;
      seen.push_back(plat::FromQt(w->objectName()));
      answers_[next_++](w);
    });
    timer_.start(5);
  }
  Strings seen;

 private:
  std::vector<TAnswer> answers_;
  std::size_t next_ = 0;
  QPointer<QWidget> last_;
  QTimer timer_;
};

// Keys as the operator types them: digits into the focused field, then Enter or Esc.
void Press(QWidget* w, int key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
}

// Clears the field and types digits into it.
void TypeInto(QWidget* dialog, const char* field, const std::string& digits) {
  auto* e = dialog->findChild<QLineEdit*>(field);
  ASSERT_NE(e, nullptr) << field;
  e->setFocus();
  e->selectAll();
  Press(e, Qt::Key_Backspace);
  for (char c : digits) Press(e, c, QString(QChar(c)));
}

void Click(QWidget* dialog, const char* button) { dialog->findChild<QPushButton*>(button)->click(); }

constexpr int G = 1;
constexpr int K = 3;  // the round in play

class GiftCommandTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Form();
  }

  // Round 3 of game type 1: 100 tickets at 10, 65 % to the bingo, so the bingo part is 650;
  // the backup bingo fund 2000.
  static void KnownRound(std::int32_t dayBingoFund) {
    CFG.Cent25 = 25;
    CFG.Limit_VI[G] = 0;
    TDG& d = *DG;
    d.Kolo = K;
    d.TkB = 1;
    d.BrLop = 0;
    d.bBin = 0;
    d.Pkl[K] = TPKL{};  // the day file of the case before is loaded at each start
    d.BinGift[K] = 0;
    for (TVIParam* t : {&d.IgreTek[G], &d.IgreBak[G]}) {
      *t = TVIParam{};
      t->Cen = 10;
      t->JP5 = 1;
      t->Prc[Kat_BIN] = 65;
      for (int k = Kat_LIN; k <= Kat_BIN; ++k) t->MxL[k] = 90;
    }
    d.IgreBak[G].Fnd[Kat_BIN] = 2000;
    d.IgreDan[G].Fnd[Kat_BIN] = dayBingoFund;
    d.KoloTek.VI = G;
    d.KoloTek.ProBlok.End[0] = static_cast<std::uint16_t>(d.KoloTek.ProBlok.Poc[0] + 100);
    Intervl_Refresh();
  }

  void Tick() { form_->acSettings_MainTimer_OnTimerExecute(); }
  void F5() { form_->ActionList().Action("acOpcije_SUPFND_PKL")->trigger(); }

  // F5 answered by typing the bingo gift and "&DA"; what the bingo field showed when it opened.
  std::string GiveBingo(const std::string& gift) {
    std::string shown;
    TModalScript script({[&](QWidget* w) {
      shown = plat::FromQt(w->findChild<QLineEdit*>("EditBinFND")->text());
      TypeInto(w, "EditBinFND", gift);
      Click(w, "cmdOK");
    }});
    F5();
    EXPECT_EQ(script.seen, Strings{"FormPKL"});
    return shown;
  }

  // F5 answered by Esc; what the bingo field showed.
  std::string F5Esc() {
    std::string shown;
    TModalScript script({[&](QWidget* w) {
      auto* bin = w->findChild<QLineEdit*>("EditBinFND");
      shown = plat::FromQt(bin->text());
      TypeInto(w, "EditBinFND", "999");
      Press(bin, Qt::Key_Escape);
    }});
    F5();
    EXPECT_EQ(script.seen, Strings{"FormPKL"});
    return shown;
  }

  std::string DayFile() const {
    std::ifstream f(Host(DayFilePath()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  static std::int32_t IntAt(const std::string& image, std::size_t offset) {
    std::int32_t v = 0;
    if (image.size() >= offset + 4) std::memcpy(&v, image.data() + offset, 4);
    return v;
  }
};

// Without a guarantee the fund grows by the part and the gift; with the day's bingo fund 1000 the
// guarantee tops the part up to 1000 and the gift comes on top. Both survive a restart.
TEST_F(GiftCommandTest, BingoGiftRaisesTheBingoFundAndSurvivesARestart) {
  struct Case {
    std::int32_t dayFund;
    const char* gift;  // nullptr: no F5
    std::int32_t pkl, fund;
  } cases[] = {
      {0, nullptr, 0, 2650},
      {0, "500", 500, 3150},
      {1000, nullptr, 350, 3000},
      {1000, "500", 850, 3500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dayFund) + " " + (c.gift ? c.gift : "-"));
    if (!form_) Form();
    KnownRound(c.dayFund);
    DG->ImaPromene = 1;
    if (c.gift) {
      EXPECT_EQ(GiveBingo(c.gift), "0");
      EXPECT_EQ(DG->ImaPromene, 1);
    }
    Tick();
    EXPECT_EQ(DG->KoloTek.Kat[Kat_BIN], 650);
    EXPECT_EQ(DG->Pkl[K][Kat_BIN], c.pkl);
    EXPECT_EQ(DG->IgreTek[G].Fnd[Kat_BIN], c.fund);
    EXPECT_EQ(DG->KoloTek.Ispl[Kat_BIN], c.fund);  // what a bingo pays now
    const std::int32_t gift = c.gift ? std::stoi(c.gift) : 0;
    const std::string image = DayFile();
    ASSERT_EQ(image.size(), sizeof(TDG));
    EXPECT_EQ(IntAt(image, 2112 + 4 * K), gift);  // the bingo gift's own block
    EXPECT_EQ(IntAt(image, 6340 + 20 * K + 16), c.pkl);

    CloseForm();
    Form();  // a restart: the day file is loaded and recalculated
    EXPECT_EQ(DG->Kolo, K);
    EXPECT_EQ(DG->BinGift[K], gift);
    EXPECT_EQ(DG->Pkl[K][Kat_BIN], c.pkl);
    EXPECT_EQ(DG->IgreTek[G].Fnd[Kat_BIN], c.fund);
    EXPECT_EQ(F5Esc(), std::to_string(gift));
    CloseForm();
  }
}

// A cancelled gift dialog keeps the price F1 set for the running round, through the next tick.
TEST_F(GiftCommandTest, EscapeKeepsTheRulesOfF1) {
  KnownRound(0);
  Tick();
  TModalScript script({
      [](QWidget* w) {
        TypeInto(w, "EditCEN", "15");
        Click(w, "cmdOK");
      },
      [](QWidget* w) { Click(w, "cmdCancel"); },  // the sales dialog that follows
  });
  form_->ActionList().Action("acKolo_New")->trigger();
  EXPECT_EQ(script.seen, (Strings{"FormF1", "FormPRO"}));
  ASSERT_EQ(DG->IgreTek[G].Cen, 15);
  const auto tek = DG->IgreTek;

  boxes_.Clear();
  EXPECT_EQ(F5Esc(), "0");
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(0, std::memcmp(&tek, &DG->IgreTek, sizeof(tek)));
  EXPECT_EQ(DG->BinGift[K], 0);
  DG->ImaPromene = 1;
  Tick();
  EXPECT_EQ(DG->IgreTek[G].Cen, 15);
  EXPECT_EQ(DG->IgreBak[G].Cen, 10);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_UPL], 1500);  // the round's sales at F1's price
}

}  // namespace
