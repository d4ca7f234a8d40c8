#pragma once
#include <string>

// The key/value save file ("music").
namespace SaveStore {
bool exists(const std::string& key);
int loadInt(const std::string& key);
void saveInt(const std::string& key, int value);
void reload();
}  // namespace SaveStore
