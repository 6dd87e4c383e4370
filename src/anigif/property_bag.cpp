/*
 * Keeps properties in a map and moves them to and from one group of an INI file as Latin-1 text.
 * Saving reads the file back first, swaps in the lines of its own group and writes the whole file
 * anew. The text carries no type except for the bytes prefix, so loading infers the type from how
 * a value looks.
 */
#include "anigif/property_bag.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QSaveFile>

namespace lx::anigif {

namespace {

const QByteArray kBytesPrefix = "@bytes:";

QByteArray encode(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::QByteArray:
      return kBytesPrefix + v.toByteArray().toBase64();
    case QMetaType::Bool:
      return v.toBool() ? "True" : "False";
    default:
      return v.toString().toLatin1();
  }
}

// The order decides the type: prefix, exact True or False, whole number, then string. A string
// "42" therefore comes back as a number.
QVariant decode(const QByteArray& text) {
  if (text.startsWith(kBytesPrefix)) return QByteArray::fromBase64(text.mid(kBytesPrefix.size()));
  if (text == "True") return true;
  if (text == "False") return false;
  bool ok = false;
  const qlonglong n = text.toLongLong(&ok);
  if (ok) return n;
  return QString::fromLatin1(text);
}

// "None": no value, or no bytes.
bool isNone(const QVariant& v) { return !v.isValid() || (v.typeId() == QMetaType::QByteArray && v.toByteArray().isEmpty()); }

// Compares the stored text, so an int 5 matches the 64-bit 5 that loading yields; two empty values
// match whatever their types.
bool equal(const QVariant& a, const QVariant& b) {
  if (isNone(a) || isNone(b)) return isNone(a) && isNone(b);
  return encode(a) == encode(b);
}

// The file as its groups in order, each a list of "key=value" lines.
using Groups = QList<QPair<QByteArray, QList<QByteArray>>>;

// Blank lines and lines ahead of the first group header are dropped, so a save does not write them
// back.
Groups readGroups(const QByteArray& all) {
  Groups g;
  for (QByteArray line : all.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (line.startsWith('[') && line.endsWith(']')) {
      g.append({line.mid(1, line.size() - 2), {}});
    } else if (!line.isEmpty() && !g.isEmpty()) {
      g.last().second.append(line);
    }
  }
  return g;
}

}  // namespace

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const {
  return values_.value(name, defaultValue);
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) {
  if (equal(value, defaultValue))
    values_.remove(name);
  else
    values_.insert(name, value);
}

bool PropertyBag::Save(const QString& path, const QString& group) const {
  Groups groups;
  QFile in(path);
  if (in.exists()) {
    // Going on with an unreadable file would write it back without its other groups.
    if (!in.open(QIODevice::ReadOnly)) return false;
    groups = readGroups(in.readAll());
  }
  QList<QByteArray> lines;
  for (auto it = values_.begin(); it != values_.end(); ++it) lines.append(it.key().toLatin1() + '=' + encode(it.value()));
  const QByteArray name = group.toLatin1();
  bool replaced = false;
  for (auto& g : groups)
    if (g.first == name) {
      g.second = lines;
      replaced = true;
    }
  if (!replaced) groups.append({name, lines});
  // The old file stays until commit replaces it, and commit reports a failed write too.
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return false;
  for (const auto& g : groups) {
    out.write('[' + g.first + "]\r\n");
    for (const QByteArray& l : g.second) out.write(l + "\r\n");
  }
  return out.commit();
}

bool PropertyBag::Load(const QString& path, const QString& group) {
  // Cleared before the file is opened, so a failed load leaves the bag empty.
  values_.clear();
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return false;
  for (const auto& g : readGroups(in.readAll())) {
    if (g.first != group.toLatin1()) continue;
    for (const QByteArray& l : g.second) {
      // Splits at the first '=' only, which keeps base64 padding in the value: "Pic=@bytes:QQ=="
      // gives key Pic. Lines with no '=' or an empty key are skipped.
      const qsizetype eq = l.indexOf('=');
      if (eq > 0) values_.insert(QString::fromLatin1(l.left(eq)), decode(l.mid(eq + 1)));
    }
  }
  return true;
}

}  // namespace lx::anigif
