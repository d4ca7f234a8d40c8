#pragma once
// An X server of our own on a free display number, width x height, no window manager. The display
// is empty when Xvfb could not be started.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

class Xvfb {
public:
    Xvfb(int width, int height) {
        int fd[2];
        if (pipe(fd) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fd[0]);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            std::string out = std::to_string(fd[1]);
            std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
            execlp("Xvfb", "Xvfb", "-displayfd", out.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fd[1]);
        // Xvfb writes the number and its newline separately and dies if the pipe is closed in
        // between, so read up to the newline (or until it exits and the pipe ends).
        std::string number;
        char c = 0;
        while (number.size() < 16) {
            const ssize_t n = read(fd[0], &c, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0 || c == '\n') break;
            number += c;
        }
        close(fd[0]);
        if (c == '\n' && !number.empty()) display_ = ":" + std::to_string(std::atoi(number.c_str()));
    }
    ~Xvfb() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    const std::string& display() const { return display_; }
    pid_t pid() const { return pid_; }  // for benchmarks that count the server's own work

private:
    pid_t pid_ = -1;
    std::string display_;
};
