#pragma once
#include <map>
#include <string>
#include <variant>

// A small JSON object of ints and strings in the data folder. Every change replaces the file
// atomically (temporary file, then rename); a damaged file reads as empty, with one log line.
class KeyValueFile {
public:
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
    std::string fileName_;
    bool loaded_ = false;
    std::map<std::string, std::variant<int, std::string>> values_;
};

// Where stored settings, the save store and the caches live.
namespace DataFolder {
void set(const std::string& folder);
const std::string& get();
}  // namespace DataFolder
