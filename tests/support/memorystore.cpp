/*
 * A store in memory that applies each staged write at once and logs it. Commit marks where the
 * current batch ends in that log, Changes cuts the log at those marks, and Put bypasses the log
 * entirely.
 */
#include "support/memorystore.h"

void MemoryStore::Stage(const std::string& section, const std::string& key,
                        const std::optional<std::string>& text) {
  if (text) {
    values_[{section, key}] = *text;
  } else {
    // A delete of a missing key still goes into the log.
    values_.erase({section, key});
  }
  writes_.push_back({section, key, text});
}

bool MemoryStore::Commit() {
  // A batch without writes changes nothing and is no change.
  const std::size_t begin = changeEnds_.empty() ? 0 : changeEnds_.back();
  // Commits with no writes between them add no empty group: three writes, then commit, then commit
  // leave one end at 3. Writes after the last commit belong to no group yet.
  if (writes_.size() > begin) changeEnds_.push_back(writes_.size());
  // A failed save leaves the staged values applied and readable.
  return !FailSaves;
}

std::vector<std::vector<MemoryStore::Write>> MemoryStore::Changes() const {
  std::vector<std::vector<Write>> changes;
  std::size_t begin = 0;
  for (const std::size_t end : changeEnds_) {
    changes.emplace_back(writes_.begin() + static_cast<std::ptrdiff_t>(begin),
                         writes_.begin() + static_cast<std::ptrdiff_t>(end));
    begin = end;
  }
  return changes;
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
