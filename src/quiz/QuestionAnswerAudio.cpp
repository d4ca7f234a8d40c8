#include "quiz/QuestionAnswerAudio.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "app/Names.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/SingleInstance.h"
#include "engine/speech/VoiceHold.h"
#include "learning/Learning.h"
#include "quiz/GameDecider.h"
#include "quiz/GameRegistry.h"
#include "speech/ReadingNormalizer.h"
#include "engine/speech/SpeechSynthesizer.h"

namespace {
// What the common prompt clip says: an instruction that says no more is not read again.
const char* const kPromptWords = "tap the correct answer";

bool onlyPromptWords(const std::string& instruction) {
    std::string plain;
    for (unsigned char c : instruction)
        if (std::isalpha(c) || c == ' ') plain += char(std::tolower(c));
    return plain == kPromptWords;
}
}  // namespace

void QuestionAnswerAudio::playOn(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    if (auto* source = audioPlayer.get()) source->playClip(clip);
}

SpeechSynthesizer* QuestionAnswerAudio::speech() {
    AudioSource* source = audioPlayer.get();
    return source ? &source->world().speech() : nullptr;
}

QuestionAnswerAudio* QuestionAnswerAudio::in(World& world) { return SingleInstance<QuestionAnswerAudio>::in(world); }

void QuestionAnswerAudio::awake() {
    if (!SingleInstance<QuestionAnswerAudio>::claim(this, Keep::WithScene)) return;
    audioPlayer = get<AudioSource>();
    // Read the clips' headers while the scene loads rather than in the middle of a question.
    for (const MiniGame& game : GameRegistry::games()) AudioClip::load(std::string("audio/questions/") + game.prompt);
    for (int n = 1; n <= 9; ++n) AudioClip::load("audio/positive/positive-" + std::to_string(n));
    for (int n = 1; n <= 11; ++n) AudioClip::load("audio/negative/negative-" + std::to_string(n));
}

void QuestionAnswerAudio::queQuestion(World& world, const std::string& type, const std::string&, const std::string&) {
    QuestionAnswerAudio* self = in(world);
    if (!self) return;
    // Every mini-game starts with the prompt of its row, saying what the child does; anything
    // else queues nothing.
    const MiniGame* game = GameRegistry::byClass(type);
    if (!game) return;
    self->questionPart1 = AudioClip::load(std::string("audio/questions/") + game->prompt);
    self->questionPart2 = self->questionPart3 = self->questionPart4 = self->questionPart5 = nullptr;
}

void QuestionAnswerAudio::onDestroy() {
    spokenLine.clear();
    // A plain find: when the world closes, the music may have gone first.
    if (ducking_)
        if (GameObject* music = find(Obj::MusicManager))
            if (auto* source = music->get<AudioSource>()) source->setDuck(1);
}

void QuestionAnswerAudio::update(float) {
    AudioSource* voice = audioPlayer.get();
    bool speaking = voice && voice->isPlaying() && voice->clip && !voice->clip->text.empty();
    if (speaking == ducking_) return;
    ducking_ = speaking;
    if (GameObject* music = Names::need(world(), Obj::MusicManager))
        if (auto* source = music->get<AudioSource>()) source->setDuck(speaking ? kMusicDuck : 1);
}

void QuestionAnswerAudio::dump(nlohmann::json& out) const { out = {{"spokenLine", spokenLine}}; }

void QuestionAnswerAudio::queSpokenLine(World& world, const std::string& instruction, const std::string& questionLine) {
    QuestionAnswerAudio* self = in(world);
    if (!self) return;
    std::string shown = onlyPromptWords(instruction) ? "" : instruction;
    if (!shown.empty() && !questionLine.empty() && shown.find_last_of(".?!:") != shown.size() - 1) shown += ".";
    if (!questionLine.empty()) shown += (shown.empty() ? "" : " ") + questionLine;
    self->spokenLine = ReadingNormalizer::spoken(shown);
    if (SpeechSynthesizer* s = self->speech()) s->prepare(self->spokenLine);
}

void QuestionAnswerAudio::sayLine(const std::string& line) {
    SpeechSynthesizer* s = speech();
    if (!s || line.empty()) return;
    if (auto clip = s->clip(line))
        playOn(clip);
    else
        Log::line("cannot speak: " + line);
}

void QuestionAnswerAudio::repeatQuestion(World& world) {
    Learning::of(world).heardAgain();
    QuestionAnswerAudio* self = in(world);
    if (self) self->sayNow(self->spokenLine);
}

void QuestionAnswerAudio::say(World& world, const std::string& line) {
    QuestionAnswerAudio* self = in(world);
    if (self) self->sayNow(line);
}

void QuestionAnswerAudio::sayNow(const std::string& line) {
    ++promptRun_;  // a prompt still running says nothing more
    SpeechSynthesizer* s = speech();
    if (!s || line.empty()) return;
    s->prepare(line);
    if (!s->making(line)) {
        sayLine(line);
        return;
    }
    // Tapped before the line was made (the first moment of a question): say it once it is.
    startRoutine(sayWhenMade(promptRun_, line));
}

// A routine of this component, so it ends with it.
Routine QuestionAnswerAudio::sayWhenMade(long run, std::string line) {
    SpeechSynthesizer* synth = speech();
    for (int frames = 0; synth && synth->making(line) && frames < int(kLongestWaitForLine * 60); ++frames)
        co_await nextFrame();
    if (run == promptRun_) sayLine(line);
}

// The caller's routine; the voice may go first (a scene change), so it is held by a Ref.
Routine QuestionAnswerAudio::playQuestion(World& world, bool intro, std::string gameString) {
    Ref<QuestionAnswerAudio> voice = in(world);
    if (!voice) co_return;
    const long run = ++voice->promptRun_;
    auto current = [&] { return voice && run == voice->promptRun_; };
    const std::string line = voice->spokenLine;
    // Nothing is said over an ad; the prompt starts when it has closed.
    VoiceHold& hold = world.services().get<VoiceHold>();
    auto noAdUp = [&hold] { return !hold.held(); };
    if (!noAdUp()) co_await waitUntil(noAdUp);
    if (!current()) co_return;
    if (GameDecider::playAllMode(world)) intro = true;
    if (!intro) {
        if (auto clip = AudioClip::load("audio/questions/" + gameString)) {
            voice->playOn(clip);
            co_await wait(clip->length);
            if (!current()) co_return;
        }
    }
    // Copy the queue now: the next question may refill it.
    std::shared_ptr<AudioClip> parts[5] = {voice->questionPart1, voice->questionPart2, voice->questionPart3,
                                           voice->questionPart4, voice->questionPart5};
    if (parts[0]) {
        voice->playOn(parts[0]);
        int k = 1;
        for (; k < 5 && parts[k]; ++k) {
            co_await wait(parts[k - 1]->length);
            if (!current()) co_return;
            voice->playOn(parts[k]);
        }
        co_await wait(parts[k - 1]->length);
        if (!current()) co_return;
    }
    // Then the question itself, asked for at set-up; on the desktop it may still be on its way.
    SpeechSynthesizer* s = voice->speech();
    if (!s || line.empty()) co_return;
    s->prepare(line);  // already asked for, unless the synthesizer was replaced since
    for (int frames = 0; s->making(line) && frames < int(kLongestWaitForLine * 60); ++frames) co_await nextFrame();
    if (!noAdUp()) co_await waitUntil(noAdUp);
    if (!current() || run == voice->answeredRun_) co_return;
    voice->sayLine(line);
}

void QuestionAnswerAudio::playPositiveAudio(World& world) {
    QuestionAnswerAudio* self = in(world);
    int n = world.random().range(1, 9);  // drawn with or without a voice, so the draws that follow stay the same
    if (!self) return;
    self->positive = AudioClip::load("audio/positive/positive-" + std::to_string(n));
    self->answeredRun_ = self->promptRun_;  // solved: the question is not read after the praise
    self->playOn(self->positive);
}

void QuestionAnswerAudio::playNegativeAudio(World& world) {
    QuestionAnswerAudio* self = in(world);
    int n = world.random().range(1, 11);
    if (!self) return;
    self->negative = AudioClip::load("audio/negative/negative-" + std::to_string(n));
    self->playOn(self->negative);
}
