#include "engine/GameObject.h"
#include "scenes/Scenes.h"

void Scenes::addSortingGames(GameObject& gameManager) { (void)gameManager; }
