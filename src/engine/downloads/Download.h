#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

class Downloads;

// One GET of an http, https or file address, run in the background by a world's Downloads and
// moved on once a frame by its pump(). Nothing downloaded is ever run; it is only bytes to look at.
//
//     auto d = world().downloads().get(url, {.maxBytes = 1 << 20, .timeoutSeconds = 10});
//     co_await d->wait();
//     if (d->error().empty()) use(d->text());
//
// Letting go of the last pointer to a running download cancels it. A file address is read on the
// next frame without curl, and only when it names a regular file whose size is known (no pipe,
// device, directory or /proc entry), within the same byte limit. A download still running when
// its world goes ends with the error "cancelled".
class Download : public std::enable_shared_from_this<Download> {
public:
    struct Options {
        size_t maxBytes = 8u << 20;         // a longer body fails with "too big" (0: only an empty one)
        double timeoutSeconds = 20;         // the whole transfer, redirects included
        double connectTimeoutSeconds = 10;
    };

    ~Download();
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    const std::string& url() const { return url_; }
    bool done() const { return done_; }
    bool ok() const { return done_ && error_.empty(); }
    // Empty while running and on success; otherwise curl's message, "HTTP 404", "too big",
    // "unsupported address", "cancelled", or for a file the system's reason or "not a regular file".
    const std::string& error() const { return error_; }
    // 0..1 when the size is known (1 once done); otherwise the bytes received so far.
    double progress() const;
    size_t received() const { return body_.size(); }
    long long expected() const { return expected_; }  // -1 while unknown
    long status() const { return status_; }           // the HTTP code; 0 for files
    // The body; empty after a failure, so half a file is never taken for a whole one.
    std::string text() const { return std::string(body_.begin(), body_.end()); }
    const std::vector<unsigned char>& bytes() const { return body_; }

    // For a routine: `co_await d->wait();` resumes on the first frame the download is done.
    WaitUntil wait();

private:
    friend class Downloads;
    Download(Downloads& owner, std::string url, const Options& options);
    void begin();
    void cancel();
    void readLocalFile();
    void finish(int curlResult);
    void fail(const std::string& message);
    void release();
    static size_t onBody(char* data, size_t size, size_t count, void* self);

    Downloads* owner_;  // null once its world's downloads have gone
    std::string url_;
    std::string localPath_;  // for a file address, read by Downloads::pump
    Options options_;
    void* easy_ = nullptr;  // the curl handle while running; kept out of this header on purpose
    std::vector<unsigned char> body_;
    std::string error_;
    long long expected_ = -1;
    long status_ = 0;
    bool done_ = false;
    bool tooBig_ = false;
    char curlMessage_[256] = {};
};

inline WaitUntil waitFor(Download& download) { return download.wait(); }
