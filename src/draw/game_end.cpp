#include "draw/game_end.h"

#include <string>

#include "app/app_type.h"
#include "app/config_record.h"
#include "app/logs.h"
#include "app/number_text.h"
#include "day/day_files.h"
#include "day/day_globals.h"
#include "day/game_names.h"
#include "day/round_engine.h"
#include "draw/board_ball_list.h"
#include "draw/drawn_balls.h"
#include "draw/ticket_eval.h"
#include "link/link_globals.h"

void uGameChk_EndMG() {
  TDG& d = *DG;
  DG_SaveDay();
  if (d.bBin != 0) d.bKraj = 1;
  if (d.KoloTek.Kat[Kat_PRO] <= 0 || d.bBin == 0) return;
  Log_Game("EndMG " + ByteHL_Str2Z(d.Kolo) + " " + VI_Code(d.KoloTek.VI) + " " + ByteHL_Str2Z(d.BrLop) + " " +
           ByteHL_Str2Z(d.Kug));
  BubTepor.Restart = 0;
  // Before the close: the text needs the finished round's number, balls and line ball. A close
  // repeated after a kill does not write the block again.
  DG_SaveBallsTxt();
  Kolo_Zatvori();
  d.Kug = 0;
  CFG.ShowLast = 1;  // the next check shows the round just closed
  Kolo_Novo();
  d.BrLopMax = 0;
  KUG_LopUpd();
  KUG_TkEval(0);
  // One save once the next round is open with an empty draw: a kill before it leaves the old round
  // with its bingo, a kill after it the new round; never the new round over the old balls.
  DG_SaveDay();
  if (AppType_Get() != AppType_REPORT) CFG_SaveIfValid();  // the jackpot the close moved
  uIzvlW_New();
  DGSave_All();
}
