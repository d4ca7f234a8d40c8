// Downloads on the page: the browser's fetch in place of libcurl, behind the same interface.
// The browser runs the transfer; its callbacks land between frames, so nothing here blocks.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/downloads/Download.h"
#include "engine/downloads/Downloads.h"

// The browser moves its fetches on by itself; a world only counts the ones it has running.
void Downloads::pump() {}
bool Downloads::add(void*) {
    ++running_;
    return true;
}
void Downloads::remove(void*) {
    if (running_ > 0) --running_;
}
void Downloads::closeTransport() {}

namespace {
// A page reaches the web only; local files are not the browser's to read.
bool allowedAddress(const std::string& url) {
    size_t colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

Download* owner(emscripten_fetch_t* f) { return static_cast<Download*>(f->userData); }
}  // namespace

void Download::begin() {
    if (!allowedAddress(url_)) return fail("unsupported address");
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = unsigned(std::max(1.0, options_.timeoutSeconds * 1000));
    attr.userData = this;
    attr.onsuccess = [](emscripten_fetch_t* f) {
        Download* d = owner(f);
        d->status_ = f->status;
        if (f->status >= 400) return d->finish(int(f->status));
        if (f->numBytes > d->options_.maxBytes) return d->finish(-1);
        d->body_.assign(f->data, f->data + f->numBytes);
        d->finish(0);
    };
    attr.onerror = [](emscripten_fetch_t* f) {
        Download* d = owner(f);
        d->status_ = f->status;
        std::strncpy(d->curlMessage_, f->status ? f->statusText : "cannot reach the server", sizeof d->curlMessage_ - 1);
        d->finish(f->status >= 400 ? int(f->status) : -2);
    };
    attr.onprogress = [](emscripten_fetch_t* f) {
        Download* d = owner(f);
        if (f->totalBytes > 0) d->expected_ = (long long)f->totalBytes;
        // The body arrives whole at the end; a body announced too big is cut short here.
        if (f->totalBytes > d->options_.maxBytes) d->finish(-1);
    };
    emscripten_fetch_t* f = emscripten_fetch(&attr, url_.c_str());
    if (!f) return fail("cannot start the download");
    easy_ = f;
    owner_->add(f);
}

size_t Download::onBody(char*, size_t, size_t, void*) { return 0; }

// result: 0 done, an HTTP status of 400 and over, -1 too big, -2 no answer.
void Download::finish(int result) {
    if (result == -1)
        fail("too big");
    else if (result >= 400)
        fail("HTTP " + std::to_string(result));
    else if (result != 0)
        fail(curlMessage_[0] ? std::string(curlMessage_) : std::string("download failed"));
    else
        done_ = true;
    release();
}

void Download::release() {
    if (!owner_ || !easy_) return;  // cancelled: let go of everything then
    auto* f = static_cast<emscripten_fetch_t*>(easy_);
    easy_ = nullptr;
    owner_->remove(f);
    emscripten_fetch_close(f);
}
