#include "engine/GameObject.h"
#include "scenes/Scenes.h"

void Scenes::addScienceAndMathChoiceGames(GameObject& gameManager) { (void)gameManager; }
