#pragma once
#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

// Hands links to the desktop's own opener (xdg-open, started without a shell) and watches it for a
// while: one that cannot be started, or that exits with an error (no browser or mail program, or
// one that refuses to start), is a link that did not open. A helper still running after a few
// seconds is taken to have opened it; it is still waited for, so none is left behind.
class SystemLinkOpener {
public:
    explicit SystemLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~SystemLinkOpener();
    bool open(const std::string& url, std::string& reason);
    // Reports helpers that failed (Platform::linkFailed) and reaps those that ended.
    void poll();
    size_t running() const { return helpers_.size(); }

    static constexpr double kWatchSeconds = 10;

private:
    struct Helper {
        pid_t pid;
        std::string url;
        std::chrono::steady_clock::time_point started;
    };
    std::string program_;
    std::vector<Helper> helpers_;
};
