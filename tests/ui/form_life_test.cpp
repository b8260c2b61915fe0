// Every setting the operator confirms is still there after F9, Yes, Yes and a new start: the
// commands ask for the save, and the shut-down runs a recalculation still pending, with its save.
#include <gtest/gtest.h>

#include <QAction>
#include <functional>
#include <string>
#include <vector>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "link/protocol_file.h"
#include "support/fixture.h"
#include "ui/form_bingo.h"
#include "ui/ui_globals.h"
#include "ui_fixture.h"
#include "voice/voice_globals.h"

namespace {

using Input = plat::ScriptedBoxes::InputAnswer;

struct TSetting {
  const char* action;
  const char* typed;  // the number typed into its box; nullptr for a switch
  std::function<long long()> field;
};

long long Game(std::uint8_t TVIParam::*f) { return DG->IgreTek[DG->KoloTek.VI].*f; }

// The settings of the Opcije, Cena and Settings menus, each with where it is kept. Left out:
// "INFO Tabla" and "INFO Zadrzi", which every recalculation puts back to the current round, and
// "Trajanje", which is derived from its base at every read of CfgC2.cfg.
const std::vector<TSetting>& Settings() {
  static const std::vector<TSetting> s = {
      {"acOpcije_SUPFND_Limit_Lin", "123", [] { return CFG.SPL.Limit_LIN; }},
      {"acOpcije_SUPFND_Limit_Bin", "234", [] { return CFG.SPB.Limit_BIN; }},
      {"acOpcije_SUPFND_Limit_SPL", "12", [] { return CFG.SPL.Limit_SPL_Fnd_Mn; }},
      {"acOpcije_SUPFND_Limit_SPB", "45", [] { return CFG.SPB.Limit_SPB_Fnd_Mn; }},
      {"acOpcije_PrikazINFOGRAF_Grafika_Blink", "50", [] { return CFG.G.Wait_Blink; }},
      {"acOpcije_PrikazINFOTBL_InfoRLT", "33", [] { return CFG.Hide_RL; }},
      {"acSettings_MainTimer_Interval", "700", [] { return nMainTimer_Interval; }},
      {"acOpcije_PrikazINFOTBL_bInfoZadrziLop0", nullptr, [] { return CFG.ShowLastLop0; }},
      {"acOpcije_PrikazINFOTBL_bHide_Cen", nullptr, [] { return CFG.Hide_Cen; }},
      {"acOpcije_PrikazINFOTBL_bHide_Pro", nullptr, [] { return CFG.Hide_Pro; }},
      {"acOpcije_PrikazINFOTBL_bFxPro", nullptr, [] { return CFG.ProHide; }},
      {"acOpcije_PrikazINFOTBL_bInfoLastJP", nullptr, [] { return CFG.ShowLastJP1; }},
      {"acOpcije_PrikazINFOTBL_bInfoSupLIN", nullptr, [] { return CFG.ShowSumSPL; }},
      {"acOpcije_PrikazINFOTBL_bInfoSupBIN", nullptr, [] { return CFG.ShowSumSPB; }},
      {"acOpcije_PrikazINFOTBL_bInfoJPoba", nullptr, [] { return CFG.Show_SPB_oba; }},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_RLM", nullptr, [] { return CFG.Info_RLM; }},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_SPY", nullptr, [] { return CFG.Panel_SPY; }},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_SUM", nullptr, [] { return CFG.Info_Sum; }},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_Sum2", nullptr, [] { return CFG.Info_Sum2; }},
      {"acOpcije_PrikazINFOGRAF_Grafika_AutoChk", nullptr, [] { return CFG.AutoChk; }},
      {"acOpcije_PrikazINFOGRAF_Grafika_AutoChk2", nullptr, [] { return CFG.AutoChk2; }},
      {"acOpcije_Sistem_Protokol_3", nullptr, [] { return Protokl_Get(); }},
      {"acOpcije_Sistem_Protokol_Bub2", nullptr, [] { return CFG.BUB2; }},
      {"acOpcije_Sistem_Protokol_Bub2C", nullptr, [] { return CFG.BUB2C; }},
      {"acOpcije_Sistem_Protokol_Batch", nullptr, [] { return CFG.BATCH; }},
      {"acOpcije_Sistem_Sys_Blink_4", nullptr, [] { return CFG.ProtoklBlink; }},
      {"acOpcije_Sistem_BingoTombola_bTombola", nullptr, [] { return CFG.BingoTombola; }},
      {"acOpcije_Sistem_VIInames_VII_0", nullptr, [] { return CFG.VII; }},
      {"acOpcije_Sistem_J3", nullptr, [] { return CFG.cJ3; }},
      {"acOpcije_Sistem_J3neSup", nullptr, [] { return CFG.cJ3_SUP_Ne; }},
      {"acOpcije_Sistem_CG", nullptr, [] { return DG->bSistem_CG; }},
      {"acOpcije_Sistem_CIF_Only", nullptr, [] { return CFG.bSistem_Show_CIF_Only; }},
      {"acCena_TkTbUnos_1", nullptr, [] { return CFG.TkTbUnos; }},
      {"acCena_TkTb_1", nullptr, [] { return Game(&TVIParam::TkTb); }},
      {"acCena_Deli_2", nullptr, [] { return Game(&TVIParam::Deli); }},
      {"acCena_DecCif_CDC_1", nullptr, [] { return DG->CDC; }},
      {"acCena_bEuro", nullptr, [] { return CFG.EuroCent; }},
      {"acCena_b25cent", nullptr, [] { return CFG.Cent25; }},
      {"acCena_ZRZ_Fnd_2", nullptr, [] { return CFG.ZRZ_FND; }},
  };
  return s;
}

class SettingsKeptTest : public uitest::UiTest {
 protected:
  // F9 answered yes twice, the window destroyed, the process's memory forgotten, a new start.
  void ExitAndStartAgain() {
    TFormBingo& f = Form();
    boxes_.Clear();
    boxes_.answers = {plat::kIdYes, plat::kIdYes};
    f.ActionList().Action("acFile_Exit")->trigger();
    ASSERT_FALSE(f.isVisible());
    CloseForm();
    testsupport::ResetAllGlobals();
    ResetUiGlobals();
    Form();
  }
};

TEST_F(SettingsKeptTest, EverySettingHoldsItsValueAfterExitAndANewStart) {
  TFormBingo& f = Form();
  f.show();
  f.MainTimer()->stop();  // no tick saves anything before the exit
  std::vector<long long> set;
  for (const TSetting& s : Settings()) {
    SCOPED_TRACE(s.action);
    const long long before = s.field();
    if (s.typed) boxes_.inputs = {Input{true, s.typed}};
    QAction* a = f.ActionList().Action(s.action);
    ASSERT_NE(a, nullptr);
    a->trigger();
    set.push_back(s.field());
    EXPECT_NE(set.back(), before) << "the command changed nothing";
  }
  ExitAndStartAgain();
  for (std::size_t i = 0; i < Settings().size(); ++i)
    EXPECT_EQ(Settings()[i].field(), set[i]) << Settings()[i].action;
}

// A command that asks for a recalculation just before the exit: the shut-down runs it and saves,
// even with the main timer off.
TEST_F(SettingsKeptTest, ThePendingRecalculationRunsAtTheShutDown) {
  TFormBingo& f = Form();
  f.show();
  f.ActionList().Action("acSettings_MainTimer_Enable")->trigger();  // off
  ASSERT_FALSE(f.MainTimer()->isActive());
  CFG.Hide_Cen = 1;
  DG->ImaPromene = 1;
  ExitAndStartAgain();
  EXPECT_EQ(CFG.Hide_Cen, 1);
}

}  // namespace
