#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/settingsstore.h"

// A settings store held in memory, reading values by the same rules as the real one, that keeps
// every write and delete in the order they came, and where each change ended, so a test can
// check what was stored when and which writes went together.
class MemoryStore : public SettingsStore {
 public:
  struct Write {
    std::string Section;
    std::string Key;
    std::optional<std::string> Text;  // none for a delete

    bool operator==(const Write&) const = default;
  };

  // Sets a value without recording it, as if it had been there before the test began.
  void Put(const std::string& section, const std::string& key, const std::string& text);
  bool Contains(const std::string& section, const std::string& key) const;
  std::optional<std::string> Value(const std::string& section, const std::string& key) const;
  const std::map<std::pair<std::string, std::string>, std::string>& Values() const {
    return values_;
  }
  const std::vector<Write>& Writes() const { return writes_; }
  // The writes grouped by change: a batch is one group, a write outside a batch one of its own.
  std::vector<std::vector<Write>> Changes() const;
  void ClearWrites() {
    writes_.clear();
    changeEnds_.clear();
  }
  // While set, every change fails to save (its values stay readable), as on a full disk.
  bool FailSaves = false;

 protected:
  std::optional<std::string> ReadText(const std::string& section,
                                      const std::string& key) const override {
    return Value(section, key);
  }
  void Stage(const std::string& section, const std::string& key,
             const std::optional<std::string>& text) override;
  bool Commit() override;

 private:
  std::map<std::pair<std::string, std::string>, std::string> values_;
  std::vector<Write> writes_;
  std::vector<std::size_t> changeEnds_;
};
