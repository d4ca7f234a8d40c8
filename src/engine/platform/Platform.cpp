/*
 * Names the app and the device, and passes checked links to an installed opener. openUrl refuses
 * or records a link, then calls the opener; failures, at once or reported later through
 * linkFailed, add to one count that takeFailedLinks empties. The opener, the recorded links and
 * the count are shared by the whole program without a lock, so these calls belong on one thread.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <sys/utsname.h>

#include "engine/core/Log.h"

namespace {
Platform::LinkOpener opener;
std::function<void()> pollOpener;
std::vector<std::string> opened;
int failed = 0;
}  // namespace

std::string Platform::productName() { return "Bright Owl"; }
std::string Platform::identifier() { return "com.brightowl.learning"; }

std::string Platform::deviceModel() {
    utsname u{};
    if (uname(&u) != 0) return "desktop";
    return std::string(u.sysname) + " " + u.machine;
}

std::string Platform::buildPlatform() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "iOS";
#else
    return "Linux";
#endif
}

bool Platform::allowedLink(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // No control characters reach the system's opener; only a mail's body may break its lines.
    bool mail = scheme == "mailto";
    for (unsigned char c : url)
        if ((c < 0x20 && !(mail && c == '\n')) || c == 0x7f) return false;
    static const char* allowed[] = {"http", "https", "mailto", "market", "itms-apps", "itms-appss"};
    for (auto* a : allowed)
        if (scheme == a) return true;
    return false;
}

bool Platform::openUrl(const std::string& url) {
    if (!allowedLink(url)) {
        Log::line("refused to open link: " + url);
        ++failed;
        return false;
    }
    Log::line("open link: " + url);
    // Recorded before the opener runs, so a link that then fails is still in takeOpenedLinks,
    // while a refused one is not.
    opened.push_back(url);
    std::string reason;
    // With no opener installed the request counts as a success.
    if (!opener || opener(url, reason)) return true;
    linkFailed(url, reason);
    return false;
}

void Platform::setLinkOpener(LinkOpener fn, std::function<void()> poll) {
    opener = std::move(fn);
    pollOpener = std::move(poll);
}

void Platform::linkFailed(const std::string& url, const std::string& reason) {
    Log::line("could not open link " + url + ": " + reason);
    ++failed;
}

int Platform::takeFailedLinks() {
    // Polled before the count is read, because the poll may call linkFailed and those failures
    // belong in this answer.
    if (pollOpener) pollOpener();
    int n = failed;
    failed = 0;
    return n;
}

std::vector<std::string> Platform::takeOpenedLinks() {
    std::vector<std::string> out;
    out.swap(opened);
    return out;
}
