/*
 * Finds sounds by resource name and hands out shared clips that carry a file path and a length.
 * load() asks the cache first, then the list set by useList(), and last a WAV file, whose length
 * wavLength() works out from chunk headers without reading the samples. List and cache are shared
 * by the whole process. Spoken clips bypass both, so each call makes a new one.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace {
// The top byte is widened first, since shifting it by 24 as an int could reach the sign bit.
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }
}  // namespace

double AudioClip::wavLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12)) return -1;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return -1;
    uint32_t byteRate = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        uint32_t size = le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return -1;
            byteRate = le32(fmt + 8);
            (void)le16(fmt);
            // Chunks are padded to an even size: 16 bytes are read already, so a size of 17 skips
            // 1 left over plus 1 pad byte.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Still zero when the data comes before any format chunk; dividing by it would give no
            // usable length.
            if (byteRate == 0) return -1;
            // 176400 bytes at 88200 bytes per second last 2 seconds.
            return double(size) / double(byteRate);
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return -1;
}

namespace {
struct SoundList {
    std::map<std::string, AudioClip::Listed> sounds;
    std::function<void(const std::string&)> loaded;
};
SoundList& soundList() {
    static SoundList list;
    return list;
}
std::map<std::string, std::shared_ptr<AudioClip>>& clipCache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}
}  // namespace

void AudioClip::useList(std::map<std::string, Listed> list, std::function<void(const std::string&)> loaded) {
    soundList() = {std::move(list), std::move(loaded)};
    clipCache().clear();  // clips of the old list name other files
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& resource) {
    auto& cache = clipCache();
    if (auto it = cache.find(resource); it != cache.end()) return it->second;
    auto clip = std::make_shared<AudioClip>();
    clip->resource = resource;
    const SoundList& list = soundList();
    if (auto listed = list.sounds.find(resource); listed != list.sounds.end()) {
        clip->file = Resources::root() + "/" + listed->second.file;
        clip->length = listed->second.length;
        // Cached before the callback runs, so a repeated load returns above and does not report
        // the resource again.
        cache[resource] = clip;
        if (list.loaded) list.loaded(resource);
        return clip;
    }
    clip->file = Resources::file(resource, ".wav");
    clip->length = wavLength(clip->file);
    if (clip->length < 0) {
        // The failure is not cached, so the next load looks at the file again.
        Log::line("missing sound " + resource);
        return nullptr;
    }
    cache[resource] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::spoken(std::string text, std::vector<int16_t> samples, int sampleRate) {
    // The length is taken before the samples are moved away: 22050 samples at 44100 per second
    // give 0.5 s, and a rate of zero gives length 0.
    auto clip = spokenSilently(std::move(text), sampleRate > 0 ? double(samples.size()) / sampleRate : 0);
    clip->samples = std::move(samples);
    clip->sampleRate = sampleRate;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::spokenSilently(std::string text, double length) {
    auto clip = std::make_shared<AudioClip>();
    clip->resource = kSpokenResource;
    clip->text = std::move(text);
    clip->length = length;
    return clip;
}
