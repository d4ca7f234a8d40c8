#include "engine/downloads/Downloads.h"

#include <algorithm>

// The part of a world's downloads that is the same on both transports; the desktop's is in
// DownloadCurl.cpp, the page's in web/DownloadWeb.cpp.

std::shared_ptr<Download> Downloads::get(const std::string& url, const Download::Options& options) {
    std::shared_ptr<Download> d(new Download(*this, url, options));
    live_.push_back(d.get());
    d->begin();
    return d;
}

Downloads::~Downloads() {
    // Copied: cancelling takes each out of the lists.
    for (Download* d : std::vector<Download*>(live_)) d->cancel();
    closeTransport();
}

void Downloads::forget(Download* d) { std::erase(live_, d); }

void Downloads::addLocal(Download* d) {
    local_.push_back(d);
    ++running_;
}

void Downloads::removeLocal(Download* d) {
    auto it = std::find(local_.begin(), local_.end(), d);
    if (it == local_.end()) return;
    local_.erase(it);
    if (running_ > 0) --running_;
}
