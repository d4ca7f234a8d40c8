#pragma once
#include <string>

// The app's stored settings ("Setsound", "jsonversion"): an absent key reads as 0 or "".
namespace StoredSettings {
bool hasKey(const std::string& key);
int getInt(const std::string& key, int fallback = 0);
void setInt(const std::string& key, int value);
std::string getString(const std::string& key, const std::string& fallback = "");
void setString(const std::string& key, const std::string& value);
void reload();  // after the data folder changes
}  // namespace StoredSettings
