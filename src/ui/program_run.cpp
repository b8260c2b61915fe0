#include "ui/program_run.h"

#include <memory>
#include <vector>

#include "platform/qt/session_end.h"
#include "platform/qt/single_instance.h"
#include "ui/form_bingo.h"
#include "ui/form_chk_tk.h"
#include "ui/form_f1.h"
#include "ui/form_opcije.h"
#include "ui/form_pkl.h"
#include "ui/form_pro.h"
#include "ui/form_set.h"
#include "ui/form_tk.h"
#include "ui/tivarro_application.h"
#include "ui/ui_globals.h"

namespace {

int RunWindows(TApplication& app, bool serveOthers) {
  app.setApplicationName(cApp_Title);
  auto form = std::make_unique<TFormBingo>();
  // The program block's hidden dialogs, in the order of creation after the main window; their
  // creation handlers act on the day record that the main window's start has loaded. The ticket
  // window's timer raises the drum's graphic-check flag for the first ticks of the run.
  FormTK_nTK = 0;
  auto formTK = std::make_unique<TFormTK>();
  CreateHiddenNewRound();
  std::vector<std::unique_ptr<QDialog>> hidden;
  hidden.push_back(std::make_unique<TFormPKL>());
  hidden.push_back(std::make_unique<TFormChkTK>());
  hidden.push_back(std::make_unique<TFormSetAUT>());
  hidden.push_back(std::make_unique<TFormSetMxL>());
  hidden.push_back(std::make_unique<TFormSetFND>());
  hidden.push_back(std::make_unique<TFormSetJP>());
  hidden.push_back(std::make_unique<TFormSetSUP>());
  hidden.push_back(std::make_unique<TFormPRO>());
  hidden.push_back(std::make_unique<TFormOpcijePrdvc>());
  hidden.push_back(std::make_unique<TFormOpcijeJCK>());
  hidden.push_back(std::make_unique<TFormOpcijeSPL>());
  hidden.push_back(std::make_unique<TFormOpcijeSPB>());
  if (serveOthers) {
    TFormBingo* f = form.get();
    plat::ServeInstance([f] {  // to the front; a hidden window stays hidden
      f->raise();
      f->activateWindow();
    });
  }
  form->show();
  // The keyboard to the window, as the platform gives it to a program's first window: without a
  // window manager (a kiosk X server) nothing else would, and no shortcut would work.
  form->activateWindow();
  // A session end during the start (a box of the start was open) already ended the loops it met.
  const int rc = plat::SessionEndRequested() ? 0 : app.exec();
  if (serveOthers) plat::StopServingInstance();
  while (!hidden.empty()) hidden.pop_back();  // the dialogs go before the main window, last made first
  FreeHiddenNewRound();
  formTK.reset();
  form.reset();  // the destruction sequence: stop, INI file, "END "
  return rc;
}

}  // namespace

int Program_Run(TApplication& app) { return RunWindows(app, false); }

int Program_OneInstance(TApplication& app) {
  if (plat::OtherInstanceRunning()) return 0;
  return RunWindows(app, true);
}

// exit, not quit: quit would close the windows first, and the main window's close asks about the
// drum. Every event loop ends, a box open at the time answering as if closed.
void TerminateProgram() { QCoreApplication::exit(0); }
