#include "ui/ac_core.h"

#include <QFileDialog>

#include "app/config_record.h"
#include "app/ini_folders.h"
#include "app/msg_boxes.h"
#include "platform/qt/qt_text.h"
#include "platform/win_path.h"
#include "ui/ac_core_day.h"
#include "ui/form_bingo.h"
#include "ui/form_f1.h"
#include "ui/form_pro.h"
#include "voice/audio_settings.h"

void AcCore_FormCreate() {
  INI_Folders_Read();
  Audio_Init();
}

void AcCore_FormDestroy() { INI_Folders_Write(); }

std::string AcCore_GetVer() { return "5.1.2-[180324]"; }

void AcCore_Kolo_PRO() {
  if (CFG.bSistem_Show_CIF_Only == 0) FormPRO_ShowModal();
}

void ShowNewRoundDialog() { FormF1_ShowModal(); }

void OpenOldDayDialog() {
  QFileDialog d(FormBingo, QString(), plat::ToQt(plat::HostPath("C:\\ZR\\Bingo\\Arh\\DgW")), "*.dg");
  d.setObjectName("OpenDialog1");
  d.setDefaultSuffix("dg");
  // Only the name counts: the day of that key is loaded from the day-file folder, so a name typed
  // in whatever folder the dialog shows is taken (the start folder is not one the program makes).
  d.setFileMode(QFileDialog::AnyFile);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
  OpenOldDayFile(plat::FromQt(d.selectedFiles().front()));
}

void ShowNotBuilt() { MsgBox_Info("U IZGRADNJI!"); }
