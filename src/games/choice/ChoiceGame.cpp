/*
 * Runs a multiple-choice question from draw to pick, leaving what differs between games to virtual
 * hooks. SetupQuestion() draws rows into questionRow, shownRows and answerSlot, and the texts, the
 * voice and the buttons are all made from these, so the draw comes first. A pick then ends in
 * correctPick(), which closes the question and starts the end routine, or in wrongPick(), which
 * leaves it open. Long lines are shrunk or wrapped at setup, and familyQuestionEnd() gives them
 * back their own settings, since the panel's lines outlive the question.
 */
#include "games/choice/ChoiceGame.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/Names.h"
#include "engine/ui/Collider.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "quiz/AnswerVars.h"
#include "quiz/GameDecider.h"
#include "quiz/GameRegistry.h"
#include "quiz/NewTouch.h"
#include "quiz/ParticleManager.h"
#include "quiz/QuestionAnswerAudio.h"
#include "quiz/QuestionManager.h"
#include "quiz/ScoreManager.h"

// Only a reference is kept, so the table must outlive the game; the static one in noContent()
// does.
ChoiceGame::ChoiceGame(const ContentTable& content) : content_(content) {}

const ContentTable& ChoiceGame::noContent() {
    static const ContentTable empty;
    return empty;
}

std::string ChoiceGame::gap(const std::string& word) {
    // One underscore a letter; the words are plain ASCII, so a byte is a letter.
    return std::string(word.size(), '_');
}

std::string ChoiceGame::shownGap(const std::string& word) const { return practising() ? kPracticeGap : gap(word); }

// Filled at first use and not in the constructor, because values() is virtual and the derived game
// is not built yet there. Later changes to what values() would return have no effect.
const ChoiceValues& ChoiceGame::settings() const {
    if (!valuesCached_) {
        values_ = values();
        // A registered game takes its title and its button key from its registry row.
        if (const MiniGame* row = registryRow()) {
            values_.title = familyTitle();
            if (values_.currentGame.empty()) values_.currentGame = row->key;
        }
        // The button, label and shown row arrays hold kMaxButtons entries, so a longer layout or a
        // larger row count is cut to six here, and later loops can rely on it.
        if (values_.layout.size() > size_t(kMaxButtons)) values_.layout.resize(kMaxButtons);
        if (values_.shownRowCount > kMaxButtons) values_.shownRowCount = kMaxButtons;
        valuesCached_ = true;
    }
    return values_;
}

// Rows may differ in length, so the column is checked against its own row. The empty string is
// static because a reference to it is returned.
const std::string& ChoiceGame::cell(int row, int column) const {
    static const std::string none;
    if (row < 0 || row >= rowCount()) return none;
    const auto& r = content_[size_t(row)];
    if (column < 0 || column >= int(r.size())) return none;
    return r[size_t(column)];
}

GameObject* ChoiceGame::btn(int slot) const {
    return slot >= 0 && slot < kMaxButtons ? buttons_[size_t(slot)].get() : nullptr;
}

GameObject* ChoiceGame::btnText(int slot) const {
    return slot >= 0 && slot < kMaxButtons ? labels_[size_t(slot)].get() : nullptr;
}

// ---------------------------------------------------------------- setup

void ChoiceGame::SetupQuestion() {
    const ChoiceValues& v = settings();
    if (!gameDecider) gameDecider = get<GameDecider>();
    gameManager = Names::need(world(), Obj::GameManager);
    answerVar = gameManager ? gameManager->get<AnswerVars>() : nullptr;
    world().random().seedFromClock();

    replaceQuestion();
    // Emptied before the new draw, so a button that cannot be created leaves null in its slot and
    // not the last question's object.
    buttons_ = {};
    labels_ = {};
    solved_ = false;

    drawQuestion();

    std::string instruction = instructionText();
    QuestionManager::setInstructionText(world(), instruction);
    QuestionManager::setTitleText(world(), v.title);
    // Wrapping goes on before the fit, so the fit saves it as on; familyQuestionEnd() depends on
    // this order.
    if (v.wrapInstruction) setInstructionWrap(true);
    if (v.fitInstruction)
        fitLine(fittedInstruction_, QuestionManager::instructionLine(world()), instruction, v.hidePanel ? 2 : 1);
    if (v.hidePanel) setPanelShown(false);

    const std::string text = v.hasQuestionLine ? questionText() : std::string();
    std::string spoken = text;
    if (v.readsChoices) {
        std::vector<std::pair<Vec2, std::string>> choices;
        // The buttons do not exist yet; labelText() and slotPosition() work from the draw and the
        // layout, so the voice gets the same words and places the buttons will have.
        for (int slot = 0; slot < v.buttonCount(); ++slot) choices.emplace_back(slotPosition(slot), labelText(slot));
        spoken = withChoices(spoken, choices, "or");
    }
    playPrompt(instruction, spoken);

    if (answerVar) answerVar->correctAnswer = correctAnswerValue();
    if (v.hasQuestionLine) {
        if (v.wrapQuestion) {
            // The question a child reads is never drawn smaller than the instruction above it.
            const Text* above = QuestionManager::instructionLine(world());
            // The instruction has been fitted by now, so its size here is the one really shown.
            fitLine(fittedQuestion_, QuestionManager::questionLine(world()), text, 2, above ? above->size : 0);
        }
        // A question on two lines gets a panel that holds them.
        Text* line = QuestionManager::questionLine(world());
        // The saved line is set only when fitLine() had to change something, so a short question,
        // or a game without wrapQuestion, gets the one-line panel.
        QuestionManager::setQuestionLines(world(), fittedQuestion_.text && line && line->wrap ? 2 : 1);
        startRoutine(QuestionManager::setQuestionText(world(), text));
    }

    // Must exist before the buttons, as createButton() hangs each one under it.
    groupObject = world().create(Obj::GroupObject);
    for (int slot = 0; slot < v.buttonCount(); ++slot) createButton(slot);
}

// With drawsQuestionRow on, one pass is enough. With it off, questionRow starts at -1 and a game's
// placeAnswer() may set it during the pass; only then is the row compared with the last one asked
// and remembered. A table of fewer than two rows is let through, since it has no other row to
// offer.
void ChoiceGame::drawQuestion() {
    const ChoiceValues& v = settings();
    const int rows = rowCount();
    questionRow = v.drawsQuestionRow ? drawRowNotLast(rows) : -1;
    // Without a question row of its own the question is the row that lands on the answer slot:
    // the whole draw is made again while that is the row asked last.
    for (;;) {
        drawShownRowsAndSlot();
        if (v.drawsQuestionRow || questionRow < 0 || rows < 2 || !askedLast(std::to_string(questionRow))) break;
    }
    if (!v.drawsQuestionRow && questionRow >= 0) rememberAsked(std::to_string(questionRow));
}

void ChoiceGame::drawShownRowsAndSlot() {
    const ChoiceValues& v = settings();
    const int rows = rowCount();
    const int k = v.shownRowCount;
    // Needs k rows besides the question row; with fewer the loop could never end.
    if (k > 0 && rows >= k + (v.drawsQuestionRow ? 1 : 0)) {
        int drawn[kMaxButtons] = {};
        // In practice, rows close to the question's first, as many as there are.
        std::vector<int> close;
        if (questionRow >= 0 && practising())
            for (int r = 0; r < rows; ++r)
                if (r != questionRow && closeTo(questionRow, r) && !alsoAnswers(questionRow, r)) close.push_back(r);
        // Close rows fill the first places and the whole table the rest. With k = 4 and two close
        // rows, drawn[0] and drawn[1] come from those two, and as duplicates are refused both of
        // them appear.
        const int closeSlots = std::min(k, int(close.size()));
        // One bad row throws away the whole set, so acceptShownRows() is asked only about complete
        // sets whose rows are already pairwise different.
        for (;;) {
            for (int i = 0; i < k; ++i)
                drawn[i] = i < closeSlots ? close[size_t(world().random().range(0, int(close.size()) - 1))]
                                          : world().random().range(0, rows - 1);
            bool ok = true;
            for (int i = 0; i < k && ok; ++i) {
                if (drawn[i] == questionRow) ok = false;  // never, without a question row
                if (questionRow >= 0 && alsoAnswers(questionRow, drawn[i])) ok = false;
                for (int j = 0; j < i && ok; ++j)
                    if (drawn[i] == drawn[j]) ok = false;
            }
            if (ok && acceptShownRows(drawn, k)) break;
        }
        for (int i = 0; i < k; ++i) shownRows[size_t(i)] = drawn[i];
    } else if (k > 0) {
        Log::line(std::string(typeName()) + ": too few rows to draw from");
    }

    // Drawn over the buttons, not over the drawn rows: a game that draws 6 and shows 4 must get a
    // slot from 0 to 3. Without buttons the slot is 0, which avoids an empty range.
    answerSlot = v.buttonCount() > 0 ? world().random().range(0, v.buttonCount() - 1) : 0;
    placeAnswer();
}

bool ChoiceGame::acceptShownRows(const int*, int) const { return true; }
bool ChoiceGame::closeTo(int, int) const { return false; }
bool ChoiceGame::alsoAnswers(int, int) const { return false; }

bool ChoiceGame::pairedIn(const WordPairs& pairs, int a, int b) const {
    const std::string &first = cell(a, 0), &second = cell(b, 0);
    for (auto& pair : pairs)
        if ((first == pair[0] && second == pair[1]) || (first == pair[1] && second == pair[0])) return true;
    return false;
}

// The row drawn for that slot is lost. With question row 7, shown rows 2, 5, 9, 1 and answer slot
// 2, the buttons show rows 2, 5, 7, 1.
void ChoiceGame::placeAnswer() {
    if (answerSlot >= 0 && answerSlot < kMaxButtons) shownRows[size_t(answerSlot)] = questionRow;
}

std::string ChoiceGame::instructionText() const { return settings().instruction; }
std::string ChoiceGame::questionText() const { return ""; }

std::string ChoiceGame::rowKey(int row) const {
    return settings().drawsQuestionRow ? cell(row, 0) : "";
}

std::string ChoiceGame::itemKey() const {
    if (questionRow >= 0 && questionRow < rowCount()) return cell(questionRow, 0);
    if (std::string line = questionText(); !line.empty()) return line;
    // Asked in the instruction alone (the numbers are on the buttons): the instruction and the
    // numbers shown, in order, wherever they stand.
    std::vector<std::string> shown;
    for (int slot = 0; slot < settings().buttonCount(); ++slot) shown.push_back(labelText(slot));
    // Sorted as text, which is enough to give the same key for every arrangement: labels 7, 3 and
    // 12 end the key with ": 12, 3, 7".
    std::sort(shown.begin(), shown.end());
    std::string key = instructionText();
    for (size_t i = 0; i < shown.size(); ++i) key += (i ? ", " : ": ") + shown[i];
    return key;
}

std::string ChoiceGame::pickedLabel(int slot) const {
    if (GameObject* label = btnText(slot))
        if (auto* text = label->get<Text>()) return text->text;
    return "";
}
int ChoiceGame::answerNumber(int slot) const { return slot; }
// Goes through answerNumber(), so a game that overrides that hook gets the same number here as on
// the right button's NewTouch.
int ChoiceGame::correctAnswerValue() const { return answerNumber(answerSlot); }

Vec2 ChoiceGame::slotPosition(int slot) const {
    const auto& layout = settings().layout;
    return slot >= 0 && slot < int(layout.size()) ? layout[size_t(slot)] : Vec2{};
}

const Prefab& ChoiceGame::buttonTemplate() const { return btnPrefab; }

std::string ChoiceGame::labelText(int slot) const {
    if (slot < 0 || slot >= kMaxButtons) return "";
    return cell(shownRows[size_t(slot)], settings().labelColumn);
}

void ChoiceGame::onButtonCreated(int, GameObject&, GameObject&) {}
void ChoiceGame::onRightPick(int) {}
void ChoiceGame::onWrongPick(int) {}

// Button and label are both created at the slot's position, and only then is the label hung under
// the button, so it follows when the button moves or scales. Without a label the button still
// works, but onButtonCreated() is not called.
void ChoiceGame::createButton(int slot) {
    const ChoiceValues& v = settings();
    Vec2 at = slotPosition(slot);
    GameObject* button = world().instantiate(buttonTemplate(), at);
    if (!button) {
        Log::line(std::string(typeName()) + ": no button template");
        return;
    }
    buttons_[size_t(slot)] = button;

    GameObject* label = world().instantiate(textprefab, at);
    if (label) {
        labels_[size_t(slot)] = label;
        if (auto* text = label->get<Text>()) {
            text->text = labelText(slot);
            if (v.labelsColoured) text->color = textcolor;
        }
        label->setParent(button);
    }

    if (auto* touch = button->get<NewTouch>()) {
        touch->numberBtn = slot;
        touch->answerNumber = answerNumber(slot);
        // A key already set in the template wins over the game's own.
        if (touch->currentGame.empty()) touch->currentGame = v.currentGame;
    }
    button->setParent(groupObject.get());
    if (label) onButtonCreated(slot, *button, *label);
}

// ---------------------------------------------------------------- picks

void ChoiceGame::correctPick(int btnNum) {
    // One right pick per question: the colliders are off after it, and a second call (by any
    // road) must not start a second end of question.
    if (solved_) return;
    solved_ = true;
    const ChoiceValues& v = settings();
    reportAnswer(itemKey(), pickedLabel(btnNum), true);
    if (gameDecider) gameDecider->characterYes();

    if (GameObject* b = validSlot(btnNum) ? btn(btnNum) : nullptr) {
        colourLabel(btnNum, answerColor);
        // Read before the tweens start, as the way back needs the scale the button had. With the
        // default timings it doubles in the first second, shrinks back in the next and finishes
        // its slide at 2 s, well inside the end wait of 4 s.
        Vec2 own = b->scale;
        if (v.burstAtPick) burstAt(btnNum);
        Tweens& tweens = world().tweens();
        tweens.scale(b, {own.x * 2, own.y * 2}, 1.0f);
        TweenOptions back;
        back.delay = v.returnDelay;
        tweens.scale(b, own, 1.0f, back);
        tweens.move(b, v.moveTarget, v.moveTime);
        if (v.shrinkOthers)
            for (int slot = 0; slot < v.buttonCount(); ++slot)
                if (slot != btnNum)
                    if (GameObject* other = btn(slot)) tweens.scale(other, {0, 0}, 1.0f);
    }

    QuestionAnswerAudio::playPositiveAudio(world());
    // Turning the colliders off stops further touches while the end plays. The cast also finds
    // types derived from Collider, and empty slots are skipped.
    for (int slot = 0; slot < kMaxButtons; ++slot)
        if (GameObject* b = btn(slot))
            for (auto& c : b->components())
                if (auto* collider = dynamic_cast<Collider*>(c.get())) collider->enabled = false;
    if (auto* score = ScoreManager::Instance(world())) score->increaseQuestionNumber();
    onRightPick(btnNum);
    startRoutine(delayedDestroyObjects());
}

void ChoiceGame::wrongPick(int btnNum) {
    // Wrong picks count in the record only while the question is open. solved_ is not set here, so
    // the child can go on to try another button.
    if (!solved_) reportAnswer(itemKey(), pickedLabel(btnNum), false);
    if (gameDecider) gameDecider->characterNo();
    if (settings().encourageOnWrong) QuestionAnswerAudio::playNegativeAudio(world());
    if (GameObject* b = validSlot(btnNum) ? btn(btnNum) : nullptr) world().tweens().moveY(b, -15.0f, 1.0f);
    onWrongPick(btnNum);
}

void ChoiceGame::burstAt(int slot) {
    if (GameObject* b = validSlot(slot) ? btn(slot) : nullptr) ParticleManager::playParticle(world(), "blast", b->worldPosition());
}

void ChoiceGame::colourLabel(int slot, Color color) {
    if (GameObject* label = btnText(slot))
        if (auto* text = label->get<Text>()) text->color = color;
}

// ---------------------------------------------------------------- end of question

float ChoiceGame::endWait() const { return settings().endWait; }

ChoiceGame::PanelAtEnd ChoiceGame::panelAtEnd() const {
    const ChoiceValues& v = settings();
    // A game that hid the panel always shows it again, so the next game has its lines.
    if (v.hidePanel && v.panelAtEnd == PanelAtEnd::Leave) return PanelAtEnd::ShowAfterMessage;
    return v.panelAtEnd;
}

// The fitted instruction must go back first: its saved wrapping was taken after
// setInstructionWrap(true), so restoring it last would leave wrapping on for the next question.
void ChoiceGame::familyQuestionEnd() {
    restoreLine(fittedQuestion_);
    QuestionManager::setQuestionLines(world(), 1);
    restoreLine(fittedInstruction_);
    if (settings().wrapInstruction) setInstructionWrap(false);
}

void ChoiceGame::setInstructionWrap(bool on) {
    if (auto* text = QuestionManager::instructionLine(world())) text->wrap = on;
}

// A line holds wrapWidth / (letter width) letters; a letter of this font is at most 0.58 (bold)
// or 0.5 (regular) of its height wide, counted generously so the estimate never falls short. A
// longer text first gets a smaller size on one line, then (where it may) two lines.
void ChoiceGame::fitLine(FittedLine& saved, Text* line, const std::string& text, int maxLines, float floor) {
    // Undoes an earlier fit first, so the size measured and saved below is the line's own and not
    // an already reduced one.
    restoreLine(saved);
    if (!line || line->size <= 0) return;
    const float letterWidth = (line->bold ? 0.58f : 0.5f) * line->size;
    const float fits = line->wrapWidth / letterWidth;
    const float letters = float(text.size());
    // Leaves the saved record empty, which tells SetupQuestion() and restoreLine() that the line
    // was not touched.
    if (letters <= fits) return;
    constexpr float kSmallestOneLine = 0.36f, kTwoLines = 0.34f, kSmallest = 0.3f;
    saved = {line, line->size, line->wrap};
    const float oneLine = line->size * fits / letters;
    // The size at which two lines hold it, with a short word's room to spare for the break.
    const float twoLines = line->size * 2 * fits / (letters + 4);
    const float twoLinesAtFloor = std::min(std::max(kTwoLines, floor), std::max(twoLines, kTwoLines));
    // Take size 0.5, room for 40 letters and no floor. 50 letters give 0.4 on one line, which is
    // kept; 60 give 0.33, below 0.36, so the line wraps at 0.34. With a floor of 0.45 the 60
    // letters wrap at 0.45, since two lines would hold them up to 0.625.
    if (oneLine >= std::max(kSmallestOneLine, floor) || maxLines < 2 || (floor > 0 && oneLine >= twoLinesAtFloor)) {
        line->size = std::max(oneLine, kSmallest);
    } else {
        line->size = twoLinesAtFloor;
        line->wrap = true;
    }
}

void ChoiceGame::restoreLine(FittedLine& saved) {
    if (Text* line = saved.text.get()) {
        line->size = saved.size;
        line->wrap = saved.wrap;
    }
    // Clearing the record makes a second call do nothing, so both fitLine() and the end of the
    // question may restore freely.
    saved = {};
}

void ChoiceGame::dump(nlohmann::json& out) const {
    nlohmann::json shown = nlohmann::json::array();
    // Lists shownRowCount rows, which can differ from the number of buttons, and none for a game
    // that draws no rows.
    for (int i = 0; i < settings().shownRowCount; ++i) shown.push_back(shownRows[size_t(i)]);
    out = {{"questionRow", questionRow}, {"shownRows", shown},      {"answerSlot", answerSlot},
           {"adsPoint", adsPoint},       {"textcolor", textcolor.hex()}, {"answerColor", answerColor.hex()},
           {"solved", solved_}};
}
