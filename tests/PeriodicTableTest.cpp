// The periodic table game: its table of elements, what a question shows, and the timing of the
// right button's pulse.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "ScienceMathChoiceScene.h"
#include "games/choice/PeriodicTable.h"
#include "quiz/QuestionManager.h"

namespace {
const ContentTable& elements() { return PeriodicTable::table(); }

// Searches by exact name and gives -1 when there is none. Callers assert that the row is not
// negative before indexing, since -1 turned into a size_t would point far beyond the table.
int rowOf(const std::string& name) {
    for (size_t i = 0; i < elements().size(); ++i)
        if (elements()[i][0] == name) return int(i);
    return -1;
}
}  // namespace

TEST(PeriodicTableContent, ListsAll118ElementsOnceInAlphabeticalOrder) {
    ASSERT_EQ(elements().size(), 118u);
    std::set<std::string> symbols;
    for (size_t i = 0; i < elements().size(); ++i) {
        const auto& row = elements()[i];
        ASSERT_EQ(row.size(), 2u) << i;
        if (i > 0) {
            // Strictly less, so equal neighbours fail too: one comparison proves both the order
            // and that no name is repeated. The order is that of std::string, byte by byte.
            EXPECT_LT(elements()[i - 1][0], row[0]) << "rows " << i - 1 << " and " << i;
        }
        symbols.insert(row[1]);
        // A symbol is a capital letter and up to two small ones.
        const std::string& s = row[1];
        // The emptiness test comes first so that s[0] is read only when there is a letter. The
        // cast is needed because std::isupper is undefined for negative char values.
        EXPECT_TRUE(!s.empty() && s.size() <= 3 && std::isupper(static_cast<unsigned char>(s[0]))) << s;
        for (size_t k = 1; k < s.size(); ++k) EXPECT_TRUE(std::islower(static_cast<unsigned char>(s[k]))) << s;
    }
    EXPECT_EQ(symbols.size(), 118u) << "every symbol belongs to one element";
}

TEST(PeriodicTableContent, UsesTheAgreedNamesAndSymbols) {
    struct Row {
        int row;
        const char* name;
        const char* symbol;
    };
    // Pins rows by number, including the first and the last, so a row inserted, dropped or moved
    // in between shifts at least one of them.
    for (const Row& r : {Row{0, "Actinium", "Ac"}, Row{3, "Antimony", "Sb"}, Row{12, "Boron", "B"},
                         Row{117, "Zirconium", "Zr"}}) {
        EXPECT_EQ(elements()[size_t(r.row)][0], r.name);
        EXPECT_EQ(elements()[size_t(r.row)][1], r.symbol);
    }
    struct Named {
        const char* name;
        const char* symbol;
    };
    // Looked up by name, so these fix the spelling as well as the symbol. Several symbols share no
    // first letter with the English name, such as Na, W and Fe, and could not be derived from it.
    for (const Named& n : {Named{"Aluminum", "Al"}, Named{"Cesium", "Cs"}, Named{"Sulfur", "S"}, Named{"Sodium", "Na"},
                           Named{"Tungsten", "W"}, Named{"Iron", "Fe"}, Named{"Darmstadtium", "Ds"}}) {
        int row = rowOf(n.name);
        ASSERT_GE(row, 0) << n.name;
        EXPECT_EQ(elements()[size_t(row)][1], n.symbol) << n.name;
    }
    // Elements 111 to 118 by the names and symbols they were given in 2016.
    for (const Named& n : {Named{"Roentgenium", "Rg"}, Named{"Copernicium", "Cn"}, Named{"Nihonium", "Nh"},
                           Named{"Flerovium", "Fl"}, Named{"Moscovium", "Mc"}, Named{"Livermorium", "Lv"},
                           Named{"Tennessine", "Ts"}, Named{"Oganesson", "Og"}}) {
        int row = rowOf(n.name);
        ASSERT_GE(row, 0) << n.name;
        EXPECT_EQ(elements()[size_t(row)][1], n.symbol) << n.name;
    }
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the name begins with "Unun"; a name without it gives npos.
    for (const auto& row : elements()) EXPECT_NE(row[0].rfind("Unun", 0), 0u) << row[0] << " is a placeholder name";
}

// The symbols of all 118 elements by atomic number, kept here apart from the game's table.
TEST(PeriodicTableContent, HoldsEveryElementOnceByItsOwnSymbol) {
    const std::vector<std::string> byAtomicNumber = {
        "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl", "Ar",
        "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr",
        "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe",
        "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf",
        "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
        "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db", "Sg", "Bh", "Hs",
        "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};
    // Guards the list above, not the game: a symbol lost while editing it would otherwise look
    // like an error in the table.
    ASSERT_EQ(byAtomicNumber.size(), 118u);
    std::set<std::string> names, symbols;
    for (const auto& row : elements()) {
        names.insert(row[0]);
        symbols.insert(row[1]);
    }
    EXPECT_EQ(names.size(), 118u) << "no two elements share a name";
    // Sets compare without regard to order, which is needed because one list runs by atomic number
    // and the table by name. A mistyped symbol leaves one entry missing and another too many.
    EXPECT_EQ(symbols, std::set<std::string>(byAtomicNumber.begin(), byAtomicNumber.end()));
}

TEST(PeriodicTable, EveryQuestionNamesAnElementAndShowsItsSymbolAmongThreeOthers) {
    ChoiceScene scene;
    auto* game = scene.game<PeriodicTable>();
    // Set before the first question, so that each label checked below was made while this colour
    // was in force.
    game->textcolor = Color{200, 0, 200, 255};  // the labels must not take it
    std::set<int> asked, slots;
    for (int i = 0; i < 3000; ++i) {
        scene.askOnly(game, GameScene::kSomeTicks + i * 9973);
        const int row = game->questionRow;
        ASSERT_TRUE(row >= 0 && row < 118);
        asked.insert(row);
        // The question line shows the name from column 0, while the buttons show symbols from
        // column 1.
        ASSERT_EQ(QuestionManager::questionLine(scene.s.world())->text, elements()[size_t(row)][0]);
        ASSERT_EQ(QuestionManager::titleLine(scene.s.world())->text, "PERIODIC TABLE");

        auto buttons = scene.buttons(game);
        ASSERT_EQ(buttons.size(), 4u);
        std::set<std::string> labels;
        int showingTheSymbol = 0;
        for (GameObject* b : buttons) {
            labels.insert(ChoiceScene::label(b));
            EXPECT_NE(ChoiceScene::labelText(b)->color, game->textcolor);
            if (ChoiceScene::label(b) == elements()[size_t(row)][1]) {
                ++showingTheSymbol;
                EXPECT_EQ(ChoiceScene::touch(b)->answerNumber, scene.correctAnswer());
            }
        }
        ASSERT_EQ(labels.size(), 4u) << "four different elements";
        // Four different labels alone would also pass if the right symbol were missing; exactly
        // one match rules that out.
        ASSERT_EQ(showingTheSymbol, 1);
        slots.insert(scene.correctAnswer());
    }
    // 3000 questions come to about 25 for each of the 118 rows, so a row left out points to the
    // range of the draw. The last row is the one an upper bound one too small would lose.
    EXPECT_EQ(asked.size(), 118u) << "every element can be asked, Zirconium too";
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3}));
}

TEST(PeriodicTable, ButtonsRunDownTheLeftColumnAndUpTheRightOne) {
    ChoiceScene scene;
    auto* game = scene.game<PeriodicTable>();
    scene.ask(game);
    // Listed by slot: 0 and 1 share the left x, 2 and 3 the right one. Slot 2 stands beside slot 1
    // and slot 3 beside slot 0, so the numbers run round the block and not row by row.
    const Vec2 expected[] = {{-0.62f, -1.1f}, {-0.62f, -2.57f}, {3.75f, -2.57f}, {3.75f, -1.1f}};
    auto buttons = scene.buttons(game);
    ASSERT_EQ(buttons.size(), 4u);
    for (size_t slot = 0; slot < 4; ++slot) {
        EXPECT_FLOAT_EQ(buttons[slot]->worldPosition().x, expected[slot].x) << slot;
        EXPECT_FLOAT_EQ(buttons[slot]->worldPosition().y, expected[slot].y) << slot;
        EXPECT_EQ(ChoiceScene::touch(buttons[slot])->numberBtn, int(slot));
    }
}

// Reaches the target in 1 s, holds double size until 2 s, is back at its own size at 3 s, and the
// question ends at 4 s.
TEST(PeriodicTable, RightButtonIsBackAtItsOwnSizeASecondBeforeTheQuestionEnds) {
    ChoiceScene scene(9);
    auto* game = scene.game<PeriodicTable>();
    scene.ask(game);
    GameObject* right = scene.rightButton(game);
    scene.s.tap(right);

    // The steps add up to 1.02, 1.97, 3.02 and 4.02 s after the tap. Three of them land just past
    // a change and 1.97 just before one, so no check falls on the exact moment of a change.
    scene.s.advance(1.02);
    EXPECT_NEAR(right->worldPosition().x, 1.75f, 1e-3);
    EXPECT_NEAR(right->worldPosition().y, -1.65f, 1e-3);
    EXPECT_NEAR(right->scale.x, 2.0f, 1e-3);
    // At 1.97 s the hold is almost over; a button that began to shrink early would already be
    // below 2.
    scene.s.advance(0.95);
    EXPECT_NEAR(right->scale.x, 2.0f, 1e-3) << "held at double size";
    scene.s.advance(1.05);
    EXPECT_NEAR(right->scale.x, 1.0f, 1e-3);
    EXPECT_NEAR(right->scale.y, 1.0f, 1e-3);
    // At 3.02 s the button has its own size again but the question must still be open; the message
    // may come only in the last second.
    EXPECT_EQ(scene.s.sent("QUESTIONOVER"), 0);
    scene.s.advance(1.0);
    EXPECT_EQ(scene.s.sent("QUESTIONOVER"), 1);
}
