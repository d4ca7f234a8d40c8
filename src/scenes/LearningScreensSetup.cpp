// The grown-ups' view of the children on the level screen: the progress page and the children's
// screen (both behind the parent gate, from the settings menu) and the picker of the child playing.
#include <string>

#include "engine/ui/Collider.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/Place.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiButton.h"
#include "engine/core/World.h"
#include "app/AudioManager.h"
#include "app/Messages.h"
#include "parent/ProfilePicker.h"
#include "parent/ProfilesScreen.h"
#include "parent/ProgressPage.h"
#include "scenes/Look.h"
#include "scenes/PopUps.h"
#include "scenes/Scenes.h"

using PopUps::button;
using PopUps::closeButton;
using PopUps::popUp;
using PopUps::roundButton;

namespace {
// Over the settings menu, under the rate prompt and the gate.
constexpr int kPageLayer = Scenes::kParentGateLayer - 15;
// Three layers above the pages, so a question asked over a page comes in front of it, yet still 12
// below the gate.
constexpr int kConfirmLayer = Scenes::kParentGateLayer - 12;
// The pieces placed on a page use its base order plus 2 or 3, so 1700 reaches 1703 and stays well
// under the boxes that start at 1760. Keep such gaps when adding pieces.
constexpr int kPageDraw = 1700, kConfirmDraw = 1760, kPickerDraw = 1650;

constexpr Vec2 kPageBoard{16.6f, 9.5f};
constexpr float kLeft = -7.3f;   // the left edge of the figures
constexpr float kRight = 0.6f;   // the left edge of the chart and the missed questions

// "Are you sure?" over a page: a line and two buttons.
GameObject* confirmBox(World& w, const std::string& name, GameObject* parent, Ref<GameObject>& line,
                       std::function<void(bool)> answer) {
    // `line` is an output: it refers to the caller's own field, which receives the text object
    // made here. That text is empty, so the caller has to write the question before showing the
    // box. The buttons only report the choice, true for "Delete" and false for "Keep"; what
    // follows is up to `answer`, which is copied into both handlers.
    const int z = kConfirmDraw;
    GameObject* box = popUp(w, name, parent, kConfirmLayer, z, {9.0f, 4.6f});
    line = Place::text(w, name + "Text", box, {0, 0.8f}, "", 0.42f, Look::kInk, z + 2, true, 7.8f);
    button(w, name + "Yes", box, {-2.1f, -1.0f}, "button", {3.2f, 1.1f}, z + 2, [answer] { answer(true); }, "Delete", 0.42f);
    button(w, name + "No", box, {2.1f, -1.0f}, "button", {3.2f, 1.1f}, z + 2, [answer] { answer(false); }, "Keep", 0.42f);
    box->setActive(false);
    return box;
}

// Left alignment makes kLeft the edge where the words begin instead of their middle, so lines of
// different lengths start flush. The draw order is fixed to the progress page's, so the helper
// suits only that page.
GameObject* leftLine(World& w, const std::string& name, GameObject* parent, float y, float size, Color color,
                     bool bold = false) {
    GameObject* o = Place::text(w, name, parent, {kLeft, y}, "", size, color, kPageDraw + 2, bold);
    o->get<Text>()->align = Text::Align::Left;
    return o;
}

// The component sits on the holder and only the panel below it is switched off, so the page object
// itself stays active while closed and can open the panel again.
void progressPage(World& w) {
    GameObject* holder = w.create("ProgressPage");
    auto* page = holder->add<ProgressPage>();
    const int z = kPageDraw;
    GameObject* panel = popUp(w, "ProgressPanel", holder, kPageLayer, z, kPageBoard);
    page->title = Place::text(w, "ProgressTitle", panel, {0, 4.05f}, "", 0.58f, Look::kBanner, z + 2);
    page->previous = roundButton(w, "ProgressPreviousChild", panel, {-6.2f, 4.05f}, "circle_button", 0.8f, z + 2,
                                 [page] { page->otherChild(-1); });
    // The arrow is a child of its button and therefore appears and disappears with it. It is given
    // the button's own coordinates because Place works in world positions, not offsets from the
    // parent.
    Place::text(w, "ProgressPreviousLabel", page->previous.get(), {-6.2f, 4.05f}, "<", 0.5f, Look::kInk, z + 3);
    page->next = roundButton(w, "ProgressNextChild", panel, {6.2f, 4.05f}, "circle_button", 0.8f, z + 2,
                             [page] { page->otherChild(1); });
    Place::text(w, "ProgressNextLabel", page->next.get(), {6.2f, 4.05f}, ">", 0.5f, Look::kInk, z + 3);
    closeButton(w, "ProgressCloseButton", panel, {7.75f, 4.2f}, z + 3, [page] { page->close(); });

    // Hangs on the panel and not on the figures, so it can be shown while the figures are hidden.
    page->emptyLine = Place::text(w, "ProgressEmpty", panel, {0, 0.6f}, "", 0.48f, Look::kInk, z + 2, true, 12.0f);

    // Everything that needs answers, shown together.
    GameObject* figures = w.create("ProgressFigures", panel);
    page->figures = figures;
    page->today = leftLine(w, "ProgressToday", figures, 3.15f, 0.38f, Look::kInk, true);
    page->week = leftLine(w, "ProgressWeek", figures, 2.6f, 0.38f, Look::kInk, true);
    page->questions = leftLine(w, "ProgressQuestions", figures, 2.05f, 0.38f, Look::kInk, true);
    // The heading is centred between the two arrows: they stand at kLeft + 0.35 and kLeft + 6.85,
    // each 3.25 away from it.
    page->familiesHeading =
        Place::text(w, "ProgressFamiliesHeading", figures, {kLeft + 3.6f, 1.3f}, "By family", 0.4f, Look::kBanner, z + 2);
    page->previousFamilies = roundButton(w, "ProgressPreviousFamilies", figures, {kLeft + 0.35f, 1.3f}, "circle_button",
                                         0.7f, z + 2, [page] { page->otherFamilies(-1); });
    Place::text(w, "ProgressPreviousFamiliesLabel", page->previousFamilies.get(), {kLeft + 0.35f, 1.3f}, "<", 0.45f,
                Look::kInk, z + 3);
    page->nextFamilies = roundButton(w, "ProgressNextFamilies", figures, {kLeft + 6.85f, 1.3f}, "circle_button", 0.7f,
                                     z + 2, [page] { page->otherFamilies(1); });
    Place::text(w, "ProgressNextFamiliesLabel", page->nextFamilies.get(), {kLeft + 6.85f, 1.3f}, ">", 0.45f, Look::kInk,
                z + 3);
    // The first line stands at 0.75 and the fourth at -0.75. The measure text below has a fixed
    // height of -2.35, so check it when changing the number of lines or the 0.5 step.
    for (int i = 0; i < ProgressPage::kFamilyLines; ++i)
        page->familyLines[size_t(i)] =
            leftLine(w, "ProgressFamily" + std::to_string(i + 1), figures, 0.75f - 0.5f * float(i), 0.32f, Look::kInk);
    page->measure = Place::text(w, "ProgressMeasure", figures, {kLeft + 3.7f, -2.35f}, "", 0.28f, Look::kSoftInk, z + 2,
                                false, 7.4f);

    Place::text(w, "ProgressChartHeading", figures, {kRight + 3.5f, 3.15f}, "Questions a day, last 14 days", 0.36f,
                Look::kBanner, z + 2);
    // The page gets the base and the full height so that it can size the bars itself. A full bar
    // standing on the base ends at 0.95 + 1.75 = 2.7, below the heading at 3.15.
    page->barBase = 0.95f;
    page->barHeight = 1.75f;
    // Bars run from the oldest day on the left to today on the right, each starting as a stub 0.06
    // high. Bar 1 is centred at 0.95 and bar 14 at 7.19, just over the "today" label at 7.2. The
    // heading and the start label spell out 14 days, so they must change together with kDays.
    for (int d = 0; d < ProgressReport::kDays; ++d) {
        GameObject* bar = Place::sprite(w, "ProgressBar" + std::to_string(d + 1), figures,
                                        {kRight + 0.35f + 0.48f * float(d), page->barBase}, "images/bar", {0.34f, 0.06f}, z + 2);
        page->bars[size_t(d)] = bar;
    }
    Place::text(w, "ProgressChartStart", figures, {kRight + 0.5f, 0.62f}, "14 days ago", 0.24f, Look::kSoftInk, z + 2, false);
    Place::text(w, "ProgressChartEnd", figures, {kRight + 6.6f, 0.62f}, "today", 0.24f, Look::kSoftInk, z + 2, false);

    Place::text(w, "ProgressMissedHeading", figures, {kRight + 3.5f, 0.05f}, "Most missed, and the right answer", 0.36f,
                Look::kBanner, z + 2);
    // The lines are made once, empty, and kept by index for the page to fill; the first is at
    // -0.42 and the third at -1.08.
    for (int i = 0; i < ProgressReport::kMostMissed; ++i) {
        GameObject* line = Place::text(w, "ProgressMissed" + std::to_string(i + 1), figures,
                                       {kRight, -0.42f - 0.33f * float(i)}, "", 0.27f, Look::kInk, z + 2, false);
        line->get<Text>()->align = Text::Align::Left;
        page->missedLines[size_t(i)] = line;
    }

    // Saving and deleting belong to the figures, so both buttons go away when there are no answers
    // to show.
    button(w, "ProgressExportButton", figures, {-5.9f, -3.3f}, "button", {3.2f, 0.95f}, z + 2, [page] { page->exportRecord(); },
           "Save as CSV", 0.36f);
    button(w, "ProgressDeleteButton", figures, {-2.5f, -3.3f}, "button", {3.2f, 0.95f}, z + 2, [page] { page->askDelete(); },
           "Delete record", 0.36f);
    // A child of the panel, so a message can remain readable after the figures are hidden, for
    // instance once a record is gone.
    page->status = leftLine(w, "ProgressStatus", panel, -2.75f, 0.26f, Look::kRightAnswer, true);
    Place::text(w, "ProgressPrivacy", panel, {0, -4.05f}, ProgressPage::kPrivacy, 0.28f, Look::kSoftInk, z + 2, false, 15.0f);

    page->panel = panel;
    // Passing page->confirmText by reference lets confirmBox fill it, so the page can word the
    // question each time.
    page->confirm = confirmBox(w, "ProgressConfirm", panel, page->confirmText, [page](bool yes) { page->answerDelete(yes); });
    // The confirm box was switched off on its own, so showing the panel later does not bring it up
    // as well.
    panel->setActive(false);
}

// Typing a name over the children's screen: the field, letter keys for a screen without a
// keyboard (the desktop's keys work too), Delete and Done.
GameObject* nameEntry(World& w, ProfilesScreen* screen, GameObject* parent) {
    // Shares its layer and draw orders with the confirm box, so nothing here puts one in front of
    // the other if both are open.
    const int z = kConfirmDraw;
    GameObject* box = popUp(w, "ProfileNameRow", parent, kConfirmLayer, z, {13.4f, 7.4f});
    Place::text(w, "ProfileNameTitle", box, {0, 2.9f}, "First name", 0.5f, Look::kBanner, z + 2);
    GameObject* fieldObject = Place::sprite(w, "ProfileNameField", box, {0, 1.85f}, "images/screen", {6.4f, 1.0f}, z + 2);
    Collider::box(*fieldObject, {6.4f, 1.0f});
    // The text that shows the name is put on the same object as the input field, before the field
    // is added.
    auto* shown = fieldObject->add<Text>();
    shown->size = 0.48f;
    shown->bold = true;
    shown->color = Look::kInk;
    shown->order = z + 3;
    auto* field = fieldObject->add<InputField>();
    field->maxLength = 20;
    field->placeholder = "First name";
    // Submitting from a keyboard ends the same way as the Done button; the submitted string is
    // ignored, so the screen has to take the name from the field itself.
    field->onSubmit = [screen](const std::string&) { screen->finishRename(); };
    screen->nameField = field;

    const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    for (int r = 0; r < 3; ++r) {
        const std::string keys = rows[r];
        // Centres a row of keys 1.15 apart: ten keys start at -5.175 and nine at -4.6. The third
        // row would start at -3.45 but is moved 1.2 left, to -4.65, so that its last key is at
        // 2.25 and Space and Delete fit to its right on the same height, -1.6.
        const float left = -1.15f * float(keys.size() - 1) / 2 - (r == 2 ? 1.2f : 0);
        for (size_t i = 0; i < keys.size(); ++i) {
            // Copied for each key, because the handler outlives both the loop and `keys`. It is a
            // capital wherever it falls in the name.
            const char letter = keys[i];
            button(w, std::string("ProfileKey") + letter, box, {left + 1.15f * float(i), 0.6f - 1.1f * float(r)}, "key",
                   {1.02f, 1.0f}, z + 2,
                   [screen, letter] {
                       AudioManager::playPopButton(screen->world());
                       screen->typeLetter(letter);
                   },
                   std::string(1, letter), 0.44f);
        }
    }
    button(w, "ProfileKeySpace", box, {3.55f, -1.6f}, "key", {1.6f, 1.0f}, z + 2, [screen] { screen->typeLetter(' '); },
           "Space", 0.32f);
    button(w, "ProfileKeyDelete", box, {5.1f, -1.6f}, "key_clear", {1.5f, 1.0f}, z + 2, [screen] { screen->eraseLetter(); },
           "Delete", 0.32f);
    button(w, "ProfileNameDone", box, {0, -2.8f}, "button", {3.2f, 1.0f}, z + 2, [screen] { screen->finishRename(); }, "Done",
           0.42f);
    box->setActive(false);
    return box;
}

// The picker must exist already, since the change handler set at the end keeps a pointer to it.
void profilesScreen(World& w, ProfilePicker* picker) {
    GameObject* holder = w.create("ProfilesScreen");
    auto* screen = holder->add<ProfilesScreen>();
    const int z = kPageDraw;
    GameObject* panel = popUp(w, "ProfilesPanel", holder, kPageLayer, z, {13.0f, 9.3f});
    Place::text(w, "ProfilesTitle", panel, {0, 3.95f}, "Children", 0.6f, Look::kBanner, z + 2);
    closeButton(w, "ProfilesCloseButton", panel, {6.15f, 4.1f}, z + 3, [screen] { screen->close(); });
    // The rows are fixed places, not children: each handler passes its row index, and the screen
    // works out at the press which child that means. Row 1 is at 2.85 and row 4 at -0.09.
    for (int i = 0; i < ProfilesScreen::kRows; ++i) {
        const float y = 2.85f - 0.98f * float(i);
        const std::string n = std::to_string(i + 1);
        // Everything in the row is a child of this object, so switching it off through r.root
        // hides the whole row at once.
        GameObject* row = w.create("ProfileRow" + n, panel);
        // Must stay a reference; with a copy, the assignments below would never reach the screen.
        auto& r = screen->rows[size_t(i)];
        r.root = row;
        r.face = Place::sprite(w, "ProfileFace" + n, row, {-5.4f, y}, "images/face_owl", {0.85f, 0.85f}, z + 2);
        GameObject* name = Place::text(w, "ProfileName" + n, row, {-4.7f, y}, "", 0.4f, Look::kInk, z + 2, true);
        name->get<Text>()->align = Text::Align::Left;
        r.name = name;
        button(w, "ProfileRename" + n, row, {-1.0f, y}, "button", {1.9f, 0.8f}, z + 2, [screen, i] { screen->startRename(i); },
               "Rename", 0.32f);
        button(w, "ProfilePicture" + n, row, {1.0f, y}, "button", {1.9f, 0.8f}, z + 2, [screen, i] { screen->nextPicture(i); },
               "Picture", 0.32f);
        // This button and the delete button are kept in the row so that the screen can reach them
        // later; "Free play" is only the first label.
        r.mode = button(w, "ProfileMode" + n, row, {3.1f, y}, "button", {2.1f, 0.8f}, z + 2,
                        [screen, i] { screen->togglePractice(i); }, "Free play", 0.32f);
        r.remove = button(w, "ProfileDelete" + n, row, {5.15f, y}, "button", {1.7f, 0.8f}, z + 2,
                          [screen, i] { screen->askDelete(i); }, "Delete", 0.32f);
    }
    screen->addButton = button(w, "ProfileAddButton", panel, {0, -3.35f}, "button", {3.6f, 1.0f}, z + 2,
                               [screen] { screen->addChild(); }, "Add a child", 0.4f);

    // nameEntry also sets screen->nameField, so the screen holds both the box and the field inside
    // it.
    screen->nameRow = nameEntry(w, screen, panel);
    screen->panel = panel;
    screen->confirm = confirmBox(w, "ProfilesConfirm", panel, screen->confirmText,
                                 [screen](bool yes) { screen->answerDelete(yes); });
    // Lets the picker follow changes made on this screen. The plain pointer requires the picker to
    // live as long as the screen does.
    screen->onChanged = [picker] { picker->refresh(); };
    panel->setActive(false);
}

ProfilePicker* profilePicker(World& w) {
    GameObject* holder = w.create("ProfilePicker");
    auto* picker = holder->add<ProfilePicker>();
    // Beside the promo button in the top left corner, clear of the tiles and the owl.
    picker->button = roundButton(w, "ChildButton", nullptr, {-6.55f, 4.25f}, "face_owl", 1.15f, 20, [picker] {
        AudioManager::playPopButton(picker->world());
        picker->open();
    });
    const int z = kPickerDraw;
    GameObject* panel = popUp(w, "ChildPicker", holder, kPageLayer, z, {13.0f, 3.6f});
    // One face for each possible child, all piled up at the centre for now; spreading them out is
    // left to the picker.
    for (int i = 0; i < Learning::kMaxProfiles; ++i)
        picker->faces[size_t(i)] = roundButton(w, "ChildFace" + std::to_string(i + 1), panel, {0, 0}, "face_owl", 1.6f,
                                               z + 2, [picker, i] { picker->choose(i); });
    picker->closer = closeButton(w, "ChildPickerClose", panel, {6.2f, 1.55f}, z + 3, [picker] { picker->close(); });
    // popUp returns the panel and not its board, so the board is looked up by name among the
    // children. The name follows the "ChildPicker" passed to popUp above: if that changes and this
    // does not, picker->board silently stays unset.
    for (GameObject* child : panel->children())
        if (child->name == "ChildPickerBoard") picker->board = child;
    picker->panel = panel;
    panel->setActive(false);
    return picker;
}
}  // namespace

void Scenes::addLearningButtons(World& w, GameObject* settingsPanel, int order) {
    // Both ask the parent gate first; it answers with "progress" or "profiles".
    World* world = &w;
    // Builds a press handler for one destination; the message goes out at the press, not here. The
    // handler stores just the character pointer, so pass string literals or text that lasts as
    // long as the button. The world is captured as a copied pointer, so the handler does not
    // depend on this function's locals.
    auto ask = [world](const char* destination) {
        return [world, destination] { world->bus().send(nullptr, Msg::ParentGate, std::string(destination)); };
    };
    button(w, "ProgressButton", settingsPanel, {-3.75f, 2.45f}, "button", {2.5f, 0.82f}, order, ask("PROGRESS"), "Progress",
           0.36f);
    button(w, "ProfilesButton", settingsPanel, {3.75f, 2.45f}, "button", {2.5f, 0.82f}, order, ask("PROFILES"), "Children",
           0.36f);
}

// The picker comes first because the children's screen is wired to refresh it; the progress page
// depends on neither.
void Scenes::addLearningScreens(World& w) {
    ProfilePicker* picker = profilePicker(w);
    progressPage(w);
    profilesScreen(w, picker);
}
