// Watches one host folder for what happens to the files in it (inotify), so a test can tell how
// often a file was replaced and whether it was ever written in place.
#pragma once
#include <map>
#include <string>

namespace testsupport {

class FileWatch {
 public:
  explicit FileWatch(const std::string& hostFolder);
  ~FileWatch();
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

  struct Counts {
    int replaced = 0;        // renamed into the name
    int writtenInPlace = 0;  // opened at the name and written
  };
  // What happened to name (as stored on disk) since the watch began or since the last call.
  Counts Take(const std::string& name);

 private:
  void Drain();
  int fd_ = -1;
  std::map<std::string, Counts> counts_;
};

}  // namespace testsupport
