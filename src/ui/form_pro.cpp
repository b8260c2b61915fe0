/*
 * Runs the modal entry of sold tickets: one row per seller and a row 7 with the price and totals.
 * The day record is copied into texts_, and Refresh_Values puts that into the fields. Typing in
 * OD:, DO: or Bespl reads the fields back and shows new sums, and "&DA" reads them once more and
 * closes only if AcceptSales agrees. The global PRO_RowCmd chooses the starting row and may lock
 * the others; it is blanked once the form shows and again when it closes.
 */
#include "ui/form_pro.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <utility>
#include <vector>

#include "day/day_globals.h"
#include "platform/qt/qt_text.h"
#include "ui/dialog_keys.h"
#include "ui/ui_globals.h"

namespace {

// Fixed pixel layout: columns RB, Prodavac, Serija, OD:, DO:, Bespl, Prodato, Uplata.
constexpr int cColX[8] = {8, 36, 100, 140, 200, 260, 304, 368};
constexpr int cColW[8] = {24, 60, 36, 56, 56, 40, 60, 84};
constexpr int cTitlesY = 40;
constexpr int cRowH = 26;
constexpr int cCellH = 22;
constexpr const char* cColTitle[8] = {"RB", "Prodavac", "Serija", "OD:", "DO:", "Bespl", "Prodato", "Uplata"};

// Row 0 is the title line at 40, so seller 1 sits at 66 and the totals row 7 at 222.
int RowY(int r) { return cTitlesY + cRowH * r; }

template <typename T>
T* Place(T* w, const QString& name, int col, int y) {
  w->setObjectName(name);
  w->setGeometry(cColX[col], y, cColW[col], cCellH);
  return w;
}

QLabel* Text(QWidget* parent, const QString& text, int col, int y, Qt::Alignment align = Qt::AlignLeft) {
  auto* l = Place(new QLabel(text, parent), QString(), col, y);
  l->setAlignment(align | Qt::AlignVCenter);
  return l;
}

// An edit of row r (its tag); maxLen 0: a display field, read-only.
QLineEdit* Edit(QWidget* parent, const QString& name, int col, int r, int maxLen) {
  auto* e = Place(new QLineEdit(parent), name, col, RowY(r));
  // Refresh_Values reads this property to find the fields of other rows; the totals carry 7.
  e->setProperty("Tag", r);
  e->setAlignment(Qt::AlignRight);
  if (maxLen > 0) {
    e->setMaxLength(maxLen);
  } else {
    e->setReadOnly(true);
  }
  return e;
}

QString Num(std::int32_t v) { return QString::number(v); }

// Sets an edit's text; a stored value wider than the field is shown whole, never cut.
void SetField(QLineEdit* e, const std::string& s, int maxLen) {
  // The limit has to be raised before the text is set, because QLineEdit cuts text to its maximum
  // length. Six characters for a field of 5 raise it to 6; a shorter text puts it back to 5.
  e->setMaxLength(std::max<int>(maxLen, static_cast<int>(s.size())));
  e->setText(plat::ToQt(s));
}

}  // namespace

// The layout must exist before Refresh_Values, which looks fields up by object name and uses the
// pointers stored by BuildLayout.
TFormPRO::TFormPRO() {
  setObjectName("FormPRO");
  setWindowTitle("PRODAJA TIKETA");
  BuildLayout();
  move(100, 100);
  if (!DG) return;  // a start that failed before the day record: an empty form
  PRO_RecordToBuffers(texts_);
  Refresh_Values();
}

TFormPRO::~TFormPRO() = default;

void TFormPRO::BuildLayout() {
  setFixedSize(460, 296);
  auto* title = new QLabel("UNOS PRODATIH TIKETA", this);
  title->setObjectName("Label_Title");
  title->setGeometry(8, 8, 444, 24);
  title->setAlignment(Qt::AlignCenter);
  QFont f = title->font();
  f.setBold(true);
  title->setFont(f);
  for (int c = 0; c < 8; ++c) Text(this, cColTitle[c], c, cTitlesY);

  std::vector<QWidget*> shown;  // the display fields, last in tab order
  for (int r = 1; r <= PRO_Sellers; ++r) {
    const QString n = Num(r);
    auto* rb = Text(this, "&" + n, 0, RowY(r));
    rb->setObjectName("Label_" + n + "_0");
    shown.push_back(Edit(this, "Label_" + n + "_1", 1, r, 0));
    ser_[r - 1] = Edit(this, "LabelPROSer" + n, 2, r, 2);
    poc_[r - 1] = Edit(this, "LabelPROPoc" + n, 3, r, 5);
    end_[r - 1] = Edit(this, "LabelPROEnd" + n, 4, r, 5);
    bes_[r - 1] = Edit(this, "LabelPROBes" + n, 5, r, 2);
    rb->setBuddy(end_[r - 1]);  // Alt+digit: the row's "DO:"
    shown.push_back(Edit(this, "Label_" + n + "_6", 6, r, 0));
    shown.push_back(Edit(this, "Label_" + n + "_7", 7, r, 0));
  }
  const int y7 = RowY(7);
  // The label is placed again because column 0 is only 24 wide; from 2 with width 34 it ends at
  // 36, just where the price field begins.
  Text(this, "Cena:", 0, y7)->setGeometry(2, y7, 34, cCellH);
  Text(this, "Zbir:", 4, y7, Qt::AlignRight);
  const std::pair<const char*, int> totals[] = {{"Label_7_1", 1}, {"Label_7_5", 5}, {"Label_7_6", 6}, {"Label_7_7", 7}};
  for (const auto& [name, col] : totals) shown.push_back(Edit(this, name, col, 7, 0));
  C("Label_7_5")->setEnabled(false);

  auto* ok = new QPushButton("&DA", this);
  ok->setObjectName("cmdOK");
  ok->setToolTip("Prihvati unete vrednosti");
  ok->setGeometry(280, 256, 80, 28);
  connect(ok, &QPushButton::clicked, this, [this] { cmdOKClick(); });
  auto* cancel = new QPushButton("&NE", this);
  cancel->setObjectName("cmdCancel");
  cancel->setToolTip("Otkazi unete vrednosti");
  cancel->setGeometry(372, 256, 80, 28);
  connect(cancel, &QPushButton::clicked, this, [this] { cmdCancelClick(); });

  // Tab and Enter run down the whole "DO:" column, then down Bespl, then to the buttons. Series
  // and "OD:" come after them. setTabOrder links pairs, so the chain has to be built from front to
  // back.
  std::vector<QWidget*> order(end_.begin(), end_.end());
  order.insert(order.end(), bes_.begin(), bes_.end());
  order.push_back(ok);
  order.push_back(cancel);
  order.insert(order.end(), ser_.begin(), ser_.end());
  order.insert(order.end(), poc_.begin(), poc_.end());
  order.insert(order.end(), shown.begin(), shown.end());
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(this);
  for (const auto& col : {ser_, poc_, end_, bes_})
    for (QLineEdit* e : col) MakeNumberField(e);
  // textEdited fires for typing but not for setText, so filling the form starts no sums. The
  // series fields are left out; their text is read whenever the sums or "&DA" run.
  for (const auto& col : {poc_, end_, bes_})
    for (QLineEdit* e : col) connect(e, &QLineEdit::textEdited, this, [this] { acRefresh_SumExecute(); });
}

void TFormPRO::Refresh_Values() {
  // The price goes straight into the buffer, since acRefresh_DataExecute does not read it back
  // from its field.
  texts_.Cena = SalesPrice();
  C<QLineEdit>("Label_7_1")->setText(Num(texts_.Cena));
  for (int s = 0; s < PRO_Sellers; ++s) {
    C<QLineEdit>(("Label_" + std::to_string(s + 1) + "_1").c_str())->setText(plat::ToQt(DG->Prodavci[s].str()));
    SetField(ser_[s], texts_.Ser[s], 2);
    SetField(poc_[s], texts_.Poc[s], 5);
    SetField(end_[s], texts_.End[s], 5);
    SetField(bes_[s], texts_.Bes[s], 2);
  }
  const TPRORowCmd cmd = RowCommandOf(PRO_RowCmd);
  // Kept for showEvent, which sets the focus.
  row_ = cmd.Row;
  if (!cmd.Only) return;
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    const int tag = e->property("Tag").toInt();
    // With row 3 as the only row, the fields of the other sellers and of the totals row are
    // disabled. Nothing here enables them again; FormPRO_ShowModal builds a new form for each
    // showing.
    if (tag >= 1 && tag <= 7 && tag != row_) e->setEnabled(false);
  }
}

void TFormPRO::acRefresh_DataExecute() {
  for (int s = 0; s < PRO_Sellers; ++s) {
    texts_.Ser[s] = plat::FromQt(ser_[s]->text());
    texts_.Poc[s] = plat::FromQt(poc_[s]->text());
    texts_.End[s] = plat::FromQt(end_[s]->text());
    texts_.Bes[s] = plat::FromQt(bes_[s]->text());
  }
}

void TFormPRO::acRefresh_SumExecute() {
  acRefresh_DataExecute();
  const TPROSums sums = SalesSums(texts_);
  C<QLineEdit>("Label_7_5")->setText(Num(sums.Zbir));
  // The last pass, r = PRO_Sellers + 1, writes the totals, which SalesSums keeps behind the
  // sellers' entries.
  for (int r = 1; r <= PRO_Sellers + 1; ++r) {
    const std::string n = std::to_string(r);
    C<QLineEdit>(("Label_" + n + "_6").c_str())->setText(Num(sums.Prodato[r - 1]));
    C<QLineEdit>(("Label_" + n + "_7").c_str())->setText(Num(sums.Uplata[r - 1]));
  }
}

void TFormPRO::cmdOKClick() {
  acRefresh_DataExecute();
  // On a refusal the dialog stays open with the typed values in place.
  if (AcceptSales(texts_)) accept();
}

void TFormPRO::cmdCancelClick() { reject(); }

void TFormPRO::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Replaces the position set in the constructor. On a free area of 1920 by 1040 at the origin,
  // (959, 519) less the form's centre (229, 147) gives (730, 372).
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
  if (row_ >= 1 && row_ <= PRO_Sellers) end_[row_ - 1]->setFocus();
  // The row request counts for one showing only, so it is dropped after the focus is set. The sums
  // come last, as filling the fields did not trigger them.
  row_ = 0;
  PRO_RowCmd = "  ";
  acRefresh_SumExecute();
}

// Both accept and reject end up here, so the row command is blanked whichever way the dialog
// closes.
void TFormPRO::done(int r) {
  PRO_RowCmd = "  ";
  QDialog::done(r);
}

bool TFormPRO::eventFilter(QObject* obj, QEvent* e) {
  // Returning true keeps a consumed key from reaching the field.
  if (e->type() == QEvent::KeyPress && FormKeyPress(obj, static_cast<QKeyEvent*>(e))) return true;
  return QDialog::eventFilter(obj, e);
}

// Enter moves on in tab order, Esc cancels, only digits and backspace reach a field. True when the
// key is consumed.
bool TFormPRO::FormKeyPress(QObject* target, QKeyEvent* k) {
  return NumberDialogKey(
      target, k, [this] { focusNextChild(); }, [this] { cmdCancelClick(); });
}

void FormPRO_ShowModal() {
  if (!DG) return;
  TFormPRO form;
  // The result is not needed, because AcceptSales has already run inside cmdOKClick.
  form.exec();
}
