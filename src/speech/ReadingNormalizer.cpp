#include "speech/ReadingNormalizer.h"

#include <cctype>
#include <vector>

namespace {
// How each sign is read. `betweenNumbers` applies with a number on both sides (or, for a minus,
// in front of one); `elsewhere` anywhere else, null to leave the sign as written (a hyphen, an x
// in a word, a slash between words).
struct SignReading {
    const char* sign;
    const char* betweenNumbers;
    const char* elsewhere;
};
const SignReading kSigns[] = {
    {"%", "percent", "percent"},
    {"+", "plus", "plus"},
    {"-", "minus", nullptr},
    {"\xE2\x88\x92", "minus", "minus"},            // − (the minus sign)
    {"\xE2\x80\x93", "minus", nullptr},            // – (an en dash, as some equations are set)
    {"\xC3\x97", "times", "times"},                // ×
    {"x", "times", nullptr},
    {"X", "times", nullptr},
    {"\xC3\xB7", "divided by", "divided by"},      // ÷
    {"/", "divided by", nullptr},
    {"=", "equals", "equals"},
};

const char* const kOnes[] = {"zero",    "one",     "two",       "three",    "four",     "five",    "six",
                             "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
                             "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
const char* const kTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
struct Scale {
    long long value;
    const char* name;
};
const Scale kScales[] = {{1000000000LL, "billion"}, {1000000, "million"}, {1000, "thousand"}, {100, "hundred"}};

enum class Kind { Word, Number, Gap, Sign, Space, Other };
struct Token {
    Kind kind;
    std::string text;
    const SignReading* sign = nullptr;
};

bool isLetter(unsigned char c) { return std::isalpha(c) || c == '\''; }

const SignReading* signAt(const std::string& s, size_t i) {
    for (const SignReading& r : kSigns) {
        std::string sign = r.sign;
        if (s.compare(i, sign.size(), sign) != 0) continue;
        // an x is a sign only standing alone ("3 x 4"), never inside a word
        if (std::isalpha(static_cast<unsigned char>(sign[0])) &&
            ((i > 0 && isLetter(static_cast<unsigned char>(s[i - 1]))) ||
             (i + 1 < s.size() && isLetter(static_cast<unsigned char>(s[i + 1])))))
            continue;
        return &r;
    }
    return nullptr;
}

std::vector<Token> tokens(const std::string& s) {
    std::vector<Token> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t j = i + 1;
        Kind kind = Kind::Other;
        const SignReading* sign = nullptr;
        if (std::isdigit(c)) {
            // thousands commas and a decimal point belong to the number when digits follow them
            while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) ||
                                    ((s[j] == ',' || s[j] == '.') && j + 1 < s.size() &&
                                     std::isdigit(static_cast<unsigned char>(s[j + 1])))))
                ++j;
            kind = Kind::Number;
        } else if (c == '_') {
            while (j < s.size() && s[j] == '_') ++j;
            kind = Kind::Gap;
        } else if (std::isspace(c)) {
            while (j < s.size() && std::isspace(static_cast<unsigned char>(s[j]))) ++j;
            kind = Kind::Space;
        } else if ((sign = signAt(s, i))) {
            j = i + std::string(sign->sign).size();
            kind = Kind::Sign;
        } else if (isLetter(c)) {
            while (j < s.size() && (isLetter(static_cast<unsigned char>(s[j])) ||
                                    (s[j] == '-' && j + 1 < s.size() && std::isalpha(static_cast<unsigned char>(s[j + 1])))))
                ++j;
            kind = Kind::Word;
        } else if (c >= 0x80) {
            while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;  // one UTF-8 letter
        }
        out.push_back({kind, s.substr(i, j - i), sign});
        i = j;
    }
    return out;
}

std::string numberText(const std::string& shown) {
    std::string whole, fraction;
    bool point = false;
    for (char c : shown) {
        if (c == ',') continue;
        if (c == '.') point = true;
        else (point ? fraction : whole) += c;
    }
    std::string out = whole.size() > 12 ? whole : ReadingNormalizer::numberWords(std::stoll(whole));
    if (point) {
        out += " point";
        for (char d : fraction) out += std::string(" ") + kOnes[d - '0'];
    }
    return out;
}

bool hasLower(const std::string& s) {
    for (unsigned char c : s)
        if (std::islower(c)) return true;
    return false;
}

std::string lowered(const std::string& word) {
    std::string lower;
    for (unsigned char c : word) lower += char(std::tolower(c));
    return lower;
}

// A word in capitals inside a sentence: set apart by pauses so the voice stresses it; without a
// vowel it cannot be said, so its letters are spelt.
std::string capitalsRead(const std::string& word) {
    const std::string lower = lowered(word);
    if (lower.find_first_of("aeiouy") != std::string::npos) return ", " + lower + ",";
    std::string spelt;
    for (char c : word)
        if (c != '\'' && c != '-') spelt += (spelt.empty() ? "" : " ") + std::string(1, c);
    return spelt;
}

bool inCapitals(const std::string& word) {
    int letters = 0;
    for (unsigned char c : word) {
        if (std::islower(c)) return false;
        if (std::isalpha(c)) ++letters;
    }
    return letters >= 2;
}

const Token* neighbour(const std::vector<Token>& t, size_t i, int step) {
    for (long k = long(i) + step; k >= 0 && k < long(t.size()); k += step)
        if (t[size_t(k)].kind != Kind::Space) return &t[size_t(k)];
    return nullptr;
}

std::string tidy(const std::string& s) {
    // one space between words, none before a comma or stop, no comma to begin with or doubled
    std::string out;
    for (char c : s) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        if (c == ',' || c == '.' || c == '?' || c == '!') {
            while (!out.empty() && out.back() == ' ') out.pop_back();
            if (c == ',' && (out.empty() || out.back() == ',' || out.back() == '.' || out.back() == '?' || out.back() == '!'))
                continue;
            if (!out.empty() && out.back() == ',') out.pop_back();
        }
        out += c;
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == ',')) out.pop_back();
    return out;
}
}  // namespace

std::string ReadingNormalizer::numberWords(long long n) {
    if (n < 0) return "minus " + numberWords(-n);
    if (n < 20) return kOnes[n];
    if (n < 100) return std::string(kTens[n / 10]) + (n % 10 ? std::string(" ") + kOnes[n % 10] : "");
    for (const Scale& s : kScales) {
        if (n < s.value) continue;
        std::string out = numberWords(n / s.value) + " " + s.name;
        if (n % s.value) out += " " + numberWords(n % s.value);
        return out;
    }
    return std::to_string(n);
}

std::string ReadingNormalizer::spoken(const std::string& shown) {
    const std::vector<Token> t = tokens(shown);
    const bool sentence = hasLower(shown);  // a line all in capitals is read plainly
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) {
        const Token& k = t[i];
        switch (k.kind) {
        case Kind::Number: out += numberText(k.text); break;
        case Kind::Gap: out += " blank "; break;
        case Kind::Word:
            if (!sentence) out += lowered(k.text);
            else if (inCapitals(k.text)) out += " " + capitalsRead(k.text) + " ";
            else out += k.text;
            break;
        case Kind::Sign: {
            const Token* before = neighbour(t, i, -1);
            const Token* after = neighbour(t, i, +1);
            bool numberAfter = after && after->kind == Kind::Number;
            bool numberBefore = before && (before->kind == Kind::Number || (before->sign && before->sign->sign[0] == '%'));
            // a minus also reads in front of a lone number ("-5"); the other signs need both sides
            bool numeric = numberAfter && (numberBefore || std::string(k.sign->betweenNumbers) == "minus");
            if (k.sign->sign[0] == '%') numeric = numberBefore;
            const char* reading = numeric ? k.sign->betweenNumbers : k.sign->elsewhere;
            out += reading ? " " + std::string(reading) + " " : k.text;
            break;
        }
        case Kind::Space: out += ' '; break;
        case Kind::Other: out += k.text; break;
        }
    }
    return tidy(out);
}
