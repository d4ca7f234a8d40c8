/*
 * Keeps settings in one settings.json store, created on first use and shared by every function
 * here. Each set tries to save the whole file before it returns.
 */
#include "engine/storage/StoredSettings.h"

#include "engine/storage/KeyValueFile.h"

namespace {
KeyValueFile& file() {
    static KeyValueFile f("settings.json");
    return f;
}
}  // namespace

bool StoredSettings::hasKey(const std::string& key) { return file().has(key); }
// The fallback also comes back when the key holds a string.
int StoredSettings::getInt(const std::string& key, int fallback) { return file().getInt(key, fallback); }
void StoredSettings::setInt(const std::string& key, int value) { file().setInt(key, value); }
std::string StoredSettings::getString(const std::string& key, const std::string& fallback) {
    return file().getString(key, fallback);
}
void StoredSettings::setString(const std::string& key, const std::string& value) { file().setString(key, value); }
void StoredSettings::reload() { file().reload(); }
