#pragma once
#include <map>
#include <string>
#include <variant>

// A small JSON object of ints and strings in the data folder. Every change replaces the file
// atomically (a fresh temporary file, then rename). Only a regular file of at most kMaxBytes is
// read (a link is not followed); one that cannot be read, is too big, is no JSON object or holds an
// out-of-range number is logged and set aside under a new name (save.json.damaged, .damaged-2, a
// few at most), so the child's values stay on the disk and no save ever writes over them. Its good
// values are still used. A folder that cannot be used at all leaves the values in memory only.
class KeyValueFile {
public:
    static constexpr long kMaxBytes = 1 << 20;  // never read, and never written, larger
    static constexpr int kMaxSetAside = 3;       // .damaged, .damaged-2, .damaged-3

    explicit KeyValueFile(std::string fileName) : fileName_(std::move(fileName)) {}
    bool has(const std::string& key);
    int getInt(const std::string& key, int fallback = 0);
    std::string getString(const std::string& key, const std::string& fallback = "");
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);
    std::string path() const;
    void reload() { loaded_ = false; }

private:
    void load();
    bool save();
    // Reads the file into `text`; false when it is absent (nothing to set aside) or, with
    // `problem` set, when it cannot be used.
    bool readText(std::string& text, std::string& problem) const;
    void setAside(const std::string& problem);
    std::string setAsideName() const;
    std::string fileName_;
    bool loaded_ = false;
    bool keepOff_ = false;  // the file could not be set aside: never written over
    bool saidKeptOff_ = false;
    std::map<std::string, std::variant<int, std::string>> values_;
};

// Where stored settings, the save store and the caches live.
namespace DataFolder {
// Also removes the temporary files a crash in the middle of a save left behind (those untouched
// for a minute: a younger one may be another copy's save in progress).
void set(const std::string& folder);
const std::string& get();
}  // namespace DataFolder
