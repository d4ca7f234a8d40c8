#include <array>
#include <string>
#include <vector>

#include "app/AudioManager.h"
#include "app/MainAppManager.h"
#include "app/MusicManager.h"
#include "app/Names.h"
#include "app/PublisherSettings.h"
#include "app/TileStars.h"
#include "app/TouchChangeScene.h"
#include "app/startScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Place.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiButton.h"
#include "engine/core/World.h"
#include "quiz/GameRegistry.h"
#include "scenes/Look.h"
#include "scenes/Scenes.h"

namespace {
// The tiles fill the room right of the owl, so that the longest one-word names ("Multiplication")
// can be printed large enough to read on a small phone (12 px on a 360 px high screen).
constexpr float kColumns[5] = {-4.6f, -1.65f, 1.3f, 4.25f, 7.2f};
constexpr float kRows[3] = {1.75f, -0.85f, -3.45f};
constexpr Vec2 kTile{2.86f, 2.4f};
constexpr float kIcon = 0.9f, kName = 0.335f;
constexpr float kOwlColumn = -7.45f;

GameObject* levelButton(World& w, TouchChangeScene* nav, Vec2 at, Vec2 size, int level, const std::string& name,
                        const std::string& icon, float iconSize, float labelSize) {
    GameObject* b = Place::sprite(w, "Level" + std::to_string(level), nullptr, at, "images/level_button", size, 10);
    Collider::box(*b, size);
    b->add<UiButton>([nav, level] { nav->gameSelect(level); });
    // The tile's light face leaves 8 % of the picture at the sides and top, 11 % at the bottom. The
    // icon sits at the top of it; the name, on one line or two, in the middle of the room below.
    const float faceLeft = -size.x * 0.42f, faceBottom = -size.y * 0.39f;
    const float iconY = size.y * 0.42f - iconSize / 2;
    Place::sprite(w, "Icon", b, at + Vec2{0, iconY}, "images/" + icon, {iconSize, iconSize}, 11);
    const float labelY = (iconY - iconSize / 2 + faceBottom) / 2;
    auto* label = Place::text(w, "Label", b, at + Vec2{0, labelY}, name, labelSize, Look::kInk, 12);
    label->get<Text>()->wrap = true;
    label->get<Text>()->wrapWidth = -2 * faceLeft - 0.04f;
    return b;
}

// The child's stars along the foot of each family's tile.
void tileStars(World& w, const std::vector<GameObject*>& tiles) {
    constexpr float kStar = 0.42f, kGap = 0.46f;
    GameObject* holder = w.create("TileStars");
    holder->add<AudioSource>();
    auto* stars = holder->add<TileStars>();
    stars->sound = holder->get<AudioSource>();
    stars->owl = w.find(Obj::Owl);
    for (GameObject* tile : tiles) {
        std::array<Ref<GameObject>, Stars::kMax> row;
        const Vec2 foot = tile->worldPosition() + Vec2{0, -kTile.y * 0.47f};
        for (int k = 0; k < Stars::kMax; ++k)
            row[size_t(k)] = Place::sprite(w, "Star" + std::to_string(k + 1), tile,
                                           foot + Vec2{kGap * float(k - 1), 0}, "images/star_empty", {kStar, kStar}, 13);
        stars->stars.push_back(row);
    }
}

void survivingObjects(World& w) {
    w.create("MainAppManager")->add<MainAppManager>();

    GameObject* music = w.create(Obj::MusicManager);
    music->add<AudioSource>(AudioClip::load("audio/music/background"), true);
    music->add<MusicManager>();

    GameObject* pop = w.create("ButtonSound");
    pop->add<AudioSource>(AudioClip::load("audio/fx/pop"));
    pop->add<AudioManager>();

    Scenes::buildAdManager(w, PublisherSettings::active());
}

void loadingOverlay(World& w, TouchChangeScene* nav) {
    GameObject* overlay = Place::sprite(w, Obj::LoadingScene, nullptr, {0, 0}, "images/loading_bg", {17.78f, 10}, 100);
    // Covers the screen while shown, so no second level can be chosen during the load.
    Collider::box(*overlay, {17.78f, 10});
    Place::text(w, "LoadingText", overlay, {0, 1.2f}, "Loading...", 0.8f, Look::kBanner, 102);
    Place::sprite(w, "LoadingOwl", overlay, {0, -2.7f}, "images/owl", {1.5f, 2.3f}, 101);
    Place::sprite(w, "LoadingFrame", overlay, {0, -0.3f}, "images/loading_frame", {8.4f, 1.0f}, 101);
    // The bar grows from its left end: the sprite sits right of the scaled object.
    GameObject* bar = w.create("LoadingBar", overlay);
    bar->setWorldPosition({-4.0f, -0.3f});
    Place::sprite(w, "LoadingBarFill", bar, {0, -0.3f}, "images/loading_bar", {8.0f, 0.6f}, 102)->position = {4.0f, 0};
    nav->loadingBar = bar;
}
}  // namespace

void Scenes::buildLevelScreen(World& w) {
    survivingObjects(w);

    Place::sprite(w, "Background", nullptr, {0, 0}, "images/level_bg", {17.78f, 10}, -100);
    Place::sprite(w, "TitleBanner", nullptr, {1.3f, 4.05f}, "images/title", {7.6f, 1.65f}, 1);
    Place::text(w, "GameTitle", nullptr, {1.3f, 4.12f}, "Bright Owl", 0.9f, Look::kBanner, 2);
    Place::sprite(w, Obj::Owl, nullptr, {kOwlColumn, 0.2f}, "images/owl", {2.6f, 4.0f}, 5);

    GameObject* navigation = w.create("Navigation");
    navigation->add<AudioSource>();
    auto* nav = navigation->add<TouchChangeScene>();

    // The families in the order a child reads the screen, then play-all.
    std::vector<GameObject*> tiles;
    for (int i = 0; i < GameRegistry::familyCount(); ++i) {
        const GameFamily& f = *GameRegistry::family(i + 1);
        tiles.push_back(levelButton(w, nav, {kColumns[i % 5], kRows[i / 5]}, kTile, f.number, f.name, f.icon, kIcon, kName));
    }
    levelButton(w, nav, {kOwlColumn, -3.45f}, {2.6f, 2.4f}, 0, "Play All", "icon_playall", 1.05f, 0.38f);
    addPetBowl(w, nav);
    tileStars(w, tiles);

    GameObject* intro = w.create("Introduction");
    intro->add<AudioSource>(AudioClip::load("audio/intro/welcome"));
    intro->add<startScript>();

    Scenes::addParentArea(w);
    loadingOverlay(w, nav);
    Scenes::addCrossPromo(w);
}
