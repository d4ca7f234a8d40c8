/*
 * Replaces a file by way of a temporary one, and reads files back under a size limit. The order in
 * write matters: the text is flushed before the rename, so the new name never points at unwritten
 * data.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {
bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        // A write may take fewer bytes than asked, so each pass goes on from where the last one
        // stopped.
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    // "a.txt" gives ".", "/a.txt" gives "/" and "/x/a.txt" gives "/x".
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}
}  // namespace

bool AtomicFile::write(const std::string& path, const std::string& text) {
    std::string pattern = path + ".tmpXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());  // created exclusively, never through a planted link
    if (fd < 0) return false;
    bool ok = writeAll(fd, text) && fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok) ok = std::rename(name.data(), path.c_str()) == 0;
    if (!ok) {
        std::remove(name.data());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        ::close(dir);
    }
    return true;
}

bool AtomicFile::read(const std::string& path, std::string& text, size_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe with no writer would hang before fstat could refuse it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || size_t(st.st_size) > maxBytes) {
        ::close(fd);
        return false;
    }
    text.clear();
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // The limit is checked again because the file may grow after fstat; n < 0 comes first, so
        // the cast never sees a negative.
        if (n < 0 || text.size() + size_t(n) > maxBytes) {
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buffer, size_t(n));
    }
    ::close(fd);
    return true;
}
