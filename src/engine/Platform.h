#pragma once
#include <functional>
#include <string>
#include <vector>

// Facts about the app and the device, and the way out to the browser or mail client.
namespace Platform {
std::string productName();      // "Bright Owl"
std::string identifier();
std::string deviceModel();
std::string buildPlatform();

// Opens an outside link. Only http, https, mailto and the app stores' own schemes are opened;
// anything else is refused with a log line. Every request is logged and recorded.
bool openUrl(const std::string& url);
bool allowedLink(const std::string& url);
// The window back-end hands links to the system; headless they are only recorded.
void setLinkOpener(std::function<bool(const std::string&)> opener);
std::vector<std::string> takeOpenedLinks();
}  // namespace Platform
