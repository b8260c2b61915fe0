// The main window's components at their fixed pixel positions (a client area of 1113 x 728).
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextDocument>

#include "ui/ball_field.h"
#include "ui/form_bingo.h"
#include "ui/form_frame_fnd.h"
#include "ui/form_frame_jck.h"
#include "ui/form_frame_kasa.h"
#include "ui/form_frame_sup.h"
#include "ui/save_warning.h"
#include "ui/tivarro_application.h"

// The components ApplyLayout shows or hides together. The names must match those given in the
// builders below and in the frame constructors. The size is written out, so a new name needs a new
// count as well.
const char* const TFormBingo::cLayoutComponents[25] = {
    "BevelBkGrLeft",    "Panel_INF",         "Panel_PRO",          "Panel_FND",        "Panel_TK3",
    "Panel_SPY",        "Panel_Camera",      "TableRLT_GroupBox",  "Form_Frame_FND",   "Form_Frame_Kasa",
    "Label_KugRed",     "Label_KugMns",      "DobTK_Panel",        "DobTKLG_Panel",    "Label_Upozorenje1",
    "Label_Upozorenje2", "CheckListBoxDobTk1", "cmdKolo_ChkTkDob", "Ceka_GroupBox",    "Label_VI_Title",
    "StaticText_SPY_1", "StaticText_SPY_2",  "StaticText_SPY_3",   "LblFND_JPTd",      "LblFND_JPT"};

namespace {

const QColor cSkyBlue(166, 202, 240);
const QColor cOlive(128, 128, 0);

// The sky-blue client area; the visible colour-key panel is left unpainted, so it is see-through.
class TClientArea : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // The panel's geometry is in its parent's coordinates, so it can be cut from this region as long
  // as Panel_SPY is a direct child of the client area. While the panel is hidden, the whole area
  // is filled.
  void paintEvent(QPaintEvent*) override {
    QRegion paint(rect());
    if (auto* spy = findChild<QWidget*>("Panel_SPY"); spy && spy->isVisible()) paint -= spy->geometry();
    QPainter p(this);
    p.setClipRegion(paint);
    p.fillRect(rect(), palette().color(QPalette::Window));
  }
};

// Returns the widget with its own type, so that a call can create, name and place it and go on
// working with it. The name is what the C lookups find later.
template <typename T>
T* Place(T* w, const char* name, int x, int y, int wd, int ht) {
  w->setObjectName(name);
  w->setGeometry(x, y, wd, ht);
  return w;
}

QFrame* Panel(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* p = Place(new QFrame(parent), name, x, y, w, h);
  p->setFrameStyle(QFrame::Panel | QFrame::Raised);
  return p;
}

// Fixed captions are created with an empty name, as nothing needs to look them up.
QLabel* Text(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* l = Place(new QLabel(text, parent), name, x, y, w, h);
  l->setAlignment(align);
  return l;
}

// The text's inset from a sunken frame, one pixel as on the hall PC (Qt's default is half an "x").
constexpr int cCellIndent = 1;

// A cell whose widest value needs a condensed size of the application's font: one pixel smaller
// per step.
template <typename T>
T* Condensed(T* w, int steps) {
  // Counts from the application's size and not from the widget's present one, so repeated calls do
  // not add up.
  QFont f = w->font();
  f.setPixelSize(cApp_FontPixels - steps);
  w->setFont(f);
  return w;
}

// A value cell: sunken, right-aligned.
QLabel* Cell(QWidget* parent, const QString& name, int x, int y, int w, int h) {
  // The temporary Latin-1 bytes live until the call ends, which is enough because the object name
  // keeps its own copy.
  auto* l = Text(parent, name.toLatin1().constData(), QString(), x, y, w, h, Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setIndent(cCellIndent);
  return l;
}

// A read-only edit that takes no focus (the sales and fund cells).
QLineEdit* ReadOnlyEdit(QWidget* parent, const QString& name, int x, int y, int w, int h) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setGeometry(x, y, w, h);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  e->setAlignment(Qt::AlignRight);
  return e;
}

// Takes the top 18 pixels of a panel; the builders that use it start their contents at y = 20.
QLabel* Title(QWidget* parent, const QString& text, int w) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(2, 2, w - 4, 16);
  l->setAlignment(Qt::AlignCenter);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

void BuildInfo(QWidget* client) {
  QFrame* p = Panel(client, "Panel_INF", 1, 1, 260, 110);
  Title(p, "INFORMACIONA TABLA", 260);
  struct Row {
    const char* caption;
    const char* value;
  };
  const Row left[4] = {{" Cena", "Label_INF_CEN"}, {" Prodato", "Label_INF_PRO"}, {" MAX LOP", "Label_INF_MxL"},
                       {" BONUS", "Label_INF_BON"}};
  const Row right[4] = {{" LOPTA", "Label_INF_LOP"}, {" Linija", "Label_INF_LIN"}, {" Linija 2", "Label_INF_LN2"},
                        {" Bingo", "Label_INF_BIN"}};
  // The fourth row starts at 20 + 66 = 86 and ends at 106, inside the panel's 110 pixels.
  for (int i = 0; i < 4; ++i) {
    const int y = 20 + 22 * i;
    Text(p, "", left[i].caption, 2, y, 60, 20);
    Cell(p, left[i].value, 62, y, 64, 20);
    Text(p, "", right[i].caption, 130, y, 60, 20);
    Cell(p, right[i].value, 192, y, 64, 20);
  }
}

// Creates the table column by column; a cell's name is the column's prefix and the row from 1 to
// 6, so the third series is EditProSer3.
void BuildSales(QWidget* client) {
  QFrame* p = Panel(client, "Panel_PRO", 1, 111, 260, 221);
  Title(p, "PRODATI TIKETI", 260);
  struct Col {
    const char* head;
    const char* cell;  // "EditProSer" + row
    bool edit;
    int w;
  };
  // Each column as wide as its widest value: five-digit series, tickets and counts, seven-digit
  // payments (tests/ui/text_fit_test.cpp).
  const Col cols[6] = {{"S", "EditProSer", true, 38},   {"OD", "EditProPoc", true, 38},
                       {"DO", "EditProEnd", true, 38},  {"B", "EditProBes", true, 38},
                       {"Pro", "LabelProSold", false, 34}, {"Uplate", "LabelProUpl", false, 56}};
  // The left edge of each column, kept so that the sums stand exactly under their columns. From
  // 16, the six widths reach 258 of the panel's 260 pixels, so a wider column has to take its
  // pixels from another.
  int colX[6];
  int x = 16;
  for (int i = 0; i < 6; ++i) {
    const Col& c = cols[i];
    colX[i] = x;
    Text(p, "", c.head, x, 20, c.w, 18, Qt::AlignCenter);
    for (int r = 1; r <= 6; ++r) {
      const QString name = QString("%1%2").arg(c.cell).arg(r);
      // Rows lie 24 pixels apart: row 1 at 38, row 6 at 158, and the sum row follows at 182.
      const int y = 38 + 24 * (r - 1);
      if (c.edit) {
        ReadOnlyEdit(p, name, x, y, c.w, 22);
      } else {
        Cell(p, name, x, y, c.w, 22);
      }
    }
    x += c.w;
  }
  for (int r = 1; r <= 6; ++r) Text(p, "", QString::number(r), 2, 38 + 24 * (r - 1), 14, 22);
  const int ySum = 38 + 24 * 6;
  // The caption takes the place of the S column, and the DO column has no sum, so colX[2] is not
  // used here.
  Text(p, "", "SUM:", colX[0], ySum, cols[0].w, 22);
  ReadOnlyEdit(p, "EditProPocSum", colX[1], ySum, cols[1].w, 22);
  Cell(p, "LabelProBesSum", colX[3], ySum, cols[3].w, 22);
  Cell(p, "LabelProSoldSum", colX[4], ySum, cols[4].w, 22);
  Cell(p, "LabelProUplSum", colX[5], ySum, cols[5].w, 22);
}

void BuildFunds(QWidget* client) {
  QFrame* p = Panel(client, "Panel_FND", 1, 332, 260, 151);
  Title(p, "TABLA FONDOVA", 260);
  const char* names[6] = {"Jack Pot 1", "Jack Pot 2", "Super Bingo", "Majstorica", "Mega", "Bonus"};
  // Row 6 starts at 20 + 105 = 125 and ends at 145 of 151 pixels. The three parts of a row share
  // its number: FND6_Label, EditFond6 and EditMx6.
  for (int r = 1; r <= 6; ++r) {
    const int y = 20 + 21 * (r - 1);
    // The names take twenty characters; the funds and balls what their widest values need.
    Text(p, QString("FND%1_Label").arg(r).toLatin1().constData(), names[r - 1], 4, y, 126, 20);
    ReadOnlyEdit(p, QString("EditFond%1").arg(r), 132, y, 78, 20);
    ReadOnlyEdit(p, QString("EditMx%1").arg(r), 214, y, 40, 20);
  }
}

void BuildSerialLamps(QWidget* client) {
  struct Lamp {
    const char* name;
    QColor color;
    const char* hint;
  };
  const Lamp lamps[3] = {{"ComLed_COM1", Qt::red, "COM Port Open"},
                         {"ComLed_COM1Tx", Qt::green, "COM Port Tx"},
                         {"ComLed_COM1Rx", Qt::blue, "COM Port Rx"}};
  for (int i = 0; i < 3; ++i) {
    auto* l = Place(new QFrame(client), lamps[i].name, 6 + 20 * i, 700, 14, 14);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The colour is just remembered in this property; the frame itself is created without it.
    l->setProperty("lampColor", lamps[i].color);
    l->setToolTip(lamps[i].hint);
  }
  const char* counters[5] = {"LblCOM_Timer_Count", "LblCOM_Paket_Count", "LblCOM_nLen", "LblCOM_BubTepor",
                             "LblCOM_bSlanje"};
  // Five lines of 16 pixels from 612 end at 692, just above the lamps at 700.
  for (int i = 0; i < 5; ++i) Text(client, counters[i], QString(), 6, 612 + 16 * i, 200, 16);
}

// Builds one of the two winner panels. The ticket cells carry the suffix for LG alone, while the
// ball and prize cells carry it in both: LabelDobLin3 and LabelDobLoLinMG in one panel,
// LabelDobLin3LG and LabelDobLoLinLG in the other.
void BuildWinners(QWidget* client, const char* panel, int x, const char* suffix) {
  QFrame* p = Panel(client, panel, x, 415, 120, 160);
  struct Col {
    const char* head;
    const char* rows;  // LabelDobLin + k
    const char* lop;   // LabelDobLoLin + MG/LG
    const char* fnd;
  };
  const Col cols[3] = {{"LIN", "LabelDobLin", "LabelDobLoLin", "LabelDobFndLin"},
                       {"LN2", "LabelDobLn2", "LabelDobLoLn2", "LabelDobFndLn2"},
                       {"BIN", "LabelDobBin", "LabelDobLoBin", "LabelDobFndBin"}};
  const QString rowSuffix = QString::fromLatin1(suffix).compare("MG") == 0 ? QString() : QString("LG");
  // Three columns across the panel's inner width: five-digit tickets, six-digit prizes.
  constexpr int cw = 39;
  // Three columns of 39 from x = 1 end at 118 of 120 pixels, so there is no room for a wider one.
  for (int c = 0; c < 3; ++c) {
    const int cx = 1 + cw * c;
    Text(p, "", cols[c].head, cx, 2, cw, 16, Qt::AlignCenter);
    // Five tickets a column, at y = 20 to 92; the ball follows at 116 and the prize at 136.
    for (int k = 1; k <= 5; ++k)
      Cell(p, QString("%1%2%3").arg(cols[c].rows).arg(k).arg(rowSuffix), cx, 2 + 18 * k, cw, 17);
    Cell(p, QString("%1%2").arg(cols[c].lop).arg(suffix), cx, 116, cw, 18);
    // A prize of seven digits: flush with the frame, one step condensed.
    Condensed(Cell(p, QString("%1%2").arg(cols[c].fnd).arg(suffix), cx, 136, cw, 18), 1)->setIndent(0);
  }
}

void BuildWaiting(QWidget* client) {
  auto* g = Place(new QGroupBox("Ceka", client), "Ceka_GroupBox", 581, 410, 105, 82);
  Text(g, "", "Tiketa  ceka", 4, 14, 97, 14, Qt::AlignCenter);
  const char* rows[3] = {"LIN1", "LIN2", "BIN"};
  for (int i = 0; i < 3; ++i) {
    const int y = 30 + 17 * i;
    Text(g, "", rows[i], 4, y, 32, 16);
    // The names count on from the lines, so the BIN row is LabelWaitLin3Cnt and LabelWaitLin3Min.
    Cell(g, QString("LabelWaitLin%1Cnt").arg(i + 1), 36, y, 36, 16);
    Cell(g, QString("LabelWaitLin%1Min").arg(i + 1), 74, y, 26, 16);
  }
}

// The warning that the day file cannot be saved: white on red below everything else, hidden while
// the day is saved.
void BuildSaveWarning(QWidget* client) {
  auto* w = Text(client, cSaveWarning_Label, QString(), 270, 682, 740, 42, Qt::AlignCenter);
  w->setWordWrap(true);
  // A label does not paint its background by default; without this the red of the palette would
  // not show.
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, QColor(200, 0, 0));
  pal.setColor(QPalette::WindowText, Qt::white);
  w->setPalette(pal);
  QFont f = w->font();
  f.setBold(true);
  w->setFont(f);
  w->hide();
}

}  // namespace

// Creates all components as children of one client area at fixed positions, with no Qt layouts, so
// nothing moves when a text or font grows. Where siblings overlap, the one created later lies on
// top.
void TFormBingo::BuildLayout() {
  // The window is translucent so that the colour-key panel shows what lies behind it.
  setAttribute(Qt::WA_TranslucentBackground);
  // In a translucent window these two bars have to fill their own backgrounds, or the desktop
  // would show through them.
  menuBar()->setAutoFillBackground(true);
  statusBar()->setAutoFillBackground(true);
  client_ = new TClientArea(this);
  client_->setObjectName("Client");
  QPalette pal = client_->palette();
  pal.setColor(QPalette::Window, cSkyBlue);
  // TClientArea paints its fill from this palette entry, so the colour is changed here and not in
  // paintEvent.
  client_->setPalette(pal);
  setCentralWidget(client_);
  QWidget* c = client_;

  // Created before the panels of the left side, so that it lies behind them.
  auto* bevel = Place(new QFrame(c), "BevelBkGrLeft", 0, 0, 265, 728);
  bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
  BuildInfo(c);
  BuildSales(c);
  BuildFunds(c);
  Place(new QGroupBox("Rang lista tiketa", c), "TableRLT_GroupBox", 1, 480, 260, 125);
  BuildSerialLamps(c);

  // The frames size themselves in their constructors, so they are just moved here. They join
  // without gaps: the cash frame is 320 high, which is where the jocker frame starts, and that one
  // is 125 wide, so the premium frame follows at 270 + 125 = 395.
  frameKasa_ = new TFormFrameKasa(c);
  frameKasa_->move(270, 0);
  frameJCK_ = new TFormFrameJCK(c);
  frameJCK_->move(270, 320);
  frameSUP_ = new TFormFrameSUP(c);
  frameSUP_->move(395, 320);
  const char* alt[8] = {"ChkBox_AltN", "ChkBox_AltU", "ChkBox_AltI", "ChkBox_AltR",
                        "ChkBox_AltK", "ChkBox_AltG", "ChkBox_AltV", "ChkBox_AltS"};
  for (int i = 0; i < 8; ++i) {
    // Index 10 is the letter after "ChkBox_Alt", so ChkBox_AltN gets the caption AltN. A name with
    // another prefix would break this.
    auto* cb = Place(new QCheckBox(QString("Alt") + alt[i][10], c), alt[i], 485, 8 + 16 * i, 60, 16);
    // The boxes can still be clicked, but neither a click nor Tab takes the keyboard focus to
    // them.
    cb->setFocusPolicy(Qt::NoFocus);
  }
  Text(c, "LblFND_JPTd", QString(), 486, 144, 120, 18);
  Text(c, "LblFND_JPT", QString(), 486, 164, 120, 18);
  auto* red = Text(c, "Label_KugRed", QString(), 510, 259, 155, 115, Qt::AlignLeft | Qt::AlignTop);
  red->setWordWrap(true);
  auto* mns = Place(new QPlainTextEdit(c), "Label_KugMns", 510, 375, 155, 31);
  mns->setReadOnly(true);
  mns->document()->setDocumentMargin(1);  // two lines of balls inside its 31 pixels
  mns->setFocusPolicy(Qt::NoFocus);
  Text(c, "Label_Upozorenje2", QString(), 270, 386, 238, 31)->setWordWrap(true);
  Text(c, "Label_Upozorenje1", QString(), 270, 576, 238, 65)->setWordWrap(true);
  // The panels are 120 wide, so the second one at 390 touches the first.
  BuildWinners(c, "DobTK_Panel", 270, "MG");
  BuildWinners(c, "DobTKLG_Panel", 390, "LG");
  auto* dob = Place(new QPushButton("Dob Tiketi", c), "cmdKolo_ChkTkDob", 511, 411, 68, 21);
  dob->setFocusPolicy(Qt::NoFocus);
  // A five-digit ticket beside its check box and the scroll bar: one step condensed.
  Condensed(Place(new QListWidget(c), "CheckListBoxDobTk1", 511, 432, 68, 182), 1)->setFocusPolicy(Qt::NoFocus);
  BuildWaiting(c);

  QFrame* kug = Panel(c, "KUG_Panel", 581, 494, 105, 120);
  auto* cap = Text(kug, "", "&LOPTA", 4, 2, 97, 16, Qt::AlignCenter);
  // The edit must exist before the caption can take it as buddy and before the up-down control is
  // given it. Through the buddy, Alt+L puts the cursor in the ball field.
  kugEdit_ = new TKugEdit(kug);
  kugEdit_->setGeometry(4, 20, 80, 56);
  QFont big = kugEdit_->font();
  // Pixels and not points, so the digits fit the 56-pixel field at any screen resolution setting.
  big.setPixelSize(43);
  big.setBold(true);
  kugEdit_->setFont(big);
  cap->setBuddy(kugEdit_);
  upDown_ = new TKugUpDown(kug, kugEdit_);
  upDown_->setGeometry(85, 20, 16, 56);
  Text(kug, "Label_KUG", QString(), 4, 78, 97, 18, Qt::AlignCenter);
  Text(kug, "Label_LopID", QString(), 4, 98, 97, 18, Qt::AlignCenter);

  Text(c, "Label_VI_Title", QString(), 511, 617, 175, 20);
  auto* last = Text(c, "Label_KugLast", QString(), 220, 604, 40, 24, Qt::AlignCenter);
  QFont lf = last->font();
  lf.setBold(true);
  lf.setPixelSize(PixelsOfPoints(14));
  last->setFont(lf);

  frameFND_ = new TFormFrameFND(c);
  frameFND_->move(610, 1);
  // From top to bottom the numbering runs backwards: number 3 stands at y = 320, number 2 at 350
  // and number 1 at 380.
  const char* spy[3] = {"StaticText_SPY_3", "StaticText_SPY_2", "StaticText_SPY_1"};
  // Two lines of numbers each.
  for (int i = 0; i < 3; ++i) Text(c, spy[i], QString(), 665, 320 + 30 * i, 350, 30)->setWordWrap(true);
  // Not in cLayoutComponents: ApplyLayout moves and resizes this panel and does not hide it.
  Place(new QFrame(c), "CIF_Panel", 690, 410, 309, 225);
  Panel(c, "Panel_TK3", 695, 408, 300, 270)->hide();
  // A direct child of the client area under exactly this name, because TClientArea finds it by
  // name and cuts out its geometry when it is visible.
  auto* spyPanel = Place(new QWidget(c), "Panel_SPY", 610, 256, 400, 150);
  spyPanel->setProperty("colourKey", cOlive);  // painted see-through, never olive
  spyPanel->hide();
  Place(new QWidget(c), "Panel_Camera", 610, 406, 360, 1)->hide();
  BuildSaveWarning(c);
}

// Creates the seventeen status cells from left to right and keeps them in status_ under the same
// number as in StatusPanel0 to StatusPanel16. Their fixed widths add up to 1015 pixels before the
// spacing of the bar.
void TFormBingo::BuildStatusBar() {
  static const int kWidths[17] = {220, 80, 50, 75, 25, 20, 60, 50, 55, 40, 120, 30, 70, 30, 30, 30, 30};
  QStatusBar* sb = statusBar();
  sb->setObjectName("StatusBar");
  sb->setFixedHeight(19);
  sb->setSizeGripEnabled(false);
  // The count here has to agree with kWidths and with the size of status_.
  for (int i = 0; i < 17; ++i) {
    auto* l = new QLabel(sb);
    l->setObjectName(QString("StatusPanel%1").arg(i));
    l->setFixedWidth(kWidths[i]);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setIndent(cCellIndent);
    sb->addWidget(l);
    status_[i] = l;
  }
  // The city's eight capitals, flush with the frame, and a send interval of six digits need the
  // condensed steps of the font.
  Condensed(status_[2], 1)->setIndent(0);
  Condensed(status_[16], 2)->setIndent(0);
}

// With cifOnly the board takes 450 by 600 pixels in the upper left corner and the listed
// components are hidden; otherwise it goes back to cifNormal_ and they are shown. Calling it twice
// with the same mode changes nothing further.
void TFormBingo::ApplyLayout(bool cifOnly) {
  // The board is placed by the mode both ways, so the mode can be switched while running.
  if (QWidget* cif = C("CIF_Panel")) cif->setGeometry(cifOnly ? QRect(0, 0, 450, 600) : cifNormal_);
  // Components outside the list, such as KUG_Panel and the Alt check boxes, keep their visibility
  // in both modes. A name that is not found is passed over.
  for (const char* name : cLayoutComponents) {
    if (QWidget* w = C(name)) w->setVisible(!cifOnly);
  }
}
