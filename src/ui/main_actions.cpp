// The action table of the main window. Each execute handler calls exactly one routine; later
// commands add their rows here.
#include <QTimer>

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

}  // namespace

const std::vector<TActionSpec>& ActionSpecs() {
  static const std::vector<TActionSpec> specs = {
      {"acFile_Exit", "&File", "E&xit", "F9", 0, 0, acFile_ExitExecute},

      {"acBub_Cmd_AltS", cMenuBub, "&Sinhronizacija", "F7", 0, 0, AcCore_NotBuilt, true},
      {"acBub_Cmd_AltN", cMenuBub, "&Napajanje", "Ctrl+N", 1, 0, AcCore_NotBuilt, true},
      {"acBub_Cmd_AltU", cMenuBub, "&Upustanje klapne", "Ctrl+U", 2, 0, AcCore_NotBuilt, true},
      {"acBub_Cmd_AltI", cMenuBub, "&Ispustanje loptice", "Ctrl+I", 3, 0, AcCore_NotBuilt, true},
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
  };
  return specs;
}

const std::vector<TActionGroupSpec>& ActionGroupSpecs() {
  static const std::vector<TActionGroupSpec> groups = {};
  return groups;
}
