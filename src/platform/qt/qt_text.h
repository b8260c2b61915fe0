// The program's single-byte texts in Qt: one character per byte, both ways, so nothing is lost.
#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace plat {

inline QString ToQt(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQt(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace plat
