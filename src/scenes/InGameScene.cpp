/*
 * Builds the scene in which the quiz games are played: backgrounds, the owl, the question board
 * and the objects that run a round. Visible objects are made first, because later steps hand them
 * over by pointer: the question manager gets the title, instruction, question and board, and the
 * decider gets the three backgrounds. A single manager object then carries the decider, the answer
 * variables and every game in the registry. Draw orders rise from -100 for the backgrounds,
 * through 19 to 21 for the board and 30 to 31 for the owl, to 40 for the two round buttons at the
 * left.
 */
#include <string>

#include "app/AudioFx.h"
#include "app/Names.h"
#include "app/TouchChangeScene.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiButton.h"
#include "engine/core/World.h"
#include "quiz/AnswerVars.h"
#include "quiz/GameDecider.h"
#include "quiz/GameRegistry.h"
#include "quiz/ParticleManager.h"
#include "quiz/QuestionAnswerAudio.h"
#include "quiz/QuestionManager.h"
#include "quiz/RepeatQuestion.h"
#include "quiz/ScoreManager.h"
#include "scenes/Look.h"
#include "scenes/OwlRig.h"
#include "scenes/SceneTemplates.h"
#include "scenes/Scenes.h"

namespace {
// The group starts at alpha 0, so a background stays unseen until something raises its own group.
GameObject* background(World& w, const std::string& name, const std::string& image) {
    GameObject* bg = w.create(name);
    bg->add<AlphaGroup>(0.0f);
    bg->add<Sprite>(image, Vec2{17.78f, 10}, -100);
    return bg;
}

// The text starts empty and is filled later by whoever holds the object. The position is in world
// space, so it does not depend on where the parent stands. Order 21 keeps the words above the
// board (19) and the question's strip (20).
GameObject* line(World& w, const std::string& name, GameObject* panel, Vec2 at, float size, bool bold) {
    GameObject* o = w.create(name, panel);
    o->setWorldPosition(at);
    auto* t = o->add<Text>();
    t->size = size;
    t->bold = bold;
    t->color = Look::kInk;
    t->order = 21;
    t->wrapWidth = 13.0f;
    return o;
}

// The parts are placed in world space after their parent, so the body ends up 0.85 below the owl's
// origin and the head 1.15 above it. They overlap by about half a unit, and the head's higher
// order covers the seam.
GameObject* companion(World& w) {
    GameObject* owl = w.create(Obj::CharacterAvatarUI);
    owl->position = {-7.0f, -1.9f};
    owl->add<Animator>("owl", std::vector<std::string>{"Idle", "Yes", "No"});
    GameObject* body = w.create("OwlBody", owl);
    body->setWorldPosition({-7.0f, -2.75f});
    body->add<Sprite>("images/owl_body", Vec2{2.7f, 2.7f}, 30);
    GameObject* head = w.create("OwlHead", owl);
    head->setWorldPosition({-7.0f, -0.75f});
    head->add<Sprite>("images/owl_head", Vec2{2.9f, 2.32f}, 31);
    auto* rig = owl->add<OwlRig>();
    rig->head = head;
    rig->body = body;
    return owl;
}
}  // namespace

void Scenes::buildInGame(World& w) {
    GameObject* bg1 = background(w, "bg1", "images/bg1");
    GameObject* bg2 = background(w, "bg2", "images/bg2");
    GameObject* bg3 = background(w, "bg3", "images/bg3");

    companion(w);

    // The board at the top holds the title and the instruction; "Title_Question" is the plate of
    // the question line inside it, which some games hide while they run.
    GameObject* board = w.create("QuestionBoard");
    board->position = {0.9f, 3.75f};
    board->add<Sprite>("images/panel", Vec2{15.2f, 2.6f}, 19);
    GameObject* title = line(w, "TitleText", board, {0.9f, 4.52f}, Look::kTitleSize, true);
    title->get<Text>()->color = Look::kSoftInk;
    GameObject* instruction = line(w, "InstructionText", board, {0.9f, 3.85f}, Look::kInstructionSize, false);
    // The plate is a root object, not a child of the board. Hiding it takes along the question
    // text, which is its child, and leaves the title and instruction standing.
    GameObject* panel = w.create(Obj::TitleQuestion);
    // The band stands on the board's light face, clear of its rim, whatever it holds.
    panel->position = {0.9f, 3.17f};
    panel->add<Sprite>("images/question_strip", Vec2{13.8f, 0.78f}, 20);
    GameObject* question = line(w, "QuestionText", panel, {0.9f, 3.17f}, Look::kQuestionSize, true);
    // A tap anywhere on the board, the question line included, says the question again; so does
    // the speaker button beside it, under the home button and clear of every game's answers.
    Collider::box(*board, {15.2f, 2.6f});
    board->add<RepeatQuestion>();
    GameObject* speaker = w.create("SpeakerButton");
    speaker->position = {-8.05f, 2.85f};
    speaker->add<Sprite>("images/speaker", Vec2{1.1f, 1.1f}, 40);
    Collider::circle(*speaker, kFinger / 2);  // the home button is 1.35 above: room for both
    speaker->add<UiButton>([&w] { QuestionAnswerAudio::repeatQuestion(w); });

    GameObject* questions = w.create("QuestionManager");
    auto* qm = questions->add<QuestionManager>();
    qm->titleTextObj = title;
    qm->instrucTextObj = instruction;
    qm->questionTextObj = question;
    qm->boardObj = board;

    GameObject* voice = w.create("QuestionAudio");
    voice->add<AudioSource>();
    voice->add<QuestionAnswerAudio>();

    GameObject* fx = w.create("AudioFx");
    fx->add<AudioSource>();
    fx->add<AudioFx>();

    w.create("ScoreManager")->add<ScoreManager>();
    w.create("ParticleManager")->add<ParticleManager>();

    GameObject* manager = w.create(Obj::GameManager);
    auto* decider = manager->add<GameDecider>();
    decider->bg1 = bg1;
    decider->bg2 = bg2;
    decider->bg3 = bg3;
    manager->add<AnswerVars>();
    // Each factory runs on the same manager object, whichever level was chosen; no game is picked
    // at this point.
    for (const MiniGame& row : GameRegistry::games()) row.make(*manager, row);

    GameObject* home = w.create("HomeButton");
    home->position = {-8.05f, 4.2f};
    home->add<Sprite>("images/home", Vec2{1.1f, 1.1f}, 40);
    home->add<AudioSource>();
    Collider::circle(*home, kFinger / 2);
    auto* nav = home->add<TouchChangeScene>();
    // The handler keeps a plain pointer, which is enough because the button and the scene changer
    // sit on the same object.
    home->add<UiButton>([nav] { nav->changeScene(SceneName::LevelScreen); });
}
