// Program entry: the command line, the Qt boxes and keyboard, the SDL sound, the session-end
// signals, then the program block, alone or behind the single-instance guard.
#include <string>
#include <vector>

#include "platform/program_info.h"
#include "platform/qt/qt_boxes.h"
#include "platform/qt/qt_keyboard.h"
#include "platform/qt/sdl_sound.h"
#include "platform/qt/session_end.h"
#include "ui/program_run.h"
#include "ui/tivarro_application.h"

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  std::vector<std::string> params;
  for (int i = 1; i < argc; ++i) params.emplace_back(argv[i]);
  plat::SetCommandParams(std::move(params));
  plat::InstallQtBoxes();
  plat::InstallQtKeyboard();
  plat::InstallSdlSound();  // without an audio device every sound just fails
  plat::InstallSessionEnd(TerminateProgram);  // SIGTERM and SIGHUP: the shut-down without questions
  const int rc = MultiRun != 0 ? Program_Run(app) : Program_OneInstance(app);
  plat::ShutdownSdlSound();
  return rc;
}
