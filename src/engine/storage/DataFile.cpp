/*
 * Reads and writes whole files in the data folder. path only joins the name to the folder, so a
 * caller that uses it directly must check the name with validName. Reads fill a local buffer and
 * hand it over only when complete. Writes go to a temporary file that takes the target's name at
 * the end.
 */
#include "engine/storage/DataFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/KeyValueFile.h"
#include "engine/core/Log.h"

bool DataFile::validName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
    // Unsigned, so UTF-8 bytes from 0x80 up do not turn negative and fail the < 0x20 test.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    return true;
}

std::string DataFile::path(const std::string& name) { return DataFolder::get() + "/" + name; }

bool DataFile::exists(const std::string& name) {
    // lstat looks at a link itself, so a link counts as absent here, just as read refuses to open
    // one.
    struct stat st {};
    return validName(name) && lstat(path(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DataFile::read(const std::string& name, std::vector<unsigned char>& out, size_t maxBytes, std::string& error) {
    if (!validName(name)) {
        error = "bad file name";
        return false;
    }
    // No links followed and no waiting on a pipe planted under the name.
    int fd = open(path(name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // Asks the open descriptor, not the path, so type and size belong to the very file being read.
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok) error = "not a regular file";
    if (ok && size_t(st.st_size) > maxBytes) {
        error = "file too big";
        ok = false;
    }
    std::vector<unsigned char> bytes;
    if (ok) {
        bytes.resize(size_t(st.st_size));
        size_t got = 0;
        // One call may return less than asked. A file that shrank meanwhile ends the loop at n ==
        // 0 and fails as a short read.
        while (got < bytes.size()) {
            ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += size_t(n);
        }
        ok = got == bytes.size();
        if (!ok) error = "short read";
    }
    close(fd);
    // On failure the caller's buffer keeps its old contents.
    if (ok) out = std::move(bytes);
    return ok;
}

bool DataFile::readText(const std::string& name, std::string& out, size_t maxBytes, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!read(name, bytes, maxBytes, error)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

bool DataFile::write(const std::string& name, const void* data, size_t size) {
    if (!validName(name)) {
        Log::line("refused to write a file named " + name);
        return false;
    }
    std::string target = path(name);
    // In the target's own folder, because rename cannot cross filesystems. DataFolder::set knows
    // leftovers by the ".write-" prefix.
    std::string temp = DataFolder::get() + "/.write-XXXXXX";
    int fd = mkstemp(temp.data());  // created exclusively: a planted link is never followed
    if (fd < 0) {
        Log::line("could not write " + name);
        return false;
    }
    const char* p = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, p + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += size_t(n);
    }
    // Flushed before the rename, so the target name never stands for data still waiting to reach
    // the disk.
    bool ok = done == size && fsync(fd) == 0;
    fchmod(fd, 0600);
    // close can report a late write error, so it counts as a failed write too.
    if (close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) {
        Log::line("could not write " + name);
        unlink(temp.c_str());
        return false;
    }
    // The rename is an entry in the folder, which needs its own flush. A failure here does not
    // change the result, as the new file is already in place.
    if (int dir = open(DataFolder::get().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}
