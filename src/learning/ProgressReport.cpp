/*
 * Builds one child's progress figures by querying the record's database: play time from the
 * sessions, totals by family and by day from the running stats, then the most missed questions,
 * each with its right answers looked up in the answers table. Day numbers are whole days of ticks,
 * so every window starts at a midnight of the clock passed in. Without a database the report stays
 * at zeros, its perDay still kDays long.
 */
#include "learning/ProgressReport.h"

#include <sqlite3.h>

#include "learning/LearningRecord.h"
#include "learning/SqlQuery.h"

namespace {

// Each session is cut to the window before it is added: one from 23:50 to 0:10 gives 10 minutes to
// a window opening at midnight. TOTAL yields 0.0, not NULL, when nothing matches; 1e7 ticks make a
// second.
double secondsPlayed(sqlite3* db, int profile, int64_t from, int64_t to) {
    SqlQuery q(db,
               "SELECT TOTAL(MIN(end, ?3) - MAX(start, ?2)) FROM sessions"
               " WHERE profile = ?1 AND end > ?2 AND start < ?3");
    q.bind(1, profile);
    q.bind(2, from);
    q.bind(3, to);
    return q.row() ? sqlite3_column_double(q.s, 0) / 1e7 : 0;
}
}  // namespace

ProgressReport ProgressReport::build(LearningRecord& record, int profile, int64_t now) {
    ProgressReport r;
    r.perDay.assign(kDays, 0);
    sqlite3* db = record.handle();
    if (!db) return r;
    const int64_t today = now / kTicksPerDay;
    r.secondsToday = secondsPlayed(db, profile, today * kTicksPerDay, now);
    r.secondsWeek = secondsPlayed(db, profile, (today - 6) * kTicksPerDay, now);

    // The running totals kept with each answer (item_stats, day_stats).
    SqlQuery families(db,
                      "SELECT family, SUM(asked), SUM(first_right), SUM(first_right > 0) FROM item_stats"
                      " WHERE profile = ?1 GROUP BY family ORDER BY family");
    families.bind(1, profile);
    while (families.row()) {
        Family f{families.text(0), sqlite3_column_int(families.s, 1), sqlite3_column_int(families.s, 2),
                 sqlite3_column_int(families.s, 3)};
        r.questions += f.questions;
        if (f.questions > 0) r.families.push_back(f);
    }

    SqlQuery days(db, "SELECT day, questions FROM day_stats WHERE profile = ?1 AND day > ?2");
    days.bind(1, profile);
    days.bind(2, today - kDays);
    while (days.row()) {
        // Today has back 0 and lands in slot 13, the day 13 days ago in slot 0. A row dated after
        // today gives a negative back and is skipped.
        const int64_t back = today - sqlite3_column_int64(days.s, 0);
        if (back >= 0 && back < kDays) r.perDay[size_t(kDays - 1 - back)] = sqlite3_column_int(days.s, 1);
    }

    SqlQuery missed(db,
                    "SELECT game, item, misses FROM item_stats WHERE profile = ?1 AND misses > 0"
                    " ORDER BY misses DESC, last_miss DESC LIMIT ?2");
    missed.bind(1, profile);
    missed.bind(2, kMostMissed);
    while (missed.row()) r.mostMissed.push_back({missed.text(0), missed.text(1), sqlite3_column_int(missed.s, 2), ""});
    for (Missed& m : r.mostMissed) {
        // A question with several right answers (the sorting games) shows the first three found.
        SqlQuery right(db,
                       "SELECT answer FROM answers WHERE profile = ?1 AND game = ?2 AND item = ?3 AND right"
                       " GROUP BY answer ORDER BY MIN(id) LIMIT 3");
        right.bind(1, profile);
        right.bind(2, m.game);
        right.bind(3, m.item);
        while (right.row()) m.rightAnswer += (m.rightAnswer.empty() ? "" : ", ") + right.text(0);
    }
    return r;
}
