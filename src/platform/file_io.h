// File and folder operations on Windows-form paths. Every call maps its path with HostPath, and
// every change it makes to the disk passes the fault seam of platform/file_faults.h.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

bool EntryExists(std::string_view winPath);   // a file or a folder
bool FileExists(std::string_view winPath);    // a plain file
bool FolderExists(std::string_view winPath);
bool IsLink(std::string_view winPath);        // a symbolic link stands at the name itself
std::int64_t FileSize(std::string_view winPath);  // -1 when there is no such file
// A plain file stands at the name itself and may not be written: it has no write permission for
// its owner (the read-only attribute, which binds root too) or this process may not write it.
bool IsReadOnlyFile(std::string_view winPath);

// Makes one folder level; the parent must exist (drive C always does). True when the folder
// exists afterwards.
bool MakeFolder(std::string_view winPath);

// Whole-file reads of a regular file; false for anything else in its place (a FIFO, a device, a
// folder) and when the file cannot be opened or read.
bool ReadFile(std::string_view winPath, std::vector<std::uint8_t>& out);
bool ReadText(std::string_view winPath, std::string& out);

// Plain open, write, close and result test, through a link at the name (tests lay out files so);
// a FIFO without a reader fails at once.
bool WriteFile(std::string_view winPath, const void* data, std::size_t size);
bool WriteText(std::string_view winPath, std::string_view text);
// Appends; creates the file when missing. A link at the name is not followed: the call fails.
bool AppendText(std::string_view winPath, std::string_view text);

// Atomic replacement: temporary file in the same folder, flushed, renamed over the old one. A link
// at the name is itself replaced; its target is never touched. Every file the program keeps goes so.
bool ReplaceFile(std::string_view winPath, const void* data, std::size_t size);
// Removes the temporary files that a replacement cut short by a kill left in the folder (plain
// files named as ReplaceFile names them, for a file whose name ends in ending); the names removed.
std::vector<std::string> RemoveReplaceLeftovers(std::string_view winFolder, std::string_view ending = {});

bool CreateEmptyFile(std::string_view winPath);  // an existing file is cut to 0 bytes; links not followed
bool DeleteFile(std::string_view winPath);       // true when it existed and was erased; a link itself goes
bool CopyFile(std::string_view fromWin, std::string_view toWin);  // replaces the target atomically

// Flag files, whose presence is all they say. Neither call follows a link or loses content: a link
// at the name is removed (never its target), an empty file is a flag, a file with content is not.
// Create: true when an empty file stands at the name afterwards (a file with content stays: false).
bool CreateFlagFile(std::string_view winPath);
// Delete: true when a link or an empty file was removed; a file with content stays (false).
bool DeleteFlagFile(std::string_view winPath);

struct DirEntry {
  std::string name;       // as stored on disk
  bool isFile = false;    // a plain file (not a folder, link target ignored)
  std::int64_t size = 0;
};
// The entries of a folder (no "." or ".."), sorted by name; empty when the folder is missing.
std::vector<DirEntry> ListFolder(std::string_view winFolder);

}  // namespace plat
