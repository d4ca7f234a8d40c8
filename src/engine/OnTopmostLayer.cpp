/*
 * Each update shows the sprite if its nearest ModalLayer, itself included, is topmost or none
 * encloses it.
 */
#include "engine/OnTopmostLayer.h"

#include "engine/ModalLayer.h"
#include "engine/Sprite.h"
#include "engine/World.h"

void OnTopmostLayer::update(float) {
    GameObject* layer = gameObject();
    while (layer && !layer->get<ModalLayer>()) layer = layer->parent();
    if (auto* sprite = get<Sprite>()) sprite->visible = !layer || world().topModalLayer() == layer;
}
