#include "ui/ac_core.h"

#include "app/ini_folders.h"
#include "app/msg_boxes.h"
#include "voice/audio_settings.h"

void AcCore_FormCreate() {
  INI_Folders_Read();
  Audio_Init();
}

void AcCore_FormDestroy() { INI_Folders_Write(); }

std::string AcCore_GetVer() { return "5.1.2-[180324]"; }

void AcCore_Kolo_PRO() { AcCore_NotBuilt(); }

void AcCore_ProveraTK(bool) { AcCore_NotBuilt(); }

void AcCore_NotBuilt() { MsgBox_Info("U IZGRADNJI!"); }
