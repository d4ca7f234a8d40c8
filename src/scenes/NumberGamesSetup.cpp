// The number games' templates: equation buttons, the keypad, the multiplication grid with its
// boxes, the number boxes, and their colours.
#include <string>

#include "engine/ui/Animator.h"
#include "engine/ui/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "games/numbers/AddSubtract.h"
#include "games/numbers/BoxGlow.h"
#include "games/numbers/MultiDivision.h"
#include "games/numbers/Multiplication.h"
#include "games/numbers/NextNumberGame.h"
#include "quiz/CalculatorScript.h"
#include "quiz/tableScript.h"
#include "scenes/GameFactories.h"
#include "scenes/Look.h"

namespace {
// Question content draws between 0 and 15: pictures under their texts.
constexpr int kPictureOrder = 2;
constexpr int kTextOrder = 3;
constexpr int kProductOrder = 4;

constexpr Vec2 kEquationButton{3.3f, 1.1f};  // columns 5.4 apart, slots 1.25 apart
// A sum takes a press a finger high, the gap to the slots above and below nearly all included.
constexpr Vec2 kEquationTouch{3.3f, 1.24f};
constexpr Vec2 kKey{1.2f, 1.1f};             // keys 1.3 apart across, 1.25 down
constexpr Vec2 kWideKey{1.24f, 1.1f};        // Clear and Enter, either side of "0"
// A key takes a press on the whole of its square, the gap to its neighbours included, so a
// finger that lands between two keys still presses one.
constexpr Vec2 kKeyTouch{1.28f, 1.24f};
// Large enough to read on a phone, small enough for "Clear" and "Enter" to keep clear of their
// keys' rounded edges.
constexpr float kWideKeyLabel = 0.335f;
constexpr Vec2 kScreen{3.9f, 0.9f};          // over the three key columns
constexpr float kGridBox = 1.1f;             // grid cells 1.25 apart
constexpr float kGridBoxTouch = 1.24f;       // the gap to its neighbours nearly all included
constexpr Vec2 kGrid{7.9f, 6.6f};            // holds the numbers, the sign and the boxes, border clear
constexpr float kNumberBox = 1.36f;          // number boxes 1.4 to 1.5 apart

constexpr Color kEquationLabel = Look::kInk;
constexpr Color kSelectedLabel{225, 95, 20, 255};
constexpr Color kKeyLabel{50, 60, 110, 255};
constexpr Color kScreenText{30, 70, 40, 255};
constexpr Color kProduct{26, 130, 70, 255};
constexpr Color kHiddenProduct{255, 255, 255, 0};
constexpr Color kSelectedBox{255, 214, 90, 255};
constexpr Color kBox{255, 255, 255, 255};
constexpr Color kGridNumbers{85, 60, 170, 255};

Prefab label(const std::string& name, float size, int order, Color color, const std::string& text = "",
             Text::Align align = Text::Align::Center) {
    return Prefab{name, [=](GameObject& o) {
                      auto* t = o.add<Text>();
                      t->text = text;
                      t->size = size;
                      t->bold = true;
                      t->order = order;
                      t->color = color;
                      t->align = align;
                  }};
}

Prefab picture(const std::string& name, const std::string& image, Vec2 size) {
    return Prefab{name, [=](GameObject& o) { o.add<Sprite>(image, size, kPictureOrder); }};
}

Prefab key(const std::string& name, const std::string& image, Vec2 size, const std::string& calBtn) {
    return Prefab{name, [=](GameObject& o) {
                      o.add<Sprite>(image, size, kPictureOrder);
                      Collider::box(o, kKeyTouch);
                      o.add<CalculatorScript>()->calBtn = calBtn;
                  }};
}

// The screen text shows "0" until the first key, as after a clearing.
void furnishKeypad(KeypadGame& g, Vec2 screen, Text::Align screenAlign) {
    g.numBtn = key("NumberKey", "images/key", kKey, "num");
    g.clearBtn = key("ClearKey", "images/key_clear", kWideKey, "clear");
    g.enterBtn = key("EnterKey", "images/key_enter", kWideKey, "enter");
    g.calcuScreen = picture("CalculatorScreen", "images/screen", screen);
    g.numBtntext = label("KeyLabel", 0.46f, kTextOrder, kKeyLabel);
    g.clearBtntext = label("ClearLabel", kWideKeyLabel, kTextOrder, Color{190, 50, 50, 255}, "Clear");
    g.enterBtntext = label("EnterLabel", kWideKeyLabel, kTextOrder, Color{40, 120, 40, 255}, "Enter");
    g.calcuScreentext = label("ScreenText", 0.5f, kTextOrder, kScreenText, "0", screenAlign);
    g.calbtnColor = kKeyLabel;
    g.CalScreenColor = kScreenText;
}

QuizGame* withEquations(EquationMatchGame& g, const MiniGame& row) {
    g.btnPrefab = Prefab{"EquationButton", [](GameObject& o) {
                             o.add<Sprite>("images/button", kEquationButton, kPictureOrder);
                             Collider::box(o, kEquationTouch);
                         }};
    g.textprefab = label("EquationLabel", 0.5f, kTextOrder, kEquationLabel);
    g.textcolor = kEquationLabel;
    g.answerColor = kSelectedLabel;
    g.adsPoint = row.scene.adsPoint;
    return &g;
}

// Marker n sits on row (n - 1) / 5, column (n - 1) % 5, where the row and column numbers point.
Prefab grid() {
    return Prefab{"table", [](GameObject& o) {
                      o.add<Sprite>("images/grid_bg", kGrid, 0);
                      for (int i = 0; i < Multiplication::kBoxes; ++i) {
                          GameObject* marker = o.world().create("singlebox" + std::to_string(i + 1), &o);
                          marker->position = {Multiplication::kColumnX[i % Multiplication::kColumns] - Multiplication::kTableAt.x,
                                              Multiplication::kRowY[i / Multiplication::kColumns] - Multiplication::kTableAt.y};
                      }
                  }};
}

Prefab gridBox(int n) {
    return Prefab{"box" + std::to_string(n), [](GameObject& o) {
                      o.add<Sprite>("images/grid_box", Vec2{kGridBox, kGridBox}, kPictureOrder);
                      o.add<Animator>("box", std::vector<std::string>{"glowing", "stable"});
                      o.add<BoxGlow>();
                      Collider::box(o, {kGridBoxTouch, kGridBoxTouch});
                      o.add<tableScript>();
                  }};
}
}  // namespace

QuizGame* Scenes::addSubtract(GameObject& gameManager, const MiniGame& row) {
    return withEquations(*gameManager.add<AddSubtract>(), row);
}

QuizGame* Scenes::multiDivision(GameObject& gameManager, const MiniGame& row) {
    return withEquations(*gameManager.add<MultiDivision>(), row);
}

QuizGame* Scenes::multiplication(GameObject& gameManager, const MiniGame& row) {
    auto* times = gameManager.add<Multiplication>();
    times->adsPoint = row.scene.adsPoint;
    furnishKeypad(*times, kScreen, Text::Align::Center);
    times->tablePrefab = grid();
    for (int n = 1; n <= Multiplication::kBoxes; ++n) times->boxprefab.push_back(gridBox(n));
    times->textPrefab = label("GridNumber", 0.5f, kTextOrder, kGridNumbers);
    times->answerText = label("Product", 0.42f, kProductOrder, kHiddenProduct);
    times->textcolor = kProduct;
    times->hidecolor = kHiddenProduct;
    times->selectColor = kSelectedBox;
    times->defaultColor = kBox;
    times->textSideColor = kGridNumbers;
    return times;
}

QuizGame* Scenes::nextNumbers(GameObject& gameManager, const MiniGame& row) {
    auto* next = gameManager.add<NextNumberGame>();
    next->adsPoint = row.scene.adsPoint;
    // Its screen text stands at the screen's left end and reads from there.
    furnishKeypad(*next, kScreen, Text::Align::Left);
    next->btnPrefab = picture("NumberBox", "images/circle_button", {kNumberBox, kNumberBox});
    next->textprefab = label("NumberBoxText", 0.44f, kTextOrder, Look::kInk);
    next->textcolor = Look::kInk;
    return next;
}
