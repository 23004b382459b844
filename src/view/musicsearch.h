#pragma once

#include <QString>
#include <QStringList>

// The search over the entries of one folder whose names match "*.mid". Every kind of entry
// matches, directories too, and names match regardless of case. Entries come in name order
// (case-insensitive), so the order is the same on every run and the player can predict it.
// The folder is read anew at each step, so the search carries on from the present entry even
// when files were added or removed in between.
class MusicSearch {
 public:
  explicit MusicSearch(QString folder);

  // Starts again at the first entry; false when nothing matches.
  bool First();
  // Moves on to the entry after the present one; false when there is none.
  bool Next();
  // The present entry's bare name (empty before the first success).
  QString Name() const;
  // The present entry with its folder.
  QString Path() const;

 private:
  QStringList Entries() const;

  QString folder_;
  QString name_;
};
