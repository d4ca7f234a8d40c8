/*
 * Makes a silent clip the first time a line is asked for and keeps it in a map by its text. clip
 * calls prepare itself, so no earlier call is needed.
 */
#include "engine/speech/TimedSpeech.h"

#include "engine/audio/AudioClip.h"

namespace {
constexpr size_t kKeptLines = 64;
constexpr double kLead = 0.3, kPerCharacter = 0.07;
}  // namespace

// Counts bytes: 10 bytes last 0.3 + 0.07 * 10 = 1.0 second.
double TimedSpeech::lengthOf(const std::string& text) { return text.empty() ? 0 : kLead + kPerCharacter * double(text.size()); }

void TimedSpeech::prepare(const std::string& text) {
    if (text.empty() || lines_.count(text)) return;
    // A full map is emptied whole, so the 65th distinct line drops the 64 before it.
    if (lines_.size() >= kKeptLines) lines_.clear();
    lines_[text] = AudioClip::spokenSilently(text, lengthOf(text));
}

std::shared_ptr<AudioClip> TimedSpeech::clip(const std::string& text) {
    prepare(text);
    auto it = lines_.find(text);
    return it == lines_.end() ? nullptr : it->second;
}
