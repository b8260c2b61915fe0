#include "ui/help_info.h"

#include <malloc.h>
#include <sys/utsname.h>

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/qt/qt_text.h"
#include "ui/ac_core.h"

namespace {

// The leading decimal number of text from pos on, pos moved past it and one separator.
std::uint32_t NextNumber(const std::string& text, std::size_t& pos) {
  std::uint32_t v = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') v = v * 10 + static_cast<std::uint32_t>(text[pos++] - '0');
  if (pos < text.size() && text[pos] == '.') ++pos;
  return v;
}

const char* PlatformName(const THwOsVer& v) {
  switch (v.platform) {
    case THwOsVer::Win9x: return "Windows 95";
    case THwOsVer::NT: return "Windows NT";
    default: return "Windows";
  }
}

// The program's memory regions, the nearest the system has to a count of its blocks.
std::uint64_t MappedRegions() {
  std::ifstream f("/proc/self/maps");
  std::uint64_t n = 0;
  for (std::string line; std::getline(f, line);) ++n;
  return n;
}

}  // namespace

THwOsVer OsVersion() {
  THwOsVer v;
  utsname u{};
  if (uname(&u) != 0) return v;
  const std::string release = u.release;
  std::size_t pos = 0;
  v.major = NextNumber(release, pos);
  v.minor = NextNumber(release, pos);
  v.build = NextNumber(release, pos);
  v.csd = u.version;
  return v;
}

std::uint64_t PhysicalMemory() {
  std::ifstream f("/proc/meminfo");
  for (std::string key; f >> key;) {
    std::uint64_t kb = 0;
    if (key == "MemTotal:" && f >> kb) return kb * 1024;
    f.ignore(1 << 16, '\n');
  }
  return 0;
}

std::string uHwInfo_MemStr(std::uint64_t count, std::uint64_t size) {
  return "AllocMemCount: " + std::to_string(count) + "\n\r" + "AllocMemSize : " + std::to_string(size) + "\n\r";
}

std::string uHwInfo_Memory() {
  const struct mallinfo2 mi = mallinfo2();
  return uHwInfo_MemStr(MappedRegions(), mi.uordblks + mi.hblkhd);
}

std::string uHwInfo_Platform(const THwOsVer& v) {
  switch (v.platform) {
    case THwOsVer::Win9x: return "Platform: Windows 9x";
    case THwOsVer::NT: return "Platform: Windows NT";
    default: return "Platform: ????";
  }
}

std::string uHwInfo_WinStr(const THwOsVer& v) {
  return "Windows: " + std::to_string(v.major) + "." + std::to_string(v.minor) + "\n\r" + "Build  : " +
         std::to_string(v.build) + "\n\r" + "Update: " + v.csd;
}

std::string uHwInfo_WinVer(const THwOsVer& v) { return uHwInfo_Platform(v) + "\r\n" + uHwInfo_WinStr(v); }
std::string uHwInfo_WinVer() { return uHwInfo_WinVer(OsVersion()); }

std::string ProductName() { return std::string(cAbout_Product) + " " + AcCore_GetVer(); }

std::string uFormAbout_OSStr(const THwOsVer& v) {
  char buf[512];
  const char* name = PlatformName(v);
  if (v.platform == THwOsVer::Other)
    std::snprintf(buf, sizeof buf, "%s %u.%u", name, v.major, v.minor);
  else {
    const std::uint32_t build = v.platform == THwOsVer::Win9x ? (v.build & 0xFFFFu) : v.build;
    if (!v.csd.empty())
      std::snprintf(buf, sizeof buf, "%s %u.%u (Build %u: %s)", name, v.major, v.minor, build, v.csd.c_str());
    else
      std::snprintf(buf, sizeof buf, "%s %u.%u (Build %u)", name, v.major, v.minor, build);
  }
  return buf;
}

std::string uFormAbout_MemStr(std::uint64_t bytes) {
  std::string digits = std::to_string(bytes / 1024);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
  return digits + " KB";
}

void uFormAbout_Show() {
  QDialog FormAbout;
  FormAbout.setObjectName("FormAbout");
  FormAbout.setWindowTitle("About Bingo");
  FormAbout.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  auto* grid = new QGridLayout(&FormAbout);
  auto* LbAppSKUName = new QLabel(plat::ToQt(ProductName()));
  LbAppSKUName->setObjectName("LbAppSKUName");
  QFont bold = LbAppSKUName->font();
  bold.setBold(true);
  LbAppSKUName->setFont(bold);
  auto* BevelLine = new QFrame;
  BevelLine->setFrameShape(QFrame::HLine);
  BevelLine->setFrameShadow(QFrame::Sunken);
  auto* LbOS = new QLabel(plat::ToQt(uFormAbout_OSStr(OsVersion())));
  LbOS->setObjectName("LbOS");
  auto* LbMemAvlb = new QLabel("Memory Available to Windows:");
  LbMemAvlb->setObjectName("LbMemAvlb");
  auto* LbPhysMem = new QLabel(plat::ToQt(uFormAbout_MemStr(PhysicalMemory())));
  LbPhysMem->setObjectName("LbPhysMem");
  LbPhysMem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* cmdOK = new QPushButton("OK");
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);  // Esc closes a QDialog as the cancel button would
  QObject::connect(cmdOK, &QPushButton::clicked, &FormAbout, &QDialog::accept);
  grid->addWidget(LbAppSKUName, 0, 0, 1, 2);
  grid->addWidget(BevelLine, 1, 0, 1, 2);
  grid->addWidget(LbOS, 2, 0, 1, 2);
  grid->addWidget(LbMemAvlb, 3, 0);
  grid->addWidget(LbPhysMem, 3, 1);
  grid->addWidget(cmdOK, 4, 1, Qt::AlignRight);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  FormAbout.exec();
}
