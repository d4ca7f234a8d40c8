/*
 * Fills the parents' page with one child's figures from the learning record. open() picks the
 * child playing and otherChild() moves childId; both then call refresh(), which rebuilds report_
 * and practice_, works out due_ and practising_, and writes the texts, bars and missed questions.
 * showFamilies() draws one page of families from those stored results, so otherFamilies() can turn
 * pages without reading the record again.
 */
#include "parent/ProgressPage.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/Messages.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "learning/Learning.h"

namespace {
// Long sentences of the word games are cut so a line stays on the page.
std::string shortened(const std::string& s, size_t most) {
    if (s.size() <= most) return s;
    // most counts bytes, dots included, and must be at least 3, or the subtraction wraps round to
    // a huge size_t. With most at 34, a 40-byte text is cut at byte 31 and the dots bring it back
    // to 34.
    size_t cut = most - 3;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;  // not inside a letter
    // If a two-byte letter fills bytes 30 and 31, s[31] is its second byte, so cut steps back to
    // 30 and the whole letter is left out.
    return s.substr(0, cut) + "...";
}
}  // namespace

void ProgressPage::onEnable() {
    world().bus().add(Msg::ParentGateReturn, Bus::handler<&ProgressPage::OnParentGateReturn>(this));
}

void ProgressPage::onDisable() {
    world().bus().remove(Msg::ParentGateReturn, Bus::handler<&ProgressPage::OnParentGateReturn>(this));
}

void ProgressPage::OnParentGateReturn(const Value& data) {
    // SettingController hears the same message, so answers meant for others pass through here. The
    // type is tested first because std::get throws on a Value holding something else.
    if (std::holds_alternative<std::string>(data) && std::get<std::string>(data) == "progress") open();
}

// Rounds to the nearest minute before splitting off the hours, so the minutes part stays below 60:
// 3590 seconds round to 60 minutes and read "1 h 0 min", while 29 seconds read "0 min".
std::string ProgressPage::duration(double seconds) {
    const long minutes = long(seconds / 60 + 0.5);
    if (minutes < 60) return std::to_string(minutes) + " min";
    return std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

std::string ProgressPage::childName() const {
    for (const Profile& p : Learning::of(world()).profiles())
        if (p.id == childId) return p.name.empty() ? "your child" : p.name;
    return "your child";
}

void ProgressPage::fitFamilyLine(const Ref<GameObject>& o) {
    // A long line gets smaller letters, so it stays clear of the chart beside it.
    constexpr size_t kFits = 50;
    Text* t = o.get() ? o.get()->get<Text>() : nullptr;
    if (!t) return;
    // Remembered once, before any shrinking, because t->size is overwritten below; measured anew,
    // a long line would shrink further at each refresh. The one value serves all the family lines.
    if (familySize_ == 0) familySize_ = t->size;
    // The length is in bytes: an 80-byte line gets 50/80, or 0.625, of the remembered size, and a
    // later short text gets the full size back.
    t->size = t->text.size() > kFits ? familySize_ * float(kFits) / float(t->text.size()) : familySize_;
}

void ProgressPage::setText(const Ref<GameObject>& o, const std::string& s) {
    if (GameObject* g = o.get())
        if (auto* t = g->get<Text>()) t->text = s;
}

void ProgressPage::open() {
    childId = Learning::of(world()).child().id;
    familyPage = 0;
    setText(status, "");
    if (GameObject* c = confirm.get()) c->setActive(false);
    refresh();
    if (GameObject* p = panel.get()) p->setActive(true);
}

void ProgressPage::close() {
    if (GameObject* p = panel.get()) p->setActive(false);
}

void ProgressPage::otherChild(int step) {
    auto all = Learning::of(world()).profiles();
    if (all.size() < 2) return;
    auto it = std::find_if(all.begin(), all.end(), [&](const Profile& p) { return p.id == childId; });
    const int at = it == all.end() ? 0 : int(it - all.begin());
    const int n = int(all.size());
    // Adding n before the second % keeps the index from going negative: with 3 children, position
    // 0 and step -1, -1 % 3 is -1, and adding 3 gives 2, the last child.
    childId = all[size_t(((at + step) % n + n) % n)].id;
    familyPage = 0;
    setText(status, "");
    refresh();
}

void ProgressPage::refresh() {
    Learning& learning = Learning::of(world());
    report_ = ProgressReport::build(learning.record(), childId, world().clock().ticks());
    practice_ = Practice::byFamily(learning.record(), childId, world().clock().ticks());
    const std::string name = childName();
    setText(title, "How " + name + " is doing");
    const bool several = learning.profiles().size() > 1;
    for (GameObject* arrow : {previous.get(), next.get()})
        if (arrow) arrow->setActive(several);

    const bool empty = report_.empty();
    if (GameObject* f = figures.get()) f->setActive(!empty);
    if (GameObject* e = emptyLine.get()) e->setActive(empty);
    setText(emptyLine, "No answers yet. When " + name + " plays, what they practise will show here.");
    if (empty) return;

    setText(today, "Played today: " + duration(report_.secondsToday));
    setText(week, "Played in the last 7 days: " + duration(report_.secondsWeek));
    setText(questions, "Questions answered: " + std::to_string(report_.questions));

    // due_ and practising_ must be settled before showFamilies(), which uses both through
    // offersPractice() for the page count and the offer line.
    due_ = 0;
    for (const auto& [family, p] : practice_) due_ += p.due;
    practising_ = false;
    for (const Profile& p : learning.profiles())
        if (p.id == childId) practising_ = p.practice;
    showFamilies();
    setText(measure, ProgressReport::kMeasure);

    // At least 1, so a chart with no questions on any day does not divide by zero below.
    const int most = std::max(1, *std::max_element(report_.perDay.begin(), report_.perDay.end()));
    for (int d = 0; d < ProgressReport::kDays; ++d) {
        GameObject* bar = bars[size_t(d)].get();
        auto* sprite = bar ? bar->get<Sprite>() : nullptr;
        if (!sprite) continue;
        const int n = report_.perDay[size_t(d)];
        const float h = barHeight * float(n) / float(most);
        sprite->size.y = std::max(h, 0.06f);  // a day without questions is a thin line
        sprite->visible = true;
        // The sprite is placed by its middle, so going up half its height from barBase puts its
        // foot on the baseline.
        bar->position.y = barBase + sprite->size.y / 2;
    }
    for (int i = 0; i < ProgressReport::kMostMissed; ++i) {
        std::string line;
        if (size_t(i) < report_.mostMissed.size()) {
            const auto& m = report_.mostMissed[size_t(i)];
            // Where the key is the answer itself (a word to pick), the word alone says it.
            line = shortened(m.item, 34);
            if (m.rightAnswer.empty())
                line += "  ->  not found yet";
            else if (m.rightAnswer != m.item)
                line += "  ->  " + shortened(m.rightAnswer, 22);
            line += "  (missed " + std::to_string(m.misses) + ")";
        }
        setText(missedLines[size_t(i)], line);
    }
}

bool ProgressPage::offersPractice() const { return due_ >= kOfferPractice && !practising_; }

int ProgressPage::familyPages() const {
    const int lines = int(report_.families.size()) + (offersPractice() ? 1 : 0);
    // Rounds up: six families give (6 + 5) / 6 = 1 page, but with the offer line there are seven
    // lines and (7 + 5) / 6 = 2 pages. No lines still make one page, so the % in otherFamilies()
    // does not divide by zero.
    return std::max(1, (lines + kFamilyLines - 1) / kFamilyLines);
}

void ProgressPage::otherFamilies(int step) {
    const int n = familyPages();
    familyPage = ((familyPage + step) % n + n) % n;
    showFamilies();
}

// The most played families first; a child who played more than a page's worth pages through them.
void ProgressPage::showFamilies() {
    // Sorted as a copy, since dump() writes report_ in its own order. Families with equal counts
    // keep that order here too.
    std::vector<ProgressReport::Family> families = report_.families;
    std::stable_sort(families.begin(), families.end(),
                     [](const auto& a, const auto& b) { return a.questions > b.questions; });
    const int pages = familyPages();
    // There may be fewer pages than when familyPage was set, for instance when the child has begun
    // to practise and the offer line is gone.
    familyPage = std::clamp(familyPage, 0, pages - 1);
    for (int i = 0; i < kFamilyLines; ++i) {
        const size_t at = size_t(familyPage * kFamilyLines + i);
        std::string line;
        if (at < families.size()) {
            const auto& f = families[at];
            line = f.name + ": " + std::to_string(f.percentFirstTry()) + "% right first time, " +
                   std::to_string(f.mastered) + " mastered";
            // How far practice has come: the number step, or what comes back. Free play keeps to
            // today's numbers and brings nothing back.
            auto p = practising_ ? practice_.find(f.name) : practice_.end();
            // Steps are stored from 0 and shown from 1. A negative step is not shown; the due
            // count is tried instead.
            if (p != practice_.end() && p->second.step >= 0)
                line += " · step " + std::to_string(p->second.step + 1) + "/" + std::to_string(DifficultyLadder::kSteps);
            else if (p != practice_.end() && p->second.due > 0)
                line += " · " + std::to_string(p->second.due) + " due";
        } else if (at == families.size() && offersPractice()) {
            // Where practice would help: a child playing free with a handful of questions to
            // come back to.
            line = "Practice, set on the Children screen, would bring back the " + std::to_string(due_) + " due.";
        }
        // Lines past the last entry get an empty text, which clears what the page before left
        // there. The text goes in first because fitFamilyLine() measures it.
        setText(familyLines[size_t(i)], line);
        fitFamilyLine(familyLines[size_t(i)]);
    }
    setText(familiesHeading, pages > 1 ? "By family, " + std::to_string(familyPage + 1) + " of " + std::to_string(pages)
                                       : "By family");
    for (GameObject* arrow : {previousFamilies.get(), nextFamilies.get()})
        if (arrow) arrow->setActive(pages > 1);
}

void ProgressPage::exportRecord() {
    const std::string where = Learning::of(world()).exportRecord(childId);
    setText(status, where.empty() ? "The file could not be saved." : "Saved: " + where);
}

void ProgressPage::askDelete() {
    setText(confirmText, "Delete all of " + childName() + "'s answers? This cannot be undone.");
    if (GameObject* c = confirm.get()) c->setActive(true);
}

void ProgressPage::answerDelete(bool yes) {
    if (GameObject* c = confirm.get()) c->setActive(false);
    if (!yes) return;
    Learning::of(world()).forgetRecord(childId);
    refresh();
    // Set after refresh(), which leaves status alone, so the message stays until open(),
    // otherChild() or an export replaces it.
    setText(status, "The record was deleted.");
}

void ProgressPage::dump(nlohmann::json& out) const {
    nlohmann::json families = nlohmann::json::array();
    for (const auto& f : report_.families) {
        auto p = practice_.find(f.name);
        const Practice::FamilyState state = p == practice_.end() ? Practice::FamilyState{} : p->second;
        families.push_back({{"family", f.name}, {"questions", f.questions}, {"firstTryPercent", f.percentFirstTry()},
                            {"mastered", f.mastered}, {"practiceStep", state.step}, {"due", state.due}});
    }
    nlohmann::json missed = nlohmann::json::array();
    for (const auto& m : report_.mostMissed)
        missed.push_back({{"item", m.item}, {"misses", m.misses}, {"rightAnswer", m.rightAnswer}});
    out = {{"shown", panel && panel->activeSelf()},
           {"child", childId},
           {"secondsToday", report_.secondsToday},
           {"secondsWeek", report_.secondsWeek},
           {"questions", report_.questions},
           {"families", families},
           {"familyPage", familyPage},
           {"perDay", report_.perDay},
           {"mostMissed", missed}};
}
