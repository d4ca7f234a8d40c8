#pragma once
#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"

// Spoken words of the game scene: the prompt read at the start of a question and the praise or
// encouragement after an answer, all on one source, so a new clip cuts off the one playing.
class QuestionAnswerAudio : public Component {
public:
    COMPONENT_NAME(QuestionAnswerAudio)
    void awake() override;

    static void queQuestion(const std::string& questionType, const std::string& objectType = "",
                            const std::string& secondObjectType = "");
    // A routine for the caller to start on itself.
    static Routine playQuestion(bool intro, std::string gameString);
    static void playPositiveAudio();
    static void playNegativeAudio();

    static inline Ref<AudioSource> audioPlayer;
    static inline std::shared_ptr<AudioClip> positive, negative;
    static inline std::shared_ptr<AudioClip> questionPart1, questionPart2, questionPart3, questionPart4, questionPart5;
    static inline std::string questionType;
    int randomPositive = 0, randomNegative = 0;
};
