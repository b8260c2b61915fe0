/*
 * Handles an INI file as a list of lines: LoadLines splits it, Find locates a section and key, and
 * KeyLine cuts out the value. IniFile keeps just the path, so each read loads the file afresh, and
 * a write goes through a short-lived IniEdit. IniEdit holds the lines from construction until
 * Save, so a change made on disk in between is overwritten, and edits without a Save are lost.
 */
#include "platform/ini_file.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/file_io.h"
#include "platform/int_text.h"
#include "platform/text_case.h"

namespace plat {
namespace {

std::string_view Trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The file as lines without their ends; either CR LF or LF is read.
std::vector<std::string> LoadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::string text;
  if (!ReadText(path, text)) return lines;
  // Left in, the mark would stand before the first "[" and hide that header from SectionName. Save
  // does not write it back.
  std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // an editor's UTF-8 mark
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a line feed still counts; start then passes the size and ends the loop.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// "[name]" -> name.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  std::size_t close = line.find(']');
  // A header without "]" is still taken: "[Main" gives Main.
  return Trim(close == std::string_view::npos ? line : line.substr(0, close));
}

// Both views point into the line that was parsed and hold only while it is unchanged.
struct Entry {
  std::string_view key;
  std::string_view value;
};

// A key line: the key before the first "=", the raw value after it (surrounding blanks dropped,
// as the Windows calls do); comments and lines without "=" are none.
std::optional<Entry> KeyLine(std::string_view line) {
  std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';') return std::nullopt;
  std::size_t eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return Entry{Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

// Where a section and a key lie in the lines.
struct Place {
  std::optional<std::size_t> section;  // the header line
  std::size_t sectionEnd = 0;          // one past the section's last key or other non-blank line
  std::optional<std::size_t> key;
};

// For "[A]", "x=1", "", "[B]", section A gives sectionEnd 2, so a new key lands above the blank
// line.
Place Find(const std::vector<std::string>& lines, std::string_view section, std::string_view key) {
  Place p;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (auto name = SectionName(lines[i])) {
      if (p.section) break;  // the first section of that name counts
      if (SameText(*name, Trim(section))) {
        p.section = i;
        p.sectionEnd = i + 1;
      }
      continue;
    }
    if (!p.section) continue;
    if (!Trim(lines[i]).empty()) p.sectionEnd = i + 1;
    // The first of duplicate keys counts, for reads and writes alike; the loop runs on because
    // sectionEnd is still to be found.
    if (auto e = KeyLine(lines[i]); e && !p.key && SameText(e->key, Trim(key))) p.key = i;
  }
  return p;
}

std::string OneLine(std::string_view value) {
  std::string v(value);
  std::size_t brk = v.find_first_of("\r\n");
  if (brk != std::string::npos) v.erase(brk);  // a line break would make keys of its own
  return v;
}

}  // namespace

IniFile::IniFile(std::string winPath) : path_(std::move(winPath)) {}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  std::vector<std::string> lines = LoadLines(path_);
  Place p = Find(lines, section, key);
  if (!p.key) return std::string(def);
  // Find sets key only on a line KeyLine accepts, so there is a result to dereference. It is
  // copied because the view points into the local lines.
  return std::string(KeyLine(lines[*p.key])->value);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  std::int32_t v;
  // A missing key reads as "", which is no number, so it gives def just as malformed text does.
  return TextToInt(ReadString(section, key, ""), v) ? v : def;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::SectionExists(std::string_view section) const {
  return Find(LoadLines(path_), section, {}).section.has_value();
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
  return Find(LoadLines(path_), section, key).key.has_value();
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  IniEdit edit(path_);
  edit.WriteString(section, key, value);
  edit.Save();
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

// path_ is declared before lines_, so it is already set when LoadLines reads it.
IniEdit::IniEdit(std::string winPath) : path_(std::move(winPath)), lines_(LoadLines(path_)) {}

void IniEdit::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Place p = Find(lines_, section, key);
  std::string v = OneLine(value);
  if (p.key) {
    std::string& line = lines_[*p.key];
    // This is the same first "=" that KeyLine splits at; "Speed = 5" set to 7 becomes "Speed =7".
    line = line.substr(0, line.find('=') + 1) + v;  // the key keeps its spelling and indent
  } else if (p.section) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(p.sectionEnd), std::string(Trim(key)) + "=" + v);
  } else {
    lines_.push_back("[" + std::string(Trim(section)) + "]");
    lines_.push_back(std::string(Trim(key)) + "=" + v);
  }
}

void IniEdit::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniEdit::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void IniEdit::Save() const {
  std::string text;
  // Lines read with a bare LF are also written back with CR LF.
  for (const std::string& line : lines_) text += line + "\r\n";
  if (!ReplaceFile(path_, text.data(), text.size())) throw std::runtime_error("Unable to write to " + path_);
}

}  // namespace plat
