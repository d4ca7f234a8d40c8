#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Whole files in the data folder (caches of downloaded lists and pictures), by plain file name:
// a name with a path separator or ".." is refused, so nothing lands outside the folder.
namespace DataFile {
bool validName(const std::string& name);
std::string path(const std::string& name);
// A regular file of that name is there.
bool exists(const std::string& name);
// Regular files only, never more than `maxBytes`; false, with a reason, otherwise.
bool read(const std::string& name, std::vector<unsigned char>& out, size_t maxBytes, std::string& error);
bool readText(const std::string& name, std::string& out, size_t maxBytes, std::string& error);
// Written to a fresh temporary file, flushed to the disk, then renamed over the old one.
bool write(const std::string& name, const void* data, size_t size);
}  // namespace DataFile
