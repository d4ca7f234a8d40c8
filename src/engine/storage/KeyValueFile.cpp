#include "engine/storage/KeyValueFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace {
std::string folder = ".";

// Temporary files are "<name>.tmp-XXXXXX" (older builds wrote "<name>.tmp<pid>"); whole data
// files are written through ".write-XXXXXX".
bool temporaryName(const std::string& name) {
    return name.find(".json.tmp") != std::string::npos || name.rfind(".write-", 0) == 0;
}

// A temporary file is left by a crash only when it has not been touched for a while; a younger
// one may be a save that a second copy of the game on this folder is making right now.
constexpr time_t kStaleSeconds = 60;

void removeStaleTemporaries() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const time_t now = ::time(nullptr);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string path = it->path().string();
        if (!temporaryName(it->path().filename().string())) continue;
        // Not followed: a link planted there goes, whatever it points at stays.
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) continue;
        if (now - st.st_mtime < kStaleSeconds) continue;
        ::unlink(path.c_str());
    }
}

bool syncFolder(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}
}  // namespace

void DataFolder::set(const std::string& f) {
    folder = f;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    removeStaleTemporaries();
}
const std::string& DataFolder::get() { return folder; }

std::string KeyValueFile::path() const { return DataFolder::get() + "/" + fileName_; }

bool KeyValueFile::readText(std::string& text, std::string& problem) const {
    // Non-blocking, so a FIFO in the file's place cannot hold the start; it is no regular file.
    // A link is not followed: what it points at is no file of ours.
    int fd = ::open(path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) problem = std::string("unreadable (") + std::strerror(errno) + ")";
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        problem = std::string("unreadable (") + std::strerror(errno) + ")";
    } else if (!S_ISREG(st.st_mode)) {
        problem = "not a regular file";
    } else if (st.st_size > kMaxBytes) {
        problem = "larger than " + std::to_string(kMaxBytes) + " bytes";
    } else {
        // Read to the cap and one byte more, in case it grows while being read.
        text.resize(size_t(kMaxBytes) + 1);
        size_t got = 0;
        while (got < text.size()) {
            ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                problem = std::string("unreadable (") + std::strerror(errno) + ")";
                break;
            }
            if (n == 0) break;
            got += size_t(n);
        }
        text.resize(got);
        if (problem.empty() && got > size_t(kMaxBytes)) problem = "larger than " + std::to_string(kMaxBytes) + " bytes";
    }
    ::close(fd);
    return problem.empty();
}

// The first free name of .damaged, .damaged-2, ... up to kMaxSetAside; when all are taken the
// newest copy replaces the last one, so the first copies (the child's own values) stay and a file
// damaged at every start does not fill the disk. Empty when the folder cannot even be looked at.
std::string KeyValueFile::setAsideName() const {
    namespace fs = std::filesystem;
    const std::string from = path();
    std::string to;
    for (int n = 1; n <= kMaxSetAside; ++n) {
        to = from + (n == 1 ? ".damaged" : ".damaged-" + std::to_string(n));
        std::error_code ec;
        auto type = fs::symlink_status(to, ec).type();
        if (type == fs::file_type::not_found) return to;
        if (ec) return "";
    }
    std::error_code ignored;
    fs::remove(to, ignored);  // a file, a link (not what it points at) or an empty folder
    return to;
}

void KeyValueFile::setAside(const std::string& problem) {
    const std::string to = setAsideName();
    if (!to.empty() && std::rename(path().c_str(), to.c_str()) == 0) {
        Log::line(fileName_ + " " + problem + ": kept as " + std::filesystem::path(to).filename().string());
        syncFolder(DataFolder::get());
    } else {
        keepOff_ = true;
        saidKeptOff_ = true;  // this line says it for every save to come
        Log::line(fileName_ + " " + problem + " and could not be set aside: it is left alone and not saved");
    }
}

void KeyValueFile::load() {
    if (loaded_) return;
    loaded_ = true;
    keepOff_ = saidKeptOff_ = false;
    values_.clear();
    std::string text, problem;
    if (!readText(text, problem)) {
        if (!problem.empty()) setAside(problem);
        return;
    }
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        setAside("damaged");
        return;
    }
    std::string badKeys;
    for (auto& [key, v] : doc.items()) {
        if (v.is_number_integer()) {
            // Unsigned numbers above INT_MAX, and signed ones outside int, are no stored int.
            bool fits = v.is_number_unsigned() ? v.get<unsigned long long>() <= (unsigned long long)INT_MAX
                                               : v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
            if (fits)
                values_[key] = int(v.get<long long>());
            else
                badKeys += (badKeys.empty() ? "" : ", ") + key;
        } else if (v.is_string()) {
            values_[key] = v.get<std::string>();
        }
    }
    if (!badKeys.empty()) setAside("damaged (number out of range: " + badKeys + ")");
}

bool KeyValueFile::save() {
    if (keepOff_) {
        // Said once: the game plays on with what it holds in memory.
        if (!saidKeptOff_) Log::line("not saving " + fileName_ + ": the file in its place is left alone");
        saidKeptOff_ = true;
        return false;
    }
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, v] : values_) {
        if (auto* i = std::get_if<int>(&v))
            doc[key] = *i;
        else
            doc[key] = std::get<std::string>(v);
    }
    // Written in full and flushed to the disk before it replaces the old file, so a phone that
    // dies mid-save keeps either the old settings or the new ones.
    const std::string text = doc.dump(1) + "\n";
    // A file too big to be read back would be set aside at the next start, its values lost.
    if (text.size() > size_t(kMaxBytes)) {
        Log::line("not saving " + fileName_ + ": " + std::to_string(text.size()) + " bytes, over the " +
                  std::to_string(kMaxBytes) + " it may hold");
        return false;
    }
    const std::string target = path();
    // A name no one can guess, made by us alone (mkstemp opens with O_EXCL, which never follows a
    // link), so nothing planted in the folder can redirect the write.
    std::string temp = target + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    bool written = fd >= 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    if (fd >= 0 && ::close(fd) != 0) written = false;
    if (!written) {
        Log::line("could not write " + fileName_);
        if (fd >= 0) std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        Log::line("could not replace " + fileName_);
        std::remove(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk only with the folder.
    if (!syncFolder(DataFolder::get())) Log::line("could not sync the folder of " + fileName_);
    return true;
}
bool KeyValueFile::has(const std::string& key) {
    load();
    return values_.count(key) > 0;
}

int KeyValueFile::getInt(const std::string& key, int fallback) {
    load();
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

std::string KeyValueFile::getString(const std::string& key, const std::string& fallback) {
    load();
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

void KeyValueFile::setInt(const std::string& key, int value) {
    load();
    values_[key] = value;
    save();
}

void KeyValueFile::setString(const std::string& key, const std::string& value) {
    load();
    values_[key] = value;
    save();
}

void KeyValueFile::remove(const std::string& key) {
    load();
    if (values_.erase(key)) save();
}
