#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/AudioSource.h"
#include "engine/Log.h"

namespace {
bool openMixer() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    return Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
}
}  // namespace

SdlAudioDevice::SdlAudioDevice(bool startNow) {
    if (startNow) start();
}

void SdlAudioDevice::start() {
    if (started_) return;
    started_ = true;
    startedSubsystem_ = !SDL_WasInit(SDL_INIT_AUDIO);
    open_ = openMixer();
    if (!open_) {
        std::string why = SDL_GetError();
        // No sound card (CI, a locked-down school laptop): the dummy driver keeps the mixer's
        // clock running so the game behaves the same, only without sound.
        if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        startedSubsystem_ = true;
        open_ = openMixer();
        Log::line("no sound device, playing silently (" + why + ")");
    }
    if (open_) owners_.assign(size_t(Mix_AllocateChannels(16)), nullptr);
    auto waiting = std::move(waiting_);
    for (AudioSource* s : waiting)
        if (s->isPlaying()) play(*s);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [file, c] : chunks_)
            if (c) Mix_FreeChunk(c);
        Mix_CloseAudio();
    }
    if (startedSubsystem_ && SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::owns(const AudioSource& source) const {
    // a source may carry a channel number from an earlier device; only ours count
    return source.channel >= 0 && size_t(source.channel) < owners_.size() && owners_[size_t(source.channel)] == &source;
}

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
        it->second = Mix_LoadWAV(file.c_str());
        if (!it->second) Log::line("cannot play " + file + ": " + Mix_GetError());
    }
    return it->second;
}

void SdlAudioDevice::play(AudioSource& source) {
    if (!started_) {
        if (std::find(waiting_.begin(), waiting_.end(), &source) == waiting_.end()) waiting_.push_back(&source);
        return;
    }
    if (!open_ || !source.clip) return;
    Mix_Chunk* c = chunk(source.clip->file);
    int ch = channelFor(source);
    if (!c || ch < 0) return;
    Mix_Volume(ch, int(source.volume() * MIX_MAX_VOLUME + 0.5f));
    Mix_PlayChannel(ch, c, source.loop ? -1 : 0);
}

void SdlAudioDevice::stop(AudioSource& source) {
    std::erase(waiting_, &source);
    if (open_ && owns(source)) Mix_HaltChannel(source.channel);
}

void SdlAudioDevice::volumeChanged(AudioSource& source) {
    if (open_ && owns(source)) Mix_Volume(source.channel, int(source.volume() * MIX_MAX_VOLUME + 0.5f));
}

void SdlAudioDevice::sourceGone(AudioSource& source) {
    std::erase(waiting_, &source);
    if (!owns(source)) return;
    if (open_) Mix_HaltChannel(source.channel);
    owners_[size_t(source.channel)] = nullptr;
    source.channel = -1;
}

bool SdlAudioDevice::sounding(const AudioSource& source) const {
    return open_ && owns(source) && Mix_Playing(source.channel) != 0;
}

int SdlAudioDevice::channelVolume(const AudioSource& source) const {
    return open_ && owns(source) ? Mix_Volume(source.channel, -1) : -1;
}
