// The Windows INI behaviour the program relies on: sections and keys without regard to case, the
// raw text after the first "=", writes in place keeping the rest of the file, defaults for
// anything missing. Every write goes to disk at once.
#pragma once
#include <string>
#include <string_view>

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

  // Throws std::runtime_error when the file cannot be written.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);  // "1" / "0"

 private:
  std::string path_;
};

}  // namespace plat
