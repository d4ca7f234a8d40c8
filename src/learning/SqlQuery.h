#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <string>

// One SQL statement that finishes itself when it goes; for the record's occasional queries (its
// hot ones stay prepared in the record).
struct SqlQuery {
    sqlite3_stmt* s = nullptr;
    SqlQuery(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~SqlQuery() { sqlite3_finalize(s); }
    SqlQuery(const SqlQuery&) = delete;
    SqlQuery& operator=(const SqlQuery&) = delete;
    bool row() { return s && sqlite3_step(s) == SQLITE_ROW; }
    bool run() { return s && sqlite3_step(s) == SQLITE_DONE; }
    std::string text(int column) const {
        const unsigned char* t = sqlite3_column_text(s, column);
        return t ? reinterpret_cast<const char*>(t) : "";
    }
    int64_t integer(int column) const { return sqlite3_column_int64(s, column); }
    void bind(int i, int64_t v) { sqlite3_bind_int64(s, i, v); }
    void bind(int i, const std::string& v) { sqlite3_bind_text(s, i, v.c_str(), int(v.size()), SQLITE_TRANSIENT); }
};
