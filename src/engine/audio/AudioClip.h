#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A sound by resource path, with its real length read from the file (16-bit PCM WAV), or from a
// list of sounds whose files come later (the page fetches its sounds).
class AudioClip {
public:
    // Null, and one log line, when the file is missing or unreadable. Clips are cached.
    static std::shared_ptr<AudioClip> load(const std::string& resource);

    struct Listed {
        std::string file;  // under the assets folder
        double length = 0;
    };
    // Sounds known by the list alone: loading one of them reads no file and tells `loaded` its
    // resource, once. An empty list goes back to the WAV files.
    static void useList(std::map<std::string, Listed> list, std::function<void(const std::string&)> loaded = {});
    // Length in seconds of a WAV file, or a negative number when it is not one.
    static double wavLength(const std::string& file);

    // A line made by the speech synthesizer: its samples live in memory, not in a file.
    static std::shared_ptr<AudioClip> spoken(std::string text, std::vector<int16_t> samples, int sampleRate);
    // A spoken line whose sound is not made (the headless world): only its text and length.
    static std::shared_ptr<AudioClip> spokenSilently(std::string text, double length);
    static constexpr const char* kSpokenResource = "speech";

    std::string resource;
    std::string file;
    double length = 0;
    std::string text;              // what a spoken line says; empty for a recorded clip
    std::vector<int16_t> samples;  // mono 16-bit, for a spoken line with sound
    int sampleRate = 0;
};
