#include "support/memorystore.h"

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
