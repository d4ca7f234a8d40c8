#pragma once
#include <cstdint>
#include <string>
#include <vector>

class LearningRecord;

// What the progress page shows of one child, added up from the learning record. A question is
// counted once, at its first answer; "first try" is that answer being right.
struct ProgressReport {
    static constexpr int kDays = 14;
    static constexpr int kMostMissed = 10;
    static constexpr int64_t kTicksPerDay = 864000000000LL;
    // The progress measure, as the page explains it.
    static constexpr const char* kMeasure = "Mastered counts the different questions answered right on the first try.";

    struct Family {
        std::string name;
        int questions = 0;
        int firstTry = 0;  // of those, right on the first try
        int mastered = 0;  // different questions ever right on the first try
        int percentFirstTry() const { return questions > 0 ? (firstTry * 100 + questions / 2) / questions : 0; }
    };
    struct Missed {
        std::string game, item;
        int misses = 0;
        std::string rightAnswer;  // the answers found right for it, or "" when none was yet
    };

    double secondsToday = 0, secondsWeek = 0;  // the week: today and the six days before
    int questions = 0;
    std::vector<Family> families;        // by name
    std::vector<int> perDay;             // kDays values, the oldest first, today last
    std::vector<Missed> mostMissed;      // at most kMostMissed, the most missed first
    bool empty() const { return questions == 0; }

    static ProgressReport build(LearningRecord& record, int profile, int64_t nowTicks);
};
