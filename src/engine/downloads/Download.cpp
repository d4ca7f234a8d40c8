#include "engine/downloads/Download.h"

#include <algorithm>

#include "engine/downloads/Downloads.h"

// What a download is, whatever carries it: the desktop's transport is in DownloadCurl.cpp (libcurl,
// and local files), the page's in web/DownloadWeb.cpp (the browser's fetch).

Download::Download(Downloads& owner, std::string url, const Options& options)
    : owner_(&owner), url_(std::move(url)), options_(options) {}

Download::~Download() {
    release();
    if (owner_) owner_->forget(this);
}

void Download::cancel() {
    release();
    if (!done_) fail("cancelled");
    owner_->forget(this);
    owner_ = nullptr;
}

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
