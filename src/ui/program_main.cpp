// Program entry: the command line, the Qt boxes, then the program block, alone or behind the
// single-instance guard.
#include <string>
#include <vector>

#include "platform/program_info.h"
#include "platform/qt/qt_boxes.h"
#include "platform/qt/qt_keyboard.h"
#include "ui/program_run.h"
#include "ui/tivarro_application.h"

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  std::vector<std::string> params;
  for (int i = 1; i < argc; ++i) params.emplace_back(argv[i]);
  plat::SetCommandParams(std::move(params));
  plat::InstallQtBoxes();
  plat::InstallQtKeyboard();
  return MultiRun != 0 ? Program_Run(app) : Program_OneInstance(app);
}
