#include "view/musicsearch.h"

#include <QDir>

#include <algorithm>

namespace {

// Case-insensitive name order; names that differ only in case keep a fixed order among
// themselves, so "after the present entry" is always well defined.
bool Before(const QString& a, const QString& b) {
  const int folded = a.compare(b, Qt::CaseInsensitive);
  return folded != 0 ? folded < 0 : a.compare(b, Qt::CaseSensitive) < 0;
}

}  // namespace

MusicSearch::MusicSearch(QString folder) : folder_(std::move(folder)) {}

QStringList MusicSearch::Entries() const {
  const QDir dir(folder_, QStringLiteral("*.mid"), QDir::NoSort,
                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  QStringList names = dir.entryList();
  std::sort(names.begin(), names.end(), Before);
  return names;
}

bool MusicSearch::First() {
  const QStringList names = Entries();
  if (names.isEmpty()) return false;
  name_ = names.first();
  return true;
}

bool MusicSearch::Next() {
  for (const QString& name : Entries()) {
    if (name_.isEmpty() || Before(name_, name)) {
      name_ = name;
      return true;
    }
  }
  return false;
}

QString MusicSearch::Name() const { return name_; }

QString MusicSearch::Path() const { return folder_ + name_; }
