// The desktop's transport for downloads: libcurl's multi interface, one per world, and local files
// read directly.
#include "engine/downloads/Download.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/downloads/Downloads.h"
#include "engine/platform/SharedLibrary.h"

namespace {
constexpr long kMaxRedirects = 5;

// libcurl and all it brings (TLS, Kerberos, LDAP, SSH: 7 MB of a level screen once they are
// loaded and relocated) are opened at the first download rather than linked: a game that never
// reaches the network, or not yet, never loads them. Only the calls the downloads make.
struct Curl {
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_cleanup)(CURLM*);
};

// The library, opened and initialised once; null (said once) when it cannot be.
const Curl* curlLibrary() {
    static const Curl* loaded = [] {
        static Curl c;
        SharedLibrary lib("libcurl.so.4");
        bool ok = lib.bind("curl_global_init", c.global_init) && lib.bind("curl_easy_init", c.easy_init) &&
                  lib.bind("curl_easy_setopt", c.easy_setopt) && lib.bind("curl_easy_getinfo", c.easy_getinfo) &&
                  lib.bind("curl_easy_cleanup", c.easy_cleanup) && lib.bind("curl_easy_strerror", c.easy_strerror) &&
                  lib.bind("curl_multi_init", c.multi_init) && lib.bind("curl_multi_add_handle", c.multi_add_handle) &&
                  lib.bind("curl_multi_remove_handle", c.multi_remove_handle) &&
                  lib.bind("curl_multi_perform", c.multi_perform) && lib.bind("curl_multi_info_read", c.multi_info_read) &&
                  lib.bind("curl_multi_cleanup", c.multi_cleanup);
        if (!ok) {
            std::fprintf(stderr, "nothing is downloaded: cannot open libcurl.so.4 (%s)\n", lib.why().c_str());
            return static_cast<const Curl*>(nullptr);
        }
        c.global_init(CURL_GLOBAL_DEFAULT);
        return static_cast<const Curl*>(&c);
    }();
    return loaded;
}

// Only after a download began, which opened the library.
const Curl& curl() { return *curlLibrary(); }

// Only the web and local files; anything else curl could speak (ftp, smb, ...) is refused.
bool allowedAddress(const std::string& url) {
    size_t colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https" || scheme == "file";
}

std::string schemeOf(const std::string& url) {
    std::string scheme = url.substr(0, url.find("://"));
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The local path of file://[localhost]/path, percent escapes decoded; empty when it names another
// host or decodes to a NUL.
std::string localPathOf(const std::string& url) {
    std::string rest = url.substr(url.find("://") + 3);
    if (rest.compare(0, 9, "localhost") == 0) rest.erase(0, 9);
    if (rest.empty() || rest[0] != '/') return "";
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '%' && i + 2 < rest.size() && hexDigit(rest[i + 1]) >= 0 && hexDigit(rest[i + 2]) >= 0) {
            char c = char(hexDigit(rest[i + 1]) * 16 + hexDigit(rest[i + 2]));
            if (c == '\0') return "";
            path += c;
            i += 2;
        } else {
            path += rest[i];
        }
    }
    return path;
}

long milliseconds(double seconds) { return std::max(1L, long(seconds * 1000)); }
}  // namespace

void Download::begin() {
    if (!allowedAddress(url_)) return fail("unsupported address");
    if (schemeOf(url_) == "file") {
        localPath_ = localPathOf(url_);
        if (localPath_.empty()) return fail("unsupported address");
        owner_->addLocal(this);
        return;
    }
    if (!curlLibrary()) return fail("cannot start the download: no libcurl");
    CURL* e = curl().easy_init();
    if (!e) return fail("cannot start the download");
    curl().easy_setopt(e, CURLOPT_URL, url_.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
    curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A web server must never be able to send us on to a local file.
    curl().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl().easy_setopt(e, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS | CURLPROTO_FILE));
    curl().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl().easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl().easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl().easy_setopt(e, CURLOPT_TIMEOUT_MS, milliseconds(options_.timeoutSeconds));
    curl().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(options_.connectTimeoutSeconds));
    // Refused up front when the server announces a larger body (curl reads 0 as no limit, so
    // there only onBody refuses); onBody catches the rest.
    if (options_.maxBytes > 0) curl().easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options_.maxBytes));
    curl().easy_setopt(e, CURLOPT_USERAGENT, "BrightOwl");
    curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, &Download::onBody);
    curl().easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl().easy_setopt(e, CURLOPT_ERRORBUFFER, curlMessage_);
    curl().easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<char*>(this));
    if (!owner_->add(e)) {
        curl().easy_cleanup(e);
        return fail("cannot start the download");
    }
    easy_ = e;
}

size_t Download::onBody(char* data, size_t size, size_t count, void* self) {
    auto* d = static_cast<Download*>(self);
    size_t n = size * count;
    if (d->body_.size() + n > d->options_.maxBytes) {
        d->tooBig_ = true;
        return 0;  // curl stops the transfer
    }
    if (d->expected_ < 0) {
        curl_off_t length = -1;
        if (curl().easy_getinfo(static_cast<CURL*>(d->easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
            length >= 0)
            d->expected_ = length;
    }
    d->body_.insert(d->body_.end(), data, data + n);
    return n;
}

void Download::finish(int curlResult) {
    auto result = CURLcode(curlResult);
    curl().easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &status_);
    if (tooBig_ || result == CURLE_FILESIZE_EXCEEDED)
        fail("too big");
    else if (result == CURLE_HTTP_RETURNED_ERROR || (result == CURLE_OK && status_ >= 400))
        fail("HTTP " + std::to_string(status_));
    else if (result != CURLE_OK)
        fail(curlMessage_[0] ? std::string(curlMessage_) : std::string(curl().easy_strerror(result)));
    else
        done_ = true;
    release();
}

void Download::readLocalFile() {
    // Non-blocking: a pipe under the name must not hold the frame; it is no regular file anyway.
    int fd = ::open(localPath_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat st {};
    std::string problem;
    if (::fstat(fd, &st) != 0)
        problem = std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        problem = "not a regular file";
    else if (size_t(st.st_size) > options_.maxBytes)
        problem = "too big";
    if (problem.empty()) {
        expected_ = st.st_size;
        // One byte more than the file's size is asked for: a file that gives more (a /proc entry
        // says 0) has no size to trust.
        body_.resize(size_t(st.st_size) + 1);
        size_t got = 0;
        while (got < body_.size()) {
            ssize_t n = ::read(fd, body_.data() + got, body_.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) problem = std::strerror(errno);
            if (n <= 0) break;
            got += size_t(n);
        }
        if (problem.empty() && got != size_t(st.st_size)) problem = "not a regular file";
        body_.resize(got);
    }
    ::close(fd);
    if (!problem.empty()) return fail(problem);
    done_ = true;
}

void Download::release() {
    if (!owner_) return;  // cancelled: let go of everything then
    if (!localPath_.empty()) owner_->removeLocal(this);
    if (!easy_) return;
    owner_->remove(easy_);
    curl().easy_cleanup(static_cast<CURL*>(easy_));
    easy_ = nullptr;
}

bool Downloads::add(void* easy) {
    if (!multi_) {
        multi_ = curl().multi_init();
    }
    auto* m = static_cast<CURLM*>(multi_);
    if (!m || curl().multi_add_handle(m, static_cast<CURL*>(easy)) != CURLM_OK) return false;
    ++running_;
    return true;
}

void Downloads::remove(void* easy) {
    if (multi_ && curl().multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy)) == CURLM_OK &&
        running_ > 0)
        --running_;
}

void Downloads::closeTransport() {
    if (multi_) curl().multi_cleanup(static_cast<CURLM*>(multi_));
    multi_ = nullptr;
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
    if (running_ == 0 || !multi_) return;
    auto* m = static_cast<CURLM*>(multi_);
    int stillRunning = 0;
    curl().multi_perform(m, &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl().multi_info_read(m, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        char* owner = nullptr;
        curl().easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
        // finish() takes the handle out of the multi, which the message list allows.
        if (owner) reinterpret_cast<Download*>(owner)->finish(int(msg->data.result));
    }
}
