/*
 * Turns DaySave_FailedPath into the label text and a single error box; SaveWarning_Told holds back
 * further boxes until an empty path clears it.
 */
#include "ui/save_warning.h"

#include <QLabel>

#include "app/msg_boxes.h"
#include "day/day_globals.h"
#include "platform/qt/qt_text.h"
#include "ui/form_bingo.h"
#include "ui/ui_globals.h"

std::string SaveWarningText() {
  if (DaySave_FailedPath.empty()) return std::string();
  return "DAN NIJE SNIMLJEN!\nNeuspesno snimanje fajla : " + DaySave_FailedPath;
}

void UpdateSaveWarning() {
  const std::string text = SaveWarningText();
  // Without a main window or its label, the box below still appears.
  if (QLabel* l = FormBingo ? FormBingo->C<QLabel>(cSaveWarning_Label) : nullptr) {
    l->setText(plat::ToQt(text));
    l->setVisible(!text.empty());
  }
  if (text.empty()) {
    SaveWarning_Told = false;
    return;
  }
  if (SaveWarning_Told) return;
  SaveWarning_Told = true;  // before the box: the timers tick on while it is open
  MsgBox_ErrorDlg(text);
}
