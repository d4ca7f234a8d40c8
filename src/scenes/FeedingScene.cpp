/*
 * Builds the object trees of two scenes: one where treats and water are dragged to an owl, and one
 * where the happy owl says thank you. A Builder makes the canvas first, and the items are then
 * hung on it or on each other. Anchored offsets stay in canvas units, while sprite, collider and
 * text sizes are multiplied by `k` to become world units. Behaviour is left to the components
 * added here: button presses call FeedingScript in the first scene and HappyEnding in the second.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "app/AudioManager.h"
#include "app/Names.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasItem.h"
#include "engine/ui/Collider.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiButton.h"
#include "engine/core/World.h"
#include "feeding/DragTreats.h"
#include "feeding/FeedingScript.h"
#include "feeding/HappyEnding.h"
#include "feeding/PetRig.h"
#include "feeding/WaterBottleRig.h"
#include "scenes/Look.h"
#include "scenes/SceneTemplates.h"
#include "scenes/Scenes.h"

// Both scenes live on a canvas of 1920 x 1080 units: every size below, and every position (an
// offset from its anchor, or from the centre of the item it sits in), is in those units.
namespace {
struct Treat {
    const char* name;
    const char* image;
};
// `name` is the tray object's name, and `button` is both the button object's name and the text
// handed to setTreats on a press, so renaming a button also changes what the script receives.
struct Tray {
    const char* name;
    const char* button;
    Vec2 buttonSpot;
    Treat treats[4];
};
const Tray kTrays[] = {
    {Obj::TreatsBiscuits, "BiscuitsBtn", {130, 200},
     {{"Cookie", "images/treat_cookie"}, {"HeartBiscuit", "images/treat_heart"}, {"StarBiscuit", "images/treat_star"},
      {"Cracker", "images/treat_cracker"}}},
    {Obj::TreatsFruits, "FruitsBtn", {130, 0},
     {{"Apple", "images/treat_apple"}, {"Banana", "images/treat_banana"}, {"Strawberry", "images/treat_strawberry"},
      {"Grapes", "images/treat_grapes"}}},
    {Obj::TreatsVeggies, "VeggiesBtn", {130, -200},
     {{"Carrot", "images/treat_carrot"}, {"Broccoli", "images/treat_broccoli"}, {"Corn", "images/treat_corn"},
      {"Peas", "images/treat_peas"}}},
};
// Anchors: the trays keep to the bottom edge, the tray buttons to the left one, the home button
// to the top-left corner, the pet and the water to the middle.
constexpr Vec2 kBottom{0.5f, 0}, kLeft{0, 0.5f}, kTopLeft{0, 1}, kTop{0.5f, 1}, kMiddle{0.5f, 0.5f};
constexpr Vec2 kTrayAt{40, 135};
constexpr Vec2 kTraySize{1120, 200};
// The spots are 260 apart and a treat is 170 wide, which leaves 90 between neighbours. The outer
// ones reach 390 + 85 = 475 from the tray's centre, inside its half-width of 560.
constexpr Vec2 kTreatSpots[4] = {{-390, 24}, {-130, 24}, {130, 24}, {390, 24}};
constexpr float kTreatSize = 170;
constexpr float kTrayButtonSize = 170;

constexpr Vec2 kPetAt{-80, 45};
constexpr Vec2 kPetBody{0, -124}, kPetBodySize{394, 394};
// The head's lower edge is at 167 - 169 = -2 and the body's upper edge at -124 + 197 = 73, so they
// overlap by 75 units and hide the joint. Change a size or an offset only with this overlap in
// mind.
constexpr Vec2 kPetHead{0, 167}, kPetHeadSize{421, 338};
constexpr Vec2 kBeak{0, 80};          // the drop target, on the beak
// On a screen 1080 units high the mound's foot is at 45 - 330 - 65 = -350 from the middle and the
// tray's top at 135 + 100 - 540 = -305, so the tray, drawn one order higher, covers the foot.
constexpr Vec2 kMound{0, -330}, kMoundSize{600, 130};
constexpr Vec2 kWaterAt{440, 0};
constexpr Vec2 kBottleSize{150, 270}, kGlowSize{330, 420};
constexpr Vec2 kHomeSpot{100, -100};
constexpr float kHomeSize = 130;

// Orders: backdrop, trays, buttons, the pet, then what is dragged, so a treat passes in front.
enum Order { kBackdrop = -100, kMoundOrder = 9, kTray = 10, kButton = 20, kPet = 30, kGlow = 38, kItem = 40, kTitle = 50 };

struct Builder {
    World& w;
    Canvas* canvas;
    float k;  // world units of one canvas unit

    explicit Builder(World& world) : w(world) {
        GameObject* root = w.create("FeedingCanvas");
        canvas = root->add<Canvas>();
        // Read once, after the canvas exists; the sizes computed through this Builder all use this
        // value.
        k = canvas->worldPerUnit();
    }
    // An item anchored to a point of the screen, or placed inside `parent` when given.
    GameObject* item(const std::string& name, Vec2 anchor, Vec2 offset, GameObject* parent = nullptr) {
        GameObject* o = w.create(name, parent ? parent : canvas->gameObject());
        o->add<CanvasItem>(anchor, offset);
        return o;
    }
    Sprite* picture(GameObject* o, const std::string& image, Vec2 size, int order) {
        return o->add<Sprite>(image, size * k, order);
    }
    void backdrop() {
        GameObject* bg = item("Backdrop", kMiddle, {0, 0});
        picture(bg, "images/feeding_bg", {1920, 1080}, kBackdrop);
        bg->get<CanvasItem>()->cover = true;
    }
    // The owl object carries the animator and the rig, and its pictures are children. Only head
    // and body are given to the rig; the mound is not.
    GameObject* pet(const std::string& name, Vec2 at, std::vector<std::string> states) {
        GameObject* owl = item(name, kMiddle, at);
        owl->add<Animator>("pet", std::move(states));
        picture(item("PetMound", {}, kMound, owl), "images/grass_mound", kMoundSize, kMoundOrder);
        GameObject* body = item("PetBody", {}, kPetBody, owl);
        picture(body, "images/owl_body", kPetBodySize, kPet);
        GameObject* head = item("PetHead", {}, kPetHead, owl);
        picture(head, "images/owl_head", kPetHeadSize, kPet + 1);
        auto* rig = owl->add<PetRig>();
        rig->head = head;
        rig->body = body;
        return owl;
    }
    // The width comes from the caller because the banner does not measure its text: a longer text
    // needs a wider banner.
    GameObject* title(const std::string& text, float width) {
        GameObject* banner = item("TitleBanner", kTop, {0, -85});
        picture(banner, "images/title", {width, 165}, kTitle);
        GameObject* label = item("TitleText", {}, {0, 6}, banner);
        auto* t = label->add<Text>();
        t->text = text;
        t->size = 70 * k;
        t->bold = true;
        t->color = Look::kBanner;
        t->order = kTitle + 1;
        return banner;
    }
};

// Treats and the water bottle share the same drag component; `typetreats` is what tells them
// apart.
void dragItem(GameObject* o, const char* typetreats, const char* sound) {
    o->add<AudioSource>(AudioClip::load(sound));
    o->add<DragTreats>()->typetreats = typetreats;
}

void trays(Builder& b, FeedingScript* script) {
    for (const Tray& tray : kTrays) {
        // The three trays stand on the same spot, so their order in kTrays does not place them;
        // only their buttons have places of their own.
        GameObject* t = b.item(tray.name, kBottom, kTrayAt);
        t->add<AlphaGroup>(1.0f);
        b.picture(t, "images/treat_tray", kTraySize, kTray);
        for (int i = 0; i < 4; ++i) {
            GameObject* treat = b.item(tray.treats[i].name, {}, kTreatSpots[i], t);
            b.picture(treat, tray.treats[i].image, {kTreatSize, kTreatSize}, kItem);
            Collider::circle(*treat, kTreatSize / 2 * b.k);
            dragItem(treat, "munch", "audio/fx/munch");
        }
        // The tray's button shows its first treat.
        GameObject* button = b.item(tray.button, kLeft, tray.buttonSpot);
        b.picture(button, "images/circle_button", {kTrayButtonSize, kTrayButtonSize}, kButton);
        Collider::circle(*button, kTrayButtonSize / 2 * b.k);
        // The press handler holds its own copy of the name but a plain pointer to the script, so
        // the FeedingScript must live as long as the button can be pressed.
        std::string name = tray.button;
        button->add<UiButton>([script, name] {
            AudioManager::playPopButton(script->world());
            script->setTreats(name);
        });
        GameObject* icon = b.item("Icon", {}, {0, 4}, button);
        b.picture(icon, tray.treats[0].image, {kTrayButtonSize * 0.62f, kTrayButtonSize * 0.62f}, kButton + 1);
    }
}

void waterBottle(Builder& b) {
    GameObject* water = b.item(Obj::WaterBtn, kMiddle, kWaterAt);
    b.picture(water, "images/water_bottle", kBottleSize, kItem + 1);
    // The touch box follows the bottle's 150 x 270 and not the larger glow, so a press on the
    // glow's rim does not take hold of the bottle.
    Collider::box(*water, kBottleSize * b.k);
    water->add<Animator>("water", std::vector<std::string>{"waterIdle", "waterAnim"});
    dragItem(water, "water", "audio/fx/drink");
    GameObject* glow = b.item("WaterGlow", {}, {0, 0}, water);
    // Starts fully transparent; the rig, given the glow below, has the means to show it. At order
    // 38 it lies behind the bottle (41) and in front of the pet.
    glow->add<AlphaGroup>(0.0f);
    b.picture(glow, "images/water_glow", kGlowSize, kGlow);
    water->add<WaterBottleRig>()->glow = glow;
}
}  // namespace

void Scenes::buildFeedingScene(World& w) {
    Builder b(w);
    b.backdrop();
    b.title("Feed the owl!", 760);

    GameObject* manager = w.create(Obj::FeedingManager);
    // Made before the trays and the home button, whose press handlers capture this pointer.
    auto* script = manager->add<FeedingScript>();

    GameObject* pet = b.pet(Obj::CharacterAvatarUI, kPetAt, {"Idle02", "Munch", "Drink"});
    // Hangs on the pet itself and not on its head object, so moving the head alone leaves the drop
    // target where it is.
    b.item(Obj::Target, {}, kBeak, pet);
    waterBottle(b);
    trays(b, script);

    w.create(Obj::PickUpSound)->add<AudioSource>(AudioClip::load("audio/fx/pickup"));

    GameObject* home = b.item("HomeButton", kTopLeft, kHomeSpot);
    b.picture(home, "images/home", {kHomeSize, kHomeSize}, kButton);
    // Both radii are in world units. The larger one wins, so the touch area stays at least kFinger
    // wide even where the canvas scale makes the picture smaller.
    Collider::circle(*home, std::max(kHomeSize / 2 * b.k, kFinger / 2));
    home->add<UiButton>([script] { script->homeBtn(); });
}

void Scenes::buildTempScene(World& w) {
    Builder b(w);
    b.backdrop();
    b.title("Yum! Thank you!", 900);
    GameObject* owl = b.pet("HappyOwl", kPetAt, {"Happy"});
    owl->get<Animator>()->play("Happy");

    // Hearts fly out on both sides of it.
    for (float side : {-1.0f, 1.0f}) {
        // The two bursts sit 330 units left and right of the owl's centre and 170 above it. Being
        // its children, they move with it.
        GameObject* hearts = b.item("Hearts", {}, Vec2{330 * side, 170}, owl);
        auto* burst = hearts->add<ParticleBurst>();
        burst->image = "images/heart";
        burst->color = {255, 120, 150, 255};  // deep enough to stay pink over the sky
        burst->count = 7;
        burst->lifetime = 3.0f;
        burst->speed = 1.2f;
        burst->particleSize = 0.6f;
        // One below the title banner, so hearts pass behind it but in front of the owl.
        burst->order = kTitle - 1;
        // Different seeds keep the two sides from being given the same random pattern.
        burst->seed = side < 0 ? 7 : 11;
    }

    GameObject* manager = w.create("TempManager");
    manager->add<AudioSource>(AudioClip::load("audio/fx/correct"));
    auto* ending = manager->add<HappyEnding>();
    // A tap anywhere goes home at once.
    GameObject* screen = b.item("TapAnywhere", kMiddle, {0, 0});
    // Far larger than the 1920 x 1080 canvas, so taps still count on screens of another shape. The
    // object has no sprite and shows nothing.
    Collider::box(*screen, Vec2{4000, 4000} * b.k);
    screen->add<UiButton>([ending] {
        AudioManager::playPopButton(ending->world());
        ending->leave();
    });
}
