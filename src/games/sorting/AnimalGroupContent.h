/*
 * Holds the constant table of animal names and their groups, in the row form that GroupSortingGame
 * draws its buttons from. The group text is compared exactly and is also handed to instructionFor,
 * so a different spelling or capital letter would make a new group. A group needs at least three
 * rows to fill a question with three right buttons, and the other groups together at least six to
 * fill the wrong ones. Free play draws a row and takes its group, so sizes matter: on an
 * unrestricted draw mammals come up 15 times in 86, fish 13 times.
 */
#pragma once
#include "games/sorting/GroupSortingGame.h"

// The animals and their groups, stored group by group.
inline constexpr GroupRow kAnimalRows[] = {
    // amphibians, rows 0 to 12
    {"tree frog", "amphibians"}, {"common toad", "amphibians"}, {"newt", "amphibians"},
    {"salamander", "amphibians"}, {"wood frog", "amphibians"}, {"bullfrog", "amphibians"},
    {"poison dart frog", "amphibians"}, {"leopard frog", "amphibians"}, {"tiger salamander", "amphibians"},
    {"fire salamander", "amphibians"}, {"tomato frog", "amphibians"}, {"horned frog", "amphibians"},
    {"axolotl", "amphibians"},
    // mammals, rows 13 to 27
    {"tiger", "mammals"}, {"kangaroo", "mammals"}, {"whale", "mammals"}, {"dog", "mammals"},
    {"cat", "mammals"}, {"cow", "mammals"}, {"horse", "mammals"}, {"lion", "mammals"},
    {"bear", "mammals"}, {"otter", "mammals"}, {"walrus", "mammals"}, {"pig", "mammals"},
    {"rabbit", "mammals"}, {"elephant", "mammals"}, {"dolphin", "mammals"},
    // birds, rows 28 to 42
    {"eagle", "birds"}, {"crow", "birds"}, {"albatross", "birds"}, {"kingfisher", "birds"},
    {"ostrich", "birds"}, {"pigeon", "birds"}, {"parrot", "birds"}, {"woodpecker", "birds"},
    {"hummingbird", "birds"}, {"nightingale", "birds"}, {"emu", "birds"}, {"duck", "birds"},
    {"penguin", "birds"}, {"stork", "birds"}, {"peacock", "birds"},
    // fish, rows 43 to 55
    {"eel", "fish"}, {"shark", "fish"}, {"goldfish", "fish"}, {"swordfish", "fish"},
    {"marlin", "fish"}, {"tuna", "fish"}, {"salmon", "fish"}, {"clownfish", "fish"},
    {"stingray", "fish"}, {"trout", "fish"}, {"guppy", "fish"}, {"catfish", "fish"},
    {"angelfish", "fish"},
    // insects, rows 56 to 70
    {"wasp", "insects"}, {"cockroach", "insects"}, {"ant", "insects"}, {"cricket", "insects"},
    {"butterfly", "insects"}, {"bee", "insects"}, {"ladybug", "insects"}, {"grasshopper", "insects"},
    {"moth", "insects"}, {"caterpillar", "insects"}, {"dragonfly", "insects"}, {"firefly", "insects"},
    {"beetle", "insects"}, {"fly", "insects"}, {"praying mantis", "insects"},
    // reptiles, rows 71 to 85
    {"alligator", "reptiles"}, {"crocodile", "reptiles"}, {"turtle", "reptiles"}, {"king cobra", "reptiles"},
    {"lizard", "reptiles"}, {"chameleon", "reptiles"}, {"tortoise", "reptiles"}, {"gecko", "reptiles"},
    {"iguana", "reptiles"}, {"python", "reptiles"}, {"sea turtle", "reptiles"}, {"viper", "reptiles"},
    {"garter snake", "reptiles"}, {"rattlesnake", "reptiles"}, {"Komodo dragon", "reptiles"},
};
// Worked out from the array, so it follows when rows are added or removed; it is 86 now, for rows
// 0 to 85. The row ranges in the comments above are kept by hand.
inline constexpr int kAnimalRowCount = int(sizeof(kAnimalRows) / sizeof(kAnimalRows[0]));
