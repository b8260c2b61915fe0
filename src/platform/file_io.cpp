#include "platform/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/file_faults.h"
#include "platform/text_case.h"
#include "platform/win_path.h"

namespace plat {
namespace {

// ReplaceFile's temporary files: the target's name, this mark and six characters of mkstemp.
constexpr char kTempMark[] = ".tmp-";
constexpr std::size_t kTempUnique = 6;

bool StatOf(std::string_view winPath, struct stat& st) { return stat(HostPath(winPath).c_str(), &st) == 0; }

bool WriteAll(int fd, const std::string& host, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = GatedWrite(fd, host, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Every reader comes here, and only a regular file is read: a FIFO, a device or a folder in a
// file's place would hold the program at the open or the read for good. The open itself must not
// wait for a FIFO's writer, so it is non-blocking (which changes nothing for a regular file).
int OpenRegularForReading(const std::string& host) {
  int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

template <class Buffer>
bool ReadAll(std::string_view winPath, Buffer& out) {
  int fd = OpenRegularForReading(HostPath(winPath));
  if (fd < 0) return false;
  Buffer data;
  char chunk[65536];
  bool ok = true;
  for (;;) {
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    data.insert(data.end(), chunk, chunk + n);
  }
  close(fd);
  if (ok) out = std::move(data);
  return ok;
}

bool WriteWithFlags(std::string_view winPath, int flags, const void* data, std::size_t size) {
  // Non-blocking: a FIFO in a file's place fails at once instead of waiting for a reader.
  const std::string host = HostPath(winPath);
  int fd = GatedOpen(host, O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | flags, 0666);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, host, data, size);
  return close(fd) == 0 && ok;
}

std::string FolderOf(const std::string& host) {
  std::size_t slash = host.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : host.substr(0, slash);
}

// The mode a plain open would give; umask() itself cannot be read without changing it.
mode_t NewFileMode() {
  mode_t mask = 022;
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f) {
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::strncmp(line, "Umask:", 6) == 0) mask = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8));
    std::fclose(f);
  }
  return 0666 & ~mask;
}

// name + ".tmp-" + six letters or digits, as mkstemp makes them, where name ends in ending
// (without regard to case).
bool IsReplaceTemp(const std::string& name, std::string_view ending) {
  const std::size_t mark = std::strlen(kTempMark);
  if (name.size() <= mark + kTempUnique) return false;
  const std::size_t at = name.size() - kTempUnique - mark;
  if (name.compare(at, mark, kTempMark) != 0) return false;
  for (std::size_t i = name.size() - kTempUnique; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return EndsWithText(std::string_view(name).substr(0, at), ending);
}

}  // namespace

bool EntryExists(std::string_view winPath) {
  struct stat st;
  return StatOf(winPath, st);
}

bool FileExists(std::string_view winPath) {
  struct stat st;
  return StatOf(winPath, st) && S_ISREG(st.st_mode);
}

bool FolderExists(std::string_view winPath) {
  struct stat st;
  return StatOf(winPath, st) && S_ISDIR(st.st_mode);
}

bool IsLink(std::string_view winPath) {
  struct stat st;
  return lstat(HostPath(winPath).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool IsReadOnlyFile(std::string_view winPath) {
  const std::string host = HostPath(winPath);
  struct stat st;
  if (lstat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return (st.st_mode & S_IWUSR) == 0 || access(host.c_str(), W_OK) != 0;
}

std::int64_t FileSize(std::string_view winPath) {
  struct stat st;
  if (!StatOf(winPath, st) || !S_ISREG(st.st_mode)) return -1;
  return st.st_size;
}

bool MakeFolder(std::string_view winPath) {
  // Drive C is always there on the hall PC: its folder below the root (and the root) is made
  // with the first folder on it. Another drive's folder is only ever the installation's.
  if (HasDrive(winPath) && UpCase(winPath[0]) == 'C') {
    const std::string root = RootFolder();
    mkdir(root.c_str(), 0777);
    mkdir((root + "/C").c_str(), 0777);
  }
  GatedMakeFolder(HostPath(winPath), 0777);
  return FolderExists(winPath);
}

bool ReadFile(std::string_view winPath, std::vector<std::uint8_t>& out) { return ReadAll(winPath, out); }

bool ReadText(std::string_view winPath, std::string& out) { return ReadAll(winPath, out); }

bool WriteFile(std::string_view winPath, const void* data, std::size_t size) {
  return WriteWithFlags(winPath, O_TRUNC, data, size);
}

bool WriteText(std::string_view winPath, std::string_view text) { return WriteFile(winPath, text.data(), text.size()); }

bool AppendText(std::string_view winPath, std::string_view text) {
  return WriteWithFlags(winPath, O_APPEND | O_NOFOLLOW, text.data(), text.size());
}

bool ReplaceFile(std::string_view winPath, const void* data, std::size_t size) {
  std::string host = HostPath(winPath);
  std::string folder = FolderOf(host);
  std::string temp = host + kTempMark + "XXXXXX";
  int fd = GatedMakeTemp(temp);
  if (fd < 0) return false;
  // A link at the name is replaced, never written through, and lends the file no mode.
  struct stat old;
  mode_t mode = lstat(host.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : NewFileMode();
  bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, temp, data, size) && GatedFlush(fd, temp) == 0;
  ok = close(fd) == 0 && ok;
  if (ok) ok = GatedRename(temp, host) == 0;
  if (!ok) {
    GatedRemove(temp);
    return false;
  }
  // The rename itself must survive a power cut too.
  int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    GatedFlush(dir, folder);
    close(dir);
  }
  return true;
}

bool CreateEmptyFile(std::string_view winPath) { return WriteWithFlags(winPath, O_TRUNC | O_NOFOLLOW, nullptr, 0); }

bool DeleteFile(std::string_view winPath) { return GatedRemove(HostPath(winPath)) == 0; }

bool CreateFlagFile(std::string_view winPath) {
  std::string host = HostPath(winPath);
  for (int attempt = 0; attempt < 2; ++attempt) {
    int fd = GatedOpen(host, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NewFileMode());
    if (fd >= 0) return close(fd) == 0;
    if (errno != EEXIST) return false;
    struct stat st;
    if (lstat(host.c_str(), &st) != 0) continue;  // gone meanwhile: create it again
    if (S_ISREG(st.st_mode)) return st.st_size == 0;  // an empty file is the flag already
    if (!S_ISLNK(st.st_mode) || GatedRemove(host) != 0) return false;
  }
  return false;
}

bool DeleteFlagFile(std::string_view winPath) {
  std::string host = HostPath(winPath);
  struct stat st;
  if (lstat(host.c_str(), &st) != 0) return false;
  if (!S_ISLNK(st.st_mode) && !(S_ISREG(st.st_mode) && st.st_size == 0)) return false;
  return GatedRemove(host) == 0;
}

bool CopyFile(std::string_view fromWin, std::string_view toWin) {
  std::vector<std::uint8_t> data;
  if (!FileExists(fromWin) || !ReadFile(fromWin, data)) return false;
  return ReplaceFile(toWin, data.data(), data.size());
}

std::vector<std::string> RemoveReplaceLeftovers(std::string_view winFolder, std::string_view ending) {
  std::vector<std::string> removed;
  const std::string host = HostPath(winFolder);
  for (const DirEntry& e : ListFolder(winFolder)) {
    if (!e.isFile || !IsReplaceTemp(e.name, ending)) continue;
    if (GatedRemove(host + "/" + e.name) == 0) removed.push_back(e.name);
  }
  return removed;
}

std::vector<DirEntry> ListFolder(std::string_view winFolder) {
  std::vector<DirEntry> entries;
  std::string host = HostPath(winFolder);
  DIR* dir = opendir(host.c_str());
  if (!dir) return entries;
  while (dirent* e = readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    DirEntry entry;
    entry.name = name;
    struct stat st;
    if (lstat((host + "/" + name).c_str(), &st) == 0) {
      entry.isFile = S_ISREG(st.st_mode);
      entry.size = entry.isFile ? st.st_size : 0;
    }
    entries.push_back(std::move(entry));
  }
  closedir(dir);
  std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return entries;
}

}  // namespace plat
