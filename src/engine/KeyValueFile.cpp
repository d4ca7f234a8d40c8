/*
 * Keeps a small map of settings in memory and mirrors it to a JSON file. Lookups and changes call
 * load() first, which reads the file once until reload() clears the flag; a change then has save()
 * rewrite the whole file. The path is worked out on each use, so a new data folder redirects later
 * saves while values already loaded stay.
 */
#include "engine/KeyValueFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/Log.h"

namespace {
std::string folder = ".";
}

void DataFolder::set(const std::string& f) {
    folder = f;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
}
const std::string& DataFolder::get() { return folder; }

std::string KeyValueFile::path() const { return DataFolder::get() + "/" + fileName_; }

void KeyValueFile::load() {
    if (loaded_) return;
    // Set before reading, so an absent or damaged file counts as loaded and empty instead of being
    // read again on every lookup.
    loaded_ = true;
    values_.clear();
    std::ifstream in(path());
    if (!in) return;
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::line("damaged " + fileName_ + ", starting afresh");
        return;
    }
    // Other kinds, such as true or 1.5, are skipped and so drop out of the file at the next save.
    for (auto& [key, v] : doc.items()) {
        if (v.is_number_integer())
            values_[key] = int(v.get<long long>());
        else if (v.is_string())
            values_[key] = v.get<std::string>();
    }
}

bool KeyValueFile::save() {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, v] : values_) {
        if (auto* i = std::get_if<int>(&v))
            doc[key] = *i;
        else
            doc[key] = std::get<std::string>(v);
    }
    std::string target = path();
    // In the same folder because rename replaces in one step only within a file system; the
    // process id keeps two running programs off one temporary file.
    std::string temp = target + ".tmp" + std::to_string(getpid());
    // Written in full and flushed to the disk before it replaces the old file, so a phone that
    // dies mid-save keeps either the old settings or the new ones.
    const std::string text = doc.dump(1) + "\n";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0 &&
                   fsync(fileno(out)) == 0;
    // Closes even after a failed write, and a failing close also counts as one.
    if (out && std::fclose(out) != 0) written = false;
    if (!written) {
        Log::line("could not write " + fileName_);
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        Log::line("could not replace " + fileName_);
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool KeyValueFile::has(const std::string& key) {
    load();
    return values_.count(key) > 0;
}

int KeyValueFile::getInt(const std::string& key, int fallback) {
    load();
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // A key holding a string gives the fallback, not a conversion.
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

std::string KeyValueFile::getString(const std::string& key, const std::string& fallback) {
    load();
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

void KeyValueFile::setInt(const std::string& key, int value) {
    load();
    // Stays in memory even when the save fails.
    values_[key] = value;
    save();
}

void KeyValueFile::setString(const std::string& key, const std::string& value) {
    load();
    values_[key] = value;
    save();
}

void KeyValueFile::remove(const std::string& key) {
    load();
    if (values_.erase(key)) save();
}
