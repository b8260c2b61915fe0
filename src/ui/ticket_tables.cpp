/*
 * Builds a large and a small ticket view from one table class steered by a layout record, and
 * keeps their labels in step with the card model. Texts and colours travel separately: ShowTexts
 * writes the numbers, while Clear, Mark and BtnPaint recolour from the cards' flags and the blink
 * phase. Each label remembers its last text key and colours, so repeated calls cost little. The
 * caller holds the pointer to the large view; the small one lives in TableTK3, and its drawing
 * functions do nothing while that is null.
 */
#include "ui/ticket_tables.h"

#include <QFont>
#include <QPalette>

#include "app/config_record.h"
#include "app/number_text.h"
#include "draw/draw_globals.h"
#include "draw/ranking_list.h"
#include "platform/qt/qt_text.h"
#include "platform/system_colors.h"
#include "ui/tivarro_application.h"
#include "ui/ui_globals.h"
#include "voice/voice_globals.h"

namespace {

// Large view (TiketCell): pitch 106 x 131, overlap 2.
QRect LargeHeaderRect(int) { return {21, 31, 954, 127}; }
QRect LargeCellRect(int, int r, int c) { return {21 + 106 * (c - 1), 131 * r + 54, 108, 133}; }
// Small view (Tk3Cell): pitch 30 x 22, overlap 1.
QRect SmallHeaderRect(int k) { return {10, 88 * (k - 1) + k, 270, 19}; }
// The rows join onto the header: for k = 2 the header covers y 90 to 108 and row 1 starts at 22 *
// 5 + 2 - 3 = 109, so the two formulas must change together.
QRect SmallCellRect(int k, int r, int c) { return {10 + 30 * (c - 1), 22 * (4 * (k - 1) + r) + k - 3, 31, 23}; }

const TTicketLayout cTiketCell = {
    1, 60, LargeHeaderRect, LargeCellRect, {plat::clInactiveCaptionText, plat::clGradientInactiveCaption}, false};
const TTicketLayout cTk3Cell = {3, 11, SmallHeaderRect, SmallCellRect, {0xA0A0A4, 0xC0DCC0}, true};

QColor Rgb(TTkRGB v) { return QColor(static_cast<QRgb>(v)); }

// The key -1 keeps a blank apart from the number 0, which is shown as "*". A new label starts with
// INT_MIN, so its first text is set in either case.
std::int32_t CellKey(const TTkCell& c) { return c.Blank ? -1 : c.Num; }

QString SmallHeaderText(const TTkCard& c) { return c.No == 0 ? QString(" ") : plat::ToQt(ByteHL_Str4(c.No)); }

}  // namespace

TTicketLabel::TTicketLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  // Without this a QLabel does not fill its own background, and the Window colour set by
  // PaintColors would not show.
  setAutoFillBackground(true);
}

bool TTicketLabel::TextChanges(std::int32_t key) {
  if (key == textKey_) return false;
  // The key is stored before the text is set, so a caller that gets true must set the text at
  // once; asking again gives false.
  textKey_ = key;
  return true;
}

void TTicketLabel::PaintColors(const TTkColors& c) {
  // painted_ starts zeroed, so without the flag a first request for exactly those colours would be
  // skipped.
  if (everPainted_ && c == painted_) return;
  everPainted_ = true;
  painted_ = c;
  QPalette p = palette();
  p.setColor(QPalette::Window, Rgb(c.Back));
  p.setColor(QPalette::WindowText, Rgb(c.Text));
  setPalette(p);
}

QString TicketCellText(const TTkCell& c) {
  if (c.Blank) return QString(" ");
  if (c.Num == 0) return QString("*");
  return plat::ToQt(ByteHL_Str2(c.Num));
}

TTicketTable::TTicketTable(QWidget* panel, const TTicketLayout& layout) : QObject(panel), layout_(layout) {
  QFont font = panel->font();
  // 11 points become (11 * 96 + 36) / 72 = 15 pixels, and 60 points become 80.
  font.setPixelSize(PixelsOfPoints(layout.fontPoints));
  font.setBold(true);
  const QString pre = layout.small ? "TK3_" : "Tiket";
  for (int k = 1; k <= layout.tickets; ++k) {
    TTicketLabel* h = layout.small ? static_cast<TTicketLabel*>(new TTK3_No(panel)) : new TTiketNo(panel);
    h->setObjectName(pre + "No" + (layout.small ? QString::number(k) : QString()));
    h->setGeometry(layout.header(k));
    h->setFrameStyle(QFrame::Box | QFrame::Plain);
    h->setFont(font);
    headers_[k - 1] = h;
    for (int r = 1; r <= TkCard_Rows; ++r) {
      for (int c = 1; c <= TkCard_Cols; ++c) {
        TTicketLabel* b = layout.small ? static_cast<TTicketLabel*>(new TTK3_Btn(panel)) : new TTiketBtn(panel);
        // The small view puts the ticket number first: TK3_Btn219 is ticket 2, row 1, column 9,
        // while the large view's TiketBtn19 has only row and column.
        const QString at = (layout.small ? QString::number(k) : QString()) + QString::number(r) + QString::number(c);
        b->setObjectName(pre + "Btn" + at);
        b->setGeometry(layout.cell(k, r, c));
        b->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        b->setFont(font);
        cells_[k - 1][r - 1][c - 1] = b;
      }
    }
  }
}

TTicketTable::~TTicketTable() {
  // The labels are also children of the panel; deleting them here takes them off its list, so Qt
  // does not free them a second time.
  for (int k = 1; k <= layout_.tickets; ++k) {
    delete headers_[k - 1];
    for (auto& row : cells_[k - 1])
      for (TTicketLabel*& b : row) {
        delete b;
        b = nullptr;
      }
  }
}

void TTicketTable::Clear() {
  for (int k = 1; k <= layout_.tickets; ++k) {
    TTkCard& card = Card(k);
    card.Bingo = false;
    for (auto& row : card.Cell)
      for (TTkCell& cell : row) cell.Hit = cell.Won = cell.OneMiss = false;
    for (int r = 1; r <= TkCard_Rows; ++r)
      for (int c = 1; c <= TkCard_Cols; ++c) BtnPaint(k, r, c);
  }
}

void TTicketTable::ShowTexts(int k, QString (*headerText)(const TTkCard& c)) {
  const TTkCard& card = Card(k);
  if (Header(k)->TextChanges(card.No)) Header(k)->setText(headerText(card));
  for (int r = 1; r <= TkCard_Rows; ++r) {
    for (int c = 1; c <= TkCard_Cols; ++c) {
      const TTkCell& cell = card.Cell[r - 1][c - 1];
      if (Cell(k, r, c)->TextChanges(CellKey(cell))) Cell(k, r, c)->setText(TicketCellText(cell));
    }
  }
}

void TTicketTable::BtnPaint(int k, int r, int c) {
  const TTkCard& card = Card(k);
  // The header is repainted with every cell because its colours come from the whole card; when
  // they are unchanged, PaintColors returns at once.
  Header(k)->PaintColors(HeaderColors(card, Blink, layout_.normal));
  Cell(k, r, c)->PaintColors(CellColors(card.Cell[r - 1][c - 1], Blink, layout_.normal));
}

void TTicketTable::Mark() {
  for (int k = 1; k <= layout_.tickets; ++k) {
    // The whole card is marked before its first cell is painted, so header and cells show the same
    // finished flags.
    MarkCard(Card(k));
    for (int r = 1; r <= TkCard_Rows; ++r)
      for (int c = 1; c <= TkCard_Cols; ++c) BtnPaint(k, r, c);
  }
}

TMyComp::TMyComp(QWidget* panel) : TTicketTable(panel, cTiketCell) {}
TMyComp_TK3::TMyComp_TK3(QWidget* panel) : TTicketTable(panel, cTk3Cell) {}

TMyComp* uTableTiket_Ini(QWidget* panel) {
  auto* v = new TMyComp(panel);
  uTableTiket_Clear(*v);
  return v;
}

void uTableTiket_Fin(TMyComp*& view) {
  delete view;
  view = nullptr;
}

void uTableTiket_Clear(TMyComp& view) { view.Clear(); }
void uTableTiket_Mark(TMyComp& view) { view.Mark(); }
void uTableTiket_BtnPaint(TMyComp& view, int k, int r, int c) { view.BtnPaint(k, r, c); }

void uTableTK3_Ini(QWidget* panel) {
  // Freeing an earlier table first keeps a repeated call from leaving two sets of labels.
  uTableTK3_Fin();
  TableTK3 = new TMyComp_TK3(panel);
  uTableTK3_Clear();
}

void uTableTK3_Fin() {
  delete TableTK3;
  TableTK3 = nullptr;
}

void uTableTK3_Clear() {
  if (TableTK3) TableTK3->Clear();
}

void uTableTK3_Mark() {
  if (TableTK3) TableTK3->Mark();
}

void uTableTK3_BtnPaint(int k, int r, int c) {
  if (TableTK3) TableTK3->BtnPaint(k, r, c);
}

// Only texts change here; the colours follow with the next uTableTK3_Mark or uTableTK3_BtnPaint.
// With Hide_RL_TkOne = 57 the places show ticket 57, RL_Ticket(0) and RL_Ticket(1); with 0 they
// show RL_Ticket(0) to RL_Ticket(2).
void uTableTK3_Fill() {
  if (!TableTK3 || !BazaTik) return;
  const std::int32_t one = CFG.Hide_RL_TkOne;
  for (int k = 1; k <= 3; ++k) {
    // A fixed ticket takes the first place; the ranking list fills the rest.
    const std::int32_t t = one > 0 ? (k == 1 ? one : RL_Ticket(k - 2)) : RL_Ticket(k - 1);
    TTkCard& card = TableTK3->Card(k);
    // A place without a valid ticket number is blanked, so the ticket shown there before does not
    // linger.
    if (t < 1 || t > TkB_Max)
      BlankCard(card);
    else
      FillCard(card, t, KugIzv);
    TableTK3->ShowTexts(k, SmallHeaderText);
  }
}
