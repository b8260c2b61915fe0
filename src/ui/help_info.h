// The help texts: the program's memory, the system's version, and the About box.
#pragma once
#include <cstdint>
#include <string>

#include <QImage>

// The system's version as the texts need it.
struct THwOsVer {
  enum : std::uint8_t { Other = 0, Win9x = 1, NT = 2 };
  std::uint8_t platform = Other;
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t build = 0;
  std::string csd;  // the service-pack (update) text
};

// The running system: platform Other, version and build from the kernel release (uname), the
// update text from the kernel's version string.
THwOsVer OsVersion();
// Total physical memory in bytes (/proc/meminfo); 0 when unknown.
std::uint64_t PhysicalMemory();

// "AllocMemCount: n\n\rAllocMemSize : n\n\r" with the allocator's figures.
std::string uHwInfo_MemStr(std::uint64_t count, std::uint64_t size);
std::string uHwInfo_Memory();
// "Platform: ..." + "\r\n" + "Windows: a.b\n\rBuild  : n\n\rUpdate: text".
std::string uHwInfo_Platform(const THwOsVer& v);
std::string uHwInfo_WinStr(const THwOsVer& v);
std::string uHwInfo_WinVer(const THwOsVer& v);
std::string uHwInfo_WinVer();

// The About box's texts.
inline constexpr const char* cAbout_Product = "Tivarro";
std::string ProductName();                             // "Tivarro 5.1.2-[180324]"
std::string uFormAbout_OSStr(const THwOsVer& v);       // "Windows NT 5.1 (Build 2600)"
std::string uFormAbout_MemStr(std::uint64_t bytes);    // "524,288 KB"
// The About box's title picture as drawn: black letters with a grey shadow and a white edge on
// silver.
QImage TitlePictureGreys();
// A button picture's greys in the system's button colours: black to button text, grey to button
// shadow, silver to button face, white to button highlight; every other colour stays. The colour
// of the bottom-left pixel, after the mapping, is then see-through.
QImage ButtonGreyMapped(const QImage& picture);
// Creates the About box, shows it modally and frees it.
void uFormAbout_Show();
