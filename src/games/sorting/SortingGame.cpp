/*
 * Runs the shared life of a sorting question: building its items, judging picks and ending it.
 * SetupQuestion takes the content from the game's drawQuestion, creates items and labels under a
 * new groupObject, then calls buildExtras. Taps arrive in correctPick and wrongPick, which act
 * only on items still Waiting; the last right one goes through completeTaps to endQuestionSoon. A
 * drag game such as InDecrease judges its own drops and uses markFound and endQuestionSoon
 * directly. What differs between games in looks, layering and panel comes from the family row
 * found by name.
 */
#include "games/sorting/SortingGame.h"

#include <nlohmann/json.hpp>

#include "app/Names.h"
#include "engine/ui/Collider.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "quiz/AnswerVars.h"
#include "quiz/GameDecider.h"
#include "quiz/NewTouch.h"
#include "quiz/NumbersDragScript.h"
#include "quiz/ParticleManager.h"
#include "quiz/QuestionAnswerAudio.h"
#include "quiz/QuestionManager.h"
#include "quiz/ScoreManager.h"

namespace {
using Item = SortingFamily::Item;
using Found = SortingFamily::Found;
using Panel = SortingFamily::Panel;

// The family table: how the six games differ in the shared lifecycle. Orders are label / item;
// FoodGroup and InDecrease set none at setup (their templates' orders stay).
// clang-format off
const SortingFamily kFamily[] = {
    // game        item          set?   setup   raised  settled  found                    panel                    colours
    //                                                                                                               labels
    {"AnimalGroup", Item::Button, true,  {2, 1}, {4, 3}, {2, 1}, Found::StaysInPlace,     Panel::ShowAfterMessage,  false},
    {"FoodGroup",   Item::Button, false, {2, 1}, {4, 3}, {2, 1}, Found::StaysInPlace,     Panel::ShowAfterMessage,  false},
    {"Vocabulary",  Item::Button, true,  {3, 1}, {4, 3}, {3, 1}, Found::StaysInPlace,     Panel::Leave,              true},
    {"OddEven",     Item::Circle, true,  {4, 1}, {6, 2}, {4, 1}, Found::MovesToAnswerRow, Panel::ShowBeforeMessage, true},
    {"Factors",     Item::Circle, true,  {4, 2}, {6, 5}, {4, 2}, Found::StaysInPlace,     Panel::ShowAfterMessage,  true},
    {"InDecrease",  Item::Circle, false, {0, 0}, {0, 0}, {0, 0}, Found::SnapsToTarget,    Panel::ShowAfterMessage,  true},
};
// clang-format on
const SortingFamily kNoFamily{"", Item::Button, false, {0, 0}, {0, 0}, {0, 0}, Found::StaysInPlace, Panel::Leave, false};

constexpr float kGrowSeconds = 1.0f;
constexpr float kSettleSeconds = 1.5f;
constexpr float kEndWait = 4.0f;
// Far below the sorting rows (the lowest button of GroupSortingGame stands at y -2.36), so a
// dropped item ends well clear of the others.
constexpr float kDropY = -15.0f;
}  // namespace

// Compares the exact name. An unknown game gets kNoFamily, which means buttons, no orders at setup
// and the panel left alone, and no error is raised.
const SortingFamily& SortingFamily::of(const std::string& game) {
    for (auto& f : kFamily)
        if (game == f.game) return f;
    return kNoFamily;
}

// A shuffle stopped after k steps: each step swaps one of the entries not yet used into place i,
// so no entry is taken twice. The pool is a copy, so the caller's list keeps its order. k is held
// between 0 and the pool's size, so a caller may get fewer values than it asked for and must check
// where that matters.
std::vector<int> pickDistinct(Random& random, std::vector<int> pool, int k) {
    const int n = int(pool.size());
    if (k > n) k = n;
    if (k < 0) k = 0;
    // With pool {1, 2, 3, 4} and k = 2, drawing index 2 and then index 3 gives {3, 2, 1, 4}, then
    // {3, 4, 1, 2}, and the result is {3, 4}.
    for (int i = 0; i < k; ++i) std::swap(pool[size_t(i)], pool[size_t(random.range(i, n - 1))]);
    pool.resize(size_t(k));
    return pool;
}

// Both ends are included, so 0 to 5 gives six numbers; b below a gives an empty list.
std::vector<int> numbersFrom(int a, int b) {
    std::vector<int> out;
    for (int v = a; v <= b; ++v) out.push_back(v);
    return out;
}

SortingGame::SortingGame(const std::string& game) : family_(SortingFamily::of(game)) {}

GameObject* SortingGame::btn(int i) const {
    return i >= 0 && i < question_.itemCount ? items_[size_t(i)].get() : nullptr;
}

GameObject* SortingGame::btnText(int i) const {
    return i >= 0 && i < question_.itemCount ? labels_[size_t(i)].get() : nullptr;
}

// Also false when the item's object is gone or was never made, so after this test the pick methods
// can use the index as it is.
bool SortingGame::waiting(int i) const {
    return i >= 0 && i < question_.itemCount && state_[size_t(i)] == State::Waiting && btn(i);
}

// After this waiting(i) is false, which keeps a number that InDecrease has placed from being
// judged a second time.
void SortingGame::markFound(int i) {
    if (i >= 0 && i < kMaxSortingItems) state_[size_t(i)] = State::Found;
}

// ---------------------------------------------------------------- setup

void SortingGame::SetupQuestion() {
    if (!gameDecider) gameDecider = get<GameDecider>();
    gameManager = Names::need(world(), Obj::GameManager);
    // Must come before drawQuestion, which draws from this same generator.
    world().random().seedFromClock();

    replaceQuestion();
    // Emptied so that btn, btnText and waiting can't reach objects of the question before.
    items_ = {};
    labels_ = {};
    state_ = {};
    complete_ = false;

    question_ = drawQuestion();
    // The loops below index the per-item arrays up to itemCount, so the count is brought within
    // their size once, before any of them runs.
    if (question_.itemCount > kMaxSortingItems) question_.itemCount = kMaxSortingItems;
    if (question_.itemCount < 0) question_.itemCount = 0;
    if (question_.title.empty()) question_.title = familyTitle();
    QuestionManager::setInstructionText(world(), question_.instruction);
    QuestionManager::setTitleText(world(), question_.title);
    correctNum = 0;
    totalAnswer = question_.totalAnswer;

    // A question line is spoken in place of readAlso, not along with it.
    std::string spoken = question_.questionLine.empty() ? question_.readAlso : question_.questionLine;
    if (question_.readsLabels) {
        std::vector<std::pair<Vec2, std::string>> items;
        for (int i = 0; i < question_.itemCount; ++i)
            items.emplace_back(question_.position[size_t(i)], question_.label[size_t(i)]);
        spoken = withChoices(spoken, items, "and");
    }
    playPrompt(question_.instruction, spoken);
    if (!question_.questionLine.empty()) startRoutine(QuestionManager::setQuestionText(world(), question_.questionLine));

    if (family_.taps()) {
        // The answer buttons judge themselves against correctAnswer: without it every pick would
        // be judged against 0, so no question is built.
        answerVar = gameManager ? gameManager->get<AnswerVars>() : nullptr;
        if (!answerVar) {
            Log::line(std::string(typeName()) + ": no AnswerVars on GameManager");
            return;
        }
        // Right items carry answer 1, set on their NewTouch in createItem, so 1 is the value that
        // a pick has to match.
        answerVar->correctAnswer = 1;
    }
    if (family_.hidesPanel()) setPanelShown(false);

    // Must exist before createItem, which hangs each item under it.
    groupObject = world().create(Obj::GroupObject);
    for (int i = 0; i < question_.itemCount; ++i) createItem(i);
    if (family_.setsOrders)
        for (int i = 0; i < question_.itemCount; ++i) setOrders(i, family_.atSetup);
    // Comes last so that a game can use the group and the items; Factors and InDecrease hang their
    // own objects under groupObject here.
    buildExtras();
}

// Index i means the same item in items_, labels_, state_ and question_, and the touch or drag
// component carries it too. Without an item template the slot stays empty and waiting(i) is false,
// so that item can't be picked.
void SortingGame::createItem(int i) {
    const Vec2 at = question_.position[size_t(i)];
    GameObject* item = world().instantiate(family_.item == Item::Circle ? circle : btnPrefab, at);
    if (!item) {
        Log::line(std::string(typeName()) + ": no item template");
        return;
    }
    items_[size_t(i)] = item;
    state_[size_t(i)] = State::Waiting;

    if (GameObject* label = world().instantiate(labelTemplate(), at)) {
        labels_[size_t(i)] = label;
        if (auto* text = label->get<Text>()) {
            text->text = question_.label[size_t(i)];
            if (family_.coloursLabels) text->color = textcolor;
        }
        label->setParent(item);
    }
    if (auto* touch = item->get<NewTouch>()) {
        touch->answerNumber = question_.answer[size_t(i)];
        touch->numberBtn = i;
    }
    if (auto* drag = item->get<NumbersDragScript>()) drag->btnNum = i;
    item->setParent(groupObject.get());
}

// btn and btnText return null for a bad index or an empty slot, so an item that has no label still
// gets its own order.
void SortingGame::setOrders(int i, SortingOrders orders) {
    if (GameObject* label = btnText(i))
        if (auto* text = label->get<Text>()) text->order = orders.label;
    if (GameObject* item = btn(i))
        if (auto* sprite = item->get<Sprite>()) sprite->order = orders.item;
}

void SortingGame::setLabelColor(int i, Color color) {
    if (GameObject* label = btnText(i))
        if (auto* text = label->get<Text>()) text->color = color;
}

void SortingGame::setColliders(GameObject* o, bool enabled) {
    if (!o) return;
    // The cast to the base type also finds derived colliders, and the loop goes on after a match,
    // so an object with several has them all switched.
    for (auto& c : o->components())
        if (auto* collider = dynamic_cast<Collider*>(c.get())) collider->enabled = enabled;
}

// ---------------------------------------------------------------- picks

std::string SortingGame::itemKey() const {
    // Joins the parts that aren't empty with single spaces. For Factors with the number 36 the key
    // is "Tap the factors of the number shown. 36"; without readAlso all its numbers would share
    // one key.
    std::string key;
    for (const std::string* part : {&question_.instruction, &question_.questionLine, &question_.readAlso})
        if (!part->empty()) key += (key.empty() ? "" : " ") + *part;
    return key;
}

void SortingGame::correctPick(int btnNum) {
    // Each item is found once, and nothing is found after the question is complete.
    if (complete_ || !waiting(btnNum)) return;
    reportAnswer(itemKey(), question_.label[size_t(btnNum)], true);
    state_[size_t(btnNum)] = State::Found;
    if (gameDecider) gameDecider->characterYes();
    // The count before this pick is the place in answerRow: the first item found goes to entry 0,
    // the second to entry 1.
    const int foundBefore = correctNum;
    ++correctNum;

    if (GameObject* item = btn(btnNum)) {
        setLabelColor(btnNum, answerColor);
        // Read before the tweens change it, so that the item returns to its own size: 0.8 grows to
        // 1.6 during the first second and shrinks to 0.8 during the next. The delay on the second
        // tween keeps the two from pulling at the scale together.
        const Vec2 own = item->scale;
        setOrders(btnNum, family_.raised);
        ParticleManager::playParticle(world(), "blast", item->worldPosition());
        Tweens& tweens = world().tweens();
        tweens.scale(item, own * 2, kGrowSeconds);
        TweenOptions afterGrowing;
        afterGrowing.delay = kGrowSeconds;
        tweens.scale(item, own, kGrowSeconds, afterGrowing);
        if (family_.found == Found::MovesToAnswerRow && foundBefore < int(answerRow.size()))
            tweens.move(item, answerRow[size_t(foundBefore)], kGrowSeconds);
    }
    QuestionAnswerAudio::playPositiveAudio(world());
    if (correctNum >= totalAnswer) completeTaps();
    // Started for the completing pick as well, since that item was raised too and has to get its
    // settled orders back.
    startRoutine(sortingBack(btnNum));
}

// Colliders go off on all items, right and wrong, to stop taps during the end wait. Then whatever
// isn't an answer falls away and leaves the right items on screen; a wrong item dropped earlier
// just gets the same move to the same height again.
void SortingGame::completeTaps() {
    for (int i = 0; i < question_.itemCount; ++i) setColliders(btn(i), false);
    endQuestionSoon();
    for (int i = 0; i < question_.itemCount; ++i)
        if (question_.answer[size_t(i)] != 1)
            if (GameObject* item = btn(i)) world().tweens().moveY(item, kDropY, 1.0f);
}

// complete_ lets this run once per question, so a further call neither starts a second end routine
// nor counts the question twice. SetupQuestion clears it for the next one.
void SortingGame::endQuestionSoon() {
    if (complete_) return;
    complete_ = true;
    startRoutine(delayedDestroyObjects());
    if (auto* score = ScoreManager::Instance(world())) score->increaseQuestionNumber();
}

void SortingGame::wrongPick(int btnNum) {
    if (complete_ || !waiting(btnNum)) return;
    reportAnswer(itemKey(), question_.label[size_t(btnNum)], false);
    // Once Dropped, the item fails waiting and can't be answered again. correctNum is untouched,
    // so the question goes on until the right items are found.
    state_[size_t(btnNum)] = State::Dropped;
    if (gameDecider) gameDecider->characterNo();
    QuestionAnswerAudio::playNegativeAudio(world());
    if (GameObject* item = btn(btnNum)) world().tweens().moveY(item, kDropY, 1.0f);
}

Routine SortingGame::sortingBack(int btnNum) {
    // Held from the pick, so a later question's item of the same index is never touched.
    Ref<GameObject> item = btn(btnNum), label = btnText(btnNum);
    // At 1.5 seconds the item is halfway through shrinking, as growing takes the first second and
    // shrinking the next. The question may have been replaced during the wait, which is why both
    // refs are tested again after it.
    co_await wait(kSettleSeconds);
    if (GameObject* l = label.get())
        if (auto* text = l->get<Text>()) text->order = family_.settled.label;
    if (GameObject* i = item.get())
        if (auto* sprite = i->get<Sprite>()) sprite->order = family_.settled.item;
}

// ---------------------------------------------------------------- end of question

float SortingGame::endWait() const { return kEndWait; }

// Replaces whatever out held with one object. labels and answers run in parallel by item index, so
// answers[2] belongs to labels[2]. For InDecrease correctNum stays 0, because that game counts its
// placements in currentCorrect.
void SortingGame::dump(nlohmann::json& out) const {
    nlohmann::json labels = nlohmann::json::array(), answers = nlohmann::json::array();
    for (int i = 0; i < question_.itemCount; ++i) {
        labels.push_back(question_.label[size_t(i)]);
        answers.push_back(question_.answer[size_t(i)]);
    }
    out = {{"labels", labels},
           {"answers", answers},
           {"totalAnswer", totalAnswer},
           {"correctNum", correctNum},
           {"complete", complete_},
           {"adsPoint", adsPoint},
           {"textcolor", textcolor.hex()},
           {"answerColor", answerColor.hex()}};
}
