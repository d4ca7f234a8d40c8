#pragma once
// A program under measure: started with its own display and data folder, looked at through /proc
// (resident memory, peak memory, processor time of all its threads), stopped at the end.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bench {
// A line of /proc/PID/status in KiB ("VmRSS", "VmHWM"); -1 when the process is gone.
inline long statusKb(pid_t pid, const std::string& key) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
    return -1;
}

// User and system time from a /proc stat file: a process's (every thread, the mixer's and the
// decoder's too) or one thread's.
inline double statSeconds(const std::string& path) {
    std::ifstream f(path);
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');  // the name may hold spaces
    if (close == std::string::npos) return 0;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::atol(field.c_str());
        if (i == 15) stime = std::atol(field.c_str());
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}
inline double cpuSeconds(pid_t pid) { return statSeconds("/proc/" + std::to_string(pid) + "/stat"); }

// Time on the processor to the nanosecond, as the scheduler counts it (the stat files count in
// hundredths): of one thread, or of every thread running now.
inline double threadSeconds(pid_t pid, pid_t tid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/schedstat");
    long long ns = 0;
    f >> ns;
    return double(ns) / 1e9;
}
// `named`: only the threads whose name starts with it ("SDLAudio": the sound mixer's).
inline double threadsSeconds(pid_t pid, const std::string& named = "") {
    double sum = 0;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::string name;
        std::ifstream(task.path() / "comm") >> name;
        if (name.starts_with(named)) sum += threadSeconds(pid, pid_t(std::atol(task.path().filename().c_str())));
    }
    return sum;
}

// Settings that point the game at a publisher nobody serves: it measures the game alone, with no
// adverts or promo pictures arriving, whatever runs on the machine.
inline bool writeOfflineSettings(const std::string& path) {
    std::ofstream f(path);
    f << R"({"adConfigUrl": "offline:", "probeUrl": "offline:", "localAdsUrl": "offline:", "crossPromoUrl": "offline:"})";
    return bool(f.flush());
}

struct Median {
    double median = 0, low = 0, high = 0;
};
inline Median median(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.front(), v.back()};
}

class Process {
public:
    // Output goes to /dev/null unless `output` is given a pipe to read.
    Process(const std::vector<std::string>& argv, const std::string& display, const std::string& home, int* output = nullptr) {
        int fd[2] = {-1, -1};
        if (output && pipe(fd) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // A benchmark stopped half-way (Ctrl-C) takes what it started with it.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            int null = open("/dev/null", O_WRONLY);
            dup2(output ? fd[1] : null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            if (output) close(fd[0]), close(fd[1]);
            if (!display.empty()) {  // a real window there, whatever the caller's own display
                setenv("DISPLAY", display.c_str(), 1);
                unsetenv("WAYLAND_DISPLAY");
                unsetenv("SDL_VIDEODRIVER");
            }
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("HOME", home.c_str(), 1);  // TuxMath keeps its options there
            std::vector<char*> args;
            for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
        if (output) {
            close(fd[1]);
            *output = fd[0];
        }
    }
    ~Process() { stop(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    pid_t pid() const { return pid_; }
    bool running() {
        if (pid_ <= 0) return false;
        if (waitpid(pid_, nullptr, WNOHANG) == 0) return true;
        pid_ = -1;  // reaped: its number may go to another process, which stop() must not signal
        return false;
    }
    // Asks it to end, and ends it after 2 s (TuxMath's menu does not take SIGTERM).
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        pid_t gone = 0;
        for (int i = 0; i < 40 && (gone = waitpid(pid_, nullptr, WNOHANG)) == 0; ++i) usleep(50000);
        if (gone == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};
}  // namespace bench
