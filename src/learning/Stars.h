#pragma once
#include <map>
#include <string>

class LearningRecord;

// A child's stars for a family, none to three, earned by right first tries over time: a child
// sees progress on the level screen without reading.
namespace Stars {
constexpr int kMax = 3;
// Right first tries in the family for the first, second and third star.
constexpr int kRightFirstTries[kMax] = {10, 40, 100};
int forRightFirstTries(int count);
// The profile's stars by family name, from the record's running totals; families without
// answers are absent.
std::map<std::string, int> byFamily(LearningRecord& record, int profile);
}  // namespace Stars
