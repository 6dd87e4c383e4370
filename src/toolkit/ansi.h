#pragma once
// Data files are Windows-1252 bytes; in memory every text is a QString.
#include <QByteArray>
#include <QString>

namespace lx::tk {

QString fromAnsi(QByteArrayView bytes);
// Characters outside the code page become '?'.
QByteArray toAnsi(QStringView text);
// One character's code page value, or -1 when it has none.
int ansiCode(QChar c);
QChar ansiChar(int code);

}  // namespace lx::tk
