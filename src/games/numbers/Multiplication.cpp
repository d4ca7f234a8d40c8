/*
 * Runs a multiplication grid in which one box at a time is selected and its product typed on the
 * inherited keypad. SetupQuestion() draws the column numbers, derives the rows and products from
 * them, then builds the boxes and the keypad. selectbox() moves the selection, and checkNumber()
 * compares the typed number with the selected box's product, marks the box solved and moves on to
 * the next open one. Solved state lives in each box's tableScript, while totalcorrect counts
 * towards boxCount_, the number of boxes that were really built, and reaching it ends the
 * question.
 */
#include "games/numbers/Multiplication.h"

#include <nlohmann/json.hpp>

#include "app/AudioFx.h"
#include "engine/ui/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "quiz/GameDecider.h"
#include "quiz/ParticleManager.h"
#include "quiz/QuestionAnswerAudio.h"
#include "quiz/QuestionManager.h"
#include "quiz/ScoreManager.h"
#include "quiz/tableScript.h"

Multiplication::Multiplication() : KeypadGame({5.3f, 1.45f}) {}

// The instruction needs two lines here. While they wrap they stand a little lower, between the
// title and the grid (the panel is hidden, so the question line's place is free).
void Multiplication::setWrap(bool on) {
    Text* text = QuestionManager::instructionLine(world());
    if (!text) return;
    text->wrap = on;
    GameObject* line = text->gameObject();
    // wrapMoved_ makes repeated calls harmless: a second setWrap(true) neither lowers the line
    // again nor overwrites the saved height with the lowered one.
    if (on && !wrapMoved_) {
        instructionY_ = line->position.y;
        line->position.y -= kWrappedDrop;
        wrapMoved_ = true;
    } else if (!on && wrapMoved_) {
        line->position.y = instructionY_;
        wrapMoved_ = false;
    }
}

void Multiplication::SetupQuestion() {
    beginQuestion();
    numLimit = selectBoxAnswer = oldSelectBox = totalcorrect = boxCount_ = 0;
    singleBox = singleBoxtext = {};
    QuestionManager::setTitleText(world(), familyTitle());
    QuestionManager::setInstructionText(world(), "Fill each box with its row number times its column number.");
    setWrap(true);
    promptAsShown();

    World::BuildScope scope(world());
    // The grid has to exist before the boxes, because createBox() takes each position from a
    // marker inside it.
    table = world().instantiate(tablePrefab, kTableAt);
    if (GameObject* t = alive(table)) t->setParent(groupObject.get());

    const Range& range = kLadder[ladderStep()];
    // Five different values are needed, so a range must hold at least five numbers; the narrowest,
    // 1 to 6, holds six.
    drawDifferent(world().random(), topNum.data(), kColumns, range.lo, range.hi);
    // The rows are the first four column numbers backwards; the fifth is only a column.
    for (int r = 0; r < kRows; ++r) botNum[size_t(r)] = topNum[size_t(kRows - 1 - r)];
    // Division gives the row and remainder the column. With columns 3, 7, 2, 9, 5 the rows are 9,
    // 2, 7, 3, so box 8 is row 1, column 3: 2 * 9 = 18. This must be filled before createBox(),
    // which copies the product into the box's script and label.
    for (int i = 0; i < kBoxes; ++i) answerNum[size_t(i)] = botNum[size_t(i / kColumns)] * topNum[size_t(i % kColumns)];

    for (int c = 0; c < kColumns; ++c)
        textTop[size_t(c)] = sideLabel(std::to_string(topNum[size_t(c)]), {kColumnX[c], kColumnY});
    for (int r = 0; r < kRows; ++r) textBottom[size_t(r)] = sideLabel(std::to_string(botNum[size_t(r)]), {kRowX, kRowY[r]});
    symbol = sideLabel("\u00D7", kSymbolAt);

    for (int i = 0; i < kBoxes; ++i) createBox(i);
    if (boxCount_ < kBoxes) Log::line("Multiplication: " + std::to_string(kBoxes - boxCount_) + " boxes missing");
    // Matches selectBoxAnswer and oldSelectBox, both set to 0 above.
    setSelected(0, true);

    buildKeypad();
}

Ref<GameObject> Multiplication::sideLabel(const std::string& text, Vec2 at) {
    GameObject* label = world().instantiate(textPrefab, at);
    if (!label) return {};
    if (auto* t = label->get<Text>()) {
        t->text = text;
        t->color = textSideColor;
    }
    label->setParent(groupObject.get());
    return label;
}

// Replaces a marker of the grid with a real box at the same spot; box 0 takes the marker
// "singlebox1". Without a marker or a template it returns early and the box is not counted in
// boxCount_, so the question can still end with fewer boxes. The product is written into the label
// at once and hidden only by its transparent colour, so revealing it later is just a change of
// colour.
void Multiplication::createBox(int i) {
    GameObject* grid = alive(table);
    GameObject* marker = grid ? grid->findChild("singlebox" + std::to_string(i + 1)) : nullptr;
    if (!marker || size_t(i) >= boxprefab.size()) return;
    const Vec2 at = marker->worldPosition();
    // The position has been read by now; the marker is not needed after this.
    world().destroy(marker);
    GameObject* box = world().instantiate(boxprefab[size_t(i)], at);
    if (!box) return;
    if (auto* s = box->get<tableScript>()) {
        s->boxnumber = i;
        s->boxAnswer = answerNum[size_t(i)];
        s->boxStatus = false;
    }
    if (auto* anim = box->get<Animator>()) anim->play("stable");
    box->setParent(groupObject.get());
    singleBox[size_t(i)] = box;
    ++boxCount_;
    if (GameObject* label = world().instantiate(answerText, at)) {
        if (auto* t = label->get<Text>()) {
            t->text = std::to_string(answerNum[size_t(i)]);
            t->color = hidecolor;
        }
        label->setParent(box);
        singleBoxtext[size_t(i)] = label;
    }
}

// Null for an index outside the grid, a box that was not built or one without a tableScript, so
// callers may pass an unchecked index.
tableScript* Multiplication::script(int box) const {
    if (box < 0 || box >= kBoxes) return nullptr;
    GameObject* o = alive(singleBox[size_t(box)]);
    return o ? o->get<tableScript>() : nullptr;
}

// Also false for a box that does not exist, which is why callers test script() as well before
// treating a box as open.
bool Multiplication::solved(int box) const {
    tableScript* s = script(box);
    return s && s->boxStatus;
}

void Multiplication::setSelected(int box, bool selected) {
    GameObject* o = box >= 0 && box < kBoxes ? alive(singleBox[size_t(box)]) : nullptr;
    if (!o) return;
    if (auto* sprite = o->get<Sprite>()) sprite->color = selected ? selectColor : defaultColor;
    if (auto* anim = o->get<Animator>()) anim->play(selected ? "glowing" : "stable");
}

void Multiplication::selectbox(int b) {
    // A solved box keeps its place: selecting it would let its product count twice.
    if (!script(b) || solved(b)) return;
    selectBoxAnswer = b;
    // The old box is reset before the new one is lit. In the other order, picking the box that is
    // already selected would leave it looking unselected.
    setSelected(oldSelectBox, false);
    oldSelectBox = b;
    setSelected(b, true);
}

// Scans from box 0, so with boxes 0 to 2 solved, solving box 7 leads back to box 3 and not on to
// 8. The previous box's look is not touched here; checkNumber() has already reset it.
void Multiplication::selectNewBox() {
    for (int i = 0; i < kBoxes; ++i) {
        if (script(i) && !solved(i)) {
            selectBoxAnswer = oldSelectBox = i;
            setSelected(i, true);
            return;
        }
    }
}

void Multiplication::checkNumber() {
    if (boxCount_ > 0 && totalcorrect >= boxCount_) return;  // the grid is full; the question is ending
    const int box = selectBoxAnswer;
    tableScript* s = script(box);
    // The answer is reported before anything changes: further down, the box becomes solved and
    // clearNumber() resets the screen text that is passed here.
    if (box >= 0 && box < kBoxes && s && !s->boxStatus)
        reportAnswer(std::to_string(botNum[size_t(box / kColumns)]) + " x " + std::to_string(topNum[size_t(box % kColumns)]),
                     screenText(), typedNumber() == answerNum[size_t(box)]);
    if (s && !s->boxStatus && typedNumber() == answerNum[size_t(box)]) {
        GameObject* o = singleBox[size_t(box)].get();
        if (gameDecider) gameDecider->characterYes();
        AudioFx::playCorrectAudio(world());
        ParticleManager::playParticle(world(), "blast", o->worldPosition());
        s->boxStatus = true;
        if (GameObject* label = alive(singleBoxtext[size_t(box)]))
            if (auto* t = label->get<Text>()) t->color = textcolor;
        setSelected(box, false);
        setColliders(o, false);
        ++totalcorrect;
        // Compared with the boxes built, not with kBoxes, so a missing box cannot keep the
        // question open.
        if (totalcorrect == boxCount_) {
            QuestionAnswerAudio::playPositiveAudio(world());
            lockKeypad();
            if (auto* score = ScoreManager::Instance(world())) score->increaseQuestionNumber();
            startRoutine(delayedDestroyObjects());
        } else {
            selectNewBox();
        }
    } else {
        if (gameDecider) gameDecider->characterNo();
        AudioFx::playWrongAudio(world());
        QuestionAnswerAudio::playNegativeAudio(world());
    }
    // Runs after right and wrong answers alike, so the next try starts from "0". After a wrong one
    // the same box stays selected.
    clearNumber();
}

void Multiplication::onQuestionEnd() { setWrap(false); }

void Multiplication::dump(nlohmann::json& out) const {
    out = {{"topNum", topNum},           {"botNum", botNum},           {"answerNum", answerNum},
           {"selectBoxAnswer", selectBoxAnswer}, {"oldSelectBox", oldSelectBox}, {"totalcorrect", totalcorrect},
           {"numLimit", numLimit},       {"screen", screenText()},     {"adsPoint", adsPoint}};
}
