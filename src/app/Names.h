#pragma once
// The names the game's parts meet by, beside the message names: the scene objects that one part
// makes and another looks up, and the scenes.
#include <set>
#include <string>

class GameObject;
class World;

namespace Obj {
// Kept across scene changes.
inline constexpr const char* MusicManager = "MusicManager";
inline constexpr const char* AdManager = "AdManager";
// The level screen.
inline constexpr const char* LoadingScene = "LoadingScene";  // the loading bar's overlay
inline constexpr const char* Owl = "Owl";
// The game scene.
inline constexpr const char* GameManager = "GameManager";
inline constexpr const char* CharacterAvatarUI = "CharacterAvatarUI";  // also the pet of the feeding scene
inline constexpr const char* TitleQuestion = "Title_Question";  // the question line's panel
inline constexpr const char* GroupObject = "groupObject";      // everything one question builds
// The feeding scene.
inline constexpr const char* FeedingManager = "FeedingManager";
inline constexpr const char* Target = "Target";  // the pet's beak
inline constexpr const char* WaterBtn = "WaterBtn";
inline constexpr const char* PickUpSound = "PickUpSound";
inline constexpr const char* TreatsBiscuits = "TreatsBiscuits";
inline constexpr const char* TreatsFruits = "TreatsFruits";
inline constexpr const char* TreatsVeggies = "TreatsVeggies";
}  // namespace Obj

namespace SceneName {
inline constexpr const char* LevelScreen = "LevelScreen";
inline constexpr const char* InGame = "InGame";
inline constexpr const char* FeedingScene = "FeedingScene";
inline constexpr const char* TempScene = "TempScene";  // the happy ending after feeding
}  // namespace SceneName

namespace Names {
// An object a part of the game cannot do without, found as World::find finds it. A miss is kept
// in the world (missed()), and a debug build says it on stderr, once a name, so that a renamed or
// forgotten object shows at once instead of as a feature that quietly does nothing.
GameObject* need(World& world, const char* name);
// The names need() found nothing for in this world so far.
const std::set<std::string>& missed(World& world);
}  // namespace Names
