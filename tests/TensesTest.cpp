#include <gtest/gtest.h>

#include <set>

#include "ChoiceScene.h"
#include "games/choice/Tenses.h"

TEST(Tenses, FourDifferentTensesOneOfThemTheSentences) {
    ChoiceScene s("Tenses", 14);
    const auto& table = Tenses::table();
    for (int i = 0; i < 400; ++i) {
        s.setupAt(GameScene::kSomeTicks + int64_t(i) * 99991);
        s.advance(0.02);
        const int row = s.game->questionRow;
        ASSERT_GE(row, 0);
        ASSERT_EQ(s.question(), table[size_t(row)][0]);
        std::set<std::string> tenses;
        for (int slot = 0; slot < 4; ++slot) tenses.insert(s.label(slot));
        ASSERT_EQ(tenses.size(), 4u);
        ASSERT_EQ(s.label(s.rightSlot()), table[size_t(row)][1]);
        // The question is the row shown on the answer slot; the two rows drawn beyond the four
        // carry the two tenses left out.
        ASSERT_EQ(s.game->shownRows[size_t(s.game->answerSlot)], row);
        std::set<std::string> all = tenses;
        all.insert(table[size_t(s.game->shownRows[4])][1]);
        all.insert(table[size_t(s.game->shownRows[5])][1]);
        ASSERT_EQ(all.size(), 6u);
    }
}
