// The application object: an exception that escapes an event handler is shown in a box and the
// program goes on, as the platform's default handler does.
#pragma once
#include <QApplication>

class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The box for an exception that reached the event dispatch (its text, title "Tivarro").
void Application_ShowException(const char* what);
