/*
 * Builds the new-round dialog in code and moves values between its edits and TF1Texts. The
 * constructor opens the round, creates the widgets, connects them and fills them through
 * Refresh_Values. BuildLayout records in bound_ which edit belongs to which text; Refresh_Values
 * writes along that table and Texts reads back along it. A change of game goes to ChooseGame or
 * ChooseGame2 first and then refreshes the whole form. Accepting and refusing both end in done,
 * which closes the round, so a refusal has to give back opening_ before that.
 */
#include "ui/form_f1.h"

#include <QComboBox>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

#include "app/number_text.h"
#include "day/day_globals.h"
#include "day/game_names.h"
#include "platform/qt/qt_text.h"
#include "ui/dialog_keys.h"
#include "ui/form_pro.h"
#include "ui/tivarro_application.h"

namespace {

using TText = std::string TF1Texts::*;

// The rows of the three columns, top to bottom.
struct TRowSpec {
  const char* key;      // "Lin": EditLinMxL, EditLinPrc, EditLinFND
  const char* caption;  // of the first column; the jackpot rows show their short names
  // Pointers to members of TF1Texts, so one row entry serves for showing a value as well as for
  // reading it back.
  TText mxl, prc, fnd;
  int prcLen;     // characters of the percentage edit
  int jackVI;     // game type of a jackpot row, -1 for the others
};
// The index of a row is its place in the grid, and BuildLayout pairs the edits with their texts by
// the same index, so reordering the rows moves widgets, tab order and fill order together.
const TRowSpec cRows[] = {
    {"Lin", "LINIJA", &TF1Texts::LinMxL, &TF1Texts::LinPrc, &TF1Texts::LinFND, 2, -1},
    {"Ln1", "LIN1", &TF1Texts::Ln1MxL, &TF1Texts::Ln1Prc, &TF1Texts::Ln1FND, 2, -1},
    {"Ln2", "LIN2", &TF1Texts::Ln2MxL, &TF1Texts::Ln2Prc, &TF1Texts::Ln2FND, 2, -1},
    {"Bin", "BINGO", &TF1Texts::BinMxL, &TF1Texts::BinPrc, &TF1Texts::BinFND, 3, -1},
    {"Bon", "BONUS", &TF1Texts::BonMxL, &TF1Texts::BonPrc, &TF1Texts::BonFND, 2, -1},
    {"JP1", "J1", &TF1Texts::JP1MxL, &TF1Texts::JP1Prc, &TF1Texts::JP1FND, 2, VI_J1},
    {"JP2", "J2", &TF1Texts::JP2MxL, &TF1Texts::JP2Prc, &TF1Texts::JP2FND, 2, VI_J2},
    {"JP3", "J3", &TF1Texts::JP3MxL, &TF1Texts::JP3Prc, &TF1Texts::JP3FND, 2, VI_J3},
};

// How many characters "&DA" takes of each kind of text.
constexpr int cTakeCen = 6, cTakeMxL = 2, cTakePrc = 3, cTakeFnd = 8, cTakeOne = 1;

// Pixel grid of the columns.
constexpr int cTop = 40, cRowH = 24, cGridTop = 92;
// Label and edit stand side by side in a column: the first column's edit starts at 180 + 60 = 240
// and ends at 280, leaving 16 pixels before the percentages at 296.
constexpr int cColMxL = 180, cColPrc = 296, cColFnd = 414;
constexpr int cLabelW = 60, cNumW = 40, cFndW = 90;

// The & in a caption gives an Alt shortcut to the buddy, so a label meant to lead to an edit needs
// that edit created first.
QLabel* MakeLabel(QWidget* parent, const QString& name, const char* text, int x, int y, int w,
                  QWidget* buddy = nullptr) {
  auto* l = new QLabel(plat::ToQt(text), parent);
  l->setObjectName(name);
  l->setGeometry(x, y, w, 21);
  if (buddy) l->setBuddy(buddy);
  return l;
}

// maxLen has to be set here, because bind later reads it back from the edit as the typing limit to
// remember.
QLineEdit* MakeEdit(QWidget* parent, const QString& name, int maxLen, int x, int y, int w) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(maxLen);
  e->setGeometry(x, y, w, 21);
  return e;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int x, int y, int w,
                        int h) {
  auto* b = new QPushButton(plat::ToQt(caption), parent);
  b->setObjectName(name);
  b->setGeometry(x, y, w, h);
  b->setAutoDefault(false);  // Enter moves between the fields
  return b;
}

}  // namespace

// opening_ is taken in the initialiser list, so OpenNewRound has run before any widget exists.
// BuildLayout must come before SetTabOrder and the connections, which find the widgets by their
// names.
TFormF1::TFormF1(QWidget* parent) : QDialog(parent), opening_(OpenNewRound()) {
  setObjectName("FormF1");
  setWindowTitle("NOVO KOLO");
  BuildLayout();
  SetTabOrder();
  installEventFilter(this);
  // A key press goes to the child that has the focus, so the children need the filter too.
  // findChildren sees what exists at this moment; a widget created later would bypass the key
  // rules.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  connect(vi_, &QComboBox::currentIndexChanged, this, &TFormF1::ComboBoxVIChange);
  connect(vi1_, &QListWidget::currentRowChanged, this, &TFormF1::ComboBoxVI1Click);
  connect(vi2_, &QComboBox::currentIndexChanged, this, &TFormF1::ComboBoxVI2Change);
  connect(Edit("EditLN1b"), &QLineEdit::textChanged, this, [this] { EditLN1bChange(); });
  connect(C<QPushButton>("cmdLn1"), &QPushButton::clicked, this, [this] { cmdLn1Click(); });
  connect(C<QPushButton>("cmdOK"), &QPushButton::clicked, this, [this] { cmdOKClick(); });
  connect(C<QPushButton>("cmdCancel"), &QPushButton::clicked, this, [this] { cmdCancelClick(); });
  // The connections already exist here: Refresh_Values blocks the signals of the three game
  // selectors, while a changed EditLN1b may still fire, which just switches the LIN1 and LINIJA
  // rows.
  Refresh_Values();
}

// The callers in this class use the result without a test, so a name given here must be one that
// BuildLayout has set.
QLineEdit* TFormF1::Edit(const char* name) const { return C<QLineEdit>(name); }

void TFormF1::BuildLayout() {
  // Stores the edit's limit before Refresh_Values can widen it. The sequence of the bind calls
  // becomes the fill order.
  const auto bind = [this](QLineEdit* e, TText text, int take) {
    MakeNumberField(e);
    bound_.push_back({e, text, take, e->maxLength()});
    return e;
  };

  title_ = new QLabel(this);
  title_->setObjectName("LabelTitleVI");
  title_->setGeometry(8, 8, cColFnd + cLabelW + cFndW, 26);
  title_->setAlignment(Qt::AlignCenter);
  title_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  QFont big = title_->font();
  big.setBold(true);
  // QFontInfo gives the real pixel size even when the font was set in points, where
  // QFont::pixelSize would return -1.
  big.setPixelSize(QFontInfo(big).pixelSize() + PixelsOfPoints(4));  // four points above the dialog's text
  title_->setFont(big);

  MakeLabel(this, "LabelVI", "IGRA:", 8, cTop, 160);
  vi_ = new QComboBox(this);
  vi_->setObjectName("ComboBoxVI");
  // The combo box and the list show the same games and lead to the same handler; Refresh_Values
  // keeps their selections equal.
  vi_->setGeometry(8, cTop + 20, 160, 22);
  vi1_ = new QListWidget(this);
  vi1_->setObjectName("ComboBoxVI1");
  vi1_->setGeometry(8, cTop + 46, 160, 200);
  MakeLabel(this, "LabelVI2", "Vazi i FOND (DNB)", 8, cTop + 252, 160);
  vi2_ = new QComboBox(this);
  vi2_->setObjectName("ComboBoxVI2");
  vi2_->setGeometry(8, cTop + 272, 160, 22);

  auto* cen = bind(MakeEdit(this, "EditCEN", 4, cColMxL + 50, cTop, 50), &TF1Texts::CEN, cTakeCen);
  MakeLabel(this, "LabelCEN", "&CENA:", cColMxL, cTop, 48, cen);
  auto* ln1b = MakeEdit(this, "EditLN1b", 1, cColPrc + 72, cTop, 24);
  MakeLabel(this, "LabelLN1b", "M&ulti Lin1", cColPrc, cTop, 70, ln1b);
  auto* multiL = MakeButton(this, "cmdLn1", "&MultiL", cColFnd + 20, cTop - 2, 70, 25);
  // The caption's & has already made Alt+M this button's shortcut, so the clearing must follow the
  // caption, and a later setText would bring the shortcut back.
  multiL->setShortcut(QKeySequence());  // Alt+M belongs to the first maximum ball

  // The three columns: maximum balls, percentages, funds.
  std::vector<QLineEdit*> mxl, prc, fnd;
  // Edits are created row by row but bound column by column further down, hence the three vectors.
  // For JP2, i is 6, so its edits stand at y = 92 + 6 * 24 = 236.
  for (int i = 0; i < static_cast<int>(std::size(cRows)); ++i) {
    const TRowSpec& r = cRows[i];
    const int y = cGridTop + i * cRowH;
    const QString key = QString::fromLatin1(r.key);
    mxl.push_back(MakeEdit(this, "Edit" + key + "MxL", 2, cColMxL + cLabelW, y, cNumW));
    prc.push_back(MakeEdit(this, "Edit" + key + "Prc", r.prcLen, cColPrc + cLabelW, y, cNumW));
    fnd.push_back(MakeEdit(this, "Edit" + key + "FND", 8, cColFnd + cLabelW, y, cFndW));
    MakeLabel(this, "Label" + key + "MxL", r.caption, cColMxL, y, cLabelW - 2, mxl.back());
    // Jackpot rows get labels of their own in all three columns; Refresh_Values looks them up by
    // these names to put the short names in.
    if (r.jackVI >= 0) {
      const std::string accel = std::string("J&") + r.caption[1];
      MakeLabel(this, "Label" + key + "Prc", accel.c_str(), cColPrc, y, cLabelW - 2, prc.back());
      MakeLabel(this, "Label" + key + "FND", r.caption, cColFnd, y, cLabelW - 2, fnd.back());
    }
  }
  // The line below the eight rows, 92 + 8 * 24 = 284. Its three edits belong to three different
  // keys and so do not fit a TRowSpec.
  const int yLast = cGridTop + static_cast<int>(std::size(cRows)) * cRowH;
  auto* gb = MakeEdit(this, "EditGBMxL", 2, cColMxL + cLabelW, yLast, cNumW);
  MakeLabel(this, "LabelGBMxL", "GB", cColMxL, yLast, cLabelW - 2, gb);
  auto* jptPrc = MakeEdit(this, "EditJPTPrc", 2, cColPrc + cLabelW, yLast, cNumW);
  MakeLabel(this, "LabelJPTPrc", "JP&T Rizik", cColPrc, yLast, cLabelW - 2, jptPrc);
  auto* jptFnd = MakeEdit(this, "EditJPTFND", 6, cColFnd + cLabelW, yLast, cFndW);
  MakeLabel(this, "LabelJPTFND", "JPT Rizik", cColFnd, yLast, cLabelW - 2, jptFnd);
  MakeLabel(this, "LabelMxL", "&MAX LOPTE:", cColMxL, cGridTop - 22, cLabelW + cNumW, mxl.front());
  MakeLabel(this, "LabelPrc", "&PROCENTI %", cColPrc, cGridTop - 22, cLabelW + cNumW, prc.front());
  MakeLabel(this, "LabelFND", "&FONDOVI:", cColFnd, cGridTop - 22, cLabelW + cFndW, fnd.front());
  Edit("EditLn2FND")->setEnabled(false);  // display only

  // Column order: mxl[i], prc[i] and fnd[i] belong to cRows[i] because the loop above pushed one
  // of each per row.
  for (std::size_t i = 0; i < mxl.size(); ++i) bind(mxl[i], cRows[i].mxl, cTakeMxL);
  bind(gb, &TF1Texts::GBMxL, cTakeMxL);
  for (std::size_t i = 0; i < prc.size(); ++i) bind(prc[i], cRows[i].prc, cTakePrc);
  bind(jptPrc, &TF1Texts::JPTPrc, cTakePrc);
  for (std::size_t i = 0; i < fnd.size(); ++i) bind(fnd[i], cRows[i].fnd, cTakeFnd);
  bind(jptFnd, &TF1Texts::JPTFND, cTakeFnd);
  bind(ln1b, &TF1Texts::LN1b, cTakeOne);

  // The switches below the columns.
  const int ySw = yLast + 34;
  struct TSwitch {
    const char* name;
    const char* label;
    TText text;
  };
  const TSwitch switches[] = {{"SUP", "&SUP", &TF1Texts::SUP},
                              {"JP", "&JP", &TF1Texts::JP},
                              {"JP5", "JP&5", &TF1Texts::JP5},
                              {"Limit", "Limit", &TF1Texts::Limit}};
  // Steps of 84 pixels put the four switches at x = 180, 264, 348 and 432.
  int x = cColMxL;
  for (const TSwitch& s : switches) {
    const QString key = QString::fromLatin1(s.name);
    auto* e = bind(MakeEdit(this, "Edit" + key, 1, x + 40, ySw, 24), s.text, cTakeOne);
    MakeLabel(this, "Label" + key, s.label, x, ySw, 38, e);
    x += 84;
  }

  auto* ok = MakeButton(this, "cmdOK", "&DA", cColMxL, ySw + 40, 110, 32);
  ok->setToolTip("Prihvati unete vrednosti");
  auto* cancel = MakeButton(this, "cmdCancel", "&NE", cColFnd, ySw + 40, 110, 32);
  cancel->setToolTip("Otkazi unete vrednosti");

  for (QLabel* l : findChildren<QLabel*>()) l->setFocusPolicy(Qt::NoFocus);
  // The LIN1 row starts disabled; SwitchLn1Rows, called at the end of Refresh_Values, sets the
  // state that fits the value loaded.
  Edit("EditLn1MxL")->setEnabled(false);
  Edit("EditLn1Prc")->setEnabled(false);
  Edit("EditLn1FND")->setEnabled(false);
  // Gives 414 + 60 + 90 + 16 = 580 by 318 + 84 = 402 pixels. Another row in cRows makes the dialog
  // 24 pixels taller by itself.
  setFixedSize(cColFnd + cLabelW + cFndW + 16, ySw + 84);
}

// Runs down each column before going to the next. Enter follows the same chain through
// focusNextChild, which passes over disabled edits.
void TFormF1::SetTabOrder() {
  std::vector<QWidget*> order = {vi1_, C("cmdOK"), C("cmdCancel"), C("EditCEN"), C("EditLN1b"), C("cmdLn1")};
  for (const char* col : {"MxL", "Prc", "FND"}) {
    for (const TRowSpec& r : cRows) order.push_back(C((std::string("Edit") + r.key + col).c_str()));
    // col is a character pointer; the std::string makes this a comparison of contents and not of
    // addresses.
    order.push_back(C(col == std::string("MxL") ? "EditGBMxL" : col == std::string("Prc") ? "EditJPTPrc" : "EditJPTFND"));
  }
  for (const char* n : {"EditSUP", "EditJP", "EditJP5", "EditLimit"}) order.push_back(C(n));
  order.push_back(vi_);
  order.push_back(vi2_);
  // Each pair begins with the widget the previous pair ended on, which is what links them into one
  // chain.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  vi1_->setFocus();
}

// Reads everything anew from the day record, so it can be called after any change of game;
// whatever was typed and not stored is overwritten.
void TFormF1::Refresh_Values() {
  const int g = DG->KoloTek.VI;
  title_->setText(plat::ToQt(VI_Name(g)));
  {
    // Without the blockers, adding the first item or setting the current row would call the change
    // handlers, which choose a game and come back into this method.
    const QSignalBlocker b0(vi_), b1(vi1_), b2(vi2_);
    for (int p = 0; p < F1_GameListCount; ++p) {
      const QString name = plat::ToQt(VI_Name(GameAtListPos(p)));
      // The first call adds the names, later calls rename them in place. The count of vi_ stands
      // for all three lists, since they grow together.
      if (vi_->count() <= p) {
        vi_->addItem(name);
        vi1_->addItem(name);
        vi2_->addItem(name);
      } else {
        vi_->setItemText(p, name);
        vi1_->item(p)->setText(name);
        vi2_->setItemText(p, name);
      }
    }
    // GameAtListPos turned a position into a game above and turns a game into a position here, so
    // the mapping has to be its own inverse.
    vi_->setCurrentIndex(GameAtListPos(g));
    vi1_->setCurrentRow(GameAtListPos(g));
    vi2_->setCurrentIndex(GameAtListPos(DG->KoloTek.VI2));
  }
  for (const TRowSpec& r : cRows) {
    if (r.jackVI < 0) continue;
    const QString shortName = plat::ToQt(VI_Short(r.jackVI));
    for (const char* col : {"MxL", "Prc", "FND"})
      C<QLabel>((std::string("Label") + r.key + col).c_str())->setText(shortName);
  }
  // Comes before NewRoundTexts, so the texts are taken after the coupling.
  CoupleCommonLine();
  const TF1Texts t = NewRoundTexts();
  for (const TBound& b : bound_) {
    // A value wider than the typing limit is shown whole, and "&DA" judges it with its own cut.
    const std::string& s = t.*b.text;
    // setText cuts at the limit, so the limit goes first. A price of 12500 raises it from 4 to 5;
    // b.len stays 4, and the next shorter price gets the old limit back.
    b.edit->setMaxLength(std::max(b.len, static_cast<int>(s.size())));
    b.edit->setText(plat::ToQt(s));
  }
  // textChanged stays silent when EditLN1b keeps its value, so the rows are switched here
  // explicitly as well.
  SwitchLn1Rows();
}

// Reads disabled edits like the others. The cut is made on the converted string: a price gives up
// to six characters, a shorter text comes through whole.
TF1Texts TFormF1::Texts() const {
  TF1Texts t;
  for (const TBound& b : bound_) t.*b.text = plat::FromQt(b.edit->text()).substr(0, b.take);
  return t;
}

// The day record is changed first and the form then refilled from it, which also moves the other
// selector to the same game.
void TFormF1::ComboBoxVIChange(int pos) {
  ChooseGame(pos);
  Refresh_Values();
}

void TFormF1::ComboBoxVI1Click(int pos) { ComboBoxVIChange(pos); }

void TFormF1::ComboBoxVI2Change(int pos) {
  ChooseGame2(pos);
  Refresh_Values();
}

namespace {
// An empty or unreadable text counts as 0, the same as the multiple line being off.
int MultiLin1(const QLineEdit* e) {
  std::int32_t m = 0;
  return TryStrToInt(plat::FromQt(e->text()), m) ? m : 0;
}
}  // namespace

// Exactly 1 opens the LIN1 row and closes LINIJA; 0, 2 or an empty field do the opposite, so one
// of the two rows is open at a time.
void TFormF1::SwitchLn1Rows() {
  const bool ln1 = MultiLin1(Edit("EditLN1b")) == 1;
  for (const char* col : {"MxL", "Prc", "FND"}) {
    Edit((std::string("EditLn1") + col).c_str())->setEnabled(ln1);
    Edit((std::string("EditLin") + col).c_str())->setEnabled(!ln1);
  }
}

void TFormF1::EditLN1bChange() { SwitchLn1Rows(); }

// Changes the edits and not the day record; the values are stored when the dialog is confirmed.
void TFormF1::cmdLn1Click() {
  SwitchLn1Rows();
  // The row that is closed gets a percentage of 0, because Texts hands over disabled edits too.
  // With 1, the LINIJA maximum ball is also taken from the VI_SL entry.
  if (MultiLin1(Edit("EditLN1b")) == 1) {
    Edit("EditLinPrc")->setText("0");
    Edit("EditLinMxL")->setText(plat::ToQt(ByteHL_Str2(DG->IgreTek[VI_SL].MxL[Kat_LIN])));
  } else {
    Edit("EditLn1Prc")->setText("0");
  }
}

// The limit and GB go to StoreLimitAndGB whatever the check says. When F1_CheckAndStore refuses,
// the dialog stays open with the texts as typed.
void TFormF1::cmdOKClick() {
  const TF1Texts t = Texts();
  StoreLimitAndGB(t);
  if (F1_CheckAndStore(t)) done(Accepted);
}

// The opening state is given back first, since done goes on to close the round.
void TFormF1::cmdCancelClick() {
  CancelNewRound(opening_);
  done(Rejected);
}

// Qt's own reject and the window's close button arrive here as well, so CloseNewRound needs no
// call in the handlers.
void TFormF1::done(int r) {
  CloseNewRound();
  QDialog::done(r);
}

// Returning true swallows the key. Alt and Ctrl combinations skip the Enter and Esc handling and
// go straight to the digit check.
bool TFormF1::eventFilter(QObject* obj, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(obj, e);
  auto* k = static_cast<QKeyEvent*>(e);
  if (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return NotADigit(obj, k);  // Ctrl+V still pastes
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter presses the focused button, and anywhere else moves on to the next field.
      if (auto* b = qobject_cast<QAbstractButton*>(obj)) b->click();
      else focusNextChild();
      return true;
    case Qt::Key_Escape:
      // Taken here before QDialog can turn Esc into a plain reject, which would not call
      // CancelNewRound.
      cmdCancelClick();
      return true;
    default:
      break;
  }
  return NotADigit(obj, k);  // letters, blanks and signs never arrive
}

// A second call does nothing. The constructor does the work that counts, through Refresh_Values
// and CoupleCommonLine.
void CreateHiddenNewRound() {
  if (!FormF1) FormF1 = new TFormF1();
}

// Deleting a null pointer is harmless, and the reset lets CreateHiddenNewRound build a new
// instance afterwards.
void FreeHiddenNewRound() {
  delete FormF1;
  FormF1 = nullptr;
}

void FormF1_ShowModal() {
  TFormF1 f;  // owned here and freed on return, after the sales dialog
  if (f.exec() == QDialog::Accepted) FormPRO_ShowModal();
}
