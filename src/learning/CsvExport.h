#pragma once
#include <string>
#include <vector>

#include "learning/Answer.h"

// A child's record as CSV: a header row, one answer a line, UTF-8, fields quoted as RFC 4180
// says (a field with a comma, a quote or a line break in quotes, its quotes doubled), CRLF ends.
namespace CsvExport {
std::string text(const std::vector<Answer>& answers);
// "Ana-2026-12-23.csv": the name kept to letters, digits, '-' and '_' (others become '_'; a name
// with none left is "child"), so no name can reach outside the data folder or hide as a dot file.
std::string fileName(const std::string& childName, int64_t ticks);
// The local date and time of clock ticks, "2026-12-23 09:00:05".
std::string dateTime(int64_t ticks);
}  // namespace CsvExport
