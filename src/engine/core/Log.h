#pragma once
#include <string>
#include <vector>

// Plain text diagnostics: one line each, on stderr, also kept for the automation driver.
namespace Log {
void line(const std::string& text);
// Lines logged since the last call.
std::vector<std::string> take();
void setEcho(bool toStderr);
}  // namespace Log
