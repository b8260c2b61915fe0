// The Windows INI behaviour the program relies on: sections and keys without regard to case, the
// raw text after the first "=", writes in place keeping the rest of the file, defaults for
// anything missing. A single write goes to disk at once; a save of many keys goes through IniEdit,
// which writes the file once. Either way the file is replaced atomically, never cut and rewritten.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class IniFile {
 public:
  explicit IniFile(std::string winPath);
  const std::string& FileName() const { return path_; }

  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;
  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;

  // One key written to disk at once. Throws std::runtime_error when the file cannot be written.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);  // "1" / "0"

 private:
  std::string path_;
};

// Many keys of one file, as a settings save writes them: the file is read once, each write changes
// it in memory exactly as IniFile's would on disk, and Save replaces the file once.
class IniEdit {
 public:
  explicit IniEdit(std::string winPath);

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);  // "1" / "0"

  // Throws std::runtime_error when the file cannot be written; the old file then stays whole.
  void Save() const;

 private:
  std::string path_;
  std::vector<std::string> lines_;
};

}  // namespace plat
