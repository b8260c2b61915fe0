#include "link/frame_file.h"

#include "app/logs.h"
#include "link/link_globals.h"
#include "platform/file_io.h"
#include "platform/process.h"

namespace {

// The runtime's input/output results the log line names.
constexpr int kIoPathNotFound = 3;
constexpr int kIoWriteFault = 101;

std::string FolderOf(const std::string& path) {
  const auto cut = path.find_last_of('\\');
  return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

}  // namespace

void FrameToFile_Save() {
  FrameToFile_Write(cFrameFile_Path);
  if (BubTepor.Batch != 0) FrameToFile_RunBat();
}

bool FrameToFile_Write(const std::string& path) {
  if (plat::ReplaceFile(path, Frames, sizeof Frames)) return true;
  const std::string folder = FolderOf(path);
  const bool noFolder = !folder.empty() && !plat::FolderExists(folder);
  const int r1 = noFolder ? kIoPathNotFound : 0;
  const int r2 = noFolder ? 0 : kIoWriteFault;
  LogW_ErrExe("IOResult : " + std::to_string(r1) + ":" + std::to_string(r2) + ":0:0:0:" + path);
  return false;
}

// A slow batch is not started again over itself: each tick would add a shell.
void FrameToFile_RunBat() { FrameCopy_Run.StartUnlessRunning({cFrameFile_Bat}); }
