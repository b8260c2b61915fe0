#include "ui/program_run.h"

#include <memory>

#include "ui/form_bingo.h"
#include "ui/tivarro_application.h"

namespace {
// The window class the guard looks for.
constexpr const char* cMainWindowClass = "TFormBingo";
}  // namespace

int Program_Run(TApplication& app) {
  app.setApplicationName(cApp_Title);
  auto form = std::make_unique<TFormBingo>();
  form->show();
  const int rc = app.exec();
  form.reset();  // the destruction sequence: stop, INI file, "END "
  return rc;
}

int Program_OneInstance(TApplication& app) {
  (void)cMainWindowClass;
  return Program_Run(app);
}

void Program_Terminate() { QApplication::quit(); }
