/*
 * Takes a mini-game's question from its set-up to its end. replaceQuestion raises the question
 * number, and a routine that waits keeps the number it began with and stops when the two no longer
 * match. Answers are recorded under the game's class name, which also finds its registry row and
 * its practice schedule. At the end, endQuestion sends the message, removes the question's objects
 * and hands control to the game selector.
 */
#include "quiz/QuizGame.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/Messages.h"
#include "app/Names.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "learning/Learning.h"
#include "learning/Practice.h"
#include "quiz/GameDecider.h"
#include "quiz/GameRegistry.h"
#include "quiz/QuestionAnswerAudio.h"
#include "quiz/QuestionManager.h"

void QuizGame::onEnable() {
    if (!gameDecider) gameDecider = get<GameDecider>();
    // The child's schedule is read from the record while the scene is built, not at a question.
    if (practising()) Practice::of(world()).game(typeName());
}

std::string QuizGame::familyTitle() const { return GameRegistry::titleOf(typeName()); }

const MiniGame* QuizGame::registryRow() const { return GameRegistry::byClass(typeName()); }

void QuizGame::playPrompt(const std::string& instruction, const std::string& readAlso) {
    QuestionAnswerAudio::queQuestion(world(), typeName());
    QuestionAnswerAudio::queSpokenLine(world(), instruction, readAlso);
    const MiniGame* row = registryRow();
    // A game with no registry row passes an empty clip name. `intro` is raised only after this
    // call, which needs its old value.
    startRoutine(QuestionAnswerAudio::playQuestion(world(), intro, row ? row->clip : ""));
    intro = true;
}

void QuizGame::reportAnswer(const std::string& item, const std::string& answer, bool right) {
    const MiniGame* row = registryRow();
    const std::string family = row && row->family ? row->family->name : "";
    Learning::of(world()).report(family, typeName(), item, answer, right, world().time());
}

void QuizGame::replaceQuestion() {
    // Raised before anything is removed: an end still waiting for the old question then fails its
    // stillQuestion check and leaves the new group alone.
    ++question_;
    Learning::of(world()).questionPut(world().time());
    if (GameObject* old = groupObject.get(); old && !old->destroyed()) world().destroy(old);
    groupObject = nullptr;
}

std::string QuizGame::withChoices(std::string question, std::vector<std::pair<Vec2, std::string>> choices,
                                  const char* lastJoin) {
    if (choices.empty()) return question;
    // Heights up to 0.3 apart count as one row, so a small offset does not upset the order from
    // the left: choices at (2, 1.0) and (-2, 0.9) are read as -2, then 2.
    std::stable_sort(choices.begin(), choices.end(), [](const auto& a, const auto& b) {
        constexpr float kSameRow = 0.3f;
        if (std::fabs(a.first.y - b.first.y) > kSameRow) return a.first.y > b.first.y;
        return a.first.x < b.first.x;
    });
    if (!question.empty() && !std::strchr(".?!", question.back())) question += ".";
    std::string out = question;
    for (size_t i = 0; i < choices.size(); ++i) {
        std::string word = choices[i].second;
        // A label in capitals (a tense) is read as words, not stressed letter by letter.
        if (std::none_of(word.begin(), word.end(), [](unsigned char c) { return std::islower(c); }))
            for (char& c : word) c = char(std::tolower(static_cast<unsigned char>(c)));
        const bool last = i + 1 == choices.size();
        // With "or", the question "Pick one" and cat, dog, hen give "Pick one. cat, dog, or hen?".
        // Two choices are joined without the comma, "cat or dog?", and a single one takes no
        // joining word.
        out += i == 0 ? (out.empty() ? "" : " ") : last ? (choices.size() > 2 ? ", " : " ") + std::string(lastJoin) + " " : ", ";
        out += word;
    }
    return out + (std::string(lastJoin) == "or" ? "?" : ".");
}

bool QuizGame::practising() const { return Practice::of(world()).on(); }

int QuizGame::ladderStep() const {
    return practising() ? Practice::of(world()).step(typeName()) : DifficultyLadder::kStart;
}

int QuizGame::drawRowNotLast(int rows) {
    if (rows <= 0) return -1;
    if (rows > 1 && !rowKey(0).empty() && practising()) {
        std::vector<std::string> keys;
        for (int r = 0; r < rows; ++r) keys.push_back(rowKey(r));
        // The row asked last is remembered by its number.
        const int lastRow = lastAsked_.empty() ? -1 : std::atoi(lastAsked_.c_str());
        // The range check matters when there are fewer rows than at the last question: a
        // remembered 7 with 5 rows avoids nothing instead of reading past the keys.
        const std::string avoid = lastRow >= 0 && lastRow < rows ? keys[size_t(lastRow)] : "";
        const int row = Practice::of(world()).chooseRow(typeName(), keys, avoid);
        rememberAsked(std::to_string(row));
        return row;
    }
    // With a single row the repeat test is skipped, or the loop would never end.
    int row = world().random().range(0, rows - 1);
    while (rows > 1 && askedLast(std::to_string(row))) row = world().random().range(0, rows - 1);
    rememberAsked(std::to_string(row));
    return row;
}

Routine QuizGame::delayedDestroyObjects() {
    const long id = question_;
    co_await wait(endWait());
    if (!stillQuestion(id)) co_return;
    endQuestion();
}

void QuizGame::endQuestion() {
    const PanelAtEnd panel = panelAtEnd();
    if (panel == PanelAtEnd::ShowBeforeMessage) setPanelShown(true);
    world().bus().send(this, Msg::QuestionOver, Value{adsPoint});
    if (panel == PanelAtEnd::ShowAfterMessage) setPanelShown(true);
    familyQuestionEnd();
    onQuestionEnd();
    if (gameDecider) gameDecider->finishQuestion();
    if (GameObject* g = groupObject.get(); g && !g->destroyed()) world().destroy(g);
    groupObject = nullptr;
    // Comes last, with the old group destroyed and its reference cleared, because the next
    // question starts from here.
    if (gameDecider) gameDecider->decideWhichGame();
}

void QuizGame::setPanelShown(bool shown) {
    if (GameObject* o = questionBG.get(); !o || o->destroyed()) questionBG = Names::need(world(), Obj::TitleQuestion);
    QuestionManager::showQuestionPanel(world(), shown);
}

QuizGame* findQuizGame(World& world, const std::string& className) {
    GameObject* manager = Names::need(world, Obj::GameManager);
    if (!manager) return nullptr;
    // The first component with this class name settles the search; if it is not a QuizGame, the
    // cast gives null.
    for (auto& c : manager->components())
        if (std::strcmp(c->typeName(), className.c_str()) == 0) return dynamic_cast<QuizGame*>(c.get());
    return nullptr;
}
