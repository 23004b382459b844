#include "support/memorystore.h"

#include "shell/settingstext.h"

int MemoryStore::ReadInteger(const std::string& section, const std::string& key, int fallback) {
  const auto text = Value(section, key);
  if (!text) return fallback;
  return ParseSettingsInteger(*text).value_or(fallback);
}

bool MemoryStore::ReadBool(const std::string& section, const std::string& key, bool fallback) {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

std::string MemoryStore::ReadString(const std::string& section, const std::string& key,
                                    const std::string& fallback) {
  return Value(section, key).value_or(fallback);
}

void MemoryStore::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

void MemoryStore::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void MemoryStore::WriteString(const std::string& section, const std::string& key,
                              const std::string& text) {
  values_[{section, key}] = text;
  writes_.push_back({section, key, text});
}

void MemoryStore::DeleteValue(const std::string& section, const std::string& key) {
  values_.erase({section, key});
  writes_.push_back({section, key, std::nullopt});
}

void MemoryStore::Put(const std::string& section, const std::string& key, const std::string& text) {
  values_[{section, key}] = text;
}

bool MemoryStore::Contains(const std::string& section, const std::string& key) const {
  return values_.contains({section, key});
}

std::optional<std::string> MemoryStore::Value(const std::string& section,
                                              const std::string& key) const {
  const auto found = values_.find({section, key});
  if (found == values_.end()) return std::nullopt;
  return found->second;
}
