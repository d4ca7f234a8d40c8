#include "quiz/QuestionAnswerAudio.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "quiz/GameDecider.h"
#include "speech/ReadingNormalizer.h"
#include "speech/SpeechSynthesizer.h"

namespace {
const char* const kGames[] = {"AnimalGroup",   "FoodGroup",      "ContextClues", "PeriodicTable", "ScienceDictionary",
                              "AddSubtract",   "MultiDivision",  "InDecrease",   "DictionaryGame", "PartOfSpeech1",
                              "PartOfSpeech2", "Tenses",         "Vocabulary",   "NextNumberGame", "OddEven",
                              "SmallOddEven",  "Percentage1",    "Percentage2",  "Factors",        "Multiplication"};

// What the common prompt clip says: an instruction that says no more is not read again.
const char* const kPromptWords = "tap the correct answer";

void playOn(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    if (auto* source = QuestionAnswerAudio::audioPlayer.get()) source->playClip(clip);
}

SpeechSynthesizer* speech() {
    AudioSource* source = QuestionAnswerAudio::audioPlayer.get();
    return source ? &source->world().speech() : nullptr;
}

bool onlyPromptWords(const std::string& instruction) {
    std::string plain;
    for (unsigned char c : instruction)
        if (std::isalpha(c) || c == ' ') plain += char(std::tolower(c));
    return plain == kPromptWords;
}
}  // namespace

void QuestionAnswerAudio::awake() {
    audioPlayer = get<AudioSource>();
    // Read the clips' headers while the scene loads rather than in the middle of a question.
    AudioClip::load("audio/questions/tap-the-correct-answer");
    for (int n = 1; n <= 9; ++n) AudioClip::load("audio/positive/positive-" + std::to_string(n));
    for (int n = 1; n <= 11; ++n) AudioClip::load("audio/negative/negative-" + std::to_string(n));
}

void QuestionAnswerAudio::queQuestion(const std::string& type, const std::string&, const std::string&) {
    for (auto* game : kGames) {
        if (type == game) {
            questionPart1 = AudioClip::load("audio/questions/tap-the-correct-answer");
            questionPart2 = questionPart3 = questionPart4 = questionPart5 = nullptr;
            return;
        }
    }
}

void QuestionAnswerAudio::onDestroy() {
    spokenLine.clear();
    if (ducking_)
        if (GameObject* music = findObject("MusicManager"))
            if (auto* source = music->get<AudioSource>()) source->setDuck(1);
}

void QuestionAnswerAudio::update(float) {
    AudioSource* voice = audioPlayer.get();
    bool speaking = voice && voice->isPlaying() && voice->clip && !voice->clip->text.empty();
    if (speaking == ducking_) return;
    ducking_ = speaking;
    if (GameObject* music = find("MusicManager"))
        if (auto* source = music->get<AudioSource>()) source->setDuck(speaking ? kMusicDuck : 1);
}

void QuestionAnswerAudio::dump(nlohmann::json& out) const { out = {{"spokenLine", spokenLine}}; }

void QuestionAnswerAudio::queSpokenLine(const std::string& instruction, const std::string& questionLine) {
    std::string shown = onlyPromptWords(instruction) ? "" : instruction;
    if (!shown.empty() && !questionLine.empty() && shown.find_last_of(".?!:") != shown.size() - 1) shown += ".";
    if (!questionLine.empty()) shown += (shown.empty() ? "" : " ") + questionLine;
    spokenLine = ReadingNormalizer::spoken(shown);
    if (SpeechSynthesizer* s = speech()) s->prepare(spokenLine);
}

void QuestionAnswerAudio::sayLine(const std::string& line) {
    SpeechSynthesizer* s = speech();
    if (!s || line.empty()) return;
    if (auto clip = s->clip(line))
        playOn(clip);
    else
        Log::line("cannot speak: " + line);
}

void QuestionAnswerAudio::repeatQuestion() {
    ++promptRun_;  // a prompt still running says nothing more
    const std::string line = spokenLine;
    SpeechSynthesizer* s = speech();
    if (!s || line.empty()) return;
    s->prepare(line);
    if (!s->making(line)) {
        sayLine(line);
        return;
    }
    // Tapped before the line was made (the first moment of a question): say it once it is.
    if (auto* source = audioPlayer.get())
        source->startRoutine([](long run, std::string text) -> Routine {
            SpeechSynthesizer* synth = speech();
            for (int frames = 0; synth && synth->making(text) && frames < int(kLongestWaitForLine * 60); ++frames)
                co_await nextFrame();
            if (run == promptRun_) sayLine(text);
        }(promptRun_, line));
}

Routine QuestionAnswerAudio::playQuestion(bool intro, std::string gameString) {
    const long run = ++promptRun_;
    const std::string line = spokenLine;
    if (GameDecider::playAllMode()) intro = true;
    if (!intro) {
        if (auto clip = AudioClip::load("audio/questions/" + gameString)) {
            playOn(clip);
            co_await wait(clip->length);
            if (run != promptRun_) co_return;
        }
    }
    // Copy the queue now: it is class-wide and the next question may refill it.
    std::shared_ptr<AudioClip> parts[5] = {questionPart1, questionPart2, questionPart3, questionPart4, questionPart5};
    if (run != promptRun_) co_return;
    if (parts[0]) {
        playOn(parts[0]);
        int k = 1;
        for (; k < 5 && parts[k]; ++k) {
            co_await wait(parts[k - 1]->length);
            if (run != promptRun_) co_return;
            playOn(parts[k]);
        }
        co_await wait(parts[k - 1]->length);
    }
    // Then the question itself, asked for at set-up; on the desktop it may still be on its way.
    SpeechSynthesizer* s = speech();
    if (!s || line.empty()) co_return;
    s->prepare(line);  // already asked for, unless the synthesizer was replaced since
    for (int frames = 0; s->making(line) && frames < int(kLongestWaitForLine * 60); ++frames) co_await nextFrame();
    if (run != promptRun_ || run == answeredRun_) co_return;
    sayLine(line);
}

void QuestionAnswerAudio::playPositiveAudio() {
    int n = Random::range(1, 9);
    positive = AudioClip::load("audio/positive/positive-" + std::to_string(n));
    answeredRun_ = promptRun_;  // solved: the question is not read after the praise
    playOn(positive);
}

void QuestionAnswerAudio::playNegativeAudio() {
    int n = Random::range(1, 11);
    negative = AudioClip::load("audio/negative/negative-" + std::to_string(n));
    playOn(negative);
}
