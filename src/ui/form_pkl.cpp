#include "ui/form_pkl.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "day/day_globals.h"
#include "platform/qt/qt_text.h"
#include "ui/dialog_keys.h"

namespace {

constexpr int cSide = 192;
constexpr int cRowY0 = 32;
constexpr int cRowH = 28;

struct TPKLRow {
  int kat;
  const char* label;
  const char* edit;
  const char* hint;
};
// Shown top to bottom and in tab order; LnM keeps its value unseen.
constexpr TPKLRow cRows[] = {
    {Kat_LIN, "LabelLin1Fnd", "EditLin1FND", "Trenutni fond za liniju"},
    {Kat_LN2, "LabelLin2Fnd", "EditLin2FND", "Trenutni fond za liniju 2"},
    {Kat_BIN, "LabelBinFnd", "EditBinFND", "Trenutni fond za bingo"},
    {Kat_BON, "LabelBonFnd", "EditBonFND", "Trenutni fond za bonus"},
};

QPushButton* Button(QWidget* parent, const char* name, const char* text, const char* hint, int x) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setToolTip(hint);
  b->setGeometry(x, 152, 76, 28);
  return b;
}

}  // namespace

TFormPKL::TFormPKL() {
  setObjectName("FormPKL");
  setWindowTitle("POKLON");
  BuildLayout();
  if (!DG) return;  // a start that failed before the day record: an empty form
  RefreshValues();
}

TFormPKL::~TFormPKL() = default;

void TFormPKL::BuildLayout() {
  setFixedSize(cSide, cSide);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xA6, 0xCA, 0xF0));  // sky blue
  setPalette(pal);

  auto* title = new QLabel("FOND:", this);
  title->setObjectName("LabelFndTitle");
  title->setToolTip("Trenutni iznos fondova i premija");
  title->setGeometry(12, 8, 168, 20);

  auto* ok = Button(this, "cmdOK", "&DA", "Prihvati unete vrednosti", 12);
  connect(ok, &QPushButton::clicked, this, [this] { cmdOKClick(); });
  auto* cancel = Button(this, "cmdCancel", "&NE", "Otkazi unete vrednosti", 104);
  cancel->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  connect(cancel, &QPushButton::clicked, this, [this] { cmdCancelClick(); });

  QWidget* prev = ok;
  int y = cRowY0;
  for (const TPKLRow& r : cRows) {
    auto* l = new QLabel(GiftFieldName(r.kat), this);
    l->setObjectName(r.label);
    l->setToolTip(r.hint);
    l->setGeometry(12, y, 72, 22);
    auto* e = new QLineEdit(this);
    e->setObjectName(r.edit);
    e->setMaxLength(PKL_EditLen);
    e->setAlignment(Qt::AlignRight);
    e->setGeometry(92, y, 88, 22);
    e->installEventFilter(this);
    MakeNumberField(e);
    l->setBuddy(e);
    edits_[r.kat] = e;
    setTabOrder(prev, e);
    prev = e;
    y += cRowH;
  }
  ok->installEventFilter(this);  // Enter on a button moves on too, never presses it
}

void TFormPKL::RefreshValues() {
  FillGiftTexts(texts_);
  for (const TPKLRow& r : cRows) {
    // A stored gift wider than the field (a negative one) is shown whole, never cut.
    edits_[r.kat]->setMaxLength(std::max<int>(PKL_EditLen, static_cast<int>(texts_[r.kat].size())));
    edits_[r.kat]->setText(plat::ToQt(texts_[r.kat]));
  }
}

void TFormPKL::cmdOKClick() {
  for (const TPKLRow& r : cRows) texts_[r.kat] = plat::FromQt(edits_[r.kat]->text());
  if (DBoxPKL_Validate(texts_)) accept();
}

void TFormPKL::cmdCancelClick() { reject(); }

void TFormPKL::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

bool TFormPKL::eventFilter(QObject* obj, QEvent* e) {
  if (e->type() == QEvent::KeyPress && FormKeyPress(obj, static_cast<QKeyEvent*>(e))) return true;
  return QDialog::eventFilter(obj, e);
}

// Enter moves on in tab order, Esc cancels, only digits and backspace reach a field. True when the
// key is consumed.
bool TFormPKL::FormKeyPress(QObject* target, QKeyEvent* k) {
  return NumberDialogKey(
      target, k, [this] { focusNextChild(); }, [this] { cmdCancelClick(); });
}

bool FormPKL_ShowModal() {
  TFormPKL form;
  return form.exec() == QDialog::Accepted;
}

void DBoxPKL_Execute() {
  if (!DG) return;
  FinishGifts(FormPKL_ShowModal());
}
