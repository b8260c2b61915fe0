// The graphic ticket views as widgets: the large ticket of the ticket window (TMyComp, one ticket)
// and the three small tickets on Panel_TK3 (TMyComp_TK3), each a header and 27 cells per ticket
// over the card model of draw/ticket_card.h. A label keeps the text and colours it shows, so a
// repaint touches only what changed.
#pragma once
#include <QLabel>
#include <QObject>
#include <QRect>
#include <QString>
#include <array>
#include <climits>
#include <cstdint>

#include "draw/ticket_card.h"

class QWidget;

// A header or a cell.
class TTicketLabel : public QLabel {
 public:
  explicit TTicketLabel(QWidget* parent);
  // True when key differs from the key of the text shown (the caller then sets the text).
  bool TextChanges(std::int32_t key);
  // Sets the colours, only when they differ from those painted last.
  void PaintColors(const TTkColors& c);

 private:
  std::int32_t textKey_ = INT_MIN;
  TTkColors painted_{};
  bool everPainted_ = false;
};

class TTiketNo : public TTicketLabel {
  using TTicketLabel::TTicketLabel;
};
class TTiketBtn : public TTicketLabel {
  using TTicketLabel::TTicketLabel;
};
class TTK3_No : public TTicketLabel {
  using TTicketLabel::TTicketLabel;
};
class TTK3_Btn : public TTicketLabel {
  using TTicketLabel::TTicketLabel;
};

// Where one view puts its labels and how it paints them.
struct TTicketLayout {
  int tickets;
  int fontPoints;
  QRect (*header)(int k);
  QRect (*cell)(int k, int r, int c);
  TTkNormal normal;
  bool small;  // the small view's classes and names
};

// The owner of one view's headers and cells (tickets, rows and columns from 1).
class TTicketTable : public QObject {
 public:
  TTicketTable(QWidget* panel, const TTicketLayout& layout);  // builds the labels
  ~TTicketTable() override;                                   // frees them

  TTkCard& Card(int k) { return cards_[k - 1]; }
  TTicketLabel* Header(int k) const { return headers_[k - 1]; }
  TTicketLabel* Cell(int k, int r, int c) const { return cells_[k - 1][r - 1][c - 1]; }
  int Tickets() const { return layout_.tickets; }

  // Normal colours, flags 0.
  void Clear();
  // The texts of card k onto its labels: the header's from headerText, only when the card changed.
  void ShowTexts(int k, QString (*headerText)(const TTkCard& c));
  // Header k and cell (k, r, c) in the colours of their flags and the blink phase.
  void BtnPaint(int k, int r, int c);
  // Marks every card and paints every cell.
  void Mark();

 private:
  TTicketLayout layout_;
  std::array<TTkCard, 3> cards_{};
  std::array<TTicketLabel*, 3> headers_{};
  std::array<std::array<std::array<TTicketLabel*, TkCard_Cols>, TkCard_Rows>, 3> cells_{};
};

class TMyComp : public TTicketTable {
 public:
  explicit TMyComp(QWidget* panel);
};

class TMyComp_TK3 : public TTicketTable {
 public:
  explicit TMyComp_TK3(QWidget* panel);
};

// The large view of the ticket window.
TMyComp* uTableTiket_Ini(QWidget* panel);
void uTableTiket_Fin(TMyComp*& view);
void uTableTiket_Clear(TMyComp& view);
void uTableTiket_Mark(TMyComp& view);
void uTableTiket_BtnPaint(TMyComp& view, int k, int r, int c);

// The small view of the main window (TableTK3, ui/ui_globals.h).
void uTableTK3_Ini(QWidget* panel);
void uTableTK3_Fin();
void uTableTK3_Clear();
void uTableTK3_Mark();
void uTableTK3_BtnPaint(int k, int r, int c);
// The fixed ticket and the top of the ranking list into the three small tickets.
void uTableTK3_Fill();

// The text of a cell: one blank, "*", or the number right-aligned in two places.
QString TicketCellText(const TTkCell& c);
