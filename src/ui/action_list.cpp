/*
 * Turns the action and group tables into the main window's QActions and menus. Build first creates
 * the top menus in their fixed order, then walks the action rows in table order, so a row's place
 * in the table is its place in its menu. MenuFor creates missing submenus on demand and remembers
 * them by path, and Action and Menu later look up what Build registered.
 */
#include "ui/action_list.h"

#include <QMenu>
#include <QActionGroup>
#include <QMenuBar>

#include "platform/qt/qt_text.h"

const char* const cMainMenus[12] = {"&File",  "&Dan",    "K&olo",  "Igr&e",    "Opci&je",    "&Cena",
                                    "&Bubanj", "&Audio", "Kon&zole", "SetU&p", "Se&ttings", "&Help"};

namespace {

const TActionGroupSpec* GroupSpec(int group) {
  for (const auto& g : ActionGroupSpecs())
    if (g.group == group) return &g;
  return nullptr;
}

// The last "/" of a menu path that separates two menus; "\\/" is a slash inside a menu's title.
std::size_t LastSeparator(const std::string& path) {
  for (std::size_t i = path.size(); i-- > 0;)
    if (path[i] == '/' && (i == 0 || path[i - 1] != '\\')) return i;
  return std::string::npos;
}

// Erasing only the backslash leaves a plain "/", which the search no longer matches, so the loop
// ends: "A\/B" becomes "A/B".
std::string Title(std::string name) {
  for (std::size_t i = name.find("\\/"); i != std::string::npos; i = name.find("\\/", i)) name.erase(i, 1);
  return name;
}

}  // namespace

// For "Opci&je/Sistem" the cut is at index 7: the recursion finds or makes "Opci&je", then
// "Sistem" is added to it. Keys keep the raw spelling, "&" and "\/" included, so a lookup must use
// the table's exact path.
QMenu* TActionList::MenuFor(const std::string& path, QMenuBar* bar) {
  if (auto it = menus_.find(path); it != menus_.end()) return it->second;
  const auto slash = LastSeparator(path);
  QMenu* m = nullptr;
  if (slash == std::string::npos) {
    m = bar->addMenu(plat::ToQt(Title(path)));
  } else {
    m = MenuFor(path.substr(0, slash), bar)->addMenu(plat::ToQt(Title(path.substr(slash + 1))));
  }
  menus_[path] = m;
  return m;
}

void TActionList::Build(QMenuBar* bar, QWidget* owner) {
  bar->setObjectName("mnuMain");
  for (const char* top : cMainMenus) MenuFor(top, bar);
  std::map<int, QActionGroup*> groups;
  for (const TActionSpec& s : ActionSpecs()) {
    if (std::string(s.name) == cMenuSeparator) {
      MenuFor(s.menu, bar)->addSeparator();
      continue;
    }
    auto* a = new QAction(plat::ToQt(s.caption), owner);
    a->setObjectName(s.name);
    a->setData(s.tag);
    if (s.shortcut && *s.shortcut) a->setShortcut(QKeySequence(plat::ToQt(s.shortcut)));
    a->setShortcutContext(Qt::WindowShortcut);
    a->setCheckable(s.checkable || s.group != 0);
    if (s.group != 0) {
      auto*& g = groups[s.group];
      if (!g) g = new QActionGroup(owner);
      g->addAction(a);
      if (const TActionGroupSpec* gs = GroupSpec(s.group)) {
        const TActionGroupSpec group = *gs;
        // With size 5, tag 13 calls the handler with 3. The signal is triggered, not toggled, so
        // checking an action from code does not run the handler.
        QObject::connect(a, &QAction::triggered, owner, [a, group] { group.execute(a->data().toInt() % group.size); });
      }
    } else if (s.execute) {
      QObject::connect(a, &QAction::triggered, owner, s.execute);
    }
    owner->addAction(a);
    if (s.menu && *s.menu) MenuFor(s.menu, bar)->addAction(a);
    byName_[s.name] = a;
    actions_.push_back(a);
  }
}

QAction* TActionList::Action(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

QMenu* TActionList::Menu(const std::string& path) const {
  auto it = menus_.find(path);
  return it == menus_.end() ? nullptr : it->second;
}
