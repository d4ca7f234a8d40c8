#pragma once
class World;
class GameObject;

// What the scene files hold: the objects of each scene, their positions, colours and values.
namespace Scenes {
void registerAll(World& world);
void buildLevelScreen(World& world);
void buildInGame(World& world);
void registerTemplates(World& world);

// Each game family puts its mini-games, templates and values on "GameManager".
void addChoiceGames(GameObject& gameManager);             // the language games
void addScienceAndMathChoiceGames(GameObject& gameManager);  // science and number multiple choice
void addSortingGames(GameObject& gameManager);
void addNumberGames(GameObject& gameManager);
}  // namespace Scenes
