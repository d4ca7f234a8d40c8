#include "quiz/QuestionAnswerAudio.h"

#include "app/MainAppManager.h"
#include "engine/Random.h"

namespace {
const char* const kGames[] = {"AnimalGroup",   "FoodGroup",      "ContextClues", "PeriodicTable", "ScienceDictionary",
                              "AddSubtract",   "MultiDivision",  "InDecrease",   "DictionaryGame", "PartOfSpeech1",
                              "PartOfSpeech2", "Tenses",         "Vocabulary",   "NextNumberGame", "OddEven",
                              "SmallOddEven",  "Percentage1",    "Percentage2",  "Factors",        "Multiplication"};

void playOn(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    if (auto* source = QuestionAnswerAudio::audioPlayer.get()) source->playClip(clip);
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

Routine QuestionAnswerAudio::playQuestion(bool intro, std::string gameString) {
    if (auto* app = MainAppManager::Instance(); app && app->levelNumber == 0) intro = true;
    if (!intro) {
        if (auto clip = AudioClip::load("audio/questions/" + gameString)) {
            playOn(clip);
            co_await wait(clip->length);
        }
    }
    // Copy the queue now: it is class-wide and the next question may refill it.
    std::shared_ptr<AudioClip> parts[5] = {questionPart1, questionPart2, questionPart3, questionPart4, questionPart5};
    if (!parts[0]) co_return;
    playOn(parts[0]);
    for (int k = 1; k < 5; ++k) {
        if (!parts[k]) co_return;
        co_await wait(parts[k - 1]->length);
        playOn(parts[k]);
    }
}

void QuestionAnswerAudio::playPositiveAudio() {
    int n = Random::range(1, 9);
    positive = AudioClip::load("audio/positive/positive-" + std::to_string(n));
    playOn(positive);
}

void QuestionAnswerAudio::playNegativeAudio() {
    int n = Random::range(1, 11);
    negative = AudioClip::load("audio/negative/negative-" + std::to_string(n));
    playOn(negative);
}
