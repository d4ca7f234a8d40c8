#include "engine/GameObject.h"
#include "scenes/Scenes.h"

void Scenes::addNumberGames(GameObject& gameManager) { (void)gameManager; }
