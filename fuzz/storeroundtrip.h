#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <string>

// What Qt's own INI settings read from these bytes, read fresh: every key with its text as the
// settings store gives it (a list joined by commas), or none for a value of another type.
std::map<QString, std::optional<QString>> QtReading(const QByteArray& bytes);

// Puts the bytes where a settings file lies, reads every value through the store, changes one
// value and saves, then reads the saved file fresh. Empty when every value read as Qt reads it
// and the save kept all of them but the changed one; otherwise what went wrong.
std::string CheckStoreRoundTrip(const QByteArray& bytes);
