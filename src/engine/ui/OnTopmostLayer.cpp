/*
 * Each frame finds the nearest enclosing layer and sets the sprite's visibility from it; without
 * such a layer the sprite is shown.
 */
#include "engine/ui/OnTopmostLayer.h"

#include "engine/ui/ModalLayer.h"
#include "engine/ui/Sprite.h"
#include "engine/core/World.h"

void OnTopmostLayer::update(float) {
    GameObject* layer = gameObject();
    while (layer && !layer->get<ModalLayer>()) layer = layer->parent();
    if (auto* sprite = get<Sprite>()) sprite->visible = !layer || world().topModalLayer() == layer;
}
