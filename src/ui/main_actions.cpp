// The action table of the main window. Each execute handler calls exactly one routine; later
// commands add their rows here.
#include <QTimer>

#include "link/com_timer_settings.h"
#include "link/link_globals.h"
#include "ui/ac_core.h"
#include "ui/ac_core_audio.h"
#include "ui/ac_core_bub.h"
#include "ui/ac_core_day.h"
#include "ui/ac_core_opt.h"
#include "ui/ac_core_set.h"
#include "ui/action_list.h"
#include "ui/ball_field.h"
#include "ui/form_bingo.h"

namespace {

// A table row names a function without arguments, so these wrappers reach the main window through
// the global FormBingo. The pointer is read each time the command runs, not when the table is
// built, so the table does not depend on the window existing yet. With a null pointer the command
// does nothing. close() only sends a close event, which a window may still refuse.
void CloseMainWindow() {
  if (FormBingo) FormBingo->close();
}
void acSettings_MainTimer_OnTimer() {
  if (FormBingo) FormBingo->acSettings_MainTimer_OnTimerExecute();
}
// This row ends in true, which makes its menu item checkable; the OnTimer and Interval rows beside
// it are one-shot commands and leave the flag out.
void acSettings_MainTimer_Enable() {
  if (FormBingo) FormBingo->acSettings_MainTimer_EnableExecute();
}
void acSettings_MainTimer_Interval() {
  if (FormBingo) FormBingo->acSettings_MainTimer_IntervalExecute();
}

// In a menu path a slash opens a deeper level and an ampersand marks the Alt letter: this one is
// the menu Bubanj, opened with Alt+B, and the submenu Bubanj komande in it. Rows that belong
// together share the constant, because a path typed by hand in one row could differ by a character
// and no longer name the same submenu.
constexpr const char* cMenuBub = "&Bubanj/Bubanj komande";
// The string itself holds a backslash before the slash, which makes the slash part of the caption.
// Without it ON and OFF would read as two menu levels. The Bingo/Tombola and Tiket/Tabla paths use
// the same escape.
constexpr const char* cMenuBubOffOn = "&Bubanj/Bubanj ON\\/OFF";
constexpr const char* cMenuBubSila = "&Bubanj/Testiranje bubnja";
// A group number ties the rows of one radio choice to their entry in ActionGroupSpecs, so it has
// to be the same in both tables and different from the other groups' numbers. Rows outside a group
// carry 0, which therefore cannot serve as a group number.
constexpr int cGroupBubOffOn = 73;

// The drum's flag commands give the keyboard back to the ball field.
void FocusBallField() {
  // The drum handlers call this as their last step, or in acBub_LOPExecute just before logging, so
  // that keys typed after the command reach the ball field again. Without a main window there is
  // no field and the call does nothing.
  if (FormBingo) FormBingo->KUG_Edit()->setFocus();
}
// The core routine is a template argument and not a parameter, so each use in the table is a
// function of its own that takes nothing and fits the execute column. Use this form for a drum
// command that needs no synchronisation; DrumCommandSyncExecute is the one that adds it.
template <void (*Core)()>
void DrumCommandExecute() {
  Core();
  FocusBallField();
}
// Alt-N switched on and Alt-U with the flap raised again are followed by a synchronisation.
template <void (*Core)(), std::uint8_t TBubTepor::*Flag, std::uint8_t From>
void DrumCommandSyncExecute() {
  // The flag has to be read before Core runs, since Core may change it and the old value would be
  // lost. Flag is a pointer to a member of TBubTepor, so the same body can watch AltN or AltU.
  const std::uint8_t before = BubTepor.*Flag;
  Core();
  // Only a change away from From counts. AltN uses From 0: going 0 to 1 synchronises, going 1 to 0
  // does not. AltU uses From 1: going 1 to 0 synchronises, going 0 to 1 does not. When Core leaves
  // the flag as it was, for instance 0 before and 0 after, nothing follows either.
  if (before == From && BubTepor.*Flag != From && FormBingo) FormBingo->acBub_Cmd_AltSExecute();
  // Stands outside the condition, so the focus returns whether or not a synchronisation ran, and
  // after it when one did.
  FocusBallField();
}
// The handler of the whole group: v is the number in the chosen row, 1 for the turbine that stays
// on and 0 for the one that switches off. The rows are listed with 1 first, so the number and not
// the place in the menu decides.
void acBub_OffOn_ChangeExecute(int v) {
  AcCore_Bub_OffOn_Change(v);
  FocusBallField();
}
void acBub_LOPExecute() {
  // The focus is moved before the log call, so whatever that call notes about the focus is noted
  // after the move.
  FocusBallField();
  LogBallFieldFocus();
}

constexpr const char* cMenuPravila = "SetU&p/Pravila";
// The pair needs no shared handler in its rows: both leave the execute column empty and differ
// only in their number, 0 for Close and 1 for Open.
constexpr int cGroupComPort = 99;  // the port's Close / Open pair
// One function serves both rows, as open is the row's number and is passed on as it is. Swapping
// the numbers in the table would swap the two commands.
void PortOpenCloseExecute(int open) {
  if (FormBingo) FormBingo->OpenOrClosePort(open);
}

// The day, round and game commands.
constexpr int cGroupVI = 31;   // Igre: game types 11 down to 0
// Four ticket bases, numbered 0 to 3 in the rows. The captions are labels only; the number is what
// reaches acOpcije_BazaTk_TkB_ChangeExecute.
constexpr int cGroupTkB = 41;  // Opcije > Baza Tiketa
constexpr const char* cMenuTkB = "Opci&je/Baza Tiketa";
constexpr const char* cMenuSupFnd = "Opci&je/SUPER FONDOVI";
// AcCore_ProveraTK takes an argument, which a row cannot supply, so this wrapper fixes it to true.
void acKolo_ChkTKExecute() { AcCore_ProveraTK(true); }
// The new base is set first and the window refreshed after it; the other way round the window
// would be refreshed while the old base was still in force. The group table names this wrapper and
// not the core routine, otherwise the refresh would be lost.
void acOpcije_BazaTk_TkB_ChangeExecute(int b) {
  AcCore_BazaTk_TkB_Change(b);
  if (FormBingo) FormBingo->acFile_MainRefresh();
}

// The Audio menu.
constexpr int cGroupGlas = 81;       // Izbor glasa: the voices 0..4
// The range must agree with the count 5 in ActionGroupSpecs. A sixth sound type needs a row
// numbered 5 and a count of 6.
constexpr int cGroupSoundType = 84;  // Sound Type 0..4
// Here the numbers end at 3 and the count is 4. The digit in a caption such as "&2 - WinAmp"
// repeats the row's number, so the two should be changed together.
constexpr int cGroupSoundApp = 85;   // Sound App 0..3
// Sibling submenus of the Audio menu. Each path repeats the parent with its ampersand, the same
// spelling that the rows placed directly in that menu use.
constexpr const char* cMenuGlas = "&Audio/Izbor glasa";
constexpr const char* cMenuPodesi = "&Audio/Podesavanje glasova";
constexpr const char* cMenuSoundType = "&Audio/Sound Type";
constexpr const char* cMenuSoundApp = "&Audio/Sound App";

// The option switches.
constexpr const char* cMenuSupLimit = "Opci&je/SUPER FONDOVI/LIMIT";
// These paths are written out in full, so one that lies inside another repeats its start:
// cMenuGrafika continues cMenuInfoGraf, and the protocol, blink and name paths continue
// cMenuSistem. Renaming a parent means changing each constant that begins with it, including
// cMenuTkB and cMenuSupFnd above, which share the first level.
constexpr const char* cMenuInfoTbl = "Opci&je/Prikaz INFO Tabla";
constexpr const char* cMenuInfoGraf = "Opci&je/Prikaz INFO Grafika";
constexpr const char* cMenuGrafika = "Opci&je/Prikaz INFO Grafika/Grafika";
// Used both as a parent and by itself: the J3, CG and CIF switches sit directly in this submenu,
// next to the deeper ones that begin with the same text.
constexpr const char* cMenuSistem = "Opci&je/SISTEM";
constexpr const char* cMenuProtokol = "Opci&je/SISTEM/Protokol";
constexpr const char* cMenuProtokol2 = "Opci&je/SISTEM/Protokol 2";
constexpr const char* cMenuBlink = "Opci&je/SISTEM/Protokol Blink";
constexpr const char* cMenuBingoTombola = "Opci&je/SISTEM/Bingo\\/Tombola";
constexpr const char* cMenuVII = "Opci&je/SISTEM/Nazivi igara";
// Not the same choice as cMenuTkTb although both offer Tiket and Tabla: this one leads to
// SetSalesEntryUnit, the other to SetPriceUnit. Their groups, 61 and 62, must stay apart, or a
// choice in one would be taken for a choice in the other.
constexpr const char* cMenuTkTbUnos = "&Cena/Unos prodaje";
constexpr const char* cMenuTkTb = "&Cena/Tiket\\/Tabla";
constexpr const char* cMenuDeli = "&Cena/Deli";
constexpr const char* cMenuCDC = "&Cena/Decimalna cifra";
constexpr const char* cMenuZRZ = "&Cena/Fond";
// The numbers follow no order that the tables rely on; what matters is that they differ. Two
// groups with the same number would mix their rows, so check the constants further up before
// adding one.
constexpr int cGroupProtokol = 251;
constexpr int cGroupBlink = 246;
constexpr int cGroupBingoTombola = 254;
constexpr int cGroupVII = 253;
constexpr int cGroupTkTbUnos = 61;
constexpr int cGroupTkTb = 62;
constexpr int cGroupDeli = 63;
constexpr int cGroupCDC = 64;
constexpr int cGroupZRZ = 66;
// The switches that change which frames the window shows.
template <void (*Core)()>
void ShowSwitchExecute() {
  // The switch is flipped before the refresh, so the window is laid out from the new setting. The
  // ranking mask, the spy panel, the cash frame and the sum fields go through here; a switch that
  // shows or hides a frame and names its core routine directly would get no refresh from this
  // table.
  Core();
  if (FormBingo) FormBingo->acFile_MainRefresh();
}

}  // namespace

// A row holds the action's name, menu path, caption, shortcut, number, group and handler, and then
// true if it is checkable. A row has either a handler with group 0 or a group and no handler, in
// which case the group's entry supplies it. The numbers 1 to 7 on the drum commands come with
// group 0, so they choose nothing in a group. Rows with an empty path, such as acKolo_ChkTKDob,
// name no menu.
const std::vector<TActionSpec>& ActionSpecs() {
  // Built on the first call and kept until the program ends. Rows of one menu stand in the order
  // of its items, with cMenuSeparator as the name of a dividing row. Each shortcut in the table
  // appears once; keep it so, because Qt treats a key shared by two active actions of a window as
  // ambiguous and triggers neither. A new switch with a single row should be checkable with group
  // 0, not a group of one.
  static const std::vector<TActionSpec> specs = {
      {"acFile_Exit", "&File", "E&xit", "F9", 0, 0, CloseMainWindow},

      {"acDan_DGNew", "&Dan", "DAN &NOVI...", "", 0, 0, AcCore_Dan_DGNew},
      {"acDan_DGSaveFDD", "&Dan", "DAN &Save...", "Ctrl+F6", 0, 0, AcCore_Dan_DGSaveFDD},
      {"acDan_DGOpen", "&Dan", "DAN &Open...", "", 0, 0, OpenOldDayDialog},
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
      {"acOpcije_SUPFND_LIN", cMenuSupFnd, "SUPER &LINIJA...", "", 0, 0, ShowSuperLinePremiums},
      {"acOpcije_SUPFND_BIN", cMenuSupFnd, "SUPER &BINGO...", "", 0, 0, ShowSuperBingoPremiums},
      {"acOpcije_SUPFND_PKL", cMenuSupFnd, "&Poklon...", "F5", 0, 0, AcCore_SUPFND_PKL},

      {"acBub_Cmd_AltS", cMenuBub, "&Sinhronizacija", "F7", 0, 0, RunOnWindow<&TFormBingo::acBub_Cmd_AltSExecute>,
       true},
      {"acBub_LOP", "&Bubanj", "&Lopta...", "F3", 0, 0, acBub_LOPExecute},
      {"acBub_Cmd_AltN", cMenuBub, "&Napajanje", "Ctrl+N", 1, 0,
       DrumCommandSyncExecute<AcCore_Bub_Cmd_AltN, &TBubTepor::AltN, 0>, true},
      {"acBub_Cmd_AltU", cMenuBub, "&Upustanje klapne", "Ctrl+U", 2, 0,
       DrumCommandSyncExecute<AcCore_Bub_Cmd_AltU, &TBubTepor::AltU, 1>, true},
      {"acBub_Cmd_AltI", cMenuBub, "&Ispustanje loptice", "Ctrl+I", 3, 0,
       RunOnWindow<&TFormBingo::acBub_Cmd_AltIExecute>, true},
      {"acBub_Cmd_AltK", cMenuBub, "&Korekcija loptice", "Ctrl+K", 4, 0, DrumCommandExecute<AcCore_Bub_Cmd_AltK>, true},
      {"acBub_Cmd_AltG", cMenuBub, "&Graficka provera tiketa", "Ctrl+G", 5, 0, DrumCommandExecute<AcCore_Bub_Cmd_AltG>,
       true},
      {"acBub_Cmd_AltR", cMenuBub, "&Rotacija gnezda", "Ctrl+R", 6, 0, DrumCommandExecute<AcCore_Bub_Cmd_AltR>, true},
      {"acBub_Cmd_AltV", cMenuBub, "&Video signal (DVD)", "Ctrl+V", 7, 0, DrumCommandExecute<AcCore_Bub_Cmd_AltV>,
       true},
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
      {"acAudio_Podesi_PauzaInterval", cMenuPodesi, "Pauza &interval...", "", 0, 0, AcCore_Audio_Podesi_PauzaInterval},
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

      {"acOpcije_SUPFND_Limit_Lin", cMenuSupLimit, "Limit &LIN...", "", 0, 0, AskLineLimit},
      {"acOpcije_SUPFND_Limit_Bin", cMenuSupLimit, "Limit &BIN...", "", 0, 0, AskBingoLimit},
      {"acOpcije_SUPFND_Limit_SPL", cMenuSupLimit, "Limit SUP LI&N...", "", 0, 0, AskSuperLineFloor},
      {"acOpcije_SUPFND_Limit_SPB", cMenuSupLimit, "Limit &SUP BIN...", "", 0, 0, AskSuperBingoFloor},
      {"acOpcije_SUPFND_JCKR", cMenuSupFnd, "&JOCKER...", "", 0, 0, ShowJockerPrizes},
      {"acOpcije_PrikazINFOTBL_bInfoTBL", cMenuInfoTbl, "INFO &Tabla", "Ctrl+T", 0, 0, ToggleLastRoundBoard, true},
      {"acOpcije_PrikazINFOTBL_bInfoZadrzi", cMenuInfoTbl, "INFO &Zadrzi", "Ctrl+Z", 0, 0, ToggleHoldBoard, true},
      {"acOpcije_PrikazINFOTBL_bInfoZadrziLop0", cMenuInfoTbl, "INFO Zadrzi LOP &0", "", 0, 0, ToggleHoldBallsZero,
       true},
      {"acOpcije_PrikazINFOTBL_bHide_Cen", cMenuInfoTbl, "INFO CEN Hide", "", 0, 0, ToggleHidePrice, true},
      {"acOpcije_PrikazINFOTBL_bHide_Pro", cMenuInfoTbl, "INFO PRO Hide", "", 0, 0, ToggleHideSales, true},
      {"acOpcije_PrikazINFOTBL_bFxPro", cMenuInfoTbl, "INFO &FX PRO Hide", "", 0, 0, ToggleProHide, true},
      {"acOpcije_PrikazINFOTBL_bInfoLastJP", cMenuInfoTbl, "INFO Last &JP", "", 0, 0, ToggleLastJackpot, true},
      {"acOpcije_PrikazINFOTBL_bInfoSupLIN", cMenuInfoTbl, "INFO SUP &LIN", "", 0, 0, ToggleSuperLineSum, true},
      {"acOpcije_PrikazINFOTBL_bInfoSupBIN", cMenuInfoTbl, "INFO SUP &BIN", "", 0, 0, ToggleSuperBingoSum, true},
      {"acOpcije_PrikazINFOTBL_bInfoJPoba", cMenuInfoTbl, "INFO JP &OBA 39 35", "", 0, 0, ToggleBothSuperBingo, true},
      // Checkable as the whole submenu is; no setting sets their marks, so each use flips them.
      {"acOpcije_PrikazINFOTBL_InfoRLT", cMenuInfoTbl, "Prikaz &RL Tiketa", "", 0, 0, AskRankingFromBall, true},
      {"acOpcije_PrikazINFOTBL_InfoRLT_Tk_One", cMenuInfoTbl, "Prikaz RL TK One", "Ctrl+W", 0, 0, AskRankingOneTicket,
       true},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_RLM", cMenuInfoTbl, "Show RLT Maska", "", 0, 0,
       ShowSwitchExecute<ToggleRankingMask>, true},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_SPY", cMenuInfoTbl, "Show FND VI Maska", "Ctrl+Q", 0, 0,
       ShowSwitchExecute<ToggleSpyPanel>, true},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_SUM", cMenuInfoTbl, "Show SUM", "", 0, 0, ShowSwitchExecute<ToggleCashFrame>,
       true},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_Sum2", cMenuInfoTbl, "Show SUM 2", "", 0, 0, ShowSwitchExecute<ToggleSumFields>,
       true},
      {"acOpcije_PrikazINFOTBL_bInfoTblTest", cMenuInfoTbl, "TE&ST TABLI", "", 0, 0, AskBoardTest, true},
      {"acOpcije_PrikazINFOGRAF_Grafika_Traje", cMenuGrafika, "&Trajanje...", "", 0, 0, AskCheckDuration},
      {"acOpcije_PrikazINFOGRAF_Grafika_Blink", cMenuGrafika, "&Blinkanje...", "", 0, 0, AskCheckBlinkTicks},
      {"acOpcije_PrikazINFOGRAF_Grafika_AutoChk", cMenuGrafika, "&AUTO PROVERA", "", 0, 0, ToggleAutoCheck, true},
      {"acOpcije_PrikazINFOGRAF_Grafika_AutoChk2", cMenuGrafika, "AUTO PROVERA &2", "", 0, 0, ToggleAutoCheck2, true},
      {"acOpcije_PrikazINFOGRAF_ProdavciImena", cMenuInfoGraf, "&Prodavci...", "", 0, 0, ShowSellerNames},

      {"acOpcije_Sistem_Protokol_0", cMenuProtokol, "KORV", "", 0, cGroupProtokol},
      {"acOpcije_Sistem_Protokol_1", cMenuProtokol, "UXA", "", 1, cGroupProtokol},
      {"acOpcije_Sistem_Protokol_2", cMenuProtokol, "RYX", "", 2, cGroupProtokol},
      {"acOpcije_Sistem_Protokol_3", cMenuProtokol, "BOLM", "", 3, cGroupProtokol},
      {"acOpcije_Sistem_Protokol_4", cMenuProtokol, "KIF", "", 4, cGroupProtokol},
      {"acOpcije_Sistem_Protokol_5", cMenuProtokol, "MUNO", "", 5, cGroupProtokol},
      {"acOpcije_Sistem_Protokol_6", cMenuProtokol, "VETIS", "", 6, cGroupProtokol},
      {"acOpcije_Sistem_Protokol_7", cMenuProtokol, "DORP", "", 7, cGroupProtokol},
      {"acOpcije_Sistem_Protokol_8", cMenuProtokol, "FELUN", "", 8, cGroupProtokol},
      {"acOpcije_Sistem_Protokol_9", cMenuProtokol, "CG", "", 9, cGroupProtokol},
      {"acOpcije_Sistem_Protokol_Change", "", "", "", 0, cGroupProtokol},
      {"acOpcije_Sistem_Protokol_Bub2", cMenuProtokol2, "Bubanj 2", "", 0, 0, ToggleDrum2, true},
      {"acOpcije_Sistem_Protokol_Bub2C", cMenuProtokol2, "Bubanj 2C", "", 0, 0, ToggleDrum2C, true},
      {"acOpcije_Sistem_Protokol_Batch", cMenuProtokol2, "Batch", "", 0, 0, ToggleBatch, true},
      {"acOpcije_Sistem_Sys_Blink_0", cMenuBlink, "KORV", "", 0, cGroupBlink},
      {"acOpcije_Sistem_Sys_Blink_1", cMenuBlink, "TR Ovnik", "", 1, cGroupBlink},
      {"acOpcije_Sistem_Sys_Blink_2", cMenuBlink, "OR Pelsa", "", 2, cGroupBlink},
      {"acOpcije_Sistem_Sys_Blink_3", cMenuBlink, "UV Drimo", "", 3, cGroupBlink},
      {"acOpcije_Sistem_Sys_Blink_4", cMenuBlink, "CG Lusta", "", 4, cGroupBlink},
      {"acOpcije_Sistem_Sys_Blink_5", cMenuBlink, "EK Savrno", "", 5, cGroupBlink},
      {"acOpcije_Sistem_Sys_Blink_6", cMenuBlink, "GO Muno", "", 6, cGroupBlink},
      {"acOpcije_Sistem_Sys_Blink_7", cMenuBlink, "TR Felun", "", 7, cGroupBlink},
      {"acOpcije_Sistem_Sys_Blink_8", cMenuBlink, "Rezerva", "", 8, cGroupBlink},
      {"acOpcije_Sistem_Sys_Blink_9", cMenuBlink, "CG 2012 Blink", "", 9, cGroupBlink},
      {"acOpcije_Sistem_Sys_Blink_Change", "", "", "", 0, cGroupBlink},
      {"acOpcije_Sistem_BingoTombola_bBingo", cMenuBingoTombola, "Bingo", "", 0, cGroupBingoTombola},
      {"acOpcije_Sistem_BingoTombola_bTombola", cMenuBingoTombola, "Tombola", "", 1, cGroupBingoTombola},
      {"acOpcije_Sistem_VIInames_VII_0", cMenuVII, "Vrsta igara 0", "", 0, cGroupVII},
      {"acOpcije_Sistem_VIInames_VII_1", cMenuVII, "Vrsta igara 1", "", 1, cGroupVII},
      // Plain switches: their one-member groups could never be cleared.
      {"acOpcije_Sistem_J3", cMenuSistem, "J3", "", 0, 0, ToggleJ3, true},
      {"acOpcije_Sistem_J3neSup", cMenuSistem, "J3 ne SUP", "", 0, 0, ToggleJ3NotSuper, true},
      {"acOpcije_Sistem_CG", cMenuSistem, "Sistem pravila &CG", "", 0, 0, ToggleRulesCG, true},
      {"acOpcije_Sistem_CIF_Only", cMenuSistem, "Sistem SAMO CIFARSKA", "Ctrl+Alt+C", 0, 0, ToggleNumbersBoardOnly,
       true},

      {"acCena_TkTbUnos_0", cMenuTkTbUnos, "&Tiket", "", 0, cGroupTkTbUnos},
      {"acCena_TkTbUnos_1", cMenuTkTbUnos, "Tab&la", "", 1, cGroupTkTbUnos},
      {"acCena_TkTbUnos_Change", "", "", "", 0, cGroupTkTbUnos},
      {"acCena_TkTb_0", cMenuTkTb, "&Tiket", "", 0, cGroupTkTb},
      {"acCena_TkTb_1", cMenuTkTb, "Ta&bla", "", 1, cGroupTkTb},
      {"acCena_TkTb_Change", "", "", "", 0, cGroupTkTb},
      {"acCena_Deli_0", cMenuDeli, "Cena deli &0", "", 0, cGroupDeli},
      {"acCena_Deli_1", cMenuDeli, "Cena deli &1", "", 1, cGroupDeli},
      {"acCena_Deli_2", cMenuDeli, "Cena deli &2", "", 2, cGroupDeli},
      {"acCena_Deli_Change", "", "", "", 0, cGroupDeli},
      {"acCena_DecCif_CDC_0", cMenuCDC, "&0 Decimalna cifra", "", 0, cGroupCDC},
      {"acCena_DecCif_CDC_1", cMenuCDC, "&1 Decimalna cifra", "", 1, cGroupCDC},
      {"acCena_DecCif_CDC_2", cMenuCDC, "&2 Decimalne cifra", "", 2, cGroupCDC},
      {"acCena_DecCif_CDC_Change", "", "", "", 0, cGroupCDC},
      {"acCena_bEuro", "&Cena", "&Euro Cent", "", 0, 0, ToggleEuroCent, true},
      {"acCena_b25cent", "&Cena", "Zaokruzi na 25 centi", "", 0, 0, ToggleCent25, true},
      {"acCena_ZRZ_Fnd_0", cMenuZRZ, "&0 Decimalna cifra Fond", "", 0, cGroupZRZ},
      {"acCena_ZRZ_Fnd_1", cMenuZRZ, "&1 Decimalna cifra Fond", "", 1, cGroupZRZ},
      {"acCena_ZRZ_Fnd_2", cMenuZRZ, "&2 Decimalna cifra Fond", "", 2, cGroupZRZ},
      {"acCena_ZRZ_Fnd_Change", "", "", "", 0, cGroupZRZ},

      {"acSettings_MainTimer_OnTimer", "Se&ttings/Main Timer", "Main Timer OnTimer", "", 0, 0,
       acSettings_MainTimer_OnTimer},
      {"acSettings_MainTimer_Enable", "Se&ttings/Main Timer", "Main Timer Enable", "", 0, 0,
       acSettings_MainTimer_Enable, true},
      {"acSettings_MainTimer_Interval", "Se&ttings/Main Timer", "Main Timer Interval...", "", 0, 0,
       acSettings_MainTimer_Interval},

      {"acSettings_COMPortTimer_Enable", cMenuComPort, "COM Port Timer Enable", "", 0, 0, ToggleSending, true},
      {"acSettings_COMPortTimer_Interval", cMenuComPort, "COM Port Timer Interval...", "", 0, 0,
       RunOnWindow<&TFormBingo::acSettings_COMPortTimer_IntervalExecute>},
      {"acSettings_COMPortTimer_Async", cMenuComPort, "COM Port Timer Write Async", "", 0, 0, ComPort_Timer_Async,
       true},
      {"acSettings_COMPortTimer_LogFull", cMenuComPort, "COM Port Timer Log Full", "", 0, 0, ComPort_Timer_LogFull,
       true},
      {"acSettings_COMPortTimer_AltIMx", cMenuComPort, "COM Port Timer Alt-I Mx...", "", 0, 0, ComPort_Timer_AltIMx},
      {"acSettings_COMPort_Close", cMenuComPort, "COM Port Driver Close", "", 0, cGroupComPort},
      {"acSettings_COMPort_Open", cMenuComPort, "COM Port Driver Open", "", 1, cGroupComPort},
      {"acSettings_COMPort_Setting", cMenuComPort, "COM Port Driver Settings...", "", 0, 0,
       RunOnWindow<&TFormBingo::acSettings_COMPort_SettingExecute>},
      {"acSettings_COMPort_Ini_Read", cMenuComPort, "COM Port Driver INI Read", "", 0, 0,
       RunOnWindow<&TFormBingo::acSettings_COMPort_Ini_ReadExecute>},
      {"acSettings_COMPort_Ini_Save", cMenuComPort, "COM Port Driver INI Save", "", 0, 0,
       RunOnWindow<&TFormBingo::acSettings_COMPort_Ini_SaveExecute>},

      // The menu item's own caption; the action's is "Server PC Turn Off".
      {"acConsole_TurnOffServerPC", "Kon&zole", "Turn Off Server", "", 0, 0, AcCore_Console_TurnOffServerPC},
      {cMenuSeparator, "Kon&zole", "", ""},
      {"acConsole_TurnOffConsoleExit", "Kon&zole", "Konzole PC Program Exit", "", 0, 0,
       AcCore_Console_TurnOffConsoleExit},
      {"acConsole_RestartWin", "Kon&zole", "Konzole PC Restart Windows", "", 0, 0, AcCore_Console_RestartWin},
      {"acConsole_TurnOffConsolePC", "Kon&zole", "Konzole PC Turn Off", "", 0, 0, AcCore_Console_TurnOffConsolePC},

      {"acSetUp_Pravila_SUP", cMenuPravila, "&SUPER Premije...", "", 0, 0, AcCore_SetUp_Pravila_SUP},
      {"acSetUp_Pravila_JP", cMenuPravila, "&JACK POT...", "", 0, 0, AcCore_SetUp_Pravila_JP},
      {"acSetUp_Pravila_FND", cMenuPravila, "&FONDOVI...", "", 0, 0, AcCore_SetUp_Pravila_FND},
      {"acSetUp_Pravila_MxL", cMenuPravila, "&MAX Lopte...", "", 0, 0, AcCore_SetUp_Pravila_MxL},
      {"acSetUp_Pravila_AUTO", cMenuPravila, "&AUTOMATIKA...", "", 0, 0, AcCore_SetUp_Pravila_AUTO},
      {"acSetUp_VI", "SetU&p", "Nazivi &igara...", "", 0, 0, AcCore_SetUp_VI},
      {"acSetUp_Grad", "SetU&p", "&Grad...", "", 0, 0, AcCore_SetUp_Grad},
      {"acSetUp_TkB_File3x5", "SetU&p", "&Baza Tiketa File...", "", 0, 0, AcCore_SetUp_TkB_File3x5},

      {"acHelp_HwInfoMemory", "&Help", "Hw &Memory Info...", "", 0, 0, AcCore_Help_HwInfoMemory},
      {"acHelp_HwWinVer", "&Help", "&Windows Version...", "", 0, 0, AcCore_Help_HwWinVer},
      {"acHelp_About", "&Help", "&About...", "Ctrl+F1", 0, 0, AcCore_Help_About},
  };
  // The caller gets a reference to the one static table, not a copy, so pointers to its rows and
  // to their texts stay valid while the program runs.
  return specs;
}

// An entry holds the group number, the count of choices and the routine that gets the chosen
// number. The choices are numbered from 0 without gaps, so a count of 12 means 0 to 11. The row
// whose name ends in Change has no caption and is not counted: the games have thirteen rows with
// group 31 and a count of 12. The port, Bingo/Tombola and game-name groups have no such row.
const std::vector<TActionGroupSpec>& ActionGroupSpecs() {
  // Choosing acVI_07 shows the path: its row has number 7 and group 31, the entry for 31 names
  // AcCore_VI_Change, and that routine receives 7. When a choice is added, its row and the count
  // here have to change together. A group that is used in rows but absent here would leave these
  // rows without a routine.
  static const std::vector<TActionGroupSpec> groups = {
      {cGroupVI, 12, AcCore_VI_Change},
      {cGroupTkB, 4, acOpcije_BazaTk_TkB_ChangeExecute},
      {cGroupComPort, 2, PortOpenCloseExecute},
      {cGroupGlas, 5, AcCore_Audio_Glas_Change},
      {cGroupSoundType, 5, AcCore_Audio_SoundType_Change},
      {cGroupSoundApp, 4, AcCore_Audio_SoundApp_Change},
      {cGroupBubOffOn, 2, acBub_OffOn_ChangeExecute},
      {cGroupProtokol, 10, SetBoardProtocol},
      {cGroupBlink, 10, SetBlinkSystem},
      {cGroupBingoTombola, 2, SetBingoTombola},
      {cGroupVII, 2, SetGameNamesKind},
      {cGroupTkTbUnos, 2, SetSalesEntryUnit},
      {cGroupTkTb, 2, SetPriceUnit},
      {cGroupDeli, 3, SetPriceDecimals},
      {cGroupCDC, 3, SetBoardDecimalDigit},
      {cGroupZRZ, 3, SetFundDecimals},
  };
  // Static like the action table, so the reference may be kept; the order of the entries carries
  // no meaning, as each one is identified by its group number.
  return groups;
}
