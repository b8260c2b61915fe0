#include "ui/program_run.h"

#include <memory>

#include "platform/qt/single_instance.h"
#include "ui/form_bingo.h"
#include "ui/tivarro_application.h"

namespace {

int RunWindows(TApplication& app, bool serveOthers) {
  app.setApplicationName(cApp_Title);
  auto form = std::make_unique<TFormBingo>();
  if (serveOthers) {
    TFormBingo* f = form.get();
    plat::ServeInstance([f] {  // to the front; a hidden window stays hidden
      f->raise();
      f->activateWindow();
    });
  }
  form->show();
  const int rc = app.exec();
  if (serveOthers) plat::StopServingInstance();
  form.reset();  // the destruction sequence: stop, INI file, "END "
  return rc;
}

}  // namespace

int Program_Run(TApplication& app) { return RunWindows(app, false); }

int Program_OneInstance(TApplication& app) {
  if (plat::OtherInstanceRunning()) return 0;
  return RunWindows(app, true);
}

void Program_Terminate() { QApplication::quit(); }
