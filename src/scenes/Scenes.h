#pragma once
class GameObject;
class World;
class TouchChangeScene;
struct PublisherSettings;

// What the scene files hold: the objects of each scene, their positions, colours and values.
namespace Scenes {
void registerAll(World& world);
void buildLevelScreen(World& world);
void buildInGame(World& world);
void buildFeedingScene(World& world);
void buildTempScene(World& world);  // the happy ending after feeding
// The level screen's way to the feeding scene.
void addPetBowl(World& world, TouchChangeScene* navigation);
void registerTemplates(World& world);
// The surviving ad object, valued from the publisher's settings.
void buildAdManager(World& world, const PublisherSettings& settings);

// The gear button, settings menu, credits, star rating prompt and parent gate of the level screen.
void addParentArea(World& world);
// The settings menu's ways to the progress page and the children's screen.
void addLearningButtons(World& world, GameObject* settingsPanel, int order);
// The progress page, the children's screen and the picker of the child playing.
void addLearningScreens(World& world);
// The parent gate alone, for a scene with a way out of the app but no settings menu.
void addParentGate(World& world);
// The gate's pop-up layer: above every other pop-up, since any of them may ask for it.
inline constexpr int kParentGateLayer = 1000;
// The cross-promotion panel and its open button, on the level screen.
void addCrossPromo(World& world);
// What shows while the screen is held upright, over every scene.
void addTurnScreen(World& world);
}  // namespace Scenes
