/*
 * Shows the winning tickets in a modal dialog and checks the one the operator picks or types. The
 * lists are filled from the day record and the ranking list when the form is built, which also
 * puts a ticket number in the edit. A click in a list, the check button and Enter all end in
 * cmdCHKClick, which hands the edit's text over in FormChkTK_sTK and starts the check only if the
 * number is accepted.
 */
#include "ui/form_chk_tk.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "app/app_globals.h"
#include "app/number_text.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/ranking_list.h"
#include "draw/ticket_base.h"
#include "draw/ticket_check.h"
#include "platform/qt/qt_text.h"
#include "ui/ac_core.h"
#include "ui/dialog_keys.h"

namespace {

// The lists hold no more entries than these.
constexpr int cLinTop = 57;
constexpr int cBinTop = 52;

struct TGeom {
  const char* name;
  int x, y, w, h;
};
constexpr TGeom cTitles[] = {
    {"LblTitle", 20, 10, 191, 21},
    {"LblTitle1", 20, 40, 91, 21},
    {"LblTitle2", 120, 40, 91, 21},
};
// Paired with cTitles by index, so both arrays must keep the same length and order.
constexpr const char* cTitleTexts[] = {"LISTA DOBITNIH TIKETA", "Dobitni tiketi", "Ranije"};

// Returns the widget in its own type, so creating and placing fit in one expression. The object
// name matters: FormKeyPress finds the close button by it.
template <typename W>
W* Place(W* w, const TGeom& g) {
  w->setObjectName(g.name);
  w->setGeometry(g.x, g.y, g.w, g.h);
  return w;
}

void Bold(QWidget* w) {
  QFont f = w->font();
  f.setBold(true);
  w->setFont(f);
}

QListWidget* List(QWidget* parent, const TGeom& g) {
  auto* l = Place(new QListWidget(parent), g);
  Bold(l);
  return l;
}

void AddTicket(QListWidget* l, std::int32_t t) {
  // The list passed to the constructor owns the item, so clear() deletes it.
  auto* item = new QListWidgetItem(plat::ToQt(ByteHL_Str5(t)), l);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  // Needed even for an empty box: an item without a check state shows none.
  item->setCheckState(Qt::Unchecked);
}

}  // namespace

TFormChkTK::TFormChkTK() {
  setObjectName("FormChkTK");
  setWindowTitle("DOBITNI TIKETI");
  BuildLayout();
  if (DG && BazaTik) RefreshDataValues();  // a start that failed before the day record: empty
  move(700, 100);
}

TFormChkTK::~TFormChkTK() = default;

void TFormChkTK::BuildLayout() {
  setFixedSize(230, 319);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xA6, 0xCA, 0xF0));  // sky blue
  setPalette(pal);

  for (std::size_t i = 0; i < std::size(cTitles); ++i) {
    auto* l = Place(new QLabel(cTitleTexts[i], this), cTitles[i]);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0xA0, 0xA0, 0xA4));  // medium grey
    l->setPalette(p);
  }
  list1_ = List(this, {"CheckListBox1", 20, 60, 91, 161});
  list2_ = List(this, {"CheckListBox2", 120, 60, 91, 161});
  list2_->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  QPalette grey = list2_->palette();
  grey.setColor(QPalette::Text, Qt::gray);
  list2_->setPalette(grey);
  edit1_ = Place(new QLineEdit(this), {"Edit1", 20, 240, 91, 24});
  MakeNumberField(edit1_);
  Bold(edit1_);
  auto* chk = Place(new QPushButton("&PROVERI", this), {"cmdCHK", 20, 272, 91, 25});
  chk->setDefault(true);
  auto* close = Place(new QPushButton("&Nema tiketa", this), {"cmdCLOSE", 120, 272, 91, 25});

  connect(list1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { CheckListBox1Click(it); });
  connect(list2_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { CheckListBox2Click(it); });
  connect(chk, &QPushButton::clicked, this, [this] { cmdCHKClick(); });
  connect(close, &QPushButton::clicked, this, [this] { cmdCLOSEClick(); });

  setTabOrder(edit1_, list1_);
  setTabOrder(list1_, chk);
  setTabOrder(chk, close);
  // A key goes to the focused widget first, so each one needs the filter; on the dialog alone it
  // would come after the widget had already used the key.
  for (QWidget* w : std::initializer_list<QWidget*>{this, edit1_, list1_, list2_, chk, close}) w->installEventFilter(this);
  edit1_->setFocus();
}

void TFormChkTK::RefreshDataValues() {
  list1_->clear();
  list2_->clear();
  const int last = RL_LastBall(0);
  // A first value, kept when no ticket below replaces it.
  edit1_->setText(plat::ToQt(ByteHL_Str5(BazaTik->TK)));
  const TDG& d = *DG;
  // A line exists and the line phase has not moved past the ball of the first confirmed line.
  if (d.MinLin == 0 && (d.bLin == 0 || d.BrLop == d.KoloTek.DobLop[Faza_Lin])) {
    // With CntLin = 60 the loop stops after 57 rows. Each row overwrites the edit, which ends up
    // with the last ticket listed.
    for (int i = 0; i < std::min<int>(d.CntLin, cLinTop); ++i) {
      AddTicket(list1_, RL_Ticket(i));
      edit1_->setText(plat::ToQt(ByteHL_Str5(RL_Ticket(i))));
    }
  }
  if (d.MinBin == 0) {
    // The ranking list puts the cards completed by the last ball first.
    for (int i = 0; i < std::min<int>(d.CntBin, cBinTop); ++i) {
      const std::int32_t t = RL_Ticket(i);
      // Tickets holding the last ball go left, older ones into the grey list. With CntBin = 3 and
      // only the first holding it, one goes left, two go right, and the edit shows the first,
      // replacing any line ticket.
      const bool now = RL_TicketHasBall(t, last);
      AddTicket(now ? list1_ : list2_, t);
      if (now) edit1_->setText(plat::ToQt(ByteHL_Str5(t)));
    }
  }
}

void TFormChkTK::cmdCHKClick() {
  FormChkTK_sTK = plat::FromQt(edit1_->text());
  // setFocus does nothing on an edit that already has the focus; going by way of the list makes it
  // lose the focus and gain it anew.
  list1_->setFocus();
  edit1_->setFocus();
  if (FormChkTK_TkAccept()) AcCore_ProveraTK(false);
}

void TFormChkTK::ListClick(QListWidgetItem* item) {
  if (!item) return;
  // Clicking the box of a checked item has just unchecked it; this sets it back, so tickets
  // already picked stay marked.
  item->setCheckState(Qt::Checked);
  edit1_->setText(item->text());
  cmdCHKClick();
}

void TFormChkTK::CheckListBox1Click(QListWidgetItem* item) { ListClick(item); }
void TFormChkTK::CheckListBox2Click(QListWidgetItem* item) { ListClick(item); }

void TFormChkTK::cmdCLOSEClick() {
  // Set before reject() ends exec(), whose result FormChkTK_ShowModal drops.
  bTkChkCancel = false;
  reject();
}

bool TFormChkTK::eventFilter(QObject* obj, QEvent* e) {
  if (e->type() == QEvent::KeyPress && FormKeyPress(obj, static_cast<QKeyEvent*>(e))) return true;
  return QDialog::eventFilter(obj, e);
}

// Enter presses the focused close button or else the default check button, Esc closes, only digits
// and backspace are typed. True when the key is consumed.
bool TFormChkTK::FormKeyPress(QObject* obj, QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (obj == C("cmdCLOSE"))
        cmdCLOSEClick();
      else
        cmdCHKClick();
      return true;
    case Qt::Key_Escape:
      // Taken here because QDialog's own Esc handling would reject without setting bTkChkCancel.
      cmdCLOSEClick();
      return true;
    default:
      return NotADigit(obj, k);
  }
}

// Works on the text cmdCHKClick has stored, so FormChkTK_sTK must be set before the call.
bool FormChkTK_TkAccept() { return TakeTicketNumber(FormChkTK_sTK); }

void FormChkTK_ShowModal() {
  // A new form for each opening, so the lists are filled afresh and no check marks carry over.
  TFormChkTK form;
  form.exec();
}
