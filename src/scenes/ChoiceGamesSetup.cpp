#include "engine/GameObject.h"
#include "scenes/Scenes.h"

void Scenes::addChoiceGames(GameObject& gameManager) { (void)gameManager; }
