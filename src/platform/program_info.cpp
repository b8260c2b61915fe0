/*
 * Finds the running program's own path and parameters through /proc/self. Values stored with the
 * setters in PlatformSetup take the place of what the kernel reports.
 */
#include "platform/program_info.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/platform_globals.h"
#include "platform/win_path.h"

namespace plat {
namespace {

// The parameters from the kernel's copy of the command line, so no caller has to hand argv over.
std::vector<std::string> ReadCommandLine() {
  // Each argument ends in a NUL, so empty ones survive: "prog\0a\0\0b\0" gives "a", "" and "b"
  // once the program name is dropped.
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\0', start);
    // Needed when the last NUL is missing: npos + 1 wraps to 0 and the loop would start over.
    if (end == std::string::npos) end = all.size();
    args.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  if (!args.empty()) args.erase(args.begin());
  return args;
}

}  // namespace

std::string ProgramPath() {
  if (!PlatformSetup.programPath.empty()) return PlatformSetup.programPath;
  std::string host;
  if (char* real = realpath("/proc/self/exe", nullptr)) {
    host = real;
    std::free(real);
  }
  return WinForm(host);
}

void SetProgramPath(const std::string& path) { PlatformSetup.programPath = path; }

const std::vector<std::string>& CommandParams() {
  // Read once, on the first call that finds nothing stored.
  if (!PlatformSetup.commandParams) PlatformSetup.commandParams = ReadCommandLine();
  return *PlatformSetup.commandParams;
}

void SetCommandParams(std::vector<std::string> params) { PlatformSetup.commandParams = std::move(params); }

}  // namespace plat
