/*
 * Runs the question flow of the game scene. start() opens the learning visit and calls
 * decideWhichGame(), which either stops for an ad turn or goes on to OnStartGame(). There the
 * family number and a draw become a registry row, and the row's class name selects a game
 * component on this same object. The AdTurnOver hook leads back into decideWhichGame(), so the
 * level is read and the ad question asked again.
 */
#include "quiz/GameDecider.h"

#include <cstring>
#include <nlohmann/json.hpp>

#include "app/MainAppManager.h"
#include "app/Names.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "learning/Learning.h"
#include "quiz/AdCheck.h"
#include "quiz/GameRegistry.h"
#include "quiz/QuizGame.h"

bool GameDecider::playAllMode(World& world) {
    auto* app = MainAppManager::Instance(world);
    return app && GameRegistry::isPlayAll(app->levelNumber);
}

// Compares type names, so a game is found only when it sits on the decider's own object. A
// component that matches but is not a QuizGame gives null too.
QuizGame* GameDecider::gameByClass(const std::string& className) const {
    for (auto& c : gameObject()->components())
        if (std::strcmp(c->typeName(), className.c_str()) == 0) return dynamic_cast<QuizGame*>(c.get());
    return nullptr;
}

// The end of an ad turn that kept the flow waiting brings the next question.
void GameDecider::onEnable() { AdCheck::hooks(world()).AdTurnOver.add(Hook::callback<&GameDecider::decideWhichGame>(this)); }
// Has to name the same method and object as the add in onEnable(), or the callback would stay
// registered.
void GameDecider::onDisable() { AdCheck::hooks(world()).AdTurnOver.remove(Hook::callback<&GameDecider::decideWhichGame>(this)); }

void GameDecider::start() {
    character = Names::need(world(), Obj::CharacterAvatarUI);
    if (auto* c = character.get()) anim = c->get<Animator>();
    // anim stays null when the character or its Animator is absent, hence the test here and in
    // characterYes() and characterNo().
    if (anim) anim->play("Idle");
    if (auto* music = Names::need(world(), Obj::MusicManager))
        if (auto* source = music->get<AudioSource>()) source->setVolume(0.3f);
    // A visit to the family (or to all of them) for the child playing, until the scene goes.
    auto* app = MainAppManager::Instance(world());
    // Null for levels 0 and 16 and when there is no app manager; the visit then goes under "All
    // games".
    const GameFamily* family = GameRegistry::family(app ? app->levelNumber : 0);
    Learning::of(world()).visitStarted(family ? family->name : "All games");
    decideWhichGame();
}

void GameDecider::onDestroy() { Learning::of(world()).visitEnded(); }

void GameDecider::decideWhichGame() {
    world().random().seedFromClock();
    auto* app = MainAppManager::Instance(world());
    // Read afresh each time because OnStartGame() overwrites randomGame with the drawn family.
    // Otherwise play-all mode would stay on its first draw.
    randomGame = app ? app->levelNumber : 0;
    if (auto* adObject = Names::need(world(), Obj::AdManager)) {
        for (auto& c : adObject->components()) {
            if (auto* ads = dynamic_cast<AdCheck*>(c.get())) {
                if (ads->OnCheckAds()) {
                    Log::line("toads");
                    // No question is set up on this path; the flow rests until AdTurnOver calls
                    // this method again.
                    return;
                }
                break;
            }
        }
    }
    Log::line("not to ads");
    OnStartGame();
}

void GameDecider::setBackgrounds(bool one, bool two, bool three) {
    auto show = [](Ref<GameObject>& bg, bool on) {
        if (auto* o = bg.get())
            if (auto* group = o->get<AlphaGroup>()) group->alpha = on ? 1.0f : 0.0f;
    };
    show(bg1, one);
    show(bg2, two);
    show(bg3, three);
}

void GameDecider::OnStartGame() {
    if (GameRegistry::isPlayAll(randomGame)) randomGame = world().random().range(1, GameRegistry::familyCount());
    // Cleared first, so a number without a family shows no background.
    setBackgrounds(false, false, false);
    if (const GameFamily* f = GameRegistry::family(randomGame)) {
        setBackgrounds(f->bg1, f->bg2, f->bg3);
        const int drawMax = GameRegistry::drawMax(randomGame);
        // A drawMax of 0 means there is no choice to make, so no random number is taken.
        const MiniGame* row = GameRegistry::gameFor(randomGame, drawMax > 0 ? world().random().range(0, drawMax) : 0);
        const std::string className = row ? row->className : "";
        if (QuizGame* game = gameByClass(className)) {
            if (firstQuestion && !playAllMode(world())) game->intro = false;
            firstQuestion = false;
            game->SetupQuestion();
        } else {
            // A family whose game is not in the scene: in play-all mode draw again next frame,
            // so the child is never left without a question.
            Log::line("no game " + className + " for family " + std::to_string(randomGame));
            // Asks for the level again, since randomGame already holds the drawn family. The
            // one-frame wait keeps repeated misses from nesting calls ever deeper.
            if (playAllMode(world())) {
                // self is a parameter, not a capture: parameters are copied into the coroutine's
                // frame, while captures would die with this temporary lambda at the first
                // suspension.
                startRoutine([](GameDecider* self) -> Routine {
                    co_await nextFrame();
                    self->decideWhichGame();
                }(this));
            }
        }
    }
    startQuestion();
}

GameDecider::Hooks& GameDecider::hooks(World& world) { return world.services().get<Hooks>(); }

void GameDecider::startQuestion() { hooks(world()).OnQuestionFired.raise(); }
void GameDecider::finishQuestion() { hooks(world()).OnQuestionFinished.raise(); }

void GameDecider::characterYes() {
    if (anim) anim->play("Yes");
}

void GameDecider::characterNo() {
    if (anim) anim->play("No");
}

void GameDecider::dump(nlohmann::json& out) const { out = {{"randomGame", randomGame}, {"firstQuestion", firstQuestion}}; }
