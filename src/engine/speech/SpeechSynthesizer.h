#pragma once
#include <memory>
#include <string>

class AudioClip;

// Turns a line of text into a spoken clip without ever holding up a frame: ask for a line early
// (prepare), pick the clip up once it is made (clip). Lines are kept, so asking again is cheap.
class SpeechSynthesizer {
public:
    virtual ~SpeechSynthesizer() = default;
    // Starts making the line unless it is made or on its way.
    virtual void prepare(const std::string& text) = 0;
    // The made line, or null while it is on its way or when it could not be made.
    virtual std::shared_ptr<AudioClip> clip(const std::string& text) = 0;
    // True while the line is on its way: worth waiting a frame for.
    virtual bool making(const std::string& text) = 0;
};
