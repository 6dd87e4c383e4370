#pragma once
// Stored properties: keys and values kept with a form, written to and read
// from one group of a small INI file (other groups of the file are kept).
// Values are numbers, booleans and byte arrays.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

namespace lx::anigif {

class PropertyBag {
 public:
  // The stored value, or `defaultValue` when the key is not stored.
  QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const;
  // A value equal to its default is not stored.
  void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue = {});
  bool contains(const QString& name) const { return values_.contains(name); }
  int size() const { return int(values_.size()); }

  bool Save(const QString& path, const QString& group) const;
  // False when the file cannot be read; a missing group reads as empty.
  bool Load(const QString& path, const QString& group);

 private:
  QMap<QString, QVariant> values_;
};

}  // namespace lx::anigif
