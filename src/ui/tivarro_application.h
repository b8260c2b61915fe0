// The application object: an exception that escapes an event handler is shown in a box and the
// program goes on, as the platform's default handler does. It sets the one font of every window.
#pragma once
#include <QApplication>

// The windows' fixed pixel geometry was drawn for a small 8-point font: a condensed face of 10
// pixels (fonts-dejavu-extra) holds the widest value of every cell (tests/ui/text_fit_test.cpp).
inline constexpr const char* cApp_FontFamily = "DejaVu Sans Condensed";
inline constexpr int cApp_FontPixels = 10;

// The pixels of a size the windows give in points, at the 96 dpi their geometry was drawn for, so
// that the text does not outgrow its cells on a denser screen (a point-sized font would grow).
constexpr int PixelsOfPoints(int points) { return (points * 96 + 36) / 72; }

// When the window that has the keyboard is hidden (a dialog, a box, the ticket window closing), the
// window beneath it takes the keyboard: the modal window still open, else the hidden one's parent
// window, else the main window. A window manager does that; without one (a kiosk X server) nothing
// would, and the window's shortcuts would be dead until a click. Alt+F4 in a dialog is its close
// box; in the main window it asks the close question.
class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The box for an exception that reached the event dispatch (its text, title "Tivarro").
void ShowException(const char* what);
