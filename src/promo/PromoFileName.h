#pragma once
#include <string>

// Names from the downloaded list become part of cache file names. A name is kept as it is when it
// is plain (letters, digits, blanks, "-", "_", single dots inside); anything else is replaced and a
// short hash of the original added, so "../../x" and "a/b" stay inside the data folder and two
// different names never share a file.
namespace PromoFileName {
std::string safePart(const std::string& name);
// The cache file of picture n (1 to 31): AppID + "_" + n + "_" + name + "_v" + version + "_" + a
// hash of its address + ".png". Keyed by the picture's number and address, so two pictures that
// share a name never share a file, and a picture moved to a new address is fetched anew.
std::string image(const std::string& appId, int n, const std::string& name, const std::string& address,
                  const std::string& version);
}  // namespace PromoFileName
