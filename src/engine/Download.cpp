#include "engine/Download.h"

#include <algorithm>

// What a download is, whatever carries it: the desktop's transport is in DownloadCurl.cpp (libcurl,
// and local files), the page's in web/DownloadWeb.cpp (the browser's fetch).

std::shared_ptr<Download> Download::get(const std::string& url) { return get(url, Options{}); }

std::shared_ptr<Download> Download::get(const std::string& url, const Options& options) {
    std::shared_ptr<Download> d(new Download(url, options));
    d->begin();
    return d;
}

Download::Download(std::string url, const Options& options) : url_(std::move(url)), options_(options) {}

Download::~Download() { release(); }

void Download::fail(const std::string& message) {
    error_ = message;
    body_.clear();
    body_.shrink_to_fit();
    done_ = true;
}

double Download::progress() const {
    if (done_) return 1;
    if (expected_ > 0) return std::min(1.0, double(body_.size()) / double(expected_));
    if (expected_ == 0) return 0;
    return double(body_.size());
}

WaitUntil Download::wait() {
    // The waiting routine keeps its download alive; it ends with its owner all the same.
    auto self = shared_from_this();
    return waitUntil([self] { return self->done(); });
}
