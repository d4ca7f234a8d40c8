// The progress page, the children's screen and the picker on the level screen, pressed as a
// grown-up and a child would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ParentArea.h"
#include "app/MusicManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "learning/DifficultyLadder.h"
#include "learning/Learning.h"
#include "parent/ProfilePicker.h"
#include "parent/ProfilesScreen.h"
#include "parent/ProgressPage.h"
#include "quiz/GameRegistry.h"

namespace {
// A helper object that each test creates for itself, which is why the tests are plain TESTs. It
// adds reading labels, passing the gate and writing answers to the presses and waits of
// ParentArea.
class LearningScreens : public ParentArea {
public:
    Learning& learning() { return Learning::of(world()); }
    // A missing label gives "(no ProgressTitle)" and not an empty string, because several tests
    // expect "" from a line that is there but blank.
    std::string text(const std::string& name) {
        GameObject* o = object(name);
        Text* t = o ? o->get<Text>() : nullptr;
        return t ? t->text : "(no " + name + ")";
    }
    // Looks at the whole chain of parents, so an active object inside a closed panel counts as
    // hidden, and so does a missing one.
    bool shown(const std::string& name) {
        GameObject* o = object(name);
        return o && o->activeInHierarchy();
    }
    // Through the settings menu and the gate, as a grown-up gets there.
    void openThroughGate(const std::string& button) {
        press("SettingsButton");
        advance(0.5);
        // press gives back the name of what took the press, so this fails when something else lies
        // over the button.
        EXPECT_EQ(press(button), button);
        ASSERT_TRUE(gateShown());
        // A grown-up's year of birth, which opens the gate; the first progress test enters 2020 to
        // see it stay shut.
        enterYear("1980");
        advance(0.5);
    }
    // Writes straight into the record of the child who is playing, without running a game. Open
    // pages do not notice, so a test must refresh them. Family and game get the same name here.
    void answer(const std::string& family, const std::string& item, const std::string& given, bool right, int tries) {
        Answer a;
        a.profile = learning().child().id;
        a.at = world().clock().ticks();
        a.family = family;
        a.game = family;
        a.item = item;
        a.answer = given;
        a.right = right;
        a.tries = tries;
        learning().record().add(a);
    }
};
}  // namespace

TEST(LearningScreensTest, TheProgressPageIsBehindTheGateAndShowsTheChildsFigures) {
    LearningScreens s;
    s.answer("Tenses", "I ran.", "present", false, 1);
    s.answer("Tenses", "I ran.", "past", true, 2);
    s.answer("Tenses", "I swam.", "past", true, 1);
    s.press("SettingsButton");
    s.advance(0.5);
    s.press("ProgressButton");
    s.advance(0.5);
    EXPECT_FALSE(s.shown("ProgressPanel"));  // nothing without the gate
    s.enterYear("2020");                      // a child's year: the gate shakes and closes
    s.advance(1);
    EXPECT_FALSE(s.shown("ProgressPanel"));

    s.openThroughGate("ProgressButton");
    ASSERT_TRUE(s.shown("ProgressPanel"));
    EXPECT_EQ(s.text("ProgressTitle"), "How your child is doing");
    EXPECT_EQ(s.text("ProgressQuestions"), "Questions answered: 2");
    EXPECT_EQ(s.text("ProgressFamily1"), "Tenses: 50% right first time, 1 mastered");
    EXPECT_EQ(s.text("ProgressFamily2"), "");
    // The right answer after the arrow is known from the child's own later right answer.
    EXPECT_EQ(s.text("ProgressMissed1"), "I ran.  ->  past  (missed 1)");
    s.answer("Dictionary", "sluggish", "quick", false, 1);
    s.answer("Dictionary", "sluggish", "sluggish", true, 2);
    s.answer("Factors", "Find the factors 7", "2", false, 1);
    s.object("ProgressPage")->get<ProgressPage>()->refresh();
    // Never answered rightly, so the record has no right answer to show. All the items were missed
    // once, and the latest miss comes first.
    EXPECT_EQ(s.text("ProgressMissed1"), "Find the factors 7  ->  not found yet  (missed 1)");
    // Here the right answer is the same word as the item, so the arrow and the repetition are left
    // out.
    EXPECT_EQ(s.text("ProgressMissed2"), "sluggish  (missed 1)");
    EXPECT_EQ(s.text("ProgressMeasure"), ProgressReport::kMeasure);
    EXPECT_EQ(s.text("ProgressPrivacy"), ProgressPage::kPrivacy);
    EXPECT_FALSE(s.shown("ProgressEmpty"));
    // Today's bar is the tallest; the days before are thin lines.
    auto* today = s.object("ProgressBar14")->get<Sprite>();
    auto* before = s.object("ProgressBar13")->get<Sprite>();
    EXPECT_GT(today->size.y, before->size.y * 10);
    // One child only: no way to another.
    EXPECT_FALSE(s.shown("ProgressNextChild"));

    EXPECT_EQ(s.press("ProgressExportButton"), "ProgressExportButton");
    const std::string saved = s.text("ProgressStatus");
    // Searching backwards from position 0 tests for a prefix. "Saved: " has 7 characters, so the
    // rest from index 7 is the path of the exported file.
    ASSERT_EQ(saved.rfind("Saved: ", 0), 0u) << saved;
    EXPECT_TRUE(std::filesystem::exists(saved.substr(7)));

    // Deleting asks once more; "Keep" keeps, "Delete" deletes and the page says so kindly.
    s.press("ProgressDeleteButton");
    ASSERT_TRUE(s.shown("ProgressConfirm"));
    s.press("ProgressConfirmNo");
    // Three answers from the start and three added before the refresh: none was lost.
    EXPECT_EQ(s.learning().record().answers(s.learning().child().id).size(), 6u);
    s.press("ProgressDeleteButton");
    s.press("ProgressConfirmYes");
    EXPECT_TRUE(s.learning().record().answers(s.learning().child().id).empty());
    EXPECT_TRUE(s.shown("ProgressEmpty"));
    EXPECT_FALSE(s.shown("ProgressFigures"));
    // The child has no name yet, so the sentence says "your child"; a named child is addressed by
    // name in the test that steps through the children.
    EXPECT_EQ(s.text("ProgressEmpty"), "No answers yet. When your child plays, what they practise will show here.");
    EXPECT_EQ(s.text("ProgressStatus"), "The record was deleted.");
    s.press("ProgressCloseButton");
    EXPECT_FALSE(s.shown("ProgressPanel"));
}

TEST(LearningScreensTest, AChildWhoPlayedEveryFamilySeesEachOfThemOnTheProgressPage) {
    LearningScreens s;
    // Family n gets n questions, one of them missed first: the most played come first, and each
    // family's figures are its own.
    const int families = GameRegistry::familyCount();
    for (int n = 1; n <= families; ++n) {
        const std::string name = GameRegistry::family(n)->name;
        // Only question 0 is wrong and nothing is asked twice, so family n ends with n - 1 of n
        // right first time.
        for (int q = 0; q < n; ++q) s.answer(name, "item " + std::to_string(q), "x", q != 0, 1);
    }
    s.openThroughGate("ProgressButton");
    ASSERT_TRUE(s.shown("ProgressNextFamilies"));
    ASSERT_TRUE(s.shown("ProgressPreviousFamilies"));
    // Division rounded up, so a last page that is only partly filled still counts: 11 families at
    // 5 lines would be (11 + 4) / 5 = 3 pages.
    const int pages = (families + ProgressPage::kFamilyLines - 1) / ProgressPage::kFamilyLines;
    EXPECT_EQ(s.text("ProgressFamiliesHeading"), "By family, 1 of " + std::to_string(pages));

    std::vector<std::string> seen;
    for (int page = 0; page < pages; ++page) {
        for (int i = 1; i <= ProgressPage::kFamilyLines; ++i)
            if (const std::string line = s.text("ProgressFamily" + std::to_string(i)); !line.empty()) seen.push_back(line);
        // Pressed once after every page, the last included, so the loop ends back on the first
        // page.
        s.press("ProgressNextFamilies");
    }
    EXPECT_EQ(s.text("ProgressFamiliesHeading"), "By family, 1 of " + std::to_string(pages));  // round again
    // Playing free with misses to come back to, the child is offered practice after the last family.
    ASSERT_EQ(int(seen.size()), families + 1);
    EXPECT_EQ(seen.back().rfind("Practice, set on the Children screen", 0), 0u) << seen.back();
    for (int i = 0; i < families; ++i) {
        const int n = families - i;  // the most played first
        // Rounds to the nearest whole percent by adding half the divisor: for n = 3, (200 + 1) / 3
        // = 67, and for n = 1 it is 0.
        const int percent = ((n - 1) * 100 + n / 2) / n;
        EXPECT_EQ(seen[size_t(i)], std::string(GameRegistry::family(n)->name) + ": " + std::to_string(percent) +
                                       "% right first time, " + std::to_string(n - 1) + " mastered");
    }

    // Back from the first page is the last; coming back from another child starts on the first.
    s.press("ProgressPreviousFamilies");
    EXPECT_EQ(s.text("ProgressFamiliesHeading"), "By family, " + std::to_string(pages) + " of " + std::to_string(pages));
    s.learning().addProfile("Mia", "fox");
    auto* page = s.object("ProgressPage")->get<ProgressPage>();
    // With two children, two steps lead to Mia and back. The page stood on its last families
    // before, so the heading shows that changing the child resets it.
    page->otherChild(1);
    page->otherChild(1);
    EXPECT_EQ(s.text("ProgressFamiliesHeading"), "By family, 1 of " + std::to_string(pages));
    EXPECT_EQ(s.text("ProgressFamily1"), seen.front());
}

TEST(LearningScreensTest, TheProgressPageStepsThroughTheChildren) {
    LearningScreens s;
    s.learning().rename(s.learning().child().id, "Ana");
    const int mia = s.learning().addProfile("Mia", "fox");
    // Adding Mia did not make her the child playing, so this answer is Ana's.
    s.answer("Factors", "12", "5", false, 1);  // Ana's
    s.openThroughGate("ProgressButton");
    EXPECT_EQ(s.text("ProgressTitle"), "How Ana is doing");
    ASSERT_TRUE(s.shown("ProgressNextChild"));
    s.press("ProgressNextChild");
    EXPECT_EQ(s.text("ProgressTitle"), "How Mia is doing");
    // The page keeps its own child id, which the arrows change.
    EXPECT_EQ(s.object("ProgressPage")->get<ProgressPage>()->childId, mia);
    EXPECT_TRUE(s.shown("ProgressEmpty"));
    EXPECT_EQ(s.text("ProgressEmpty"), "No answers yet. When Mia plays, what they practise will show here.");
    // From the last child the arrow goes round to the first.
    s.press("ProgressNextChild");
    EXPECT_EQ(s.text("ProgressTitle"), "How Ana is doing");
    // The question counts although it was never answered rightly.
    EXPECT_EQ(s.text("ProgressQuestions"), "Questions answered: 1");
}

TEST(LearningScreensTest, ChildrenAreAddedRenamedGivenAPictureAndDeletedAfterOneMoreQuestion) {
    LearningScreens s;
    EXPECT_FALSE(s.shown("ChildButton"));  // one child: nothing to choose
    s.openThroughGate("ProfilesButton");
    ASSERT_TRUE(s.shown("ProfilesPanel"));
    EXPECT_EQ(s.text("ProfileName1"), ProfilesScreen::kNoName);
    // The button is hidden for the same reason Learning refuses the removal: one child must
    // remain.
    EXPECT_FALSE(s.shown("ProfileDelete1"));  // the last child stays
    EXPECT_FALSE(s.shown("ProfileRow2"));

    s.press("ProfileRename1");
    ASSERT_TRUE(s.shown("ProfileNameField"));
    // Pressing rename also gives the field the focus, so typing can start at once.
    InputField::focusedField(&s.world())->type("Ana");
    s.press("ProfileNameDone");
    EXPECT_EQ(s.text("ProfileName1"), "Ana");
    EXPECT_EQ(s.learning().child().name, "Ana");

    // A new child's name on the entry's own keys: a capital first, then small letters.
    s.press("ProfileAddButton");
    ASSERT_NE(InputField::focusedField(&s.world()), nullptr);
    for (const char* key : {"ProfileKeySpace", "ProfileKeyM", "ProfileKeyI", "ProfileKeyX", "ProfileKeyDelete", "ProfileKeyA"})
        EXPECT_EQ(s.press(key), key);
    EXPECT_EQ(InputField::focusedField(&s.world())->text, "Mia");
    // Submitting from the keyboard must finish the entry just as the Done button does.
    InputField::focusedField(&s.world())->submit();
    EXPECT_FALSE(s.shown("ProfileNameRow"));
    EXPECT_EQ(s.text("ProfileName2"), "Mia");
    auto all = s.learning().profiles();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NE(all[1].picture, all[0].picture);  // a face of its own
    const std::string before = all[1].picture;
    s.press("ProfilePicture2");
    // A press changes the stored picture at once, and the face on the row is checked against the
    // stored value.
    EXPECT_NE(s.learning().profiles()[1].picture, before);
    EXPECT_EQ(s.object("ProfileFace2")->get<Sprite>()->image, "images/face_" + s.learning().profiles()[1].picture);
    EXPECT_TRUE(s.shown("ChildButton"));  // two children: the level screen shows who plays

    // Done is pressed without typing, so a child may stay nameless. The two children there plus
    // four more tries must stop at kMaxProfiles, and the add button then disappears.
    for (int i = 0; i < 4; ++i) {
        s.press("ProfileAddButton");
        s.press("ProfileNameDone");
    }
    EXPECT_EQ(s.learning().profiles().size(), size_t(Learning::kMaxProfiles));
    EXPECT_FALSE(s.shown("ProfileAddButton"));

    // Row 2 is Mia. The press only asks; the answers go when the question is confirmed.
    s.press("ProfileDelete2");
    ASSERT_TRUE(s.shown("ProfilesConfirm"));
    EXPECT_EQ(s.text("ProfilesConfirmText"), "Delete Mia and all their answers? This cannot be undone.");
    s.press("ProfilesConfirmYes");
    EXPECT_FALSE(s.shown("ProfilesConfirm"));
    all = s.learning().profiles();
    EXPECT_EQ(all.size(), size_t(Learning::kMaxProfiles - 1));
    for (const Profile& p : all) EXPECT_NE(p.name, "Mia");
    // One place is free again, so adding is offered again.
    EXPECT_TRUE(s.shown("ProfileAddButton"));
}

TEST(LearningScreensTest, ThePickerSwitchesTheChildAndTheirOwnMusicSettingFollows) {
    LearningScreens s;
    const int ana = s.learning().child().id;
    const int leo = s.learning().addProfile("Leo", "frog");
    // The setting is saved while Leo is playing, and so becomes his; switching back must not give
    // it to Ana.
    s.learning().switchTo(leo);
    SaveStore::saveInt("music", 1);  // Leo turned the music off
    s.learning().switchTo(ana);
    // The profiles were changed behind the picker's back, so it has to be told to read them again.
    s.object("ProfilePicker")->get<ProfilePicker>()->refresh();
    ASSERT_TRUE(s.shown("ChildButton"));
    EXPECT_EQ(s.object("ChildButton")->get<Sprite>()->image, "images/face_owl");

    EXPECT_EQ(s.press("ChildButton"), "ChildButton");
    ASSERT_TRUE(s.shown("ChildPicker"));
    EXPECT_EQ(s.object("ChildFace2")->get<Sprite>()->image, "images/face_frog");
    // Only as many faces as there are children, in the order of the profiles.
    EXPECT_FALSE(s.shown("ChildFace3"));
    EXPECT_EQ(s.press("ChildFace2"), "ChildFace2");
    EXPECT_EQ(s.learning().child().id, leo);
    EXPECT_FALSE(s.shown("ChildPicker"));
    EXPECT_EQ(s.object("ChildButton")->get<Sprite>()->image, "images/face_frog");
    MusicManager* music = MusicManager::instance(s.world());
    ASSERT_NE(music, nullptr);
    // Looks at the audio source itself: loading Leo's setting is not enough, the music already
    // playing has to stop.
    EXPECT_FALSE(music->get<AudioSource>()->isPlaying());
    s.press("ChildButton");
    s.press("ChildFace1");
    EXPECT_EQ(s.learning().child().id, ana);
    // Ana never turned the music off, so it starts again with her.
    EXPECT_TRUE(music->get<AudioSource>()->isPlaying());
}

TEST(LearningScreensTest, AGrownUpSetsEachChildToFreePlayOrPractice) {
    LearningScreens s;
    const int second = s.learning().addProfile("Sam", "bear");
    s.openThroughGate("ProfilesButton");
    EXPECT_EQ(s.text("ProfileMode1Label"), "Free play");  // every child starts in free play
    EXPECT_EQ(s.text("ProfileMode2Label"), "Free play");
    EXPECT_EQ(s.press("ProfileMode2"), "ProfileMode2");
    EXPECT_EQ(s.text("ProfileMode2Label"), "Practice");
    EXPECT_EQ(s.text("ProfileMode1Label"), "Free play");
    // The first child is still playing, so changing row 2 must not touch the child in play.
    EXPECT_FALSE(s.learning().child().practice);
    ASSERT_TRUE(s.learning().switchTo(second));
    EXPECT_TRUE(s.learning().child().practice);
    // Now the second child is the one playing, and the change must reach the current child at
    // once, without another switch.
    s.press("ProfileMode2");
    EXPECT_EQ(s.text("ProfileMode2Label"), "Free play");
    EXPECT_FALSE(s.learning().child().practice);
}

TEST(LearningScreensTest, TheProgressPageShowsPracticeAndOffersItWhereItWouldHelp) {
    LearningScreens s;
    // Just enough missed questions for the offer to appear. With one right answer added, 1 of 6 is
    // right first time, which rounds to 17%.
    for (int i = 0; i < ProgressPage::kOfferPractice; ++i) s.answer("Tenses", "I ran " + std::to_string(i) + ".", "x", false, 1);
    s.answer("Tenses", "I swam.", "past", true, 1);
    s.openThroughGate("ProgressButton");
    EXPECT_EQ(s.text("ProgressFamily1"), "Tenses: 17% right first time, 1 mastered");
    EXPECT_EQ(s.text("ProgressFamily2"), "Practice, set on the Children screen, would bring back the 5 due.");
    auto* page = s.object("ProgressPage")->get<ProgressPage>();
    s.learning().setPractice(s.learning().child().id, true);
    page->refresh();
    // Once practice is on, the number due moves to the family's own line and the offer below it
    // goes away.
    EXPECT_EQ(s.text("ProgressFamily1"), "Tenses: 17% right first time, 1 mastered \u00b7 5 due");
    EXPECT_EQ(s.text("ProgressFamily2"), "");
    // A number game's ladder step instead of what is due.
    for (int i = 0; i < DifficultyLadder::kUpAfter; ++i) {
        // Built by hand because the ladder needs the game's real name, while the helper would
        // write the family's name there. Each item is different, so each one counts as mastered.
        Answer a;
        a.profile = s.learning().child().id;
        a.at = s.world().clock().ticks();
        a.family = "Numbers";
        a.game = "NextNumberGame";
        a.item = std::to_string(i) + ", ?";
        a.answer = "1";
        a.right = true;
        s.learning().record().add(a);
    }
    page->refresh();
    // Five questions against six for Tenses put Numbers second. The unbroken run of right answers
    // has brought the ladder to its top step.
    EXPECT_EQ(s.text("ProgressFamily2"), "Numbers: 100% right first time, 5 mastered \u00b7 step 3/3");
}
