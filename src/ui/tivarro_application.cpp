#include "ui/tivarro_application.h"

#include <QFont>
#include <exception>

#include "platform/boxes.h"
#include "ui/program_run.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  QFont f(cApp_FontFamily);
  f.setPixelSize(cApp_FontPixels);
  setFont(f);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowException(e.what());
  } catch (...) {
    ShowException("Unknown exception");
  }
  return false;
}

void ShowException(const char* what) {
  plat::BoxRequest req;
  req.title = cApp_Title;
  req.text = what;
  req.icon = plat::BoxIcon::Error;
  plat::CurrentBoxes().Message(req);
}
