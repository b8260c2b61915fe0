// The widest text every value cell of the main window can hold fits it in the application's font:
// one row per cell, measured with the font's metrics against the cell's own room. A cell added to
// the window gets its row here (name, widest text).
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <string>
#include <vector>

#include "platform/qt/qt_text.h"
#include "ui/form_bingo.h"
#include "ui/money_frames.h"
#include "ui/tivarro_application.h"
#include "ui_fixture.h"

namespace {

// The widest values, by what a cell holds.
constexpr char cTicket[] = "24193";       // a ticket number (and the next unsold one after 24192)
constexpr char cTickets[] = "24192";      // a count of tickets
constexpr char cSeries[] = "10000";       // a seller's series, 1..10000
constexpr char cAmount[] = "-9999999";    // an amount: seven digits with sign
constexpr char cPrize[] = "999999";       // a winner's prize in the narrow winners' columns
constexpr char cBalls[] = "90";           // a ball number or a count of balls
constexpr char cGame[] = "~N~AGRADNA IGRA";  // the widest built-in game name
constexpr char cDayKey[] = "261219W0.DG";    // yymmdd, city letter, shift character, ".DG"
constexpr char cGameCode[] = "MW";           // a game type's two-letter code, of the widest letters
constexpr char cPrice[] = "9999";            // a ticket price
constexpr char cJockerFund[] = "999999";     // a jocker's fund

struct TCellFit {
  std::string cell;  // object name ("StatusPanel3" for a status-bar panel)
  std::string widest;
};

// Rows of the sellers' table, 1..6, and the winners' panels of this and the last round.
std::vector<TCellFit> Rows() {
  std::vector<TCellFit> rows = {
      // Status bar (widths fixed by the window's design).
      {"StatusPanel1", "5.1.2-[180324]"},
      {"StatusPanel3", cDayKey},
      {"StatusPanel4", "150"},
      {"StatusPanel5", "MG"},
      {"StatusPanel6", "A1944.3x5"},
      {"StatusPanel6", "A5952.3x5"},
      {"StatusPanel6", "A2000.3x5"},
      {"StatusPanel6", "A6000.3x5"},
      {"StatusPanel7", "28-12-26"},
      {"StatusPanel8", "23:59:59"},
      {"StatusPanel9", "9999"},
      {"StatusPanel10", "3:99999:9999:9999999"},
      {"StatusPanel11", "320"},
      {"StatusPanel12", "1111111:1"},
      {"StatusPanel13", "1:1"},
      {"StatusPanel14", "NUM"},
      {"StatusPanel15", "CAPS"},
      {"StatusPanel16", "9999"},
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
      {"Label_VI_Title", cGame},
      {"LblFND_JPTd", cAmount},
      {"LblFND_JPT", cAmount},
  };
  for (int r = 1; r <= 6; ++r) {
    const std::string n = std::to_string(r);
    for (const TCellFit& c : {TCellFit{"EditProSer", cSeries}, TCellFit{"EditProPoc", cTicket},
                              TCellFit{"EditProEnd", cTicket}, TCellFit{"EditProBes", cTickets},
                              TCellFit{"LabelProSold", cTickets}, TCellFit{"LabelProUpl", cAmount},
                              TCellFit{"FND", cGame}, TCellFit{"EditFond", cAmount}, TCellFit{"EditMx", cBalls}})
      rows.push_back({c.cell == "FND" ? "FND" + n + "_Label" : c.cell + n, c.widest});
  }
  for (int r = 1; r <= 3; ++r) {
    rows.push_back({"LabelWaitLin" + std::to_string(r) + "Cnt", cTickets});
    rows.push_back({"LabelWaitLin" + std::to_string(r) + "Min", "15"});
  }
  for (const char* col : {"Lin", "Ln2", "Bin"}) {
    for (const char* round : {"", "LG"})
      for (int k = 1; k <= 5; ++k) rows.push_back({std::string("LabelDob") + col + std::to_string(k) + round, cTickets});
    for (const char* round : {"MG", "LG"}) {
      rows.push_back({std::string("LabelDobLo") + col + round, cBalls});
      rows.push_back({std::string("LabelDobFnd") + col + round, cPrize});
    }
  }
  // The money frames: amounts in every value cell, the game's code, price and maximum ball.
  for (const TKasaRow& r : FrameKasa_Rows)
    for (const char* cell : {r.sad, r.pre, r.sum})
      if (cell) rows.push_back({cell, r.caption && std::string(r.caption) == "VI" ? cGameCode : cAmount});
  const auto fndWidest = [](const std::string& title) {
    if (title == "VI") return cGameCode;
    if (title == "Cn") return cPrice;
    return title == "Mx" ? cBalls : cAmount;
  };
  for (int k = 0; k < FrameFND_Rows; ++k)
    for (const TFndColumn& col : FrameFND_Columns) rows.push_back({col.cell + std::to_string(k), fndWidest(col.title)});
  for (const TFndColumn& col : FrameFND_Columns)
    if (col.sum) rows.push_back({col.sum, cAmount});
  for (const char* cell : {FrameSUP_LinFnd, FrameSUP_BinFnd}) rows.push_back({cell, cAmount});
  for (const TJckRowCells& r : FrameJCK_Rows) {
    rows.push_back({r.title, r.caption});
    rows.push_back({r.fnd, cJockerFund});
    rows.push_back({r.lop, "-90"});
  }
  // The three small tickets: a number in every cell, a ticket number in every header.
  for (int k = 1; k <= 3; ++k) {
    rows.push_back({"TK3_No" + std::to_string(k), cTicket});
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 9; ++c)
        rows.push_back({"TK3_Btn" + std::to_string(k) + std::to_string(r) + std::to_string(c), cBalls});
  }
  return rows;
}

// The pixels the text may take in the cell, as the widget lays its text out.
int Room(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->contentsRect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.state |= QStyle::State_Sunken;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
    return r.width() - 2 * 2 - 1;  // the edit's own margin on each side, and its cursor
  }
  return w->width();
}

// The pixels the text needs: a label's own size for it (frame, margin and indent included).
int Need(QWidget* w, const QString& text) {
  if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(text);
    return l->sizeHint().width();
  }
  return QFontMetrics(w->font()).horizontalAdvance(text);
}

class TextFitTest : public uitest::UiTest {};

TEST_F(TextFitTest, TheApplicationFontIsTheCompactFace) {
  const QFontInfo info(QApplication::font());
  EXPECT_EQ(info.family(), cApp_FontFamily) << "the font package is missing";
  EXPECT_EQ(info.pixelSize(), cApp_FontPixels);
}

TEST_F(TextFitTest, TheWidestValueOfEveryCellFits) {
  TFormBingo& f = Form();
  for (const TCellFit& c : Rows()) {
    SCOPED_TRACE(c.cell + " \"" + c.widest + "\"");
    auto* w = f.findChild<QWidget*>(QString::fromStdString(c.cell));
    ASSERT_NE(w, nullptr) << "no such cell";
    const QString text = plat::ToQt(c.widest);
    EXPECT_LE(Need(w, text), Room(w)) << "width " << w->width();
  }
}

}  // namespace
