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
// The window back-end hands links to the system; headless they are only recorded. An opener
// answers false, with the reason, when the link could not be handed over; `poll`, asked before
// the failures are taken, reports through linkFailed() what failed later (a helper program that
// exited with an error).
using LinkOpener = std::function<bool(const std::string& url, std::string& reason)>;
void setLinkOpener(LinkOpener opener, std::function<void()> poll = {});
std::vector<std::string> takeOpenedLinks();
// A link that could not be opened: logged with the reason and counted for takeFailedLinks().
void linkFailed(const std::string& url, const std::string& reason);
// How many links could not be opened (refused or failed) since the last call.
int takeFailedLinks();
}  // namespace Platform
