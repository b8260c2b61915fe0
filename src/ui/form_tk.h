// TFormTK, the ticket window: the large ticket of a check full-screen and always on top, while
// its timer raises the drum's graphic-check flag for the first ticks and then closes the window.
// The program block keeps one hidden instance from the start, whose timer raises the flag once.
#pragma once
#include <QDialog>
#include <QString>
#include <cstdint>

class QAction;
class QFrame;
class QKeyEvent;
class QPushButton;
class QTimer;
class TMyComp;

class TFormTK : public QDialog {
 public:
  TFormTK();            // FormCreate for the ticket FormTK_nTK
  ~TFormTK() override;  // FormDestroy

  // A component by its name ("PanelTK", "TiketBtn13"), nullptr when missing.
  template <typename T = QWidget>
  T* C(const char* name) const {
    return findChild<T*>(QString::fromLatin1(name));
  }
  TMyComp* View() const { return view_; }
  QTimer* TimerTkProvera() const { return timer_; }
  QAction* ActionGrafDrzi() const { return actionGrafDrzi_; }
  std::int32_t Tick() const { return tick_; }

  void TimerTkProveraTimer();    // one tick of the timer
  void ActionGrafDrziExecute();  // Ctrl+A, Enter: 400 ms longer

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;  // the form sees every key first

 private:
  bool FormKeyPress(QKeyEvent* k);

  QFrame* panelTK_ = nullptr;
  TMyComp* view_ = nullptr;
  QTimer* timer_ = nullptr;
  QAction* actionGrafDrzi_ = nullptr;
  std::int32_t tick_ = 0;
  bool flagUp_ = false;  // the last tick raised the drum flag
};

// Creates a ticket window for ticket n, shows it modally and frees it.
void uFormTK_Show(std::int32_t n);
// Shows ticket BazaTik->TK, or says that it is not sold in this round; the refresh flag is set.
void uGraf_TK();
