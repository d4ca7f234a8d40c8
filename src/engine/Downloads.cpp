#include "engine/Downloads.h"

#include <curl/curl.h>

#include "engine/Download.h"

#include <algorithm>

size_t Downloads::running_ = 0;
std::vector<Download*> Downloads::local_;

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

void* Downloads::multi() {
    // Made on first use and kept to the end: downloads held by static objects may still let go
    // of their handles while the program exits.
    static CURLM* handle = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return handle;
}

bool Downloads::add(void* easy) {
    auto* m = static_cast<CURLM*>(multi());
    if (!m || curl_multi_add_handle(m, static_cast<CURL*>(easy)) != CURLM_OK) return false;
    ++running_;
    return true;
}

void Downloads::remove(void* easy) {
    if (curl_multi_remove_handle(static_cast<CURLM*>(multi()), static_cast<CURL*>(easy)) == CURLM_OK && running_ > 0)
        --running_;
}

void Downloads::pump() {
    if (running_ == 0) return;
    // Taken out before each read, so a download dropped meanwhile is simply not there.
    while (!local_.empty()) {
        Download* d = local_.front();
        removeLocal(d);
        d->readLocalFile();
        d->localPath_.clear();
    }
    if (running_ == 0) return;
    auto* m = static_cast<CURLM*>(multi());
    int stillRunning = 0;
    curl_multi_perform(m, &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        char* owner = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
        // finish() takes the handle out of the multi, which the message list allows.
        if (owner) reinterpret_cast<Download*>(owner)->finish(int(msg->data.result));
    }
}
