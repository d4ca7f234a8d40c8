// The parent area on the level screen: the gear button and its settings menu, the credits, the
// star rating prompt and the parent gate that every way out of the app passes.
#include <string>

#include "app/AudioManager.h"
#include "app/PublisherSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Collider.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Place.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiButton.h"
#include "engine/core/World.h"
#include "parent/LinkNotice.h"
#include "parent/ParentLock.h"
#include "parent/RatePopup.h"
#include "parent/SettingController.h"
#include "scenes/Look.h"
#include "scenes/PopUps.h"
#include "scenes/SceneTemplates.h"
#include "scenes/Scenes.h"

namespace {
// Pop-ups above everything else on the screen; the gate above them all, since any of them may
// ask for it.
constexpr int kMenuLayer = Scenes::kParentGateLayer - 20;
// With the gate on layer 1000, the menu and credits get 980 and the rating prompt 990, so a prompt
// opened from the menu ranks above it.
constexpr int kRateLayer = Scenes::kParentGateLayer - 10;
// Draw orders rise in the same sequence as the layers and must keep doing so. The gaps leave room
// for what a pop-up stacks on its base order: shade, board at +1, contents at +2, labels and close
// button at +3.
constexpr int kMenuDraw = 1600, kRateDraw = 1800, kGateDraw = 2000, kNoticeDraw = 2100;
constexpr Vec2 kNoticeAt{0, -4.35f};  // the bottom edge, below every pop-up's board

// The buttons of the menu: what each passes to BtnTapped, its label, and its place (column, row).
struct MenuButton {
    const char* object;
    const char* btnName;
    const char* label;
    // Indexes into kMenuColumns and kMenuRows, so each must stay from 0 to 2.
    int column, row;
};
// Row 0 lists only its middle slot, because settingsMenu puts the music switch at its left and the
// stars button at its right.
const MenuButton kMenuButtons[] = {
    {"CreditsButton", "credits", "Credits", 1, 0},      {"RateUsButton", "rateme", "Rate us in the store", 0, 1},
    {"PrivacyButton", "privacy", "Privacy", 1, 1},      {"LikeUsButton", "likeus", "Like us", 2, 1},
    {"MoreGamesButton", "moregames", "More games", 0, 2}, {"OurAppsButton", "link", "Our apps", 1, 2},
    {"ContactUsButton", "contactus", "Contact us", 2, 2},
};
// Columns 3.4 apart leave 0.3 between buttons 3.1 wide, and rows 1.5 apart leave 0.2 between
// buttons 1.3 high. A larger button needs wider spacing here.
constexpr float kMenuColumns[3] = {-3.4f, 0.0f, 3.4f};
constexpr float kMenuRows[3] = {1.15f, -0.35f, -1.85f};
constexpr Vec2 kMenuButtonSize{3.1f, 1.3f};
// Labels that say what a button does may take two lines.
constexpr float kMenuLabelSize = 0.34f, kMenuLabelWrap = 2.2f;

constexpr Vec2 kGearAt{8.15f, 4.25f};  // the top right corner, clear of the tiles and the owl

using PopUps::button;
using PopUps::closeButton;
using PopUps::popUp;
using PopUps::roundButton;

// Builds the gate around one ParentLock, which decides on the typed year; the widgets only pass
// events to it or to the entry field. The callbacks hold plain pointers, so the lock and field
// must live as long as the buttons do.
ParentLock* parentGate(World& w) {
    GameObject* gate = w.create("ParentGate");
    gate->add<AudioSource>(AudioClip::load("audio/fx/pop"));
    auto* lock = gate->add<ParentLock>();

    const int z = kGateDraw;
    GameObject* panel = popUp(w, "ParentGatePopUp", gate, Scenes::kParentGateLayer, z, {9.6f, 8.8f});
    Place::text(w, "GateTitle", panel, {0, 3.5f}, "For grown-ups", 0.62f, Look::kBanner, z + 2);
    lock->prompt = Place::text(w, "GatePrompt", panel, {0, 2.45f},
                               "This leads out of the game. Please enter your year of birth to continue.", 0.36f,
                               Look::kSoftInk, z + 2, false, 7.6f);
    // Takes the same spot as the prompt, so it starts hidden; showing both would print one over
    // the other.
    lock->wrongYearLine = Place::text(w, "GateWrongYear", panel, {0, 2.45f}, ParentLock::kWrongYearText, 0.38f,
                                      Look::kBanner, z + 2, true, 7.6f);
    lock->wrongYearLine->setActive(false);

    GameObject* fieldObject = Place::sprite(w, "YearField", panel, {0, 1.35f}, "images/screen", {3.6f, 1.05f}, z + 2);
    Collider::box(*fieldObject, {3.6f, 1.05f});
    auto* shown = fieldObject->add<Text>();
    shown->size = 0.62f;
    shown->bold = true;
    shown->color = Look::kInk;
    shown->order = z + 3;
    auto* field = fieldObject->add<InputField>();
    field->digitsOnly = true;
    field->maxLength = 4;
    field->placeholder = "YYYY";
    // Submitting from the field runs the same check as the "Continue" button, so both routes obey
    // one rule.
    field->onSubmit = [lock](const std::string&) { lock->checkYearBirth(); };

    // Digit keys in two rows under the entry, so a touch screen needs no keyboard.
    const char* digits = "1234567890";
    for (int i = 0; i < 10; ++i) {
        // Six keys fill the first row and four the second. Key "6" (i = 5) lands at x 3.125, y
        // 0.1; "7" (i = 6) wraps to x -3.125, y -1.15; "0" (i = 9) ends the run at x 0.625.
        Vec2 at{-3.125f + 1.25f * float(i % 6), i < 6 ? 0.1f : -1.15f};
        std::string digit(1, digits[i]);
        // The callback keeps its own copy of the digit, since the loop's string is gone by the
        // time a key is tapped. Typing goes through the field, not straight into its text.
        button(w, "GateKey" + digit, panel, at, "key", {1.1f, 1.1f}, z + 2,
               [field, digit] {
                   AudioManager::playPopButton(field->world());
                   field->type(digit);
               },
               digit, 0.55f);
    }
    // Fills the two free columns after "0": 2.35 wide around x 2.5, it reaches from 1.325 to
    // 3.675, level with the right edge of the row above.
    button(w, "GateKeyDelete", panel, {2.5f, -1.15f}, "key_clear", {2.35f, 1.1f}, z + 2,
           [field] {
               AudioManager::playPopButton(field->world());
               field->backspace();
           },
           "Delete", 0.42f);
    button(w, "GateSubmitButton", panel, {0, -2.65f}, "button", {3.6f, 1.2f}, z + 2, [lock] { lock->checkYearBirth(); },
           "Continue", 0.46f);
    closeButton(w, "GateCloseButton", panel, {4.3f, 3.85f}, z + 3, [lock] { lock->closeTapped(); });

    // Hands the lock the panel and field it works with; this has to happen before a tap can reach
    // the callbacks above.
    lock->popUpPanel = panel;
    lock->textInput = field;
    return lock;
}

void ratePrompt(World& w) {
    GameObject* holder = w.create("RatePopup");
    auto* rate = holder->add<RatePopup>();
    const int z = kRateDraw;
    GameObject* panel = popUp(w, "RateUsPanel", holder, kRateLayer, z, {9.6f, 6.6f});
    Place::text(w, "RateTitle", panel, {0, 2.2f}, "How do you like Bright Owl?", 0.55f, Look::kBanner, z + 2, true, 8.4f);
    for (int i = 0; i < 5; ++i) {
        // Stars stand 1.6 apart from x -3.2 to 3.2. Object names count from 1, but the callback
        // and the stars array count from 0, so "RateStar5" reports 4.
        auto* star = roundButton(w, "RateStar" + std::to_string(i + 1), panel, {-3.2f + 1.6f * float(i), 0.75f},
                                 "star_empty", 1.4f, z + 2, [rate, i] { rate->goRateStar(i); });
        rate->stars[size_t(i)] = star;
    }
    button(w, "RateSubmitButton", panel, {0, -0.85f}, "button", {3.4f, 1.15f}, z + 2, [rate] { rate->RateBtn(); },
           "Rate", 0.48f);
    Place::text(w, "RateNote", panel, {0, -2.2f}, "Four or five stars open the store page; fewer open a mail to us.", 0.3f,
                Look::kSoftInk, z + 2, false, 8.0f);
    closeButton(w, "RateCloseButton", panel, {4.3f, 2.75f}, z + 3, [rate] { rate->hideRatePopup(); });
    rate->RateUsPanel = panel;
    // Full paths here, while roundButton above was given plain "star_empty" because it adds
    // "images/" itself.
    rate->fillStar = "images/star_full";
    rate->emptyStar = "images/star_empty";
}

// The line a grown-up sees when a link did not open, over every pop-up.
void linkNotice(World& w) {
    GameObject* holder = w.create("LinkNotice");
    auto* notice = holder->add<LinkNotice>();
    const int z = kNoticeDraw;
    GameObject* band = Place::sprite(w, "LinkNoticeBand", holder, kNoticeAt, "images/screen", {9.8f, 1.0f}, z);
    // The text is a child of the band yet gets the same point, so a move of the notice must change
    // both positions together.
    Place::text(w, "LinkNoticeText", band, kNoticeAt, LinkNotice::kText, 0.4f, Look::kInk, z + 1);
    notice->line = band;
}

// Shares the settings panel's layer, draw orders and board size, and hangs on the same holder.
// Going back runs through the menu, which gets the panel as its info field.
void creditsPanel(World& w, SettingController* menu, GameObject* parent) {
    const int z = kMenuDraw;
    GameObject* panel = popUp(w, "CreditsPanel", parent, kMenuLayer, z, {11.4f, 8.0f});
    Place::text(w, "CreditsTitle", panel, {0, 2.95f}, "Credits", 0.7f, Look::kBanner, z + 2);
    const char* lines[] = {
        "Bright Owl, a learning game by the Bright Owl team",
        "Pictures drawn for the game",
        "Voice: the flite speech synthesizer",
        "Music played with the FluidR3 GM sound font",
        "Letters: Andika, SIL Open Font License",
    };
    // Lines run down from y 1.8 in steps of 0.75 to -1.2, above the "Back" button, whose top edge
    // is at -2.15. The count must match the array.
    for (int i = 0; i < 5; ++i)
        Place::text(w, "CreditsLine" + std::to_string(i + 1), panel, {0, 1.8f - 0.75f * float(i)}, lines[i], 0.38f,
                    Look::kInk, z + 2, i == 0, 10.0f);
    button(w, "CreditsBackButton", panel, {0, -2.7f}, "button", {3.1f, 1.1f}, z + 2, [menu] { menu->closeDropDownInfo(); },
           "Back", 0.44f);
    menu->info = panel;
}

// Fills the controller with the publisher's links first, then builds the gear, the panel and the
// credits. Nearly all buttons report to the controller by a name through BtnTapped, so a name
// changed here must change there too.
void settingsMenu(World& w, const PublisherSettings& publisher) {
    GameObject* holder = w.create("Settings");
    auto* menu = holder->add<SettingController>();
    menu->gameTitle = "Bright Owl";
    menu->rateAppIdGplay = publisher.appStoreId;
    menu->storePage = publisher.storePageUrl;
    menu->likeUsLink = publisher.likeUsUrl;
    menu->privacyLink = publisher.privacyUrl;
    menu->ourAppsLink = publisher.ourAppsUrl;
    // The publisher keeps one more-games page for every build.
    menu->AndroidMoreGamesLink = publisher.moreGamesUrl;
    menu->IosMoreGamesLink = publisher.moreGamesUrl;
    menu->WebLinkMoreGames = publisher.moreGamesUrl;
    menu->supportMail = publisher.supportMail;
    menu->musicOnColor = Look::kRightAnswer;
    menu->musicOffColor = Look::kSwitchedOff;

    // Has no parent, so it is not part of the settings panel it opens. Its draw order of 20 keeps
    // it far beneath the pop-ups.
    GameObject* gear = roundButton(w, "SettingsButton", nullptr, kGearAt, "gear", 1.15f, 20, [menu] { menu->dropDownSettings(); });
    // Widens the circle that roundButton has just added from 0.575 to 0.625, so it must follow
    // that call.
    gear->get<Collider>()->radius = Scenes::kFinger / 2;  // a finger across, still inside the corner

    const int z = kMenuDraw;
    GameObject* panel = popUp(w, "SettingsPanel", holder, kMenuLayer, z, {11.4f, 8.0f});
    // Starts empty; the controller gets the text object along with the game title set above.
    menu->title_text = Place::text(w, "SettingsTitle", panel, {0, 3.0f}, "", 0.7f, Look::kBanner, z + 2);
    Place::text(w, "SettingsHeading", panel, {0, 2.25f}, "Settings", 0.42f, Look::kSoftInk, z + 2);
    closeButton(w, "SettingsCloseButton", panel, {5.15f, 3.45f}, z + 3, [menu] { menu->BtnTapped("close"); });

    // Music: its label, and the "On"/"Off" the menu keeps up to date.
    Vec2 musicAt{kMenuColumns[0], kMenuRows[0]};
    // Passes no label, so the button makes none; the two texts below are placed over it one order
    // higher, which lets the "On"/"Off" part change alone.
    button(w, "MusicButton", panel, musicAt, "button", kMenuButtonSize, z + 2, [menu] { menu->BtnTapped("music"); });
    Place::text(w, "MusicLabel", panel, musicAt + Vec2{-0.45f, 0}, "Music", 0.4f, Look::kInk, z + 3);
    menu->musicText = Place::text(w, "MusicText", panel, musicAt + Vec2{0.85f, 0}, "On", 0.4f, Look::kRightAnswer, z + 3);

    for (const auto& b : kMenuButtons) {
        // Each callback owns a copy of the name, independent of the loop variable.
        std::string btnName = b.btnName;
        button(w, b.object, panel, {kMenuColumns[b.column], kMenuRows[b.row]}, "button", kMenuButtonSize, z + 2,
               [menu, btnName] { menu->BtnTapped(btnName); }, b.label, kMenuLabelSize, kMenuLabelWrap);
    }
    // Calls the controller directly instead of sending a name through BtnTapped, which is why it
    // is not in the table.
    button(w, "StarsButton", panel, {kMenuColumns[2], kMenuRows[0]}, "button", kMenuButtonSize, z + 2,
           [menu] { menu->openRatePrompt(); }, "Tell us how we did", kMenuLabelSize, kMenuLabelWrap);
    Place::text(w, "SettingsNote", panel, {0, -3.0f}, "Links that leave the game ask for a grown-up's year of birth.", 0.3f,
                Look::kSoftInk, z + 2, false, 10.0f);
    Scenes::addLearningButtons(w, panel, z + 2);
    menu->setting = panel;
    creditsPanel(w, menu, holder);
}
}  // namespace

// Makes the file's own builder reachable from other scenes and drops the returned lock, which the
// gate object holds anyway.
void Scenes::addParentGate(World& w) { parentGate(w); }

void Scenes::addParentArea(World& w) {
    // The publisher's settings are read while the screen is being built, so the right ones must be
    // active before this call.
    settingsMenu(w, PublisherSettings::active());
    ratePrompt(w);
    addLearningScreens(w);
    addParentGate(w);
    linkNotice(w);
}
