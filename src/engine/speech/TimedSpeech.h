#pragma once
#include <map>

#include "engine/speech/SpeechSynthesizer.h"

// The headless world's speech: each line is ready at once, silent, and lasts as long as the voice
// would take to say it at its pace. Virtual time and the driver stay exact and repeatable, which a
// synthesizer finishing on wall-clock time would not give, and the tests do not pay for sound
// nobody hears.
class TimedSpeech : public SpeechSynthesizer {
public:
    void prepare(const std::string& text) override;
    std::shared_ptr<AudioClip> clip(const std::string& text) override;
    bool making(const std::string&) override { return false; }

    // Seconds the voice takes for a line, roughly (measured on the voice at its slowed pace).
    static double lengthOf(const std::string& text);

private:
    std::map<std::string, std::shared_ptr<AudioClip>> lines_;
};
