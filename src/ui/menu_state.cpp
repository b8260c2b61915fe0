/*
 * Supplies the check marks of the menus through two tables that tie action names to small readers
 * of the current state. MenuSwitches holds separate on/off items; MenuGroups holds sets with one
 * marked member, which GroupMemberToCheck picks. The tables are built once, but the readers fetch
 * their globals at each call, so later changes show without rebuilding. Some readers dereference
 * DG, so a day must exist before they are called, though not while the tables are built.
 */
#include "ui/menu_state.h"

#include <cstdlib>

#include "app/app_globals.h"
#include "app/config_record.h"
#include "day/day_globals.h"
#include "link/link_globals.h"
#include "link/protocol_file.h"
#include "voice/voice_globals.h"

namespace {

// Names prefix + 0..count-1, each number with width digits.
std::vector<std::string> Members(const std::string& prefix, int count, int width = 1) {
  std::vector<std::string> v;
  for (int i = 0; i < count; ++i) {
    // With width 2, 3 becomes 03 and 11 stays as it is, which gives the same acVI_ names that
    // GameNames builds.
    std::string n = std::to_string(i);
    while (static_cast<int>(n.size()) < width) n = "0" + n;
    // Position equals number, which lets a group's value serve directly as an index.
    v.push_back(prefix + n);
  }
  return v;
}

// Looked up again on each call, so the TkTb and Deli groups follow a change of game; DG must not
// be null.
const TVIParam& CurrentGame() { return DG->IgreTek[GameTypeInPlay(*DG)]; }

}  // namespace

const std::vector<TMenuSwitch>& MenuSwitches() {
  // The tests are not interchangeable: under != 0 a value of 2 marks the item, under == 1 it does
  // not, and Cent25 must exceed 1, so a value of 1 leaves that item unmarked.
  static const std::vector<TMenuSwitch> s = {
      {"acOpcije_PrikazINFOTBL_bInfoTBL", [] { return CFG.ShowTablLast != 0; }},
      {"acOpcije_PrikazINFOTBL_bInfoZadrzi", [] { return CFG.ShowLast != 0; }},
      {"acOpcije_PrikazINFOTBL_bInfoZadrziLop0", [] { return CFG.ShowLastLop0 == 1; }},
      {"acOpcije_PrikazINFOTBL_bHide_Cen", [] { return CFG.Hide_Cen == 1; }},
      {"acOpcije_PrikazINFOTBL_bHide_Pro", [] { return CFG.Hide_Pro == 1; }},
      {"acOpcije_PrikazINFOTBL_bFxPro", [] { return CFG.ProHide != 0; }},
      {"acOpcije_PrikazINFOTBL_bInfoLastJP", [] { return CFG.ShowLastJP1 != 0; }},
      {"acOpcije_PrikazINFOTBL_bInfoSupLIN", [] { return CFG.ShowSumSPL != 0; }},
      {"acOpcije_PrikazINFOTBL_bInfoSupBIN", [] { return CFG.ShowSumSPB != 0; }},
      {"acOpcije_PrikazINFOTBL_bInfoJPoba", [] { return CFG.Show_SPB_oba == 1; }},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_RLM", [] { return CFG.Info_RLM != 0; }},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_SPY", [] { return CFG.Panel_SPY != 0; }},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_Sum2", [] { return CFG.Info_Sum2 != 0; }},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_SUM", [] { return CFG.Info_Sum != 0; }},
      {"acOpcije_PrikazINFOTBL_bInfoTblTest", [] { return bInfoTblTest != 0; }},
      {"acOpcije_PrikazINFOGRAF_Grafika_AutoChk", [] { return CFG.AutoChk == 1; }},
      {"acOpcije_PrikazINFOGRAF_Grafika_AutoChk2", [] { return CFG.AutoChk2 == 1; }},
      {"acOpcije_Sistem_Protokol_Bub2", [] { return CFG.BUB2 == 1; }},
      {"acOpcije_Sistem_Protokol_Bub2C", [] { return CFG.BUB2C == 1; }},
      {"acOpcije_Sistem_Protokol_Batch", [] { return CFG.BATCH == 1; }},
      {"acOpcije_Sistem_J3", [] { return CFG.cJ3 == 1; }},
      {"acOpcije_Sistem_J3neSup", [] { return CFG.cJ3_SUP_Ne == 1; }},
      {"acOpcije_Sistem_CG", [] { return DG->bSistem_CG == 1; }},
      {"acOpcije_Sistem_CIF_Only", [] { return CFG.bSistem_Show_CIF_Only == 1; }},
      {"acCena_bEuro", [] { return CFG.EuroCent == 1; }},
      {"acCena_b25cent", [] { return CFG.Cent25 > 1; }},
      {"acAudio_Podesi_bMute", [] { return bAudio_Mute != 0; }},
      {"acAudio_Podesi_bDuplo", [] { return bAudio_Duplo != 0; }},
      {"acAudio_Podesi_bBroj", [] { return bAudio_Broj != 0; }},
      {"acAudio_Podesi_bPauza", [] { return bAudio_Pauza_Enable != 0; }},
      {"acAudio_Podesi_bLin1", [] { return bAudio_Lin != 0; }},
      {"acAudio_Podesi_bLin2", [] { return bAudio_Ln2 != 0; }},
      {"acAudio_Podesi_bLin3", [] { return bAudio_Bin != 0; }},
      {"acAudio_Test", [] { return bAudio_Test_NonStop != 0; }},
      {"acSettings_COMPortTimer_Enable", [] { return nComPort_Timer.bEnable != 0; }},
      {"acSettings_COMPortTimer_Async", [] { return nComPort_Timer.bAsync != 0; }},
      {"acSettings_COMPortTimer_LogFull", [] { return nComPort_Timer.bLogFull != 0; }},
      // F8 flips the drum's graphic-check flag as Ctrl+G does: its mark follows the flag.
      {"acKolo_ChkTKTest", [] { return BubTepor.AltG != 0; }},
  };
  return s;
}

const std::vector<TMenuGroup>& MenuGroups() {
  // Member order matters, since the value is a position. The games run backwards: VI 0 picks
  // acVI_11 and VI 11 picks acVI_00. The protocol number loses its sign and keeps its last digit,
  // so -13 marks member 3. The int{} form rejects, at compile time, a source type that could be
  // narrowed.
  static const std::vector<TMenuGroup> g = {
      {Members("acVI_", 12, 2), [] { return 11 - DG->KoloTek.VI; }},
      {Members("acOpcije_BazaTk_TkB_", 4), [] { return int{DG->TkB}; }},
      {Members("acOpcije_Sistem_Protokol_", 10), [] { return std::abs(int{Protokl_Get()}) % 10; }},
      {Members("acOpcije_Sistem_Sys_Blink_", 10), [] { return CFG.ProtoklBlink % 10; }},
      {{"acOpcije_Sistem_BingoTombola_bBingo", "acOpcije_Sistem_BingoTombola_bTombola"},
       [] { return int{CFG.BingoTombola}; }},
      {Members("acOpcije_Sistem_VIInames_VII_", 2), [] { return int{CFG.VII}; }},
      {Members("acCena_TkTbUnos_", 2), [] { return int{CFG.TkTbUnos}; }},
      {Members("acCena_TkTb_", 2), [] { return int{CurrentGame().TkTb}; }},
      {Members("acCena_Deli_", 3), [] { return int{CurrentGame().Deli}; }},
      {Members("acCena_DecCif_CDC_", 3), [] { return int{DG->CDC}; }},
      {Members("acCena_ZRZ_Fnd_", 3), [] { return int{CFG.ZRZ_FND}; }},
      {{"acBub_OffOn_bOffOff", "acBub_OffOn_bOffOn"}, [] { return int{CFG.BubOffOn}; }},
      {Members("acAudio_Glas_", 5), [] { return int{WAV_ID}; }},
      {Members("acAudio_SoundType_", 5), [] { return int{nAudio_SoundType}; }},
      {Members("acAudio_SoundApp_", 4), [] { return int{nAudio_SoundApp}; }},
  };
  return g;
}

int GroupMemberToCheck(const TMenuGroup& g) {
  const int v = g.value();
  // A value outside the group gives -1, so no member is chosen: in a group of 3, value 2 gives 2
  // and value 3 gives -1. The size is cast to int so that both sides compare as signed numbers.
  return v >= 0 && v < static_cast<int>(g.members.size()) ? v : -1;
}
