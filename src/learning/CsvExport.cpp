/*
 * Turns a list of answers into CSV text and builds the name of the file that holds it. Free text
 * passes through field() for quoting, while tries, seconds and the yes/no columns are joined as
 * they are. dateTime() serves both the rows and the date in the file name.
 */
#include "learning/CsvExport.h"

#include <cstdio>

namespace {
std::string field(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// Days since 0001-01-01 to a date, by the proleptic Gregorian calendar (days from civil, inverted).
void civil(int64_t days, int& y, int& m, int& d) {
    // Years counted from 1 March put the leap day last, so one formula gives the months. Day 0
    // gives z = 306, yoe 0, doy 306 and mp 10, which is 1 January of year 1.
    const int64_t z = days - 719162 + 719468;  // from 1970-01-01, shifted to 0000-03-01
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

constexpr int64_t kTicksPerSecond = 10000000;
}  // namespace

std::string CsvExport::dateTime(int64_t ticks) {
    const int64_t seconds = ticks / kTicksPerSecond;
    int y = 0, m = 0, d = 0;
    civil(seconds / 86400, y, m, d);
    const int64_t s = seconds % 86400;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, int(s / 3600), int(s / 60 % 60), int(s % 60));
    return buf;
}

std::string CsvExport::text(const std::vector<Answer>& answers) {
    std::string out = "time,family,game,item,answer,right,tries,seconds,heard again\r\n";
    for (const Answer& a : answers) {
        out += field(dateTime(a.at)) + ',' + field(a.family) + ',' + field(a.game) + ',' + field(a.item) + ',' +
               field(a.answer) + ',' + (a.right ? "yes" : "no") + ',' + std::to_string(a.tries) + ',' +
               number(a.seconds) + ',' + (a.heardAgain ? "yes" : "no") + "\r\n";
    }
    return out;
}

std::string CsvExport::fileName(const std::string& childName, int64_t ticks) {
    std::string name;
    bool any = false;
    // Works byte by byte: a two-byte UTF-8 letter becomes two underscores, and at most 40 bytes
    // are kept.
    for (unsigned char c : childName) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        name += keep ? char(c) : '_';
        any = any || ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
        if (name.size() >= 40) break;
    }
    // Dashes and underscores alone do not count as a name: "--" gives "child".
    if (!any) name = "child";
    return name + "-" + dateTime(ticks).substr(0, 10) + ".csv";
}
