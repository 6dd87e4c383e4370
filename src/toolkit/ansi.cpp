#include "toolkit/ansi.h"

#include <array>

namespace lx::tk {
namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five unassigned codes, which map to
// the C1 control of the same value (as the system's converter does).
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

QChar ansiChar(int code) {
  code &= 0xFF;
  if (code >= 0x80 && code < 0xA0 && kHigh[code - 0x80] != 0) return QChar(kHigh[code - 0x80]);
  return QChar(char16_t(code));
}

int ansiCode(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == u) return 0x80 + i;
    if (kHigh[i] == 0 && u == 0x80 + i) return u;
  }
  return -1;
}

QString fromAnsi(QByteArrayView bytes) {
  QString out;
  out.resize(bytes.size());
  QChar* d = out.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) d[i] = ansiChar(static_cast<unsigned char>(bytes[i]));
  return out;
}

QByteArray toAnsi(QStringView text) {
  QByteArray out;
  out.resize(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const int code = ansiCode(text[i]);
    out[i] = static_cast<char>(code < 0 ? '?' : code);
  }
  return out;
}

}  // namespace lx::tk
