#pragma once
#include <cstddef>
#include <string>

// Whole files that are replaced in one step: a reader sees the old text or the new, never half.
namespace AtomicFile {
// Writes a fresh temporary file beside `path`, flushes it to the disk and renames it over `path`.
// False (and the old file untouched) on any failure.
bool write(const std::string& path, const std::string& text);
// Reads a regular file of at most `maxBytes`; false when absent, special, unreadable or larger.
bool read(const std::string& path, std::string& text, size_t maxBytes);
}  // namespace AtomicFile
