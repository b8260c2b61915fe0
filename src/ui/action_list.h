// The main window's one action list: every menu command is a QAction with its name, caption,
// shortcut, tag and radio group, placed in one of the twelve top menus (or a submenu of one).
#pragma once
#include <QAction>
#include <QString>
#include <map>
#include <string>
#include <vector>

class QMenu;
class QMenuBar;
class QWidget;

// One action as the tables give it. execute runs for a plain action; a radio group's members share
// the group's handler, which receives the tag reduced modulo the group's size.
// A row named so is a separator line in its menu, in the row's place.
inline constexpr char cMenuSeparator[] = "-";

struct TActionSpec {
  const char* name;      // "acFile_Exit"; cMenuSeparator: a separator line
  const char* menu;      // "&File", or a path "Opci&je/Sistem" ("\\/" in a title); empty: no menu item
  const char* caption;   // "E&xit"
  const char* shortcut;  // "F9", "Ctrl+F2"; empty: none
  int tag = 0;
  int group = 0;         // 0: not in a radio group
  void (*execute)() = nullptr;
  bool checkable = false;
};

struct TActionGroupSpec {
  int group;
  int size;
  void (*execute)(int value);
};

// The twelve top menus in their order.
extern const char* const cMainMenus[12];

class TActionList {
 public:
  // Builds the top menus on bar and the actions of the tables; actions are also added to owner so
  // their shortcuts work while the menu is closed.
  void Build(QMenuBar* bar, QWidget* owner);
  QAction* Action(const std::string& name) const;  // nullptr when there is none
  QMenu* Menu(const std::string& path) const;
  const std::vector<QAction*>& Actions() const { return actions_; }

 private:
  QMenu* MenuFor(const std::string& path, QMenuBar* bar);
  std::map<std::string, QAction*> byName_;
  std::map<std::string, QMenu*> menus_;
  std::vector<QAction*> actions_;
};

// The tables every command unit adds its actions to.
const std::vector<TActionSpec>& ActionSpecs();
const std::vector<TActionGroupSpec>& ActionGroupSpecs();
