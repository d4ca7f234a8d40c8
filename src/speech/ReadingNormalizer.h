#pragma once
#include <string>

// Turns a line as the screen shows it into the words a voice should say: numbers in words, signs
// read out ("70%" "seventy percent", "24 - 1" "twenty four minus one", "÷" "divided by"), a gap
// of underscores as "blank", a word in capitals set apart so it is stressed (or spelt letter by
// letter when it has no vowel to say it with). Every synthesizer gets the same words this way.
class ReadingNormalizer {
public:
    static std::string spoken(const std::string& shown);
    // "0" to "999999999" (and their negatives) in words: 4000 "four thousand", 24 "twenty four".
    static std::string numberWords(long long n);
};
