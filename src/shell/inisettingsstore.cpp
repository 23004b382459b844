#include "shell/inisettingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace {

// Far beyond anything the game writes; a larger file is kept aside unread rather than loaded.
constexpr off_t kLargestReadableFile = off_t{256} * 1024 * 1024;
// A write takes milliseconds; a temporary file this old belongs to no write any more.
constexpr qint64 kStaleTemporarySeconds = 3600;
constexpr const char* kTemporaryInfix = ".tmp-";

struct Entry {
  std::string Key;
  std::string Raw;
};

struct Section {
  std::string Name;
  std::vector<Entry> Entries;
  std::unordered_map<std::string, std::size_t> Index;

  void Reindex() {
    Index.clear();
    for (std::size_t i = 0; i < Entries.size(); ++i) Index[Entries[i].Key] = i;
  }
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Section and key names as Qt writes them: letters, digits, '-', '_' and '.' stand as they
// are, every other byte as %XX.
std::string EscapedName(const std::string& name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.') {
      escaped += c;
    } else {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0xF];
    }
  }
  return escaped;
}

std::string HexText(unsigned value) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  do {
    text.insert(text.begin(), kHex[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  return text;
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

void AppendUtf8(std::string& out, unsigned codeUnit) {
  if (codeUnit < 0x80) {
    out += static_cast<char>(codeUnit);
  } else if (codeUnit < 0x800) {
    out += static_cast<char>(0xC0 | (codeUnit >> 6));
    out += static_cast<char>(0x80 | (codeUnit & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | ((codeUnit >> 12) & 0x0F));
    out += static_cast<char>(0x80 | ((codeUnit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codeUnit & 0x3F));
  }
}

// A text as a value in the file: escapes for control characters, quotes and backslashes, the
// whole value in quotes when it holds ';', ',' or '=' or starts or ends with a blank, and a
// doubled '@' in front of a leading one, which would otherwise announce a typed value.
std::string EscapedValue(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 8);
  if (!text.empty() && text.front() == '@') out += '@';
  bool needsQuotes = false;
  // After a \x escape a hex digit would be taken into it, so such a digit is escaped too.
  bool escapeNextIfHexDigit = false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == ';' || c == ',' || c == '=') needsQuotes = true;
    if (escapeNextIfHexDigit && IsHexDigit(c)) {
      out += "\\x" + HexText(byte);
      continue;
    }
    escapeNextIfHexDigit = false;
    switch (c) {
      case '\0':
        out += "\\0";
        escapeNextIfHexDigit = true;
        break;
      case '\a':
        out += "\\a";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\v':
        out += "\\v";
        break;
      case '"':
      case '\\':
        out += '\\';
        out += c;
        break;
      default:
        if (byte <= 0x1F) {
          out += "\\x" + HexText(byte);
          escapeNextIfHexDigit = true;
        } else {
          out += c;
        }
    }
  }
  if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) {
    out = '"' + out + '"';
  }
  return out;
}

// The text of a value as it stands in the file, read the way Qt reads it: blanks around the
// value and around unquoted list items go, quotes group, escapes resolve, and a list (commas
// outside quotes) is joined again with commas, since the game wrote it as one text.
std::string UnescapedValue(std::string_view raw) {
  std::string result;
  std::size_t i = 0;
  bool inQuotes = false;
  bool itemQuoted = false;
  std::size_t chopLimit = 0;  // blanks before this position are the value's own
  const auto skipBlanks = [&] {
    while (i < raw.size() && IsBlank(raw[i])) ++i;
  };
  const auto chopTrailingBlanks = [&] {
    while (result.size() > chopLimit && IsBlank(result.back())) result.pop_back();
  };
  skipBlanks();
  chopLimit = result.size();
  while (i < raw.size()) {
    const char c = raw[i];
    if (c == '\\') {
      ++i;
      if (i >= raw.size()) break;
      const char code = raw[i++];
      static constexpr std::pair<char, char> kEscapes[] = {
          {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
          {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
      bool simple = false;
      for (const auto& [letter, value] : kEscapes) {
        if (code == letter) {
          result += value;
          simple = true;
          break;
        }
      }
      if (!simple) {
        if (code == 'x' && i < raw.size() && IsHexDigit(raw[i])) {
          unsigned value = 0;
          while (i < raw.size() && IsHexDigit(raw[i])) {
            const char h = raw[i++];
            value =
                (value << 4) | static_cast<unsigned>(h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10);
            value &= 0xFFFF;
          }
          AppendUtf8(result, value);
        } else if (code >= '0' && code <= '7') {
          unsigned value = static_cast<unsigned>(code - '0');
          while (i < raw.size() && raw[i] >= '0' && raw[i] <= '7') {
            value = ((value << 3) | static_cast<unsigned>(raw[i++] - '0')) & 0xFFFF;
          }
          AppendUtf8(result, value);
        } else if (code == '\n' || code == '\r') {
          // A line continued on the next one.
          if (i < raw.size() && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != code) ++i;
        }
        // Any other escaped character is dropped, as Qt drops it.
      }
      chopLimit = result.size();
    } else if (c == '"') {
      ++i;
      itemQuoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) {
        skipBlanks();
        chopLimit = result.size();
      }
    } else if (c == ',' && !inQuotes) {
      if (!itemQuoted) chopTrailingBlanks();
      result += ',';
      itemQuoted = false;
      ++i;
      skipBlanks();
      chopLimit = result.size();
    } else {
      result += c;
      ++i;
    }
  }
  if (!itemQuoted) chopTrailingBlanks();
  return result;
}

// The text of a stored value, or none for a value that Qt would read as another type.
std::optional<std::string> ValueText(std::string_view raw) {
  std::string text = UnescapedValue(raw);
  if (text.empty() || text.front() != '@') return text;
  if (text.starts_with("@@")) return text.substr(1);
  if (text == "@Invalid()") return std::nullopt;
  if (text.back() == ')') {
    if (text.starts_with("@String(")) return text.substr(8, text.size() - 9);
    for (const char* typed :
         {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("}) {
      if (text.starts_with(typed)) return std::nullopt;
    }
  }
  return text;
}

bool ProcessGone(qint64 pid) {
  return pid > 0 && pid <= INT32_MAX && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

struct IniSettingsStore::Content {
  std::vector<Section> Sections;
  std::unordered_map<std::string, std::size_t> SectionIndex;
  bool Damaged = false;

  const Section* Find(const std::string& name) const {
    const auto found = SectionIndex.find(name);
    return found == SectionIndex.end() ? nullptr : &Sections[found->second];
  }
  Section& Get(const std::string& name) {
    const auto [found, added] = SectionIndex.try_emplace(name, Sections.size());
    if (added) Sections.push_back({name, {}, {}});
    return Sections[found->second];
  }
  const std::string* Raw(const std::string& section, const std::string& key) const {
    const Section* found = Find(section);
    if (!found) return nullptr;
    const auto entry = found->Index.find(key);
    return entry == found->Index.end() ? nullptr : &found->Entries[entry->second].Raw;
  }
  // Whether anything changed.
  bool Set(const std::string& section, const std::string& key, std::string raw) {
    Section& target = Get(section);
    const auto [found, added] = target.Index.try_emplace(key, target.Entries.size());
    if (added) {
      target.Entries.push_back({key, std::move(raw)});
      return true;
    }
    std::string& old = target.Entries[found->second].Raw;
    if (old == raw) return false;
    old = std::move(raw);
    return true;
  }
  bool Remove(const std::string& section, const std::string& key) {
    const auto sectionFound = SectionIndex.find(section);
    if (sectionFound == SectionIndex.end()) return false;
    Section& target = Sections[sectionFound->second];
    const auto found = target.Index.find(key);
    if (found == target.Index.end()) return false;
    target.Entries.erase(target.Entries.begin() + static_cast<std::ptrdiff_t>(found->second));
    target.Reindex();
    return true;
  }

  static Content Parse(std::string_view data);
  std::string Serialize() const;
};

IniSettingsStore::Content IniSettingsStore::Content::Parse(std::string_view data) {
  Content content;
  // UTF-16 and UTF-32 files start with one of these marks; they are not text this store reads.
  if (data.starts_with("\xFF\xFE") || data.starts_with("\xFE\xFF") ||
      data.starts_with(std::string_view("\0\0\xFE\xFF", 4))) {
    content.Damaged = true;
    return content;
  }
  if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
  // Control characters never stand raw in a settings file: this is binary, and any "values"
  // in it would be chance.
  for (const char c : data) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && c != '\n' && c != '\r' && c != '\t') {
      content.Damaged = true;
      return content;
    }
  }

  std::string current;  // keys before any section header belong to no section
  std::size_t i = 0;
  const std::size_t size = data.size();
  const auto skipLine = [&] {
    while (i < size && data[i] != '\n' && data[i] != '\r') ++i;
  };
  while (i < size) {
    while (i < size && (IsBlank(data[i]) || data[i] == '\n' || data[i] == '\r')) ++i;
    if (i >= size) break;
    const char first = data[i];
    if (first == ';' || first == '#') {
      skipLine();
      continue;
    }
    if (first == '[') {
      const std::size_t begin = i + 1;
      skipLine();
      const std::string_view line = data.substr(begin, i - begin);
      const std::size_t close = line.find(']');
      const std::string_view rest =
          close == std::string_view::npos ? std::string_view("?") : Trimmed(line.substr(close + 1));
      if (!rest.empty() && rest.front() != ';' && rest.front() != '#') {
        content.Damaged = true;
        continue;
      }
      current = std::string(Trimmed(line.substr(0, close)));
      continue;
    }
    // key=value; the value may run on over escaped line ends and stops at a ';' outside quotes.
    const std::size_t lineBegin = i;
    std::size_t equals = std::string_view::npos;
    std::size_t valueEnd = std::string_view::npos;
    bool inQuotes = false;
    while (i < size) {
      const char c = data[i];
      if (c == '\n' || c == '\r') break;
      if (equals == std::string_view::npos) {
        if (c == '=') equals = i;
        ++i;
        continue;
      }
      if (c == '\\') {
        if (i + 1 >= size) {
          i = size;
          break;
        }
        i += 2;
        // An escaped \r\n is one line end.
        if (data[i - 1] == '\r' && i < size && data[i] == '\n') ++i;
        continue;
      }
      if (c == '"') inQuotes = !inQuotes;
      if (c == ';' && !inQuotes) {
        valueEnd = i;
        skipLine();
        break;
      }
      ++i;
    }
    i = std::min(i, size);
    if (valueEnd == std::string_view::npos) valueEnd = i;
    const std::string_view key = equals == std::string_view::npos
                                     ? std::string_view()
                                     : Trimmed(data.substr(lineBegin, equals - lineBegin));
    if (key.empty()) {
      // Neither section, comment nor value: the file holds something this store would drop.
      content.Damaged = true;
      continue;
    }
    content.Set(current, std::string(key),
                std::string(Trimmed(data.substr(equals + 1, valueEnd - equals - 1))));
  }
  return content;
}

std::string IniSettingsStore::Content::Serialize() const {
  std::string out;
  std::size_t size = 0;
  for (const Section& section : Sections) {
    size += section.Name.size() + 4;
    for (const Entry& entry : section.Entries) size += entry.Key.size() + entry.Raw.size() + 2;
  }
  out.reserve(size);
  // Names stand as they stood in the file, or as Apply escaped them.
  for (const Section& section : Sections) {
    if (section.Entries.empty()) continue;
    if (!out.empty()) out += '\n';
    if (!section.Name.empty()) out += '[' + section.Name + "]\n";
    for (const Entry& entry : section.Entries) {
      out += entry.Key;
      out += '=';
      out += entry.Raw;
      out += '\n';
    }
  }
  return out;
}

struct IniSettingsStore::FileStamp {
  // The file last read or written, held open so that its inode cannot be reused by another
  // file while we compare against it.
  int Descriptor = -1;
  bool Exists = false;
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  timespec Modified{};
  timespec Changed{};

  ~FileStamp() { Close(); }
  void Close() {
    if (Descriptor >= 0) ::close(Descriptor);
    Descriptor = -1;
    Exists = false;
  }
  void Take(int descriptor, const struct stat& status) {
    Close();
    Descriptor = descriptor;
    Exists = true;
    Device = status.st_dev;
    Inode = status.st_ino;
    Size = status.st_size;
    Modified = status.st_mtim;
    Changed = status.st_ctim;
  }
  bool Matches(const struct stat& status) const {
    return Exists && status.st_dev == Device && status.st_ino == Inode && status.st_size == Size &&
           status.st_mtim.tv_sec == Modified.tv_sec && status.st_mtim.tv_nsec == Modified.tv_nsec &&
           status.st_ctim.tv_sec == Changed.tv_sec && status.st_ctim.tv_nsec == Changed.tv_nsec;
  }
};

IniSettingsStore::IniSettingsStore() : IniSettingsStore(DefaultFilePath()) {}

IniSettingsStore::IniSettingsStore(QString filePath)
    : filePath_(std::move(filePath)),
      content_(std::make_unique<Content>()),
      stamp_(std::make_unique<FileStamp>()) {
  RemoveStaleTemporaries();
  Load();
}

IniSettingsStore::~IniSettingsStore() = default;

QString IniSettingsStore::DefaultFilePath() {
  // A relative XDG_CONFIG_HOME is invalid by the base-directory rules and is ignored.
  QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (configHome.isEmpty() || QDir::isRelativePath(configHome)) {
    configHome = QDir::homePath() + "/.config";
  }
  return configHome + "/Bluvane/Tessary/V3.ini";
}

void IniSettingsStore::Refresh() const {
  struct stat status {};
  const QByteArray path = QFile::encodeName(filePath_);
  if (::stat(path.constData(), &status) != 0) {
    // Gone (or never there): nothing to read, but what this run holds stays.
    if (stamp_->Exists) Load();
    return;
  }
  if (!stamp_->Matches(status)) Load();
}

void IniSettingsStore::Load() const {
  Content loaded;
  const QByteArray path = QFile::encodeName(filePath_);
  const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (descriptor < 0) {
    const int error = errno;
    stamp_->Close();
    // A file that is there but cannot be opened is as good as damaged; a missing one is new.
    if (error != ENOENT && error != ENOTDIR && QFileInfo(filePath_).isFile()) loaded.Damaged = true;
  } else if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    stamp_->Close();
  } else {
    if (status.st_size > kLargestReadableFile) {
      loaded.Damaged = true;
    } else {
      std::string data;
      data.resize(static_cast<std::size_t>(status.st_size));
      std::size_t filled = 0;
      for (;;) {
        if (filled == data.size()) data.resize(data.size() + 4096);
        const ssize_t got = ::read(descriptor, data.data() + filled, data.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
          if (got < 0) loaded.Damaged = true;
          break;
        }
        filled += static_cast<std::size_t>(got);
      }
      data.resize(filled);
      if (!loaded.Damaged) loaded = Content::Parse(data);
    }
    stamp_->Take(descriptor, status);
  }
  *content_ = std::move(loaded);
  // Memory now matches the file, apart from the changes this store has not written yet.
  dirty_ = false;
  for (const Change& change : pending_) dirty_ |= Apply(change);
}

bool IniSettingsStore::Apply(const Change& change) const {
  const std::string section = EscapedName(change.Section);
  const std::string key = EscapedName(change.Key);
  return change.Raw ? content_->Set(section, key, *change.Raw) : content_->Remove(section, key);
}

std::optional<std::string> IniSettingsStore::ReadText(const std::string& section,
                                                      const std::string& key) const {
  Refresh();
  const std::string* raw = content_->Raw(EscapedName(section), EscapedName(key));
  if (!raw) return std::nullopt;
  return ValueText(*raw);
}

void IniSettingsStore::Stage(const std::string& section, const std::string& key,
                             const std::optional<std::string>& text) {
  Refresh();
  Change change{section, key, text ? std::optional(EscapedValue(*text)) : std::nullopt};
  dirty_ |= Apply(change);
  pending_.push_back(std::move(change));
}

void IniSettingsStore::Commit() {
  // Catches up with the file as it is now, so that values another copy of the game wrote since
  // are kept; this store's own changes go on top.
  Refresh();
  pending_.clear();
  if (!dirty_) {
    lastWriteSucceeded_ = true;
    return;
  }
  lastWriteSucceeded_ = WriteFile();
  // On failure memory keeps this run's values, and the next change tries the file again.
  if (lastWriteSucceeded_) dirty_ = false;
}

bool IniSettingsStore::KeepDamagedFileAside() {
  const QString stem =
      filePath_ + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  QString target = stem;
  for (int n = 2; QFileInfo::exists(target); ++n) target = stem + '-' + QString::number(n);
  // A second name for the same file costs nothing and cannot fail half-way; a copy is the
  // fallback where the file system has no such names.
  if (::link(QFile::encodeName(filePath_).constData(), QFile::encodeName(target).constData()) !=
          0 &&
      !QFile::copy(filePath_, target)) {
    return false;
  }
  damagedCopyPath_ = target;
  return true;
}

bool IniSettingsStore::WriteFile() {
  // A player who keeps the file elsewhere and links it here keeps the link.
  const QFileInfo link(filePath_);
  const QString target = link.isSymLink() && !link.canonicalFilePath().isEmpty()
                             ? link.canonicalFilePath()
                             : filePath_;
  const QFileInfo info(target);
  if (!QDir().mkpath(info.path())) return false;
  if (content_->Damaged && QFileInfo::exists(filePath_)) {
    // Nothing of it is lost: if it cannot be kept, it is not replaced either.
    if (!KeepDamagedFileAside()) return false;
  }
  static int sequence = 0;
  const QString temporary =
      target + kTemporaryInfix + QString::number(::getpid()) + '-' + QString::number(++sequence);
  const QByteArray temporaryPath = QFile::encodeName(temporary);
  const auto create = [&] {
    return ::open(temporaryPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  };
  int descriptor = create();
  // Left by an earlier process that had our number; no write of ours is using it.
  if (descriptor < 0 && errno == EEXIST && ::unlink(temporaryPath.constData()) == 0) {
    descriptor = create();
  }
  if (descriptor < 0) return false;
  // The new file keeps the old one's permissions: a private file stays private.
  struct stat old {};
  if (::stat(QFile::encodeName(target).constData(), &old) == 0) {
    ::fchmod(descriptor, old.st_mode & 07777);
  }
  const std::string data = content_->Serialize();
  std::size_t written = 0;
  bool ok = true;
  while (ok && written < data.size()) {
    const ssize_t put = ::write(descriptor, data.data() + written, data.size() - written);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      ok = false;
    } else {
      written += static_cast<std::size_t>(put);
    }
  }
  // The content must be on disk before the name points at it, or a power cut could leave
  // the new name on an empty file.
  ok = ok && ::fsync(descriptor) == 0;
  ok = ok && ::rename(temporaryPath.constData(), QFile::encodeName(target).constData()) == 0;
  struct stat status {};
  if (!ok || ::fstat(descriptor, &status) != 0) {
    ::close(descriptor);
    ::unlink(temporaryPath.constData());
    return false;
  }
  // The rename itself is made lasting by syncing the folder.
  const int folder = ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  stamp_->Take(descriptor, status);
  content_->Damaged = false;
  return true;
}

void IniSettingsStore::RemoveStaleTemporaries() const {
  const QFileInfo info(filePath_);
  const QDir folder = info.dir();
  if (!folder.exists()) return;
  const QString name = info.fileName();
  const QDateTime now = QDateTime::currentDateTime();
  for (const QFileInfo& entry :
       folder.entryInfoList({name + ".*"}, QDir::Files | QDir::Hidden | QDir::System)) {
    const QString suffix = entry.fileName().mid(name.size() + 1);
    bool stale = false;
    static const QRegularExpression kOurs("^tmp-(\\d{1,9})-\\d+$");
    if (const QRegularExpressionMatch ours = kOurs.match(suffix); ours.hasMatch()) {
      // Its writer is gone, or it is far too old to be a write in progress.
      stale = ProcessGone(ours.captured(1).toLongLong()) ||
              entry.lastModified().secsTo(now) > kStaleTemporarySeconds;
    } else if (suffix == "lock") {
      // The lock file of the Qt settings code of earlier versions, left by a killed writer:
      // empty, or naming a process that is gone. Nothing takes it any more.
      QFile lock(entry.filePath());
      if (lock.open(QIODevice::ReadOnly)) {
        const QByteArray firstLine = lock.readLine().trimmed();
        bool isNumber = false;
        const qint64 pid = firstLine.toLongLong(&isNumber);
        stale = entry.size() == 0 || (isNumber && ProcessGone(pid));
      }
    }
    // Earlier versions' temporary files ("V3.ini." and six random letters and digits) are left
    // alone: nothing tells them from a copy the player made, say "V3.ini.backup".
    if (stale) QFile::remove(entry.filePath());
  }
}
