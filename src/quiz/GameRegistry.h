#pragma once
// Every mini-game in one table: the family that plays it, the key its answer objects carry, its
// introduction clip, how it is made with its scene values, and its family's backgrounds, tile and
// name. The game scene, the question flow, the voice, the input components, the level screen, the
// titles and the driver all read it, so a new game is its files and one row here.
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

class GameObject;
class QuizGame;

struct GameFamily {
    int number;          // its level number, 1 to 15
    const char* name;    // on its tile; in capitals, the title line of its games
    const char* icon;    // the tile's picture
    bool bg1, bg2, bg3;  // the backgrounds shown while its games run
};

// What the scene sets on a game besides its templates: the size of its answer objects (a round
// one's diameter in x), the letter height of their labels, and its activity points.
struct GameSceneValues {
    Vec2 answerSize{};
    float labelSize = 0;
    float adsPoint = 1.0f;  // sent with "QUESTIONOVER"
};

struct MiniGame {
    const char* className;     // the component's class name (also its voice-over key)
    const char* key;           // the currentGame key its answer objects carry
    const GameFamily* family;  // families of several games draw among them with equal odds
    const char* clip;          // its introduction: "audio/questions/" + clip
    // What the child does, said at the start of every question: "audio/questions/" + prompt
    // ("tap-the-correct-answer" for one tap; dragging, typing or several taps have their own).
    const char* prompt;
    // Puts the game on "GameManager" with its templates and the scene values of its row.
    QuizGame* (*make)(GameObject& gameManager, const MiniGame& row);
    GameSceneValues scene;
};

namespace GameRegistry {
const std::vector<MiniGame>& games();
int familyCount();
const GameFamily* family(int number);  // null outside 1..familyCount()
// Level numbers a level choice accepts: the families, and play-all as 0 or familyCount() + 1.
bool isLevel(int level);
bool isPlayAll(int level);

const MiniGame* byClass(const std::string& className);
const MiniGame* byKey(const std::string& key);
std::vector<const MiniGame*> gamesOf(int familyNumber);
// A family of n games draws d from 0 to drawMax = 3n - 1 and plays game d / 3; 0 for one game.
int drawMax(int familyNumber);
const MiniGame* gameFor(int familyNumber, int draw);
// The family name in capitals; "" for a class that is no mini-game.
std::string titleOf(const std::string& className);
}  // namespace GameRegistry
