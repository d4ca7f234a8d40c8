#include "quiz/QuizGame.h"

#include <cstring>

#include "engine/World.h"

QuizGame* findQuizGame(const std::string& className) {
    GameObject* manager = findObject("GameManager");
    if (!manager) return nullptr;
    for (auto& c : manager->components())
        if (std::strcmp(c->typeName(), className.c_str()) == 0) return dynamic_cast<QuizGame*>(c.get());
    return nullptr;
}
