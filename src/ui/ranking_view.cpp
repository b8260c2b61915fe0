/*
 * Fills the ranking labels, the SPY texts, the winners' checklist and the flashing winner texts
 * from the shared day record DG and the ranking list read through RL_Ticket and RL_Missing.
 * BuildRankingView comes first, because it creates labels that the refreshes address by name and
 * connects the clicks. SpyTexts and WinnerTexts only compute text, which the refresh functions put
 * into the widgets. A checklist click runs the other way: the item's text goes through sDobTk_Sel
 * to DobTk_StrToTK, and only an accepted number starts the ticket check.
 */
#include "ui/ranking_view.h"

#include <QAction>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVariant>
#include <algorithm>
#include <vector>

#include "app/config_record.h"
#include "app/number_text.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/ranking_list.h"
#include "draw/ticket_check.h"
#include "draw/ticket_stats.h"
#include "link/frame_values.h"
#include "platform/qt/qt_text.h"
#include "ui/ac_core.h"
#include "ui/form_bingo.h"
#include "ui/main_refresh.h"
#include "ui/ticket_tables.h"
#include "voice/voice_globals.h"

const QColor cColor_Quiet(166, 202, 240);
const QColor cColor_Present(144, 144, 224);
const QColor cColor_Flash(224, 64, 64);

namespace {

QLabel* Cell(QWidget* parent, const std::string& name, int x, int y, int w, int h) {
  auto* l = new QLabel(parent);
  l->setObjectName(plat::ToQt(name));
  l->setGeometry(x, y, w, h);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return l;
}

// The fill flag comes first, since a label does not paint its Window colour without it. An
// unchanged colour ends the call, which spares a palette update on every tick.
void Paint(QWidget* w, const QColor& c) {
  if (!w) return;
  w->setAutoFillBackground(true);
  if (w->palette().color(QPalette::Window) == c) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
}

// A button that triggers the action of that name, looked up when clicked (the command units
// add their actions on their own).
void BindToAction(TFormBingo& f, QAbstractButton* b, const char* action) {
  QObject::connect(b, &QAbstractButton::clicked, &f, [&f, action] {
    if (QAction* a = f.ActionList().Action(action)) a->trigger();
  });
}

void RankingTable(const TFormBingo& f) {
  for (int i = 0; i < 6; ++i) {
    SetComponentText(f, NumberedName("LabelRLTk", i + 1), std::to_string(RL_Ticket(i)));
    SetComponentText(f, NumberedName("LabelRLTk", i + 1, "Lop"), std::to_string(RL_Missing(i)));
  }
  // A fixed ticket of the views that is not sold in this round is let go.
  const std::int32_t one = CFG.Hide_RL_TkOne;
  if (one != 0 && (one < 1 || one > TkB_Max || BazaTik->Prodat[one] == 0)) CFG.Hide_RL_TkOne = 0;
  // The first waiting row counts for the line while bLin is 0 and for the bingo afterwards; rows 2
  // and 3 take levels 1 and 2 of the uTicketsW functions.
  const bool line = DG->bLin == 0;
  SetComponentText(f, "LabelRLTkWait1", std::to_string(line ? DG->CntLin : DG->CntBin));
  SetComponentText(f, "LabelRLTkWaitLop1", std::to_string(line ? DG->MinLin : DG->MinBin));
  for (int k = 1; k <= 2; ++k) {
    SetComponentText(f, NumberedName("LabelRLTkWait", k + 1), std::to_string(uTicketsW_CntNeed(k)));
    SetComponentText(f, NumberedName("LabelRLTkWaitLop", k + 1), std::to_string(uTicketsW_Need(k)));
  }
  // The index runs backwards: LabelKugLast0 at the left gets RL_LastBall(3), and LabelKugLast3 at
  // the right gets RL_LastBall(0), which ChecklistItems treats as the last ball.
  for (int k = 0; k < 4; ++k) SetComponentText(f, NumberedName("LabelKugLast", k), std::to_string(RL_LastBall(3 - k)));
}

// The SPY lists: the balls drawn and the best card's numbers missing at which each list is built.
struct TSpyList {
  int minLop;
  int maxMinBin;
};
// Entry l serves the tickets that miss l + 1 numbers. With 13 balls drawn and MinBin 2 the first
// entry fails both tests, while the second and third lists are built.
constexpr TSpyList cSpyLists[3] = {{14, 1}, {13, 2}, {12, 3}};

// One winner case of the texts: whether it holds, its heading, its phase and the amount text.
struct TWinCase {
  bool (*open)(const TKolo& k);
  const char* head;
  int faza;
  std::string (*amount)(const TKolo& k);
};

// A prize per winner: the count at the winning level is at least 1 whenever a winner is found;
// a record that says otherwise shows the prize undivided rather than stopping the window.
std::int32_t Per(std::int32_t amount, std::int32_t count) { return amount / std::max<std::int32_t>(count, 1); }

// The order matters: WinnerTexts walks the table to its end and an open case overwrites the one
// before it, so an open bingo win replaces a line win.
const TWinCase cWinCases[3] = {
    {[](const TKolo& k) { return DG->bLin == 0 && k.DobCnt[Faza_Lin].CntAuto > 0; }, "DOBITAK LINIJA1 : ", Faza_Lin,
     [](const TKolo& k) { return IntToStr0(Per(k.Ispl[Kat_LIN], DG->CntLin)); }},
    {[](const TKolo& k) { return DG->bLn2 == 0 && k.Ispl[Kat_LN2] > 0 && k.DobCnt[Faza_Ln2].CntAuto > 0; },
     "DOBITAK LINIJA 2 : ", Faza_Ln2, [](const TKolo& k) { return IntToStr0(Per(k.Ispl[Kat_LN2], DG->CntLn2)); }},
    {[](const TKolo& k) { return DG->bBinOK == 0 && k.DobCnt[Faza_Bin].CntAuto > 0; }, "DOBITAK BINGO: ", Faza_Bin,
     [](const TKolo& k) {
       return IntToStr0(Per(k.Ispl[Kat_BIN], DG->CntBin)) + " " + IntToStr0(Per(k.Ispl[Kat_BON], DG->CntBin));
     }},
};

}  // namespace

void BuildRankingView(TFormBingo& f) {
  if (auto* g = f.C<QGroupBox>("TableRLT_GroupBox")) {
    for (int i = 1; i <= 6; ++i) {
      const int y = 16 + 17 * (i - 1);
      Cell(g, NumberedName("LabelRLTk", i), 6, y, 48, 16);
      Cell(g, NumberedName("LabelRLTk", i, "Lop"), 56, y, 24, 16);
    }
    for (int i = 1; i <= 3; ++i) {
      const int y = 16 + 17 * (i - 1);
      Cell(g, NumberedName("LabelRLTkWait", i), 96, y, 48, 16);
      Cell(g, NumberedName("LabelRLTkWaitLop", i), 146, y, 24, 16);
    }
    for (int k = 0; k < 4; ++k) Cell(g, NumberedName("LabelKugLast", k), 96 + 40 * k, 84, 36, 22);
  }
  if (auto* lb = f.C<QListWidget>("CheckListBoxDobTk1"))
    QObject::connect(lb, &QListWidget::itemClicked, &f,
                     [&f](QListWidgetItem* item) { CheckListBoxDobTk1Click(f, item); });
  if (auto* b = f.C<QAbstractButton>("cmdKolo_ChkTkDob")) BindToAction(f, b, "acKolo_ChkTKDob");
  // cmdTest1Click: the drum test fill.
  auto* test = new QPushButton("Test", f.centralWidget());
  test->setObjectName("cmdTest1");
  test->setGeometry(1030, 680, 60, 21);
  test->setFocusPolicy(Qt::NoFocus);
  test->hide();
  BindToAction(f, test, "acBub_Sila_Test");
}

// Each list collects the undrawn numbers of ranked tickets that miss exactly l + 1, leaving out
// those an earlier list shows. If list 2 holds 7 and a ticket missing three needs 7, 20 and 41,
// that ticket adds only 20 and 41 to list 3.
std::array<std::string, 3> SpyTexts() {
  std::array<std::string, 3> texts{};
  if (CFG.Panel_SPY == 0) return texts;
  std::array<bool, 91> before{};  // marked in an earlier list
  for (int l = 0; l < 3; ++l) {
    const TSpyList& c = cSpyLists[l];
    // A skipped list marks nothing in before, so its numbers stay free for the later lists. MinBin
    // 0, a card already complete, closes all three.
    if (DG->BrLop < c.minLop || DG->MinBin < 1 || DG->MinBin > c.maxMinBin) continue;
    std::array<bool, 91> mark{};
    for (int i = 0; i <= RL_Last; ++i) {
      const std::int32_t t = RL_Ticket(i);
      if (t == 0 || RL_Missing(i) != l + 1) continue;
      for (int n = 1; n <= 90; ++n)
        if (!before[n] && KugIzv[n] == 0 && RL_TicketHasBall(t, n)) mark[n] = true;
    }
    for (int n = 1; n <= 90; ++n) {
      if (!mark[n]) continue;
      texts[l] += std::to_string(n) + " ";
      before[n] = true;
    }
  }
  return texts;
}

void acFile_MainRefresh_RL(TFormBingo& f) {
  if (!DG || !BazaTik) return;
  RankingTable(f);
  const bool spy = CFG.Panel_SPY != 0;
  if (QWidget* p = f.C("Panel_SPY")) {
    p->setGeometry(670, 0, 360, 320);
    p->setVisible(spy);
  }
  if (QWidget* p = f.C("Panel_TK3")) p->setVisible(spy);
  const std::array<std::string, 3> texts = SpyTexts();
  for (int l = 0; l < 3; ++l) SetComponentText(f, NumberedName("StaticText_SPY_", l + 1), texts[l]);
  if (spy) uTableTK3_Fill();
}

namespace {

// Each checklist item carries the check mark its rule gave it; a mark that differs was clicked.
constexpr int cRuleChecked = Qt::UserRole + 1;

struct TChkItem {
  QString text;
  bool checked;
};

// Both loops read from the head of the ranking list, and top keeps a larger winner count from
// reading past RL_Last. Line winners stay listed after bLin changes for as long as BrLop equals
// the DobLop recorded for the line. A ticket can therefore appear twice, once for the line and
// once for the bingo.
std::vector<TChkItem> ChecklistItems() {
  std::vector<TChkItem> v;
  auto add = [&v](std::int32_t t, bool checked) { v.push_back({plat::ToQt(ByteHL_Str5(t)), checked}); };
  const int top = RL_Last + 1;
  if (DG->MinLin == 0 && (DG->bLin == 0 || DG->BrLop == DG->KoloTek.DobLop[Faza_Lin])) {
    for (int i = 0; i < std::min<int>(DG->CntLin, top); ++i) add(RL_Ticket(i), false);
  }
  if (DG->MinBin == 0) {
    const int last = RL_LastBall(0);
    for (int i = 0; i < std::min<int>(DG->CntBin, top); ++i) add(RL_Ticket(i), RL_TicketHasBall(RL_Ticket(i), last));
  }
  return v;
}

// Compares the stored rule marks, not the visible check states: a mark set by a click must not
// count as a change, or the next tick would rebuild the list.
bool Holds(const QListWidget& lb, const std::vector<TChkItem>& items) {
  if (lb.count() != static_cast<int>(items.size())) return false;
  for (int i = 0; i < lb.count(); ++i) {
    const QListWidgetItem* it = lb.item(i);
    const QVariant rule = it->data(cRuleChecked);
    if (it->text() != items[i].text || !rule.isValid() || rule.toBool() != items[i].checked) return false;
  }
  return true;
}

}  // namespace

// Rebuilt only when its contents change: a rebuild under the mouse would lose a click whose press
// and release fall on two sides of a tick. A rebuild keeps the clicked marks and the current item
// of the tickets still listed.
void acFile_MainRefresh_ChkListDobTk(TFormBingo& f) {
  auto* lb = f.C<QListWidget>("CheckListBoxDobTk1");
  if (!lb || !DG || !BazaTik) return;
  const std::vector<TChkItem> items = ChecklistItems();
  if (Holds(*lb, items)) return;
  // Only marks beyond the rule are remembered, keyed by ticket text. Marks given by the rule are
  // worked out anew, so they do not outlive the ball that earned them.
  QSet<QString> clicked;
  for (int i = 0; i < lb->count(); ++i) {
    const QListWidgetItem* it = lb->item(i);
    if (it->checkState() == Qt::Checked && !it->data(cRuleChecked).toBool()) clicked.insert(it->text());
  }
  const QString current = lb->currentItem() ? lb->currentItem()->text() : QString();
  lb->clear();
  for (const TChkItem& c : items) {
    auto* item = new QListWidgetItem(c.text, lb);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setData(cRuleChecked, c.checked);
    item->setCheckState(c.checked || clicked.contains(c.text) ? Qt::Checked : Qt::Unchecked);
    if (!current.isEmpty() && c.text == current && !lb->currentItem()) lb->setCurrentItem(item);
  }
}

void CheckListBoxDobTk1Click(TFormBingo&, QListWidgetItem* item) {
  if (!item) return;
  // Set whatever the click did to the mark, so a second click cannot remove it and simply runs the
  // check again.
  item->setCheckState(Qt::Checked);
  sDobTk_Sel = plat::FromQt(item->text());
  if (DobTk_StrToTK()) AcCore_ProveraTK(false);
}

bool DobTk_StrToTK() { return TakeTicketNumber(sDobTk_Sel); }

TWinTexts WinnerTexts() {
  TWinTexts r;
  const int mxb = FrameGame().MxL[Kat_BON];
  std::string m;
  // Only a limit from 15 to 89 gives a text: with 40, ball 39 brings the first, ball 40 the
  // second, and ball 41 none.
  if (DG->BrLop > 0 && mxb >= 15 && mxb < 90) {
    if (DG->BrLop == mxb - 1) m = "Jedna do MAX LOPTE";
    if (DG->BrLop == mxb) m = "MAXIMALNA LOPTA";
  }
  r.A = m;
  std::string w;
  const TKolo& k = DG->KoloTek;
  for (const TWinCase& c : cWinCases) {
    if (!c.open(k)) continue;
    w = c.head + IntToStr0(k.DobCnt[c.faza].CntAuto) + "\r\n" + "TIKET: " + IntToStr0(k.Dob[c.faza].Auto[1]);
    // The amount replaces the ball text in A, while T still carries the ball text after the winner
    // text.
    r.A = c.amount(k);
    r.win = true;
  }
  r.T = w + m;
  return r;
}

void acFile_MainRefresh_Color(TFormBingo& f) {
  if (!DG) return;
  auto* l1 = f.C<QLabel>("Label_Upozorenje1");
  auto* l2 = f.C<QLabel>("Label_Upozorenje2");
  QWidget* panel = f.C("DobTK_Panel");
  const TWinTexts w = WinnerTexts();
  const bool shown = !w.T.empty();
  const QColor& c = !shown ? cColor_Quiet : (w.win && Blink ? cColor_Flash : cColor_Present);
  SetComponentText(f, "Label_Upozorenje1", shown ? w.T : "");
  SetComponentText(f, "Label_Upozorenje2", shown ? w.A : "");
  const bool visible = shown && CFG.bSistem_Show_CIF_Only != 1;
  for (QLabel* l : {l1, l2}) {
    if (!l) continue;
    Paint(l, c);
    // isVisibleTo the parent gives the label's own state even while the window is hidden;
    // isVisible would then be false and cause a setVisible call on every tick.
    if (l->isVisibleTo(l->parentWidget()) != visible) l->setVisible(visible);
  }
  Paint(panel, c);
}
