#pragma once
// The sample publisher (scripts/publisher) on a free port of 127.0.0.1, for a benchmark that wants
// the promo pictures and the ads really fetched; stopped with this object. `settings` writes the
// settings file that points the game at it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "BenchProcess.h"

namespace bench {
class SamplePublisher {
public:
    // `sourceDir` holds scripts/publisher and assets/. On failure `problem()` says why in one line.
    explicit SamplePublisher(const std::string& sourceDir) : sourceDir_(sourceDir) {
        const std::string python = onPath("python3");
        if (python.empty()) {
            problem_ = "no python3 on the PATH: scripts/publisher needs it";
            return;
        }
        port_ = freePort();
        if (port_ <= 0) {
            problem_ = "no free port on 127.0.0.1 for the publisher";
            return;
        }
        process_ = std::make_unique<Process>(
            std::vector<std::string>{python, sourceDir_ + "/scripts/publisher", std::to_string(port_)}, "", "/tmp");
        // Python starts in well under a second; a publisher that does not answer in 10 s never will.
        for (int i = 0; i < 200 && problem_.empty(); ++i) {
            if (answers()) return;
            if (!process_->running()) problem_ = "scripts/publisher " + std::to_string(port_) + " ended at once";
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (problem_.empty()) problem_ = "scripts/publisher " + std::to_string(port_) + " did not answer in 10 s";
        process_.reset();
    }
    bool ok() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }
    int port() const { return port_; }

    // The shipped settings with the publisher's port in every address; false if it cannot be written.
    bool settings(const std::string& path) const {
        std::ifstream in(sourceDir_ + "/assets/settings.json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.empty()) return false;
        const std::string from = "127.0.0.1:8765", to = "127.0.0.1:" + std::to_string(port_);
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        std::ofstream out(path);
        out << text;
        return bool(out);
    }

private:
    static std::string onPath(const std::string& program) {
        const char* path = std::getenv("PATH");
        std::istringstream dirs(path ? path : "/usr/bin:/bin");
        for (std::string dir; std::getline(dirs, dir, ':');)
            if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return dir + "/" + program;
        return "";
    }
    static sockaddr_in loopback(int port) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return a;
    }
    // One the system hands out now; free again a moment later for the publisher to take.
    static int freePort() {
        int s = socket(AF_INET, SOCK_STREAM, 0);
        if (s < 0) return -1;
        sockaddr_in a = loopback(0);
        socklen_t size = sizeof a;
        int port = -1;
        if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            getsockname(s, reinterpret_cast<sockaddr*>(&a), &size) == 0)
            port = ntohs(a.sin_port);
        close(s);
        return port;
    }
    bool answers() const {
        int s = socket(AF_INET, SOCK_STREAM, 0);
        if (s < 0) return false;
        sockaddr_in a = loopback(port_);
        bool up = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(s);
        return up;
    }

    std::string sourceDir_, problem_;
    int port_ = -1;
    std::unique_ptr<Process> process_;
};
}  // namespace bench
