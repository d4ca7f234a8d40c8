#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "learning/Answer.h"

struct sqlite3;
struct sqlite3_stmt;

// The learning record: one SQLite database of profiles, answers and sessions. It always works:
// a file that fails its check at open is set aside as NAME.damaged and a fresh one started; a
// folder that cannot hold it (read-only, full) gives one log line and the record lives in memory
// for this run. Each answer is its own small transaction in WAL mode, so a kill loses at most the
// answer being written.
class LearningRecord {
public:
    static constexpr int kSchemaVersion = 4;
    // The steps from an empty database (version 0) up to kSchemaVersion; step i takes version i to
    // i + 1. Old steps never change: a file of any version comes up through the same path.
    static const std::vector<const char*>& migrations();

    LearningRecord() = default;
    ~LearningRecord();
    LearningRecord(const LearningRecord&) = delete;
    LearningRecord& operator=(const LearningRecord&) = delete;

    // Opens or creates the database at `path` (":memory:" for none on disk).
    void open(const std::string& path);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    bool onDisk() const { return onDisk_; }
    int schemaVersion();

    // --- answers and sessions of one profile
    // With a visit, its end moves to the answer's time in the same commit.
    void add(const Answer& answer, int64_t session = 0);
    // The last `limit` answers of the profile, oldest first; all of them with a negative limit.
    std::vector<Answer> answers(int profile, int limit = -1);
    int64_t beginSession(int profile, const std::string& family, int64_t at);
    void endSession(int64_t session, int64_t at);
    std::vector<Session> sessions(int profile);
    // The profile's answers and sessions; the profile stays.
    void forget(int profile);

    // --- profiles, in the order they were made
    std::vector<Profile> profiles();
    int addProfile(const Profile& profile);  // its new id; 0 when it could not be stored
    void updateProfile(const Profile& profile);
    void removeProfile(int id);  // with its answers and sessions

    // Folds the write-ahead log into the file: at open and when a visit ends, never mid-answer.
    void checkpoint();

    // The result of SQLite's integrity check ("ok" when sound).
    std::string integrity();
    // For reports that add up the record in SQL; null when closed.
    sqlite3* handle() const { return db_; }

private:
    bool exec(const char* sql);
    bool migrate();
    bool healthy();
    void openFile(const std::string& path);
    void setAside(const std::string& path, const std::string& why);
    // One log line per kind of write failure and run, so a full disk does not fill the log.
    void writeFailed(const char* what);
    sqlite3_stmt* statement(int slot, const char* sql);

    sqlite3* db_ = nullptr;
    bool onDisk_ = false;
    bool writeLogged_ = false;
    static constexpr int kStatements = 6;
    sqlite3_stmt* statements_[kStatements] = {};
};
