// The action table of the main window. Each execute handler calls exactly one routine; later
// commands add their rows here.
#include <QTimer>

#include "link/com_timer_settings.h"
#include "ui/ac_core.h"
#include "ui/action_list.h"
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

constexpr int cGroupComPort = 99;  // the port's Close / Open pair
void acSettings_COMPort_Change(int open) {
  if (FormBingo) FormBingo->acSettings_COMPort_ChangeExecute(open);
}

}  // namespace

const std::vector<TActionSpec>& ActionSpecs() {
  static const std::vector<TActionSpec> specs = {
      {"acFile_Exit", "&File", "E&xit", "F9", 0, 0, acFile_ExitExecute},

      {"acKolo_PRO", "K&olo", "&PRODAJA Tiketa...", "F4", 0, 0, AcCore_Kolo_PRO},

      {"acBub_Cmd_AltS", cMenuBub, "&Sinhronizacija", "F7", 0, 0,
       FormBingo_Execute<&TFormBingo::acBub_Cmd_AltSExecute>, true},
      {"acBub_Cmd_AltN", cMenuBub, "&Napajanje", "Ctrl+N", 1, 0, AcCore_NotBuilt, true},
      {"acBub_Cmd_AltU", cMenuBub, "&Upustanje klapne", "Ctrl+U", 2, 0, AcCore_NotBuilt, true},
      {"acBub_Cmd_AltI", cMenuBub, "&Ispustanje loptice", "Ctrl+I", 3, 0,
       FormBingo_Execute<&TFormBingo::acBub_Cmd_AltIExecute>, true},
      {"acBub_Cmd_AltK", cMenuBub, "&Korekcija loptice", "Ctrl+K", 4, 0, AcCore_NotBuilt, true},
      {"acBub_Cmd_AltG", cMenuBub, "&Graficka provera tiketa", "Ctrl+G", 5, 0, AcCore_NotBuilt, true},
      {"acBub_Cmd_AltR", cMenuBub, "&Rotacija gnezda", "Ctrl+R", 6, 0, AcCore_NotBuilt, true},
      {"acBub_Cmd_AltV", cMenuBub, "&Video signal (DVD)", "Ctrl+V", 7, 0, AcCore_NotBuilt, true},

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
      {cGroupComPort, 2, acSettings_COMPort_Change},
  };
  return groups;
}
