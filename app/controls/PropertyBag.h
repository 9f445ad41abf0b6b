// The stored properties a window keeps for one custom control: named values, keys matched
// without regard to letter case, kept in the order they were written. A value equal to the
// default it is written with is not stored, and a key not stored reads back as the default
// given when reading. Pictures are stored as QImage values.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

class PropertyBag {
 public:
  // A number read from the bag: error is 0, 6 (too large for its field) or 13 (not a number).
  struct Number {
    qint64 value = 0;
    int error = 0;
  };

  QVariant read(const QString& key, const QVariant& defaultValue) const;
  Number readNumber(const QString& key, qint64 defaultValue, qint64 lowest, qint64 highest) const;
  bool readBool(const QString& key, bool defaultValue) const;

  // Stores the value, or removes the key when the value equals its default.
  void write(const QString& key, const QVariant& value, const QVariant& defaultValue);

  // Stores a value as found in a window's stored data, default or not.
  void set(const QString& key, const QVariant& value);

  bool contains(const QString& key) const;
  QStringList keys() const;  // in the order of writing

 private:
  int indexOf(const QString& key) const;
  std::vector<std::pair<QString, QVariant>> entries_;
};
