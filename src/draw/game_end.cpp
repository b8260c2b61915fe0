#include "draw/game_end.h"

#include <string>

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
  // Before the close: the text needs the finished round's number, balls and line ball.
  DG_SaveBallsTxt();
  Kolo_Zatvori();
  d.Kug = 0;
  CFG.ShowLast = 1;  // the next check shows the round just closed
  DG_SaveDay();
  Kolo_Novo();
  d.BrLopMax = 0;
  KUG_LopUpd();
  KUG_TkEval(0);
  uIzvlW_New();
  DGSave_All();
}
