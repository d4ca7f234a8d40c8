#pragma once
// Every mini-game in one table: the family that plays it, the key its answer objects carry, and
// its family's backgrounds, tile and name. The question flow, the input components, the level
// screen, the titles and the driver all read it, so a new game is one row here (and its scene
// values).
#include <string>
#include <vector>

struct GameFamily {
    int number;          // its level number, 1 to 15
    const char* name;    // on its tile; in capitals, the title line of its games
    const char* icon;    // the tile's picture
    bool bg1, bg2, bg3;  // the backgrounds shown while its games run
};

struct MiniGame {
    const char* className;     // the component's class name (also its voice-over key)
    const char* key;           // the currentGame key its answer objects carry
    const GameFamily* family;  // families of several games draw among them with equal odds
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
