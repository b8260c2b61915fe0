// The action table of the main window. Each execute handler calls exactly one routine; later
// commands add their rows here.
#include <QTimer>

#include "link/com_timer_settings.h"
#include "link/link_globals.h"
#include "ui/ac_core.h"
#include "ui/ac_core_audio.h"
#include "ui/ac_core_bub.h"
#include "ui/ac_core_day.h"
#include "ui/action_list.h"
#include "ui/ball_field.h"
#include "ui/form_bingo.h"

namespace {

void acFile_ExitExecute() {
  if (FormBingo) FormBingo->close();
}
void acSettings_MainTimer_OnTimer() {
  if (FormBingo) FormBingo->acSettings_MainTimer_OnTimerExecute();
}
void acSettings_MainTimer_Enable() {
  if (FormBingo) FormBingo->acSettings_MainTimer_EnableExecute();
}
void acSettings_MainTimer_Interval() {
  if (FormBingo) FormBingo->acSettings_MainTimer_IntervalExecute();
}

constexpr const char* cMenuBub = "&Bubanj/Bubanj komande";
constexpr const char* cMenuBubOffOn = "&Bubanj/Bubanj ON/OFF";
constexpr const char* cMenuBubSila = "&Bubanj/Testiranje bubnja";
constexpr int cGroupBubOffOn = 73;

// The drum's flag commands give the keyboard back to the ball field.
void acBub_Focus() {
  if (FormBingo) FormBingo->KUG_Edit()->setFocus();
}
template <void (*Core)()>
void acBub_Cmd() {
  Core();
  acBub_Focus();
}
// Alt-N switched on and Alt-U with the flap raised again are followed by a synchronisation.
template <void (*Core)(), std::uint8_t TBubTepor::*Flag, std::uint8_t From>
void acBub_Cmd_Sync() {
  const std::uint8_t before = BubTepor.*Flag;
  Core();
  if (before == From && BubTepor.*Flag != From && FormBingo) FormBingo->acBub_Cmd_AltSExecute();
  acBub_Focus();
}
void acBub_OffOn_ChangeExecute(int v) {
  AcCore_Bub_OffOn_Change(v);
  acBub_Focus();
}
void acBub_LOPExecute() {
  acBub_Focus();
  AcCore_Bub_LOP();
}

constexpr int cGroupComPort = 99;  // the port's Close / Open pair
void acSettings_COMPort_Change(int open) {
  if (FormBingo) FormBingo->acSettings_COMPort_ChangeExecute(open);
}

// The day, round and game commands.
constexpr int cGroupVI = 31;   // Igre: game types 11 down to 0
constexpr int cGroupTkB = 41;  // Opcije > Baza Tiketa
constexpr const char* cMenuTkB = "Opci&je/Baza Tiketa";
constexpr const char* cMenuSupFnd = "Opci&je/SUPER FONDOVI";
void acKolo_ChkTKExecute() { AcCore_ProveraTK(true); }
void acOpcije_BazaTk_TkB_ChangeExecute(int b) {
  AcCore_BazaTk_TkB_Change(b);
  if (FormBingo) FormBingo->acFile_MainRefresh();
}

// The Audio menu.
constexpr int cGroupGlas = 81;       // Izbor glasa: the voices 0..4
constexpr int cGroupSoundType = 84;  // Sound Type 0..4
constexpr int cGroupSoundApp = 85;   // Sound App 0..3
constexpr const char* cMenuGlas = "&Audio/Izbor glasa";
constexpr const char* cMenuPodesi = "&Audio/Podesavanje glasova";
constexpr const char* cMenuSoundType = "&Audio/Sound Type";
constexpr const char* cMenuSoundApp = "&Audio/Sound App";

}  // namespace

const std::vector<TActionSpec>& ActionSpecs() {
  static const std::vector<TActionSpec> specs = {
      {"acFile_Exit", "&File", "E&xit", "F9", 0, 0, acFile_ExitExecute},

      {"acDan_DGNew", "&Dan", "DAN &NOVI...", "", 0, 0, AcCore_Dan_DGNew},
      {"acDan_DGSaveFDD", "&Dan", "DAN &Save...", "Ctrl+F6", 0, 0, AcCore_Dan_DGSaveFDD},
      {"acDan_DGOpen", "&Dan", "DAN &Open...", "", 0, 0, AcCore_Dan_DGOpen},
      {"acDan_DGReport", "&Dan", "&Report...", "F6", 0, 0, AcCore_Dan_DGReport},
      {"acDan_DGReportEMail", "&Dan", "&E-Mail Report...", "", 0, 0, AcCore_Dan_DGReportEMail},

      {"acKolo_New", "K&olo", "&Novo KOLO...", "F1", 0, 0, AcCore_Kolo_New},
      {"acKolo_PRO", "K&olo", "&PRODAJA Tiketa...", "F4", 0, 0, AcCore_Kolo_PRO},
      {"acKolo_ChkTK", "K&olo", "PROVERA &Tiketa...", "F2", 0, 0, acKolo_ChkTKExecute},
      {"acKolo_ChkTKLast", "K&olo", "P&rethodno KOLO...", "Ctrl+F2", 0, 0, AcCore_Kolo_ChkTKLast},
      {"acKolo_OPEN", "K&olo", "&Otvaranje starog kola...", "", 0, 0, AcCore_Kolo_OPEN},
      {"acKolo_ChkTKTest", "K&olo", "Graficka provera &TEST", "F8", 0, 0, AcCore_Kolo_ChkTKTest, true},
      {"acKolo_ChkTKDob", "", "Dob Tiketi", "", 0, 0, AcCore_Kolo_ChkTKDob},

      {"acVI_00", "Igr&e", "VI &0", "", 0, cGroupVI},
      {"acVI_01", "Igr&e", "VI &1", "", 1, cGroupVI},
      {"acVI_02", "Igr&e", "VI &2", "", 2, cGroupVI},
      {"acVI_03", "Igr&e", "VI &3", "", 3, cGroupVI},
      {"acVI_04", "Igr&e", "VI &4", "", 4, cGroupVI},
      {"acVI_05", "Igr&e", "VI &5", "", 5, cGroupVI},
      {"acVI_06", "Igr&e", "VI &6", "", 6, cGroupVI},
      {"acVI_07", "Igr&e", "VI &7", "", 7, cGroupVI},
      {"acVI_08", "Igr&e", "VI &8", "", 8, cGroupVI},
      {"acVI_09", "Igr&e", "VI &9", "", 9, cGroupVI},
      {"acVI_10", "Igr&e", "VI 10", "", 10, cGroupVI},
      {"acVI_11", "Igr&e", "VI &11", "", 11, cGroupVI},
      {"acVI_Change", "", "", "", 0, cGroupVI},

      {"acOpcije_BazaTk_TkB_0", cMenuTkB, "T&1944", "", 0, cGroupTkB},
      {"acOpcije_BazaTk_TkB_1", cMenuTkB, "T595&2", "", 1, cGroupTkB},
      // The menu item's own caption; the action's is "T1&5552".
      {"acOpcije_BazaTk_TkB_2", cMenuTkB, "T&2000", "", 2, cGroupTkB},
      {"acOpcije_BazaTk_TkB_3", cMenuTkB, "T2&4192", "", 3, cGroupTkB},
      {"acOpcije_BazaTk_TkB_Change", "", "", "", 0, cGroupTkB},
      {"acOpcije_SUPFND_PKL", cMenuSupFnd, "&Poklon...", "F5", 0, 0, AcCore_SUPFND_PKL},

      {"acBub_Cmd_AltS", cMenuBub, "&Sinhronizacija", "F7", 0, 0,
       FormBingo_Execute<&TFormBingo::acBub_Cmd_AltSExecute>, true},
      {"acBub_LOP", "&Bubanj", "&Lopta...", "F3", 0, 0, acBub_LOPExecute},
      {"acBub_Cmd_AltN", cMenuBub, "&Napajanje", "Ctrl+N", 1, 0,
       acBub_Cmd_Sync<AcCore_Bub_Cmd_AltN, &TBubTepor::AltN, 0>, true},
      {"acBub_Cmd_AltU", cMenuBub, "&Upustanje klapne", "Ctrl+U", 2, 0,
       acBub_Cmd_Sync<AcCore_Bub_Cmd_AltU, &TBubTepor::AltU, 1>, true},
      {"acBub_Cmd_AltI", cMenuBub, "&Ispustanje loptice", "Ctrl+I", 3, 0,
       FormBingo_Execute<&TFormBingo::acBub_Cmd_AltIExecute>, true},
      {"acBub_Cmd_AltK", cMenuBub, "&Korekcija loptice", "Ctrl+K", 4, 0, acBub_Cmd<AcCore_Bub_Cmd_AltK>, true},
      {"acBub_Cmd_AltG", cMenuBub, "&Graficka provera tiketa", "Ctrl+G", 5, 0, acBub_Cmd<AcCore_Bub_Cmd_AltG>,
       true},
      {"acBub_Cmd_AltR", cMenuBub, "&Rotacija gnezda", "Ctrl+R", 6, 0, acBub_Cmd<AcCore_Bub_Cmd_AltR>, true},
      {"acBub_Cmd_AltV", cMenuBub, "&Video signal (DVD)", "Ctrl+V", 7, 0, acBub_Cmd<AcCore_Bub_Cmd_AltV>, true},
      {"acBub_OffOn_bOffOn", cMenuBubOffOn, "Turbina uvek ukljucena", "", 1, cGroupBubOffOn},
      {"acBub_OffOn_bOffOff", cMenuBubOffOn, "Turbina se iskljucuje", "", 0, cGroupBubOffOn},
      {"acBub_OffOn_Change", "", "", "", 0, cGroupBubOffOn},
      {"acBub_Sila_Napuni", cMenuBubSila, "Napuni...", "", 0, 0, AcCore_Bub_Sila_Napuni},
      {"acBub_Sila_RND", cMenuBubSila, "RND...", "", 0, 0, AcCore_Bub_Sila_RND},
      {"acBub_Sila_Lin", cMenuBubSila, "Linija...", "", 0, 0, AcCore_Bub_Sila_Lin},
      {"acBub_Sila_Bin", cMenuBubSila, "Bingo...", "", 0, 0, AcCore_Bub_Sila_Bin},
      {"acBub_Sila_Test", cMenuBubSila, "Sila Test...", "", 0, 0, AcCore_Bub_Sila_Test},

      {"acAudio_Glas_0", cMenuGlas, "Glas &0", "", 0, cGroupGlas},
      {"acAudio_Glas_1", cMenuGlas, "Glas &1", "", 1, cGroupGlas},
      {"acAudio_Glas_2", cMenuGlas, "Glas &2", "", 2, cGroupGlas},
      {"acAudio_Glas_3", cMenuGlas, "Glas &3", "", 3, cGroupGlas},
      {"acAudio_Glas_4", cMenuGlas, "Glas &4", "", 4, cGroupGlas},
      {"acAudio_Glas_Change", "", "", "", 0, cGroupGlas},
      {"acAudio_FolderWav", "&Audio", "&Folder glasova...", "", 0, 0, AcCore_Audio_FolderWav},
      {"acAudio_Podesi_bMute", cMenuPodesi, "&Mute", "", 0, 0, AcCore_Audio_Podesi_bMute, true},
      {"acAudio_Podesi_bBroj", cMenuPodesi, "B&roj", "", 0, 0, AcCore_Audio_Podesi_bBroj, true},
      {"acAudio_Podesi_bDuplo", cMenuPodesi, "&Duplo", "", 0, 0, AcCore_Audio_Podesi_bDuplo, true},
      {"acAudio_Podesi_bPauza", cMenuPodesi, "&Pauza", "", 0, 0, AcCore_Audio_Podesi_bPauza, true},
      {"acAudio_Podesi_PauzaInterval", cMenuPodesi, "Pauza &interval...", "", 0, 0,
       AcCore_Audio_Podesi_PauzaInterval},
      {"acAudio_Podesi_bLin1", cMenuPodesi, "&Linija", "", 0, 0, AcCore_Audio_Podesi_bLin1, true},
      {"acAudio_Podesi_bLin2", cMenuPodesi, "Linija &2", "", 0, 0, AcCore_Audio_Podesi_bLin2, true},
      {"acAudio_Podesi_bLin3", cMenuPodesi, "&Bingo", "", 0, 0, AcCore_Audio_Podesi_bLin3, true},
      {"acAudio_Podesi_MxPon", cMenuPodesi, "Ma&x Ponavljanje...", "", 0, 0, AcCore_Audio_Podesi_MxPon},
      {"acAudio_SoundType_0", cMenuSoundType, "&0 - SYN", "", 0, cGroupSoundType},
      {"acAudio_SoundType_1", cMenuSoundType, "&1 - ASYN", "", 1, cGroupSoundType},
      {"acAudio_SoundType_2", cMenuSoundType, "&2 - NOSTOP", "", 2, cGroupSoundType},
      {"acAudio_SoundType_3", cMenuSoundType, "&3 - TEST", "", 3, cGroupSoundType},
      {"acAudio_SoundType_4", cMenuSoundType, "&4 - NOWAIT", "", 4, cGroupSoundType},
      {"acAudio_SoundType_Change", "", "", "", 0, cGroupSoundType},
      {"acAudio_SoundApp_0", cMenuSoundApp, "&0 - API Play Sound", "", 0, cGroupSoundApp},
      {"acAudio_SoundApp_1", cMenuSoundApp, "&1 - WinAmp Kvelt (WinExec)", "", 1, cGroupSoundApp},
      {"acAudio_SoundApp_2", cMenuSoundApp, "&2 - WinAmp Kvelt (ShellExecute)", "", 2, cGroupSoundApp},
      {"acAudio_SoundApp_3", cMenuSoundApp, "&3 - WinAmp Kvelt (ShellExecute samo za >90)", "", 3, cGroupSoundApp},
      {"acAudio_SoundApp_Change", "", "", "", 0, cGroupSoundApp},
      // A group of its own, so a plain switch: a one-member radio group could never be cleared.
      {"acAudio_Test", "&Audio", "TEST &Non stop", "", 0, 0, AcCore_Audio_Test, true},

      {"acSettings_MainTimer_OnTimer", "Se&ttings/Main Timer", "Main Timer OnTimer", "", 0, 0,
       acSettings_MainTimer_OnTimer},
      {"acSettings_MainTimer_Enable", "Se&ttings/Main Timer", "Main Timer Enable", "", 0, 0,
       acSettings_MainTimer_Enable, true},
      {"acSettings_MainTimer_Interval", "Se&ttings/Main Timer", "Main Timer Interval...", "", 0, 0,
       acSettings_MainTimer_Interval},

      {"acSettings_COMPortTimer_Enable", cMenuComPort, "COM Port Timer Enable", "", 0, 0, ComPort_Timer_Enable, true},
      {"acSettings_COMPortTimer_Interval", cMenuComPort, "COM Port Timer Interval...", "", 0, 0,
       FormBingo_Execute<&TFormBingo::acSettings_COMPortTimer_IntervalExecute>},
      {"acSettings_COMPortTimer_Async", cMenuComPort, "COM Port Timer Write Async", "", 0, 0, ComPort_Timer_Async,
       true},
      {"acSettings_COMPortTimer_LogFull", cMenuComPort, "COM Port Timer Log Full", "", 0, 0, ComPort_Timer_LogFull,
       true},
      {"acSettings_COMPortTimer_AltIMx", cMenuComPort, "COM Port Timer Alt-I Mx...", "", 0, 0, ComPort_Timer_AltIMx},
      {"acSettings_COMPort_Close", cMenuComPort, "COM Port Driver Close", "", 0, cGroupComPort},
      {"acSettings_COMPort_Open", cMenuComPort, "COM Port Driver Open", "", 1, cGroupComPort},
      {"acSettings_COMPort_Setting", cMenuComPort, "COM Port Driver Settings...", "", 0, 0,
       FormBingo_Execute<&TFormBingo::acSettings_COMPort_SettingExecute>},
      {"acSettings_COMPort_Ini_Read", cMenuComPort, "COM Port Driver INI Read", "", 0, 0,
       FormBingo_Execute<&TFormBingo::acSettings_COMPort_Ini_ReadExecute>},
      {"acSettings_COMPort_Ini_Save", cMenuComPort, "COM Port Driver INI Save", "", 0, 0,
       FormBingo_Execute<&TFormBingo::acSettings_COMPort_Ini_SaveExecute>},
  };
  return specs;
}

const std::vector<TActionGroupSpec>& ActionGroupSpecs() {
  static const std::vector<TActionGroupSpec> groups = {
      {cGroupVI, 12, AcCore_VI_Change},
      {cGroupTkB, 4, acOpcije_BazaTk_TkB_ChangeExecute},
      {cGroupComPort, 2, acSettings_COMPort_Change},
      {cGroupGlas, 5, AcCore_Audio_Glas_Change},
      {cGroupSoundType, 5, AcCore_Audio_SoundType_Change},
      {cGroupSoundApp, 4, AcCore_Audio_SoundApp_Change},
      {cGroupBubOffOn, 2, acBub_OffOn_ChangeExecute},
  };
  return groups;
}
