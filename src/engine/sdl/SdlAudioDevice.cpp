#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/BrowserVoice.h"
#include "engine/web/PageSounds.h"
#endif

namespace {
// The mixer converts a sound into a buffer several times the converted length and keeps all of it
// (a spoken line of a few seconds held 3.8 MB); only the sound itself is kept.
Mix_Chunk* fitted(Mix_Chunk* c) {
    if (c && c->allocated && c->alen > 0)
        if (void* fit = SDL_realloc(c->abuf, c->alen)) c->abuf = static_cast<Uint8*>(fit);
    return c;
}

bool openMixer() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
#ifdef __EMSCRIPTEN__
    // the page's sounds are Opus, decoded at 48 kHz: its mixer stays as it was
    return Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
#else
    // the clips' own format (22,050 Hz mono): every loaded clip is kept converted to the
    // mixer's, and 44.1 kHz stereo would hold each four times over for nothing
    return Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 512) == 0;
#endif
}
}  // namespace

SdlAudioDevice::SdlAudioDevice(bool startNow) {
#ifdef __EMSCRIPTEN__
    PageSounds::onArrival([this](const std::string& file) { arrived(file); });
#endif
    if (startNow) start();
}

#ifdef __EMSCRIPTEN__
void SdlAudioDevice::arrived(const std::string& file) {
    std::vector<AudioSource*> due;
    std::erase_if(late_, [&](AudioSource* s) {
        if (!s->clip || s->clip->file != file) return false;
        due.push_back(s);
        return true;
    });
    for (AudioSource* s : due) {
        if (held_) {  // the world holds still: it starts with the rest
            late_.push_back(s);
            continue;
        }
        if (!s->isPlaying()) continue;  // its time is over: a late line would run into the next
        Log::line("playing " + s->clip->resource + ", fetched late");
        play(*s);
    }
}
#endif

void SdlAudioDevice::start() {
    if (started_) return;
    started_ = true;
    // Must be read before openMixer(), which may start the subsystem; the destructor uses it to
    // shut down only what this device began.
    startedSubsystem_ = !SDL_WasInit(SDL_INIT_AUDIO);
    open_ = openMixer();
    if (!open_) {
        // Taken now, because the second attempt may overwrite SDL's error text.
        std::string why = SDL_GetError();
        // No sound card (CI, a locked-down school laptop): the dummy driver keeps the mixer's
        // clock running so the game behaves the same, only without sound.
        if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // SDL chooses its driver when the audio subsystem starts, so the hint has to be set before
        // the retry. Override priority makes it win over the environment variable.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        startedSubsystem_ = true;
        open_ = openMixer();
        Log::line("no sound device, playing silently (" + why + ")");
    }
    if (open_) owners_.assign(size_t(Mix_AllocateChannels(16)), nullptr);
    // Sources that stopped while waiting are dropped; the rest start from the beginning of their
    // clip.
    auto waiting = std::move(waiting_);
    for (AudioSource* s : waiting)
        if (s->isPlaying()) play(*s);
}

SdlAudioDevice::~SdlAudioDevice() {
#ifdef __EMSCRIPTEN__
    PageSounds::onArrival(nullptr);
#endif
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [file, c] : chunks_)
            if (c) Mix_FreeChunk(c);
        for (auto& s : spoken_)
            if (s.chunk) Mix_FreeChunk(s.chunk);
        Mix_CloseAudio();
    }
    if (startedSubsystem_ && SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::owns(const AudioSource& source) const {
    // a source may carry a channel number from an earlier device; only ours count
    return source.channel >= 0 && size_t(source.channel) < owners_.size() && owners_[size_t(source.channel)] == &source;
}

// Reuses the source's own channel, then a free one, and doubles the mixer's channels when all are
// taken: with 16 owned, it asks for 32 and hands out index 16. Returns -1 if the mixer did not
// grow.
int SdlAudioDevice::channelFor(AudioSource& source) {
    if (owns(source)) return source.channel;
    auto free = std::find(owners_.begin(), owners_.end(), nullptr);
    if (free == owners_.end()) {
        size_t had = owners_.size();
        owners_.resize(size_t(Mix_AllocateChannels(int(had * 2))), nullptr);
        if (owners_.size() <= had) return -1;
        free = owners_.begin() + std::ptrdiff_t(had);
    }
    *free = &source;
    source.channel = int(free - owners_.begin());
    return source.channel;
}

Mix_Chunk* SdlAudioDevice::chunk(const std::string& file) {
    auto [it, fresh] = chunks_.try_emplace(file, nullptr);
    if (fresh) {
        it->second = fitted(Mix_LoadWAV(file.c_str()));
        if (!it->second) Log::line("cannot play " + file + ": " + Mix_GetError());
    }
    return it->second;
}

Mix_Chunk* SdlAudioDevice::spokenChunk(const std::shared_ptr<AudioClip>& clip) {
    for (auto& s : spoken_)
        if (s.clip.lock() == clip) return s.chunk;
    // The mixer converts a WAV to its own rate; a spoken line is 16-bit mono at the voice's rate.
    const uint32_t bytes = uint32_t(clip->samples.size() * 2), rate = uint32_t(clip->sampleRate);
    std::string wav;
    wav.reserve(44 + bytes);
    auto put = [&wav](uint32_t v, int size) {
        for (int i = 0; i < size; ++i) wav += char(uint8_t(v >> (8 * i)));
    };
    wav += "RIFF";
    put(36 + bytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(bytes, 4);
    for (int16_t sample : clip->samples) put(uint16_t(sample), 2);
    Mix_Chunk* c = fitted(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1));
    if (!c) Log::line(std::string("cannot play a spoken line: ") + Mix_GetError());
    // Lines gone from the synthesizer and older ones beyond a few are freed (a freed chunk stops
    // its channel, so never the one asked for now).
    std::erase_if(spoken_, [](const Spoken& s) {
        if (!s.clip.expired()) return false;
        if (s.chunk) Mix_FreeChunk(s.chunk);
        return true;
    });
    while (spoken_.size() >= kKeptSpokenLines) {
        if (spoken_.front().chunk) Mix_FreeChunk(spoken_.front().chunk);
        spoken_.erase(spoken_.begin());
    }
    spoken_.push_back({clip, c});
    return c;
}

void SdlAudioDevice::play(AudioSource& source) {
    if (!started_) {
        if (std::find(waiting_.begin(), waiting_.end(), &source) == waiting_.end()) waiting_.push_back(&source);
        return;
    }
    if (!open_ || !source.clip) return;
    if (source.clip->file.empty() && source.clip->samples.empty()) {  // a silent line
#ifdef __EMSCRIPTEN__
        BrowserVoice::say(source.clip->text, source.effectiveVolume());
        speaking_ = &source;
#endif
        return;
    }
#ifdef __EMSCRIPTEN__
    std::erase(late_, &source);
    if (source.clip->samples.empty() && !PageSounds::arrived(source.clip->file)) {
        late_.push_back(&source);
        if (owns(source)) Mix_HaltChannel(source.channel);  // a new clip cuts off the old one
        return;
    }
#endif
    Mix_Chunk* c = source.clip->samples.empty() ? chunk(source.clip->file) : spokenChunk(source.clip);
    int ch = channelFor(source);
    if (!c || ch < 0) return;
    Mix_Volume(ch, int(source.effectiveVolume() * MIX_MAX_VOLUME + 0.5f));
    Mix_PlayChannel(ch, c, source.loop ? -1 : 0);
}

void SdlAudioDevice::stop(AudioSource& source) {
    std::erase(waiting_, &source);
#ifdef __EMSCRIPTEN__
    std::erase(late_, &source);
    if (speaking_ == &source) BrowserVoice::hush(), speaking_ = nullptr;
#endif
    if (open_ && owns(source)) Mix_HaltChannel(source.channel);
}

void SdlAudioDevice::volumeChanged(AudioSource& source) {
    if (open_ && owns(source)) Mix_Volume(source.channel, int(source.effectiveVolume() * MIX_MAX_VOLUME + 0.5f));
}

void SdlAudioDevice::sourceGone(AudioSource& source) {
    std::erase(waiting_, &source);
#ifdef __EMSCRIPTEN__
    std::erase(late_, &source);
    if (speaking_ == &source) BrowserVoice::hush(), speaking_ = nullptr;
#endif
    if (!owns(source)) return;
    if (open_) Mix_HaltChannel(source.channel);
    owners_[size_t(source.channel)] = nullptr;
    source.channel = -1;
}

void SdlAudioDevice::hold(bool held) {
    if (held == held_) return;
    held_ = held;
    if (!open_) return;
    if (held)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
#ifdef __EMSCRIPTEN__
    if (!held) {  // sounds that arrived while the world held still
        std::vector<AudioSource*> late = late_;
        for (AudioSource* s : late)
            if (s->clip && PageSounds::arrived(s->clip->file)) arrived(s->clip->file);
    }
#endif
}

bool SdlAudioDevice::sounding(const AudioSource& source) const {
    return open_ && owns(source) && Mix_Playing(source.channel) != 0;
}

int SdlAudioDevice::channelVolume(const AudioSource& source) const {
    // Passing -1 to Mix_Volume reads the volume without changing it; a result of -1 means the
    // source has no channel here.
    return open_ && owns(source) ? Mix_Volume(source.channel, -1) : -1;
}
