#pragma once
#include <string>

// Names from the downloaded list become part of cache file names. A name is kept as it is when it
// is plain (letters, digits, blanks, "-", "_", single dots inside); anything else is replaced and a
// short hash of the original added, so "../../x" and "a/b" stay inside the data folder and two
// different names never share a file.
namespace PromoFileName {
std::string safePart(const std::string& name);
// AppID + "_" + name + "_v" + version + ".png"
std::string image(const std::string& appId, const std::string& name, const std::string& version);
}  // namespace PromoFileName
