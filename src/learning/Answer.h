#pragma once
#include <cstdint>
#include <string>

// One answer a child gave, as the learning record keeps it.
struct Answer {
    int profile = 0;
    int64_t at = 0;      // local clock ticks (100 ns since the start of year 1)
    std::string family;  // the family's name, e.g. "Animal Groups"
    std::string game;    // the game's class name
    std::string item;    // stable key of the content item asked
    std::string answer;  // what the child picked or typed
    bool right = false;
    int tries = 1;        // answers to this item in this question so far, this one included
    double seconds = 0;   // since the question was put (or the pick before)
    bool heardAgain = false;
};

// A visit to one family: from its choice on the level screen to the way back.
struct Session {
    int profile = 0;
    int64_t start = 0, end = 0;
    std::string family;
};

struct Profile {
    int id = 0;
    std::string name;
    std::string picture;  // an animal face, e.g. "fox"
    int music = 0;        // the child's own "music" value of the save store: 0 plays, 1 is off
    bool practice = false;  // "Practice" (the draw follows the child) or "Free play"; set by a parent
};
