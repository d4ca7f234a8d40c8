/*
 * Keeps track of who plays and what they answer, with child_ as an in-memory copy of the current
 * profile. If openAt() was not called first, ensureOpen() opens the record in memory on first use.
 * A visit runs from visitStarted() to visitEnded(); questionPut() resets the counters that
 * report() reads and advances. A reported answer goes to the record first, then to Practice when a
 * world is known.
 */
#include "learning/Learning.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/storage/DataFile.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StoredSettings.h"
#include "engine/core/World.h"
#include "learning/CsvExport.h"
#include "learning/Practice.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {
// The stored setting that says who played last.
constexpr const char* kChildKey = "profile";
}  // namespace

const std::vector<std::string>& Learning::pictures() {
    static const std::vector<std::string> faces = {"owl", "fox", "bear", "cat", "rabbit", "frog"};
    return faces;
}

Learning& Learning::of(World& world) {
    Learning& learning = world.services().get<Learning>();
    // Set on every call, so now() reads the clock of the world last passed here.
    learning.world_ = &world;
    return learning;
}

int64_t Learning::now() const { return world_ ? world_->clock().ticks() : Clock::systemTicks(); }

void Learning::openAt(const std::string& path) {
    opened_ = true;
    record_.open(path);
    if (record_.profiles().empty()) {
        // The first start: the child who played so far keeps the music setting they had.
        Profile first;
        first.picture = pictures().front();
        if (SaveStore::exists("music")) first.music = SaveStore::loadInt("music");
        record_.addProfile(first);
    }
    // Read once a first profile has been added; a stored id that matches no profile falls back to
    // the first in the list.
    loadChild(StoredSettings::getInt(kChildKey));
}

void Learning::ensureOpen() {
    if (!opened_) openAt(":memory:");
}

LearningRecord& Learning::record() {
    ensureOpen();
    return record_;
}

void Learning::loadChild(int preferred) {
    auto all = record_.profiles();
    child_ = Profile{};
    if (all.empty()) {
        // Not even an in-memory profile could be kept: answers go to a child of id 1 all the same.
        child_.id = 1;
        child_.picture = pictures().front();
        return;
    }
    auto it = std::find_if(all.begin(), all.end(), [&](const Profile& p) { return p.id == preferred; });
    child_ = it != all.end() ? *it : all.front();
}

std::vector<Profile> Learning::profiles() { return record().profiles(); }

const Profile& Learning::child() {
    ensureOpen();
    return child_;
}

bool Learning::switchTo(int id) {
    ensureOpen();
    auto all = record_.profiles();
    if (std::none_of(all.begin(), all.end(), [&](const Profile& p) { return p.id == id; })) return false;
    if (id == child_.id) return true;
    // The music setting is the save store's: the child leaving keeps theirs, the one coming brings theirs.
    if (SaveStore::exists("music")) child_.music = SaveStore::loadInt("music");
    // Written before loadChild() replaces child_, or the leaving child's music value would be
    // lost.
    record_.updateProfile(child_);
    // Copied because visitEnded() clears visitFamily_. The visit is split in two so that each
    // session belongs to one child.
    const std::string family = visitFamily_;
    const bool visiting = session_ > 0 || !family.empty();
    if (visiting) visitEnded();
    loadChild(id);
    SaveStore::saveInt("music", child_.music);
    StoredSettings::setInt(kChildKey, child_.id);
    if (visiting) visitStarted(family);
    // Clears the tries and the heard-again mark for the new child; passing since_ leaves the time
    // the next answer is measured from unchanged.
    questionPut(since_);
    return true;
}

int Learning::addProfile(const std::string& name, const std::string& picture) {
    ensureOpen();
    if (int(record_.profiles().size()) >= kMaxProfiles) return 0;
    Profile p;
    p.name = name;
    p.picture = picture.empty() ? pictures().front() : picture;
    return record_.addProfile(p);
}

void Learning::rename(int id, const std::string& name) {
    changeProfile(id, [&](Profile& p) { p.name = name; });
}

void Learning::setPicture(int id, const std::string& picture) {
    changeProfile(id, [&](Profile& p) { p.picture = picture; });
}

void Learning::setPractice(int id, bool practice) {
    changeProfile(id, [&](Profile& p) { p.practice = practice; });
}

// One field of one child, in the record and, when it is the child playing, in memory too.
void Learning::changeProfile(int id, const std::function<void(Profile&)>& change) {
    ensureOpen();
    for (Profile p : record_.profiles())
        if (p.id == id) {
            change(p);
            record_.updateProfile(p);
        }
    // switchTo() writes child_ back whole, so a stale copy here would later undo the change in the
    // record.
    if (id == child_.id) change(child_);
}

bool Learning::removeProfile(int id) {
    ensureOpen();
    auto all = record_.profiles();
    // The last profile cannot be removed, which leaves someone to switch to below.
    if (all.size() < 2 || std::none_of(all.begin(), all.end(), [&](const Profile& p) { return p.id == id; }))
        return false;
    if (id == child_.id) {
        for (const Profile& p : all)
            if (p.id != id) {
                // Moves play to the first other child before the profile goes, closing an open
                // visit under the old id.
                switchTo(p.id);
                break;
            }
    }
    record_.removeProfile(id);
    return true;
}

void Learning::forgetRecord(int id) {
    record().forget(id);
    if (world_) Practice::of(*world_).reload();
}

std::string Learning::exportRecord(int id) {
    std::string name;
    for (const Profile& p : profiles())
        if (p.id == id) name = p.name;
    const std::string file = CsvExport::fileName(name, now());
    const std::string csv = CsvExport::text(record().answers(id));
#ifdef __EMSCRIPTEN__
    // Made in the page and handed to the browser as a download; nothing goes over the network.
    EM_ASM({
        var blob = new Blob([UTF8ToString($0, $1)], {type: "text/csv;charset=utf-8"});
        var link = document.createElement("a");
        link.href = URL.createObjectURL(blob);
        link.download = UTF8ToString($2);
        document.body.appendChild(link);
        link.click();
        link.remove();
    }, csv.data(), int(csv.size()), file.c_str());
    return file;
#else
    // Gives the path written, or an empty string when the write fails; the browser branch gives
    // the bare file name.
    return DataFile::write(file, csv.data(), csv.size()) ? DataFile::path(file) : "";
#endif
}

void Learning::visitStarted(const std::string& family) {
    ensureOpen();
    visitFamily_ = family;
    session_ = record_.beginSession(child_.id, family, now());
}

void Learning::visitEnded() {
    // Zero means no open session; the checkpoint below still runs.
    if (session_ > 0) record_.endSession(session_, now());
    session_ = 0;
    record_.checkpoint();
    visitFamily_.clear();
}

void Learning::questionPut(double worldTime) {
    tries_.clear();
    since_ = worldTime;
    heardAgain_ = false;
}

void Learning::report(const std::string& family, const std::string& game, const std::string& item,
                      const std::string& answer, bool right, double worldTime) {
    ensureOpen();
    Answer a;
    a.profile = child_.id;
    a.at = now();
    a.family = family;
    a.game = game;
    a.item = item;
    a.answer = answer;
    a.right = right;
    // An item not yet answered counts from 0, so a wrong pick and then a right one on the same
    // item give tries 1 and 2.
    a.tries = ++tries_[item];
    // Measured from the question or the previous answer: a question put at 10.0 with answers at
    // 12.5 and 14.0 gives 2.5 and 1.5 seconds. A time earlier than since_ counts as 0.
    a.seconds = std::max(0.0, worldTime - since_);
    a.heardAgain = heardAgain_;
    since_ = worldTime;
    record_.add(a, session_);
    if (world_) Practice::of(*world_).answered(a);
}
