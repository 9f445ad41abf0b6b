// The stored-property bag of a custom control.
#include "controls/PropertyBag.h"

#include <QImage>

namespace {
// Keeps a control's properties in one ordered list of key and value pairs. Every lookup goes
// through indexOf(), and write() uses sameValue() to drop values equal to their default, so a
// reader must pass the same default to get such a value back. readNumber() also reports why a
// stored value was not usable.
bool sameValue(const QVariant& a, const QVariant& b) {
  // A null picture and a missing value count as equal here, because value<QImage>() on an invalid
  // variant gives a null image.
  if (a.metaType() == QMetaType::fromType<QImage>() ||
      b.metaType() == QMetaType::fromType<QImage>()) {
    QImage left = a.value<QImage>(), right = b.value<QImage>();
    return left.isNull() && right.isNull() ? true : left == right;
  }
  if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
  return a == b;
}
}  // namespace

int PropertyBag::indexOf(const QString& key) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].first.compare(key, Qt::CaseInsensitive) == 0) return int(i);
  return -1;
}

QVariant PropertyBag::read(const QString& key, const QVariant& defaultValue) const {
  int index = indexOf(key);
  return index < 0 ? defaultValue : entries_[size_t(index)].second;
}

PropertyBag::Number PropertyBag::readNumber(const QString& key, qint64 defaultValue, qint64 lowest,
                                            qint64 highest) const {
  int index = indexOf(key);
  if (index < 0) return {defaultValue, 0};
  const QVariant& stored = entries_[size_t(index)].second;
  bool ok = false;
  qint64 value = stored.toLongLong(&ok);
  if (!ok) {
    // Stored data may hold the number as unsigned text of a colour, or as a fraction.
    double real = stored.toDouble(&ok);
    if (!ok) return {defaultValue, 13};
    // Half a unit of slack leaves the verdict to the check after rounding: with highest 255, 255.4
    // becomes 255 and is accepted, while 255.5 becomes 256 and is refused there.
    if (real < double(lowest) - 0.5 || real > double(highest) + 0.5) return {defaultValue, 6};
    value = qint64(std::nearbyint(real));
  }
  if (value < lowest || value > highest) return {defaultValue, 6};
  return {value, 0};
}

bool PropertyBag::readBool(const QString& key, bool defaultValue) const {
  return read(key, defaultValue).toBool();
}

void PropertyBag::write(const QString& key, const QVariant& value, const QVariant& defaultValue) {
  int index = indexOf(key);
  if (sameValue(value, defaultValue)) {
    // A key removed here and written again later goes to the end of the order.
    if (index >= 0) entries_.erase(entries_.begin() + index);
    return;
  }
  // Replacing a value keeps the entry's place and the key's first spelling.
  if (index >= 0)
    entries_[size_t(index)].second = value;
  else
    entries_.emplace_back(key, value);
}

void PropertyBag::set(const QString& key, const QVariant& value) {
  int index = indexOf(key);
  if (index >= 0)
    entries_[size_t(index)].second = value;
  else
    entries_.emplace_back(key, value);
}

bool PropertyBag::contains(const QString& key) const { return indexOf(key) >= 0; }

QStringList PropertyBag::keys() const {
  QStringList list;
  for (const auto& entry : entries_) list << entry.first;
  return list;
}
