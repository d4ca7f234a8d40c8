/*
 * Passes integer saves to one save.json store, created on first use and shared by every function
 * here.
 */
#include "engine/storage/SaveStore.h"

#include "engine/storage/KeyValueFile.h"

namespace {
KeyValueFile& file() {
    static KeyValueFile f("save.json");
    return f;
}
}  // namespace

bool SaveStore::exists(const std::string& key) { return file().has(key); }
int SaveStore::loadInt(const std::string& key) { return file().getInt(key, 0); }
void SaveStore::saveInt(const std::string& key, int value) { file().setInt(key, value); }
// Only marks the values as unread; the next access loads the file.
void SaveStore::reload() { file().reload(); }
