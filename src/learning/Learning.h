#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/KeyValueFile.h"
#include "learning/LearningRecord.h"

class World;

// What one world knows of the children: their profiles, which one plays, and the answers the
// games report for that child, written to the learning record. Games reach it through
// QuizGame's report; scenes and the driver through Learning::of(world).
class Learning {
public:
    static constexpr int kMaxProfiles = 6;
    static constexpr const char* kFileName = "learning.db";
    // The animal faces a profile can wear, in the picker's order.
    static const std::vector<std::string>& pictures();

    static Learning& of(World& world);

    // Opens the record in the data folder. The first start makes the first profile, which keeps
    // today's music setting; the child who played last plays again. A world never opened keeps
    // its record in memory.
    void open() { openAt(DataFolder::get() + "/" + kFileName); }
    void openAt(const std::string& path);
    // The record kept in memory only (a world that was never given a data folder).
    LearningRecord& record();

    // --- profiles
    std::vector<Profile> profiles();
    const Profile& child();
    // Plays as that child from now on; the music setting follows. False for no such profile.
    bool switchTo(int id);
    // A new child (no more than kMaxProfiles); its id, or 0.
    int addProfile(const std::string& name, const std::string& picture);
    void rename(int id, const std::string& name);
    void setPicture(int id, const std::string& picture);
    // "Practice" (true) or "Free play" for that child; new children play free.
    void setPractice(int id, bool practice);
    bool practising() { return child().practice; }
    // Never the last one; the child playing moves to the first left.
    bool removeProfile(int id);
    // The child's answers and visits go; the profile stays.
    void forgetRecord(int id);
    // The child's record as CSV: on the desktop a file in the data folder, named after the child
    // and the date; on the page a download of that name. Where it went (a path or the file name),
    // or "" when it could not be written.
    std::string exportRecord(int id);

    // --- visits and answers (from the game scene)
    void visitStarted(const std::string& family);
    void visitEnded();
    // A new question is up: its tries and "heard again" start afresh.
    void questionPut(double worldTime);
    void heardAgain() { heardAgain_ = true; }
    // One pick or typed answer of the question that is up.
    void report(const std::string& family, const std::string& game, const std::string& item,
                const std::string& answer, bool right, double worldTime);

private:
    void ensureOpen();
    void changeProfile(int id, const std::function<void(Profile&)>& change);
    int64_t now() const;  // the world's clock
    World* world_ = nullptr;
    void loadChild(int preferred);
    LearningRecord record_;
    bool opened_ = false;
    Profile child_;
    int64_t session_ = 0;
    std::string visitFamily_;
    std::map<std::string, int> tries_;  // by item, in the question that is up
    double since_ = 0;
    bool heardAgain_ = false;
};
