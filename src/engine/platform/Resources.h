#pragma once
#include <string>

// Resource paths ("audio/fx/correct", "images/owl_body") resolve to files in the assets folder.
namespace Resources {
void setRoot(const std::string& folder);
const std::string& root();
// The file for a resource: root/path + extension.
std::string file(const std::string& path, const std::string& extension);
bool exists(const std::string& path, const std::string& extension);
}  // namespace Resources
