/*
 * Translates between Windows-form paths and host paths, with one folder per drive letter under a
 * root. HostPath goes towards the host and looks up each component on disk, since the host's file
 * names are case-sensitive; WinForm goes back by comparing text prefixes. The current folder ties
 * the two together: CurrentDrive puts it through WinForm, and HostPath and DrivePath use it for
 * texts that name no drive. Results therefore depend on the root setting, the environment and the
 * current folder at the time of the call.
 */
#include "platform/win_path.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/platform_globals.h"
#include "platform/text_case.h"

namespace plat {
namespace {

bool IsSep(char c) { return c == '\\' || c == '/'; }

bool Exists(const std::string& host) {
  struct stat st;
  // lstat does not follow links, so a symbolic link whose target is gone still counts as existing.
  return lstat(host.c_str(), &st) == 0;
}

std::string StripTrailingSlashes(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

std::string CurrentFolder() {
  std::vector<char> buf(4096);
  while (!getcwd(buf.data(), buf.size())) {
    // getcwd also fails for reasons a larger buffer cannot cure, such as a deleted folder, so the
    // doubling has a limit and "." is the last resort.
    if (buf.size() > (1u << 20)) return ".";
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

std::vector<std::string_view> Components(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSep(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !IsSep(text[i])) ++i;
    // Runs of separators and those at either end yield no empty parts: "\a\\b\" gives "a" and "b".
    if (i > start) parts.push_back(text.substr(start, i - start));
  }
  return parts;
}

std::string Join(const std::string& folder, const std::string& name) {
  // The root folder already ends in its slash; a second one would give "//name".
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// The name of an existing entry of folder that matches name: the exact name first, then the
// first (in name order) that differs only in case; name itself when there is none.
std::string MatchEntry(const std::string& folder, std::string_view name) {
  if (Exists(Join(folder, std::string(name)))) return std::string(name);
  DIR* dir = opendir(folder.c_str());
  if (!dir) return std::string(name);
  std::string best;
  while (dirent* e = readdir(dir)) {
    std::string_view entry = e->d_name;
    // readdir returns entries in no fixed order, so the smallest is kept to make the choice
    // repeatable: for "log", "LOG" wins over "Log".
    if (SameText(entry, name) && (best.empty() || entry < best)) best = entry;
  }
  closedir(dir);
  return best.empty() ? std::string(name) : best;
}

// Lexically removes the last component of host, never above floor.
void Up(std::string& host, const std::string& floor) {
  if (host.size() <= floor.size()) return;
  std::size_t slash = host.rfind('/');
  // When the only slash is the leading one it is kept, so the result is "/" and not an empty text.
  host.erase(slash == 0 ? 1 : slash);
  if (host.size() < floor.size()) host = floor;
}

}  // namespace

bool HasDrive(std::string_view t) { return t.size() >= 2 && t[1] == ':' && IsLetter(t[0]); }

std::string RootFolder() {
  if (!PlatformSetup.rootFolder.empty()) return PlatformSetup.rootFolder;
  if (const char* r = std::getenv("TIVARRO_ROOT"); r && *r) return StripTrailingSlashes(r);
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return StripTrailingSlashes(std::string(x) + "/tivarro");
  return StripTrailingSlashes(HomeFolder() + "/.local/share/tivarro");
}

void SetRootFolder(const std::string& hostPath) {
  PlatformSetup.rootFolder = hostPath.empty() ? std::string() : StripTrailingSlashes(hostPath);
}

std::string HostPath(std::string_view winPath) {
  std::string host;
  std::string floor;  // below a drive ".." stops at the drive's folder; elsewhere it is the host's
  std::string_view rest = winPath;
  if (HasDrive(winPath)) {
    host = floor = RootFolder() + "/" + UpCase(winPath[0]);
    rest = winPath.substr(2);
  } else if (!winPath.empty() && winPath[0] == '/') {
    host = "/";  // already a host path (the program outside the root, a temporary folder)
  } else if (!winPath.empty() && winPath[0] == '\\') {
    // The top of the current folder's drive (drive C when the current folder is on none).
    host = floor = RootFolder() + "/" + CurrentDrive('C');
  } else {
    host = CurrentFolder();
  }
  bool matching = true;  // once a component is missing, nothing below it can exist
  for (std::string_view part : Components(rest)) {
    if (part == ".") continue;
    // Without a floor, ".." falls through as an ordinary component and is left for the host to
    // resolve.
    if (part == ".." && !floor.empty()) {
      Up(host, floor);
      // Going up can lead back to a folder that exists. In C:\none\..\zr the missing "none" turns
      // matching off, and this turns it on again for "zr".
      matching = Exists(host);
      continue;
    }
    std::string name = matching ? MatchEntry(host, part) : std::string(part);
    host = Join(host, name);
    // The remaining names are then appended as written, which lets a caller build the path of a
    // file still to be created.
    if (matching && !Exists(host)) matching = false;
  }
  return host;
}

std::string WinForm(std::string_view hostPath) {
  std::string root = RootFolder();
  std::vector<std::string> roots{root};
  // getcwd reports a path with links resolved, so a root reached through a link is also tried in
  // its resolved form. realpath allocates the text, hence the free.
  if (char* real = realpath(root.c_str(), nullptr)) {
    if (root != real) roots.push_back(real);
    std::free(real);
  }
  for (const std::string& r : roots) {
    // The slash test stops a mere text prefix from matching: with root /data, /database/C is not
    // below it. The two extra characters are the slash and a drive letter.
    if (hostPath.size() < r.size() + 2 || hostPath.substr(0, r.size()) != r || hostPath[r.size()] != '/') continue;
    std::string_view below = hostPath.substr(r.size() + 1);
    char drive = below[0];
    // Only a single capital letter is a drive folder, the form HostPath creates; <root>/c and
    // <root>/Cx are passed over.
    if (drive < 'A' || drive > 'Z' || (below.size() > 1 && below[1] != '/')) continue;
    std::string win{drive, ':', '\\'};
    std::vector<std::string_view> parts = Components(below.substr(1));
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i) win += '\\';
      win += parts[i];
    }
    return win;
  }
  return std::string(hostPath);
}

char CurrentDrive(char fallback) {
  std::string cwd = WinForm(CurrentFolder());
  return HasDrive(cwd) ? cwd[0] : fallback;
}

std::string DrivePath(std::string_view text, std::string_view baseFolder) {
  // A drive path is returned before the separators are changed, so any "/" in it stays.
  if (text.empty() || HasDrive(text)) return std::string(text);
  std::string t(text);
  for (char& c : t)
    if (c == '/') c = '\\';
  const bool baseOnDrive = HasDrive(baseFolder);
  // The base folder's drive serves only as fallback; a current folder on a drive takes precedence.
  if (t[0] == '\\') return std::string{CurrentDrive(baseOnDrive ? UpCase(baseFolder[0]) : 'C'), ':'} + t;
  std::string base = baseOnDrive ? std::string(baseFolder) : WinForm(CurrentFolder());
  if (!HasDrive(base)) base = "C:";
  // Adds the separator only where it is lacking: "C:\ZR" and "Arh/Log" give "C:\ZR\Arh\Log", and a
  // bare "C:" becomes "C:\".
  if (base.back() != '\\') base += '\\';
  return base + t;
}

bool SamePath(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Either separator equals the other, so "C:/zr" matches "c:\ZR". Nothing else is normalised: a
    // trailing separator or a ".." makes the texts differ.
    if (IsSep(a[i]) && IsSep(b[i])) continue;
    if (UpCase(a[i]) != UpCase(b[i])) return false;
  }
  return true;
}

}  // namespace plat
