// The window created, the refresh flag cleared so that a tick does not recalculate over a day state
// written by hand, and the texts and colours of the window's components by name.
#pragma once
#include <QAction>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <string>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "platform/qt/qt_text.h"
#include "ui/action_list.h"
#include "ui/form_bingo.h"
#include "ui_fixture.h"

namespace uitest {

class RefreshTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    f_ = &Form();
    DG->ImaPromene = 0;
  }
  // The text of a label or an edit; "<none>" when the window has no such component.
  std::string Text(const std::string& name) const {
    QWidget* w = f_->C(name.c_str());
    if (auto* l = qobject_cast<QLabel*>(w)) return plat::FromQt(l->text());
    if (auto* e = qobject_cast<QLineEdit*>(w)) return plat::FromQt(e->text());
    return "<none>";
  }
  // No ticket sold or made and no ball drawn: the state the tests set their tickets and balls on.
  static void EmptyDraw() {
    for (int t = 1; t <= TkB_Max; ++t) {
      BazaTik->Prodat[t] = 0;
      BazaTik->Fali[t] = 0;
      BazaTik->Tiket[t] = TTiket{};
    }
    for (int b = 0; b <= Kug_Max; ++b) KugIzv[b] = 0;
    DG->BrLop = 0;
  }
  QColor Colour(const char* name) const { return f_->C(name)->palette().color(QPalette::Window); }
  bool Shown(const char* name) const { return !f_->C(name)->isHidden(); }

  TFormBingo* f_ = nullptr;
};

// The menu commands run as a click or their shortcut runs them, on the window as RefreshTest leaves it
// and with no box shown yet.
class CommandTest : public RefreshTest {
 protected:
  void SetUp() override {
    RefreshTest::SetUp();
    boxes_.Clear();
  }
  // The action's execute handler.
  void Run(const char* action) {
    QAction* a = f_->ActionList().Action(action);
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
  }
  bool Checked(const char* action) const { return f_->ActionList().Action(action)->isChecked(); }
};

}  // namespace uitest
