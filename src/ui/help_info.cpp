/*
 * Builds the help texts from a THwOsVer and from the system's own figures, and shows the About box
 * made of them. OsVersion and PhysicalMemory read the system, while the formatting functions take
 * their values as arguments and can be run with any version or size. The title picture goes
 * through two steps: TitlePictureGreys draws it in four exact greys, then ButtonGreyMapped swaps
 * these for system colours and clears the background.
 */
#include "ui/help_info.h"

#include <malloc.h>
#include <sys/utsname.h>

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/qt/qt_text.h"
#include "platform/system_colors.h"
#include "ui/ac_core.h"

namespace {

// The leading decimal number of text from pos on, pos moved past it and one separator.
std::uint32_t NextNumber(const std::string& text, std::size_t& pos) {
  // Stops at the first character that is not a digit and skips only a dot. "6.8-rc1" gives 6, then
  // 8, then 0, because the third call stands on the dash and does not move.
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
  // Each line of the maps file is one mapping. If the file cannot be opened, the first getline
  // fails and the count is 0.
  std::ifstream f("/proc/self/maps");
  std::uint64_t n = 0;
  for (std::string line; std::getline(f, line);) ++n;
  return n;
}

}  // namespace

THwOsVer OsVersion() {
  THwOsVer v;
  utsname u{};
  // On failure the defaults go back: platform Other, zero numbers and an empty update text.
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
  // Reads the first word of each line and skips the rest until MemTotal: turns up. The figure
  // there is in kilobytes, so 16384000 becomes 16777216000 bytes.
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
  // Large blocks are mapped outside the heap and counted in hblkhd, so uordblks alone would miss
  // them.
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
  // OsVersion leaves the platform at Other, so on the running system the text is just the name and
  // two numbers.
  if (v.platform == THwOsVer::Other)
    std::snprintf(buf, sizeof buf, "%s %u.%u", name, v.major, v.minor);
  else {
    // Windows 9x keeps the version in the high word of the build number: 0x040A08AE is 4.10 with
    // build 0x08AE, that is 2222.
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
  // Commas go in from the right, so the positions still to come do not shift: 1234567 becomes
  // 1234,567 at 4 and 1,234,567 at 1. The test i > 0 keeps a comma from leading a six-digit
  // number.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
  return digits + " KB";
}

QImage TitlePictureGreys() {
  QImage img(180, 36, QImage::Format_RGB32);
  img.fill(QColor(0xC0, 0xC0, 0xC0));
  QPainter p(&img);
  QFont f("DejaVu Sans");
  f.setPixelSize(26);
  f.setBold(true);
  f.setStyleStrategy(QFont::NoAntialias);  // the four greys only
  p.setFont(f);
  // Three pixels smaller each way, so that the shadow moved by 3 still ends inside the picture.
  // The black text is drawn last and covers the shadow and the edge.
  const QRect r(0, 0, img.width() - 3, img.height() - 3);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawText(r.translated(3, 3), Qt::AlignCenter, cAbout_Product);
  p.setPen(QColor(0xFF, 0xFF, 0xFF));
  p.drawText(r.translated(-1, -1), Qt::AlignCenter, cAbout_Product);
  p.setPen(QColor(0, 0, 0));
  p.drawText(r, Qt::AlignCenter, cAbout_Product);
  return img;
}

QImage ButtonGreyMapped(const QImage& picture) {
  struct TGrey {
    QRgb from;
    std::uint32_t to;
  };
  const TGrey greys[4] = {{qRgb(0, 0, 0), plat::clBtnText},
                          {qRgb(0x80, 0x80, 0x80), plat::clBtnShadow},
                          {qRgb(0xC0, 0xC0, 0xC0), plat::clBtnFace},
                          {qRgb(0xFF, 0xFF, 0xFF), plat::clBtnHighlight}};
  // Works on a copy with an alpha channel, which the see-through pixels need; a null picture is
  // returned before any pixel is read.
  QImage img = picture.convertToFormat(QImage::Format_ARGB32);
  if (img.isNull()) return img;
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      // The match is exact, so a blended grey would stay as it is. The break lets a pixel be
      // mapped once only, even if its new colour equals a later entry's source grey.
      for (const TGrey& g : greys)
        if ((line[x] | 0xFF000000u) == g.from) {
          line[x] = 0xFF000000u | g.to;
          break;
        }
    }
  }
  // Taken after the mapping and kept in a variable, as the loop below overwrites this pixel too.
  // Each pixel of that colour is cleared, also inside the letters.
  const QRgb clear = img.pixel(0, img.height() - 1);
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (line[x] == clear) line[x] = 0;
  }
  return img;
}

void uFormAbout_Show() {
  QDialog FormAbout;
  FormAbout.setObjectName("FormAbout");
  FormAbout.setWindowTitle("About Bingo");
  FormAbout.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  // The layout belongs to the dialog, so the widgets added to it become the dialog's children and
  // are freed with it.
  auto* grid = new QGridLayout(&FormAbout);
  auto* ImageAppTitle = new QLabel;
  ImageAppTitle->setObjectName("ImageAppTitle");
  ImageAppTitle->setPixmap(QPixmap::fromImage(ButtonGreyMapped(TitlePictureGreys())));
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
  grid->addWidget(ImageAppTitle, 0, 0, 1, 2, Qt::AlignCenter);
  grid->addWidget(LbAppSKUName, 1, 0, 1, 2);
  grid->addWidget(BevelLine, 2, 0, 1, 2);
  grid->addWidget(LbOS, 3, 0, 1, 2);
  grid->addWidget(LbMemAvlb, 4, 0);
  grid->addWidget(LbPhysMem, 4, 1);
  grid->addWidget(cmdOK, 5, 1, Qt::AlignRight);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  FormAbout.exec();
}
