// The window half of the voice-folder command: the folder dialog (its New Folder button creates a
// folder). Everything else is in ac_core_audio.cpp.
#include <QFileDialog>

#include "platform/qt/qt_text.h"
#include "platform/win_path.h"
#include "ui/ac_core_audio.h"
#include "ui/form_bingo.h"

void AcCore_Audio_FolderWav() {
  QFileDialog d(FormBingo, "Folder glasova", plat::ToQt(plat::HostPath(VoiceFolderStart())));
  d.setObjectName("FolderWavDialog");
  d.setFileMode(QFileDialog::Directory);
  d.setOption(QFileDialog::ShowDirsOnly);
  const bool confirmed = d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty();
  VoiceFolderChosen(confirmed, confirmed ? plat::WinForm(plat::FromQt(d.selectedFiles().front())) : "");
}
