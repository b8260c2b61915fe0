// The widest text every value cell can hold fits it in the cell's own font: one row per cell (name,
// widest text), measured with the font's metrics against the cell's own room. Rows() holds the main
// window with its frames and small tickets; the ticket window and every dialog have their own table.
// A cell added to a window gets its row here.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "day/game_names.h"
#include "day/round_records.h"
#include "draw/ticket_base.h"
#include "platform/qt/qt_text.h"
#include "ui/form_bingo.h"
#include "ui/form_chk_tk.h"
#include "ui/form_f1.h"
#include "ui/form_opcije.h"
#include "ui/form_pkl.h"
#include "ui/form_pro.h"
#include "ui/form_set.h"
#include "ui/form_tk.h"
#include "ui/money_frames.h"
#include "ui/tivarro_application.h"
#include "ui/ui_globals.h"
#include "ui_fixture.h"

namespace {

// The widest values, by what a cell holds.
constexpr char cTicket[] = "24193";       // a ticket number (and the next unsold one after 24192)
constexpr char cTickets[] = "24192";      // a count of tickets
constexpr char cSeries[] = "10000";       // a seller's series, 1..10000
constexpr char cAmount[] = "-9999999";    // an amount: seven digits with sign
constexpr char cPrize[] = "9999999";      // a prize: a fund in force, never negative
constexpr char cBalls[] = "90";           // a ball number or a count of balls
constexpr char cMissing[] = "15";         // numbers a ticket still misses
constexpr char cDayKey[] = "261219W0.DG"; // yymmdd, city letter, shift character, ".DG"
constexpr char cInterval[] = "100000";    // the serial send interval, 50..100000 ms
// The serial counters after a day of twelve hours at 400 ms: packet, cycles, errors, bytes.
constexpr char cSerialCounts[] = "3:99999:99999:9999999";
// A name of twenty characters, as many as the names file gives a game type.
constexpr char cGameName20[] = "~N~AGRADNA MEGA IGRA";
// A game type's two-letter code as a names file can give it, of the widest letters.
constexpr char cGameCode[] = "MW";
// The city: eight capitals (GradW.txt cuts it there); the widest of real halls' names cut so.
const char* const cCities[] = {"GORVICA", "KRAGUJEV", "SMEDEREV", "MLADENOV", "OBRENOVA"};

struct TCellFit {
  std::string cell;  // object name ("StatusPanel3" for a status-bar panel)
  std::string widest;
  int items = 1;       // a list: as many items as it can hold (its scroll bar then shows)
  bool checks = false;  // a list whose items carry a check box
};
using TCellFits = std::vector<TCellFit>;

// The names, short names and codes of the game types in both built-in sets.
struct TGameTexts {
  std::vector<std::string> names, shorts, codes;
};
TGameTexts BuiltInGameTexts() {
  TGameTexts t;
  const auto kept = std::to_array(VI_Names);
  const std::uint8_t vii = CFG.VII;
  for (std::uint8_t set : {0, 1}) {
    CFG.VII = set;
    VI_Defaults();
    for (int g = 0; g < VI_Cnt; ++g) {
      t.names.push_back(VI_Name(g));
      t.shorts.push_back(VI_Short(g));
      t.codes.push_back(VI_Code(g));
    }
  }
  CFG.VII = vii;
  std::copy(kept.begin(), kept.end(), VI_Names);
  t.names.push_back(cGameName20);
  t.codes.push_back(cGameCode);
  return t;
}

void AddEach(TCellFits& rows, const std::string& cell, const std::vector<std::string>& texts) {
  for (const std::string& s : texts) rows.push_back({cell, s});
}

// Ball items "dd " of the balls from..to, newest first as the draw-order text holds them.
std::string BallItems(int from, int to) {
  std::string s;
  for (int b = to; b >= from; --b) s += (b < 10 ? "0" : "") + std::to_string(b) + " ";
  return s;
}

// The main window, its embedded money frames and the small tickets of Panel_TK3.
TCellFits Rows() {
  TCellFits rows = {
      // Status bar (widths fixed by the window's design).
      {"StatusPanel1", "5.1.2-[180324]"},
      {"StatusPanel3", cDayKey},
      {"StatusPanel4", "150"},
      {"StatusPanel6", "A1944.3x5"},
      {"StatusPanel6", "A5952.3x5"},
      {"StatusPanel6", "A2000.3x5"},
      {"StatusPanel6", "A6000.3x5"},
      {"StatusPanel7", "28-12-26"},
      {"StatusPanel8", "23:59:59"},
      {"StatusPanel9", "9999"},
      {"StatusPanel10", cSerialCounts},
      {"StatusPanel11", "320"},
      {"StatusPanel12", "1111111:1"},
      {"StatusPanel13", "1:1"},
      {"StatusPanel14", "NUM"},
      {"StatusPanel15", "CAPS"},
      {"StatusPanel16", cInterval},
      // Information board.
      {"Label_INF_CEN", cAmount},
      {"Label_INF_PRO", cTickets},
      {"Label_INF_MxL", cBalls},
      {"Label_INF_BON", cAmount},
      {"Label_INF_LOP", cBalls},
      {"Label_INF_LIN", cAmount},
      {"Label_INF_LN2", cAmount},
      {"Label_INF_BIN", cAmount},
      // Sales sums.
      {"LabelProBesSum", cTickets},
      {"LabelProSoldSum", cTickets},
      {"LabelProUplSum", cAmount},
      // Ball entry and the texts around it.
      {"KUG_Edit", "-90"},
      {"Label_KUG", "-90"},
      {"Label_LopID", cBalls},
      {"Label_KugLast", cBalls},
      {"LblFND_JPTd", cAmount},
      {"LblFND_JPT", cAmount},
      // The serial counters beside the lamps.
      {"LblCOM_Timer_Count", "9999"},
      {"LblCOM_Paket_Count", cSerialCounts},
      {"LblCOM_nLen", "9999"},
      {"LblCOM_BubTepor", "1111111:1"},
      {"LblCOM_bSlanje", "1:1"},
      // Word-wrapped texts: every drawn ball in order; the longest winner text with the maximum-ball
      // text after it, and the bingo prize with the bonus per winner.
      {"Label_KugRed", BallItems(1, 90)},
      {"Label_Upozorenje1", "DOBITAK LINIJA 2 : 5\r\nTIKET: 24193Jedna do MAX LOPTE"},
      {"Label_Upozorenje2", std::string(cPrize) + " " + cPrize},
      // Two lines of the balls taken back, as many as the memo showed on the hall PC (it scrolls).
      {"Label_KugMns", BallItems(73, 90)},
      // A SPY list holds two lines of numbers: 48 of them.
      {"StaticText_SPY_1", BallItems(43, 90)},
      {"StaticText_SPY_2", BallItems(43, 90)},
      {"StaticText_SPY_3", BallItems(43, 90)},
      // The winners' checklist: a ticket right-aligned in five places, up to 101 of them.
      {"CheckListBoxDobTk1", cTicket, 101, true},
  };
  for (const char* city : cCities) rows.push_back({"StatusPanel2", city});
  const TGameTexts games = BuiltInGameTexts();
  AddEach(rows, "StatusPanel5", games.codes);
  AddEach(rows, "Label_VI_Title", games.names);
  for (int r = 1; r <= 6; ++r) {
    const std::string n = std::to_string(r);
    for (const TCellFit& c : {TCellFit{"EditProSer", cSeries}, TCellFit{"EditProPoc", cTicket},
                              TCellFit{"EditProEnd", cTicket}, TCellFit{"EditProBes", cTickets},
                              TCellFit{"LabelProSold", cTickets}, TCellFit{"LabelProUpl", cAmount},
                              TCellFit{"EditFond", cAmount}, TCellFit{"EditMx", cBalls}})
      rows.push_back({c.cell + n, c.widest});
    AddEach(rows, "FND" + n + "_Label", games.names);
    // The ranking table.
    rows.push_back({"LabelRLTk" + n, cTicket});
    rows.push_back({"LabelRLTk" + n + "Lop", cMissing});
  }
  for (int r = 1; r <= 3; ++r) {
    const std::string n = std::to_string(r);
    rows.push_back({"LabelWaitLin" + n + "Cnt", cTickets});
    rows.push_back({"LabelWaitLin" + n + "Min", cMissing});
    rows.push_back({"LabelRLTkWait" + n, cTickets});
    rows.push_back({"LabelRLTkWaitLop" + n, cMissing});
  }
  for (int k = 0; k < 4; ++k) rows.push_back({"LabelKugLast" + std::to_string(k), cBalls});
  for (const char* col : {"Lin", "Ln2", "Bin"}) {
    for (const char* round : {"", "LG"})
      for (int k = 1; k <= 5; ++k) rows.push_back({std::string("LabelDob") + col + std::to_string(k) + round, cTicket});
    for (const char* round : {"MG", "LG"}) {
      rows.push_back({std::string("LabelDobLo") + col + round, cBalls});
      rows.push_back({std::string("LabelDobFnd") + col + round, cPrize});
    }
  }
  // The number board: every button its own number.
  for (int n = 1; n <= 90; ++n) rows.push_back({"CifBtn" + std::to_string(n), (n < 10 ? " " : "") + std::to_string(n)});
  // The small tickets: the header a ticket number, every cell a two-digit number or "*".
  for (int k = 1; k <= 3; ++k) {
    rows.push_back({"TK3_No" + std::to_string(k), cTicket});
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 9; ++c) rows.push_back({"TK3_Btn" + std::to_string(k * 100 + r * 10 + c), cBalls});
  }

  // Cash frame: its captions; a count of tickets of the day, a price and the amounts, which the
  // day's sums can make negative; the game type's code.
  for (const TKasaRow& r : FrameKasa_Rows) {
    if (r.caption) rows.push_back({std::string("LblKasaStavka") + r.caption, r.caption});
    for (const char* cell : {r.sad, r.pre, r.sum}) {
      if (!cell || CashCellNeverFilled(cell)) continue;
      const std::string caption = r.caption ? r.caption : "";
      if (caption == "VI")
        AddEach(rows, cell, games.codes);
      else
        rows.push_back({cell, caption == "Cena" ? "9999" : cAmount});
    }
  }
  for (const TCellFit& t : {TCellFit{"LblKasaStavkaTitle", "Kasa"}, TCellFit{"LblKasaSadTitle", "SAD"},
                            TCellFit{"LblKasaPreTitle", "PRE"}, TCellFit{"LblKasaSumTitle", "SUM"}})
    rows.push_back(t);
  // Fund frame: the code, the price, the maximum ball, then amounts in every other column.
  for (const TFndColumn& col : FrameFND_Columns) {
    rows.push_back({std::string("LblFNDTitle") + col.title, col.title});
    const std::string title = col.title;
    for (int k = 0; k < FrameFND_Rows; ++k) {
      const std::string cell = col.cell + std::to_string(k);
      if (title == "VI")
        AddEach(rows, cell, games.codes);
      else
        rows.push_back({cell, title == "Cn" ? "9999" : title == "Mx" ? cBalls : cAmount});
    }
    if (col.sum) rows.push_back({col.sum, cAmount});
  }
  // Super-premium frame: a premium of the super line table (eight characters).
  rows.push_back({FrameSUP_LinFnd, "99999999"});
  rows.push_back({FrameSUP_BinFnd, "99999999"});
  // Jocker frame: its titles, a fund the J3 floor can raise past the dialog's six digits, a signed ball.
  for (const TJckRowCells& r : FrameJCK_Rows) {
    rows.push_back({r.title, r.caption});
    rows.push_back({r.fnd, "9999999"});
    rows.push_back({r.lop, "-91"});
  }
  return rows;
}

// The pixels a text takes and the pixels the cell has for it.
struct TFit {
  int need = 0;
  int room = 0;
};

TFit LineEditFit(QLineEdit* e, const QString& text) {
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.rect = e->contentsRect();
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  opt.state |= QStyle::State_Sunken;
  const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
  // The edit's own margin on each side, and its cursor.
  return {QFontMetrics(e->font()).horizontalAdvance(text), r.width() - 2 * 2 - 1};
}

// The combo box as wide as the style makes one for this text.
TFit ComboFit(QComboBox* c, const QString& text) {
  QStyleOptionComboBox opt;
  opt.initFrom(c);
  opt.editable = c->isEditable();
  const QFontMetrics fm(c->font());
  const QSize content(fm.horizontalAdvance(text), fm.height());
  return {c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, content, c).width(), c->width()};
}

// A list filled with the text as often as it can hold items, its view laid out as when shown.
TFit ListFit(QListWidget* l, const QString& text, const TCellFit& row) {
  const QSignalBlocker quiet(l);
  const int before = l->count();
  for (int i = 0; i < row.items; ++i) {
    auto* it = new QListWidgetItem(text, l);
    if (row.checks) it->setCheckState(Qt::Unchecked);
  }
  l->doItemsLayout();
  const TFit f{l->sizeHintForColumn(0), l->viewport()->width()};
  while (l->count() > before) delete l->takeItem(l->count() - 1);
  return f;
}

TFit CellFit(QWidget* w, const QString& text, const TCellFit& row) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return LineEditFit(e, text);
  if (auto* c = qobject_cast<QComboBox*>(w)) return ComboFit(c, text);
  if (auto* l = qobject_cast<QListWidget*>(w)) return ListFit(l, text, row);
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
    // A memo: the lines the text wraps to, inside the document's margin.
    const int margin = qRound(m->document()->documentMargin());
    const QRect inner = m->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QRect lines = QFontMetrics(m->font()).boundingRect(QRect(0, 0, inner.width(), 1 << 16), Qt::TextWordWrap, text);
    return {lines.height(), inner.height()};
  }
  if (auto* b = qobject_cast<QCheckBox*>(w)) {
    b->setText(text);
    return {b->sizeHint().width(), b->width()};
  }
  auto* l = qobject_cast<QLabel*>(w);
  if (!l) return {1, 0};
  l->setText(text);
  // A word-wrapped text takes the lines it needs at the label's width.
  if (l->wordWrap()) return {l->heightForWidth(l->width()), l->height()};
  return {l->sizeHint().width(), l->width()};  // frame, margin and indent included
}

void ExpectCellsFit(const QWidget& window, const TCellFits& rows) {
  for (const TCellFit& c : rows) {
    SCOPED_TRACE(window.objectName().toStdString() + " " + c.cell + " \"" + c.widest + "\"");
    auto* w = window.findChild<QWidget*>(QString::fromStdString(c.cell));
    if (!w) {
      ADD_FAILURE() << "no such cell";
      continue;
    }
    const TFit f = CellFit(w, plat::ToQt(c.widest), c);
    EXPECT_LE(f.need, f.room) << w->metaObject()->className() << " " << w->width() << " x " << w->height() << ", "
                              << QFontInfo(w->font()).pixelSize() << " px";
  }
}

// The ticket window: its header "TIKET: " and the number in four places, two-digit cells.
TCellFits TicketWindowRows() {
  TCellFits rows = {{"TiketNo", std::string("TIKET: ") + cTicket}};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 9; ++c) rows.push_back({"TiketBtn" + std::to_string(r * 10 + c), cBalls});
  return rows;
}

// The new-round dialog: its game lists and title hold every name; each edit its widest number.
TCellFits F1Rows() {
  const TGameTexts games = BuiltInGameTexts();
  TCellFits rows = {{"EditCEN", "9999"},     {"EditLN1b", "9"},     {"EditGBMxL", "99"},  {"EditJPTPrc", "99"},
                    {"EditJPTFND", "999999"}, {"EditSUP", "9"},      {"EditJP", "9"},      {"EditJP5", "9"},
                    {"EditLimit", "9"},       {"EditBinPrc", "999"}};
  for (const char* key : {"Lin", "Ln1", "Ln2", "Bin", "Bon", "JP1", "JP2", "JP3"}) {
    rows.push_back({std::string("Edit") + key + "MxL", "99"});
    rows.push_back({std::string("Edit") + key + "FND", "99999999"});
    if (std::string(key) != "Bin") rows.push_back({std::string("Edit") + key + "Prc", "99"});
  }
  for (const char* key : {"JP1", "JP2", "JP3"})
    for (const char* col : {"MxL", "Prc", "FND"}) AddEach(rows, std::string("Label") + key + col, games.shorts);
  for (const char* cell : {"LabelTitleVI", "ComboBoxVI", "ComboBoxVI2"}) AddEach(rows, cell, games.names);
  for (const std::string& name : games.names) rows.push_back({"ComboBoxVI1", name, 12});
  return rows;
}

// The sales dialog. The running sums are taken from the texts as typed (five digits "OD:" and
// "DO:", 99 strips), boards of six when boards are entered: a row sells down to 1 - 99999 x 6 -
// 594 tickets, the six rows six times that, and the money of it passes any Integer.
TCellFits PRORows() {
  TCellFits rows = {{"Label_7_1", "9999"}, {"Label_7_5", "594"}, {"Label_7_6", "-3603492"}, {"Label_7_7", "-2147483648"}};
  for (int r = 1; r <= 6; ++r) {
    const std::string n = std::to_string(r);
    rows.push_back({"Label_" + n + "_1", "WWWWW"});  // a seller's name, five characters
    rows.push_back({"LabelPROSer" + n, "99"});
    rows.push_back({"LabelPROPoc" + n, "99999"});
    rows.push_back({"LabelPROEnd" + n, "99999"});
    rows.push_back({"LabelPROBes" + n, "99"});
    rows.push_back({"Label_" + n + "_6", "-600582"});
    rows.push_back({"Label_" + n + "_7", "-2147483648"});
  }
  return rows;
}

TCellFits PKLRows() {
  return {{"EditLin1FND", "999999"}, {"EditLin2FND", "999999"}, {"EditBinFND", "999999"}, {"EditBonFND", "999999"}};
}

// The winners dialog: its lists hold up to 57 line winners and 52 bingo cards.
TCellFits ChkTKRows() {
  return {{"CheckListBox1", cTicket, 57 + 52, true}, {"CheckListBox2", cTicket, 52, true}, {"Edit1", cTicket}};
}

// The jocker dialog's names and its permission boxes captioned with them.
TCellFits OpcijeJCKRows() {
  TCellFits rows;
  for (int k = 0; k < Jck_Cnt; ++k) {
    const std::string name(JckNaziv[static_cast<std::size_t>(k)]);
    rows.push_back({"Label_" + std::to_string(k + 1) + "_1", name});
    rows.push_back({"Label_" + std::to_string(k + 1) + "_4", name});
  }
  return rows;
}

// A rules dialog's names column; its edits are checked with the dialogs' own tests.
TCellFits SetRulesRows() {
  const TGameTexts games = BuiltInGameTexts();
  TCellFits rows;
  for (int r = 1; r <= 12; ++r) AddEach(rows, "Label_" + std::to_string(r) + "_1", games.names);
  return rows;
}

class TextFitTest : public uitest::UiTest {};

TEST_F(TextFitTest, TheApplicationFontIsTheCompactFace) {
  const QFontInfo info(QApplication::font());
  EXPECT_EQ(info.family(), cApp_FontFamily) << "the font package is missing";
  EXPECT_EQ(info.pixelSize(), cApp_FontPixels);
}

TEST_F(TextFitTest, TheWidestValueOfEveryCellFits) { ExpectCellsFit(Form(), Rows()); }

// Every hint the window's controls and commands give goes to status panel 0.
TEST_F(TextFitTest, EveryHintFitsItsStatusPanel) {
  TFormBingo& f = Form();
  TCellFits rows;
  for (const QAction* a : f.findChildren<QAction*>())
    if (!a->statusTip().isEmpty()) rows.push_back({"StatusPanel0", plat::FromQt(a->statusTip())});
  for (const QWidget* w : f.findChildren<QWidget*>())
    if (!w->statusTip().isEmpty()) rows.push_back({"StatusPanel0", plat::FromQt(w->statusTip())});
  ASSERT_FALSE(rows.empty());
  ExpectCellsFit(f, rows);
}

TEST_F(TextFitTest, TheTicketWindowsCellsFit) {
  Form();
  FormTK_nTK = TkB_Max;
  TFormTK tk;
  ExpectCellsFit(tk, TicketWindowRows());
}

// Each dialog, a fresh instance filled from the day record, with its table.
struct TDialogFits {
  std::function<std::unique_ptr<QWidget>()> make;
  TCellFits (*rows)();
};
template <typename Form>
std::unique_ptr<QWidget> Make() {
  return std::make_unique<Form>();
}
const TDialogFits cDialogs[] = {
    {Make<TFormF1>, F1Rows},           {Make<TFormPRO>, PRORows},          {Make<TFormPKL>, PKLRows},
    {Make<TFormChkTK>, ChkTKRows},     {Make<TFormOpcijeJCK>, OpcijeJCKRows}, {Make<TFormSetSUP>, SetRulesRows},
    {Make<TFormSetJP>, SetRulesRows},  {Make<TFormSetFND>, SetRulesRows},  {Make<TFormSetMxL>, SetRulesRows},
    {Make<TFormSetAUT>, SetRulesRows},
};

TEST_F(TextFitTest, EveryDialogsFieldsFit) {
  Form();
  for (const TDialogFits& d : cDialogs) {
    const std::unique_ptr<QWidget> w = d.make();
    ExpectCellsFit(*w, d.rows());
  }
}

// A text is never set smaller than the font's second condensed step (a size derived from a point
// size that the pixel-sized font does not have would come out at a few pixels). And every font is
// sized in pixels: a point-sized one grows on a screen above 96 dpi while its cell does not (the
// number board, the ticket views and the last ball were so).
TEST_F(TextFitTest, EveryTextIsPixelSizedAndNoneSmallerThanTheCondensedSteps) {
  std::vector<QWidget*> all = {&Form()};
  std::vector<std::unique_ptr<QWidget>> windows;
  for (const TDialogFits& d : cDialogs) windows.push_back(d.make());
  FormTK_nTK = TkB_Max;
  windows.push_back(std::make_unique<TFormTK>());
  for (const auto& w : windows) all.push_back(w.get());
  for (QWidget* top : all)
    for (const QWidget* w : top->findChildren<QWidget*>()) {
      const std::string name = top->objectName().toStdString() + " " + w->objectName().toStdString();
      EXPECT_GT(w->font().pixelSize(), 0) << name << ": " << w->font().pointSize() << " pt";
      if (!qobject_cast<const QLabel*>(w) && !qobject_cast<const QLineEdit*>(w)) continue;
      EXPECT_GE(QFontInfo(w->font()).pixelSize(), cApp_FontPixels - 2) << name;
    }
}

}  // namespace
