#include "engine/sdl/SystemLinkOpener.h"

#ifndef __EMSCRIPTEN__  // the page opens links through the browser
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/platform/Platform.h"

extern char** environ;

SystemLinkOpener::~SystemLinkOpener() {
    // The helpers go on by themselves; only their exit status is no longer wanted.
    for (const Helper& h : helpers_) ::waitpid(h.pid, nullptr, WNOHANG);
}

bool SystemLinkOpener::open(const std::string& url, std::string& reason) {
    // The link is one argument of its own: nothing in it is read by a shell.
    std::string program = program_, link = url;
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = 0;
    int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        reason = program_ + " could not be started (" + std::strerror(error) + ")";
        return false;
    }
    helpers_.push_back({pid, url, std::chrono::steady_clock::now()});
    return true;
}

void SystemLinkOpener::poll() {
    const auto now = std::chrono::steady_clock::now();
    for (size_t i = 0; i < helpers_.size();) {
        const Helper& h = helpers_[i];
        int status = 0;
        pid_t done = ::waitpid(h.pid, &status, WNOHANG);
        if (done == 0) {
            ++i;
            continue;
        }
        bool watched = std::chrono::duration<double>(now - h.started).count() < kWatchSeconds;
        if (done == h.pid && watched) {
            if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
                Platform::linkFailed(h.url, program_ + " exited with status " + std::to_string(WEXITSTATUS(status)));
            else if (WIFSIGNALED(status))
                Platform::linkFailed(h.url, program_ + " was stopped by signal " + std::to_string(WTERMSIG(status)));
        }
        helpers_.erase(helpers_.begin() + long(i));
    }
}
#endif
