/*
 * Turns a count of right first tries into stars, and does so for each family of a profile from
 * summed totals.
 */
#include "learning/Stars.h"

#include <sqlite3.h>

#include "learning/LearningRecord.h"

// With 45 right, 10 and 40 are reached and 100 is not: two stars. Testing kMax first keeps the
// index inside the array.
int Stars::forRightFirstTries(int count) {
    int stars = 0;
    while (stars < kMax && count >= kRightFirstTries[stars]) ++stars;
    return stars;
}

std::map<std::string, int> Stars::byFamily(LearningRecord& record, int profile) {
    std::map<std::string, int> out;
    sqlite3* db = record.handle();
    sqlite3_stmt* s = nullptr;
    if (!db || sqlite3_prepare_v2(db, "SELECT family, SUM(first_right) FROM item_stats WHERE profile = ? GROUP BY family",
                                  -1, &s, nullptr) != SQLITE_OK)
        return out;
    sqlite3_bind_int(s, 1, profile);
    while (sqlite3_step(s) == SQLITE_ROW)
        if (const unsigned char* family = sqlite3_column_text(s, 0))
            out[reinterpret_cast<const char*>(family)] = forRightFirstTries(sqlite3_column_int(s, 1));
    sqlite3_finalize(s);
    return out;
}
