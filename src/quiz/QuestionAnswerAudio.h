#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class SpeechSynthesizer;

// Spoken words of the game scene: the prompt read at the start of a question, then the question
// itself as the screen shows it, and the praise or encouragement after an answer, all on one
// source, so a new clip cuts off the one playing. The music is turned down under a spoken line.
// The scene's one QuestionAnswerAudio (the first copy wins) holds the voice; the operations take
// the world they act in and say nothing in a world without one.
class QuestionAnswerAudio : public Component {
public:
    COMPONENT_NAME(QuestionAnswerAudio)
    void awake() override;
    void update(float dt) override;
    void onDestroy() override;
    void dump(nlohmann::json& out) const override;

    static QuestionAnswerAudio* in(World& world);
    static void queQuestion(World& world, const std::string& questionType, const std::string& objectType = "",
                            const std::string& secondObjectType = "");
    // A routine for the caller to start on itself.
    static Routine playQuestion(World& world, bool intro, std::string gameString);
    static void playPositiveAudio(World& world);
    static void playNegativeAudio(World& world);

    // The question to read after the prompt: the instruction (unless it only says what the prompt
    // says) and the question line, as shown. Asks the synthesizer for it at once, so it is made
    // while the question comes in. Call before playQuestion.
    static void queSpokenLine(World& world, const std::string& instruction, const std::string& questionLine = "");
    // Says the question again now, cutting off whatever the voice is saying (the speaker button).
    static void repeatQuestion(World& world);
    // Says a line now (a word held down on its button), cutting off whatever the voice is saying;
    // the question is not read on after it.
    static void say(World& world, const std::string& line);
    // The line the voice reads for the question that is up, as said (normalised).
    std::string spokenLine;
    // How far the music goes down under a spoken line, and how long a line may be waited for.
    static constexpr float kMusicDuck = 0.4f;
    static constexpr double kLongestWaitForLine = 3.0;

    Ref<AudioSource> audioPlayer;
    std::shared_ptr<AudioClip> positive, negative;
    std::shared_ptr<AudioClip> questionPart1, questionPart2, questionPart3, questionPart4, questionPart5;
    std::string questionType;
    int randomPositive = 0, randomNegative = 0;

private:
    void playOn(const std::shared_ptr<AudioClip>& clip);
    SpeechSynthesizer* speech();
    void sayLine(const std::string& line);
    void sayNow(const std::string& line);
    Routine sayWhenMade(long run, std::string line);
    // Each prompt and each repeat is a new run; an older prompt routine stops saying anything.
    long promptRun_ = 0;
    long answeredRun_ = -1;  // praise came in this run: the question is not read after it
    bool ducking_ = false;
};
