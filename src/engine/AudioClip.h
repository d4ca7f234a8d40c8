#pragma once
#include <memory>
#include <string>

// A sound by resource path, with its real length read from the file (16-bit PCM WAV).
class AudioClip {
public:
    // Null, and one log line, when the file is missing or unreadable. Clips are cached.
    static std::shared_ptr<AudioClip> load(const std::string& resource);
    // Length in seconds of a WAV file, or a negative number when it is not one.
    static double wavLength(const std::string& file);

    std::string resource;
    std::string file;
    double length = 0;
};
