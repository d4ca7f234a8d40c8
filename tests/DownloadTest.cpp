// Downloads from local files and from a small HTTP server the test runs itself on 127.0.0.1,
// moved on by world frames as in the game.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/downloads/Download.h"
#include "engine/downloads/Downloads.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {
// Checks downloads end to end: file addresses are read from a temporary folder, http addresses
// from a small server that shares the test's own thread. A test asks a World's downloads() for an
// address and then loops over frames. runUntil and runFrames give the server one turn before each
// world frame, so it answers only while such a loop runs. A route describes the answer and can
// hold back part of the body until release(), which lets a test look at a transfer half way. The
// server also counts requests and early closes, so cancelling is checked from the other end of the
// connection.
constexpr double kFrame = 1.0 / 60.0;

// Answers GETs from a table of paths, one step at a time from the test's own loop, so a test
// decides exactly when a held answer goes out.
class LocalServer {
public:
    // Tests fill this with designated initializers, so fields must be named in the order declared
    // here; those left out keep their defaults, a 200 with an empty body and its Content-Length.
    struct Route {
        int status = 200;
        std::string body;
        std::string location;  // for redirects
        bool sized = true;     // false: no Content-Length, the body ends when the connection does
        bool silent = false;   // reads the request and never answers
        // -1 holds nothing back and 0 sends the headers alone. With a body of ten bytes, 3 sends
        // three and keeps seven for after release().
        long heldAt = -1;      // sends the headers and this much body, the rest after release()
    };

    LocalServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the system for a free port, so tests running side by side do not collide;
        // getsockname then writes the chosen port back into `a`.
        a.sin_port = 0;
        socklen_t len = sizeof a;
        bool ready = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fd_, 64) == 0 &&
                     getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0;
        // ASSERT_TRUE cannot be used in a constructor, so a failure is recorded here and
        // construction goes on.
        EXPECT_TRUE(ready) << "cannot listen on 127.0.0.1";
        port_ = ntohs(a.sin_port);
        // serve() accepts until nobody is waiting. On a blocking socket that last accept would
        // stop the one loop that also drives the client.
        if (fd_ >= 0) fcntl(fd_, F_SETFL, O_NONBLOCK);
    }
    ~LocalServer() {
        for (auto& c : connections_) close(c.fd);
        if (fd_ >= 0) close(fd_);
    }
    // A copy would close the same descriptors a second time.
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Replaces an earlier route for the same path. Requests already answered keep the copy they
    // were given.
    void route(const std::string& path, Route r) { routes_[path] = std::move(r); }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    void release() { released_ = true; }
    // Counted once the request's headers are complete, also for paths without a route; 0 for a
    // path nobody asked for.
    int requests(const std::string& path) const {
        auto it = requests_.find(path);
        return it == requests_.end() ? 0 : it->second;
    }
    // Connections the client closed before the answer was complete.
    int hangUps() const { return hangUps_; }
    // Bytes sent so far on connections for `path`.
    size_t sent(const std::string& path) const {
        // The sum includes header bytes, and a connection drops out of it once serve() has erased
        // it, so it tells about answers still under way.
        size_t n = 0;
        for (auto& c : connections_)
            if (c.path == path) n += c.sent;
        return n;
    }

    // One turn: takes in the waiting connections, lets each read and write as far as it can
    // without blocking, then drops the finished ones. step() only marks a connection as finished,
    // because erasing inside the loop would invalidate the iteration.
    void serve() {
        for (int c; (c = accept(fd_, nullptr, nullptr)) >= 0;) {
            fcntl(c, F_SETFL, O_NONBLOCK);
            connections_.push_back({c});
        }
        for (auto& c : connections_) step(c);
        // Closing inside the predicate works because erase_if applies it exactly once to each
        // element.
        std::erase_if(connections_, [](const Connection& c) {
            if (c.finished) close(c.fd);
            return c.finished;
        });
    }

private:
    struct Connection {
        int fd;
        std::string in, out, path;
        // `sent` is an offset into `out`, headers included; headerBytes lets heldAt count body
        // bytes only.
        size_t headerBytes = 0, sent = 0;
        bool answered = false, finished = false;
        Route route;
    };

    static std::string reason(int status) {
        switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        default: return "Whatever";
        }
    }

    void answer(Connection& c) {
        // In "GET /slow HTTP/1.1" the first space is at 3, so start is 4; the next space at 9
        // gives a length of 5, "/slow".
        size_t start = c.in.find(' ') + 1;
        c.path = c.in.substr(start, c.in.find(' ', start) - start);
        ++requests_[c.path];
        auto it = routes_.find(c.path);
        // The route is copied, so a later route() call does not change an answer that has begun.
        c.route = it != routes_.end() ? it->second : Route{404, "no such page"};
        std::string head = "HTTP/1.1 " + std::to_string(c.route.status) + " " + reason(c.route.status) + "\r\n";
        // Without a length the client learns the end of the body from the close, which serve()
        // performs once everything is sent.
        if (c.route.sized) head += "Content-Length: " + std::to_string(c.route.body.size()) + "\r\n";
        if (!c.route.location.empty()) head += "Location: " + c.route.location + "\r\n";
        head += "Connection: close\r\n\r\n";
        c.headerBytes = head.size();
        c.out = head + c.route.body;
        c.answered = true;
    }

    // Reads, builds the answer once, then sends what the limit allows. It reads on every turn,
    // even with the answer half sent, because that is how a client that has gone away is noticed.
    void step(Connection& c) {
        char buffer[4096];
        for (;;) {
            ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
            if (n > 0) {
                c.in.append(buffer, size_t(n));
                continue;
            }
            // 0 means the client closed its side; EAGAIN only means that nothing more has arrived
            // yet. Other errors are treated as a close.
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return hangUp(c);
            break;
        }
        // A request may arrive in pieces, so `in` grows over several turns until the empty line
        // that ends the headers.
        if (!c.answered && c.in.find("\r\n\r\n") != std::string::npos) answer(c);
        // A silent connection stays open without a byte sent, so the client has to end it.
        if (!c.answered || c.route.silent) return;
        size_t limit = c.out.size();
        // With 80 header bytes and heldAt 3 the limit is 83. The minimum covers a heldAt beyond
        // the end of the body.
        if (c.route.heldAt >= 0 && !released_) limit = std::min(limit, c.headerBytes + size_t(c.route.heldAt));
        while (c.sent < limit) {
            // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise
            // SIGPIPE and end the whole test program.
            ssize_t n = send(c.fd, c.out.data() + c.sent, limit - c.sent, MSG_NOSIGNAL);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (n <= 0) return hangUp(c);
            c.sent += size_t(n);
        }
        // Compared with the whole answer and not with `limit`: a held connection that has reached
        // its limit must stay open for release().
        if (c.sent == c.out.size()) c.finished = true;
    }

    // Counts a close only if the answer was cut short; a close before any answer was built counts
    // too. Setting `finished` makes serve() erase the connection in the same turn, so it is
    // counted once.
    void hangUp(Connection& c) {
        if (!c.finished && !(c.answered && c.sent == c.out.size())) ++hangUps_;
        c.finished = true;
    }

    int fd_ = -1;
    int port_ = 0;
    bool released_ = false;
    int hangUps_ = 0;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> requests_;
    std::vector<Connection> connections_;
};

// Runs frames, serving the local server between them, until `done` holds. The wall-clock bound
// only ends a hung test; nothing here depends on how fast a transfer is.
bool allDone(const std::vector<std::shared_ptr<Download>>& downloads) {
    return std::all_of(downloads.begin(), downloads.end(), [](auto& d) { return d->done(); });
}

// Returns false on giving up, for the caller to assert on. `done` is asked before the first frame,
// so a condition that already holds runs none. `server` may be null, as in the file tests.
bool runUntil(World& world, LocalServer* server, const std::function<bool()>& done) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        if (server) server->serve();
        world.frame(kFrame);
        // World time moves by kFrame however long a turn takes; the pause keeps the loop from
        // spinning while the sockets have nothing new.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// For showing that something does not happen, where there is no condition to wait for: 30 frames
// are half a second of world time.
void runFrames(World& world, LocalServer* server, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (server) server->serve();
        world.frame(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brightowl-download-XXXXXX").string();
        // mkdtemp replaces the six X in place, so `pattern` itself holds the real path afterwards.
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        // The overload with an error code does not throw for a failed removal, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string write(const std::string& name, const std::string& content) const {
        std::string p = path_ + "/" + name;
        // The temporary stream is closed at the end of this statement, so the content is written
        // before the path is handed out.
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }
    std::string path() const { return path_; }

private:
    std::string path_;
};

std::string bytesText(const std::vector<unsigned char>& b) { return std::string(b.begin(), b.end()); }

// Starts a download in a routine and notes what it saw when it resumed.
struct Fetcher : Component {
    COMPONENT_NAME(Fetcher)
    std::shared_ptr<Download> download;
    bool resumed = false;
    bool doneWhenResumed = false;
    std::string body;
    // Takes the address by value: the routine outlives the call that made it, and a reference to
    // the temporary from server.url() would dangle after the first wait.
    Routine fetch(std::string url) {
        download = world().downloads().get(url);
        co_await waitFor(*download);
        resumed = true;
        // Noted at the moment of resuming; asked later by the test, done() could not show a
        // routine that woke too early.
        doneWhenResumed = download->done();
        body = download->text();
    }
    // Here only the routine holds the download.
    Routine fetchQuietly(std::string url, bool* finished) {
        // `d` lives in the routine's own frame, so destroying the routine drops the last pointer
        // to the download.
        auto d = world().downloads().get(url);
        co_await d->wait();
        *finished = true;
    }
};
}  // namespace

TEST(DownloadFile, ReadsTheWholeFileAsTextAndBytes) {
    TempDir dir;
    // The explicit length keeps the zero bytes. Three letters, four special bytes and five letters
    // make 12; the 13th is the literal's terminator, so the content ends in a zero byte as well.
    const std::string content("owl\0\x01\xff\nnight", 13);
    World w;
    auto d = w.downloads().get("file://" + dir.write("owl.bin", content));
    EXPECT_FALSE(d->done()) << "a download finishes on a frame, never inside get()";
    ASSERT_TRUE(runUntil(w, nullptr, [&] { return d->done(); }));
    EXPECT_EQ(d->error(), "");
    EXPECT_TRUE(d->ok());
    EXPECT_EQ(d->text(), content);
    EXPECT_EQ(bytesText(d->bytes()), content);
    EXPECT_DOUBLE_EQ(d->progress(), 1.0);
    EXPECT_EQ(w.downloads().running(), 0u);
}

TEST(DownloadFile, FailuresAndLimits) {
    TempDir dir;
    std::string thousand = "file://" + dir.write("thousand", std::string(1000, 'k'));
    std::string empty = "file://" + dir.write("empty", "");
    const std::string fifo = dir.path() + "/pipe";
    // Nobody opens this pipe for writing, so a plain open for reading would wait for ever.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string url;
        size_t maxBytes;
        std::string error;  // "*" for any error curl reports
        size_t bodySize;
    };
    const Case cases[] = {
        {thousand, 1000, "", 1000},  // exactly at the limit
        {thousand, 999, "too big", 0},
        {thousand, 0, "too big", 0},  // 0 allows only an empty body, also for files
        {empty, 0, "", 0},
        {"file://localhost" + dir.path() + "/thousand", 1000, "", 1000},
        {"file://" + dir.path() + "/thou%73and", 1000, "", 1000},
        {"file://elsewhere" + dir.path() + "/thousand", 1000, "unsupported address", 0},
        // Never a pipe (which blocked the frame loop), a folder or a file of no known size.
        {"file://" + fifo, 1000, "not a regular file", 0},
        {"file://" + dir.path(), 1000, "not a regular file", 0},
        {"file:///proc/self/status", 100000, "not a regular file", 0},
        {"file://" + dir.path() + "/missing", 1000, "*", 0},
        {"FILE://" + dir.path() + "/missing", 1000, "*", 0},
        {"ftp://127.0.0.1/owl", 1000, "unsupported address", 0},
        {"gopher://127.0.0.1/owl", 1000, "unsupported address", 0},
        {"javascript:alert(1)", 1000, "unsupported address", 0},
        {dir.path() + "/thousand", 1000, "unsupported address", 0},
        {"", 1000, "unsupported address", 0},
    };
    World w;
    std::vector<std::shared_ptr<Download>> downloads;
    // All cases start before the first frame and run side by side; downloads[i] belongs to
    // cases[i].
    for (const Case& c : cases) downloads.push_back(w.downloads().get(c.url, {.maxBytes = c.maxBytes}));
    ASSERT_TRUE(runUntil(w, nullptr, [&] { return allDone(downloads); }));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Download& d = *downloads[i];
        if (c.error == "*")
            EXPECT_NE(d.error(), "") << c.url;
        else
            EXPECT_EQ(d.error(), c.error) << c.url;
        // A failed download keeps no partial body: 999 allowed bytes of a thousand leave 0, not
        // 999.
        EXPECT_EQ(d.bytes().size(), c.bodySize) << c.url;
    }
}

// No frame is run here: a refused address is already done when get() returns, while a file that
// can be read finishes on a later frame.
TEST(DownloadFile, UnsupportedAddressesAreDoneAtOnce) {
    World w;
    for (const char* url : {"ftp://example.org/x", "smb://host/share", "ldap://host", "127.0.0.1/x"}) {
        auto d = w.downloads().get(url);
        EXPECT_TRUE(d->done()) << url;
        EXPECT_EQ(d->error(), "unsupported address") << url;
    }
    EXPECT_EQ(w.downloads().running(), 0u);
}

TEST(DownloadHttp, AnswersRedirectsErrorsAndLimits) {
    LocalServer server;
    std::string thousand(1000, 'x');
    server.route("/hello", {.body = "hi there"});
    server.route("/exact", {.body = thousand});
    server.route("/big", {.body = std::string(5000, 'b')});
    // Here the size shows only as bytes arrive, so the limit must hold while counting as well as
    // against a declared length.
    server.route("/big-unsized", {.body = std::string(5000, 'u'), .sized = false});
    server.route("/small-unsized", {.body = "no length", .sized = false});
    server.route("/moved", {.status = 302, .location = "/hello"});
    server.route("/loop", {.status = 302, .location = "/loop"});
    server.route("/to-file", {.status = 302, .location = "file:///etc/hostname"});
    server.route("/broken", {.status = 500, .body = "oops"});
    struct Case {
        std::string path;
        std::string error;  // "*" for any error
        // The status of the last answer received: 200 even when the body is too big, 302 when a
        // redirect is not followed to its end.
        long status;
        std::string body;
    };
    const Case cases[] = {
        {"/hello", "", 200, "hi there"},
        {"/exact", "", 200, thousand},
        {"/small-unsized", "", 200, "no length"},
        {"/moved", "", 200, "hi there"},
        {"/nothing-here", "HTTP 404", 404, ""},
        {"/broken", "HTTP 500", 500, ""},
        {"/big", "too big", 200, ""},
        {"/big-unsized", "too big", 200, ""},
        {"/loop", "*", 302, ""},
        {"/to-file", "*", 302, ""},
    };
    World w;
    std::vector<std::shared_ptr<Download>> downloads;
    for (const Case& c : cases) downloads.push_back(w.downloads().get(server.url(c.path), {.maxBytes = 1000}));
    ASSERT_TRUE(runUntil(w, &server, [&] { return allDone(downloads); }));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Download& d = *downloads[i];
        if (c.error == "*")
            EXPECT_NE(d.error(), "") << c.path;
        else
            EXPECT_EQ(d.error(), c.error) << c.path;
        EXPECT_EQ(d.status(), c.status) << c.path;
        EXPECT_EQ(d.text(), c.body) << c.path;
    }
    EXPECT_EQ(server.requests("/loop"), 6) << "the first request and five redirects, no more";
    EXPECT_EQ(w.downloads().running(), 0u);
}

TEST(DownloadHttp, ASilentServerTimesOut) {
    LocalServer server;
    server.route("/silent", {.silent = true});
    World w;
    // One second against the 30 that runUntil allows, so the download has to end by itself for the
    // test to pass.
    auto d = w.downloads().get(server.url("/silent"), {.timeoutSeconds = 1});
    ASSERT_TRUE(runUntil(w, &server, [&] { return d->done(); }));
    EXPECT_NE(d->error().find("timed out"), std::string::npos) << d->error();
    EXPECT_TRUE(d->bytes().empty());
}

TEST(DownloadHttp, ARoutineResumesWhenItsDownloadIsDoneAndNotBefore) {
    LocalServer server;
    server.route("/slow", {.body = "0123456789", .heldAt = 3});
    World w;
    auto* f = w.create("fetcher")->add<Fetcher>();
    // The condition below reads f->download before any frame has run, so startRoutine must carry
    // the routine to its first wait at once.
    f->startRoutine(f->fetch(server.url("/slow")));
    ASSERT_TRUE(runUntil(w, &server, [&] { return f->download->received() == 3; }));
    EXPECT_EQ(f->download->expected(), 10);
    EXPECT_DOUBLE_EQ(f->download->progress(), 0.3);
    runFrames(w, &server, 30);
    EXPECT_FALSE(f->resumed) << "three bytes of ten are not a finished download";
    EXPECT_FALSE(f->download->done());

    server.release();
    ASSERT_TRUE(runUntil(w, &server, [&] { return f->resumed; }));
    EXPECT_TRUE(f->doneWhenResumed);
    EXPECT_EQ(f->body, "0123456789");
    EXPECT_DOUBLE_EQ(f->download->progress(), 1.0);
}

TEST(DownloadHttp, LettingGoOfARunningDownloadCancelsIt) {
    struct Case {
        const char* how;
        std::function<void(World&, Fetcher&)> letGo;
    };
    // Neither case touches the download: both end the routine, whose frame holds the only pointer
    // to it.
    const Case cases[] = {
        {"its owner is destroyed", [](World& w, Fetcher& f) { w.destroy(f.gameObject()); }},
        {"its routine is stopped", [](World&, Fetcher& f) { f.stopAllRoutines(); }},
    };
    for (const Case& c : cases) {
        // A fresh server for each case, since release() and the count of early closes last for the
        // server's whole life.
        LocalServer server;
        server.route("/slow", {.body = "0123456789", .heldAt = 3});
        World w;
        auto* f = w.create("fetcher")->add<Fetcher>();
        bool finished = false;
        f->startRoutine(f->fetchQuietly(server.url("/slow"), &finished));
        // Bytes on their way prove that the transfer is really running before it is let go.
        ASSERT_TRUE(runUntil(w, &server, [&] { return server.sent("/slow") > 0; })) << c.how;
        EXPECT_EQ(w.downloads().running(), 1u) << c.how;

        c.letGo(w, *f);
        // One frame is allowed for the letting go to take effect.
        runFrames(w, &server, 1);
        EXPECT_EQ(w.downloads().running(), 0u) << c.how;
        // The connection goes with it; the answer arriving later finds nobody, harmlessly.
        ASSERT_TRUE(runUntil(w, &server, [&] { return server.hangUps() == 1; })) << c.how;
        server.release();
        runFrames(w, &server, 10);
        EXPECT_FALSE(finished) << c.how;
    }
}

TEST(DownloadHttp, DroppingTheLastPointerCancels) {
    LocalServer server;
    // Only the headers go out, so the download cannot finish before it is dropped.
    server.route("/slow", {.body = "0123456789", .heldAt = 0});
    World w;
    auto d = w.downloads().get(server.url("/slow"));
    ASSERT_TRUE(runUntil(w, &server, [&] { return server.requests("/slow") == 1; }));
    d.reset();
    // Dropping the pointer counts at once, with no frame in between; the server sees the close
    // only in a later serve().
    EXPECT_EQ(w.downloads().running(), 0u);
    ASSERT_TRUE(runUntil(w, &server, [&] { return server.hangUps() == 1; }));
}
