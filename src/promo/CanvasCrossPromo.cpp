/*
 * Fetches a promotion list, loads its pictures and shows them in a panel whose links go through
 * the parent gate. start() runs OnCheckUpdate(), which renews the cached list, beside OnStart(),
 * which reads the cached list or downloads one. OnDoneDownloadJson() then starts one btn() routine
 * per picture; each reports to pictureDone(), which begins the pass again after a pause if one
 * failed. update() watches UIObj, the names of the loaded pictures by slot, and marks the
 * promotion ready once all have arrived. Slots count from 0, the list's picture numbers from 1.
 */
#include "promo/CanvasCrossPromo.h"

#include <algorithm>

#include "app/Messages.h"
#include "engine/core/Bus.h"
#include "engine/storage/DataFile.h"
#include "engine/downloads/Download.h"
#include "engine/core/GameObject.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/core/Log.h"
#include "engine/pictures/PictureDecoder.h"
#include "engine/pictures/PictureStore.h"
#include "engine/pictures/Pictures.h"
#include "engine/downloads/RemoteJson.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "promo/CrossPromoImages.h"
#include "promo/PromoFileName.h"

namespace {
// Must be at least CrossPromo::kImageCount, since update() and the picture routines use that many
// slots.
constexpr size_t kSlots = 32;

Download::Options listOptions() { return {.maxBytes = CanvasCrossPromo::kMaxListBytes, .timeoutSeconds = 20}; }
// The same byte limit applies when btn() reads a cached file back.
Download::Options pictureOptions() { return {.maxBytes = Pictures::Limits{}.maxBytes, .timeoutSeconds = 30}; }
}  // namespace

void CanvasCrossPromo::awake() {
    world().bus().add(Msg::GoToLink, Bus::handler<&CanvasCrossPromo::OnGoToLink>(this));
}

void CanvasCrossPromo::onDisable() {
    world().bus().remove(Msg::GoToLink, Bus::handler<&CanvasCrossPromo::OnGoToLink>(this));
}

void CanvasCrossPromo::onDestroy() {
    for (size_t slot = 0; slot < UIObj.size(); ++slot) release(int(slot));
}

void CanvasCrossPromo::start() {
    if (auto* panel = CrossPromoCanvas.get()) panel->setActive(false);
    if (auto* b = btnReady.get()) b->setActive(false);
    // Sized before the routines start, because they index these vectors by slot.
    UIObj.assign(kSlots, "");
    AppName.assign(kSlots, "");
    loadedFile_.assign(kSlots, "");
    IsReady = false;
    saveImage = DataFolder::get() + "/";
    startRoutine(OnCheckUpdate());
    startRoutine(OnStart());
}

// False for a list that is not an object, which covers a text that did not parse, and for a
// version that is missing or not a scalar; version is then left as it was.
bool CanvasCrossPromo::versionOf(const nlohmann::json& list, std::string& version) {
    if (!list.is_object()) return false;
    auto v = list.find("lastNetworkUpdate");
    if (v == list.end() || !RemoteJson::isScalar(*v)) return false;
    version = RemoteJson::textForm(*v);
    return true;
}

// A list is cached only when it reads: an object with a version, this app's entry (if any) an object.
bool CanvasCrossPromo::usableList(const std::string& text, const std::string& appId) {
    nlohmann::json list = RemoteJson::parse(text);
    std::string version;
    if (!versionOf(list, version)) return false;
    auto entry = list.find(appId);
    // A list without this app's entry still counts as readable; getItem() then gives empty texts.
    return entry == list.end() || entry->is_object();
}

VersionedCache CanvasCrossPromo::cache() const {
    // AppID is copied into the check, so the check does not depend on this component staying
    // alive.
    return {kListFile, kVersionKey, kMaxListBytes, [appId = AppID](const std::string& text) { return usableList(text, appId); }};
}

// Gives an empty text for whatever is missing: the list, the app's entry or the key. Callers
// cannot tell that from a value that is itself empty.
std::string CanvasCrossPromo::getItem(const std::string& key) const {
    if (!itemData.is_object()) return "";
    auto entry = itemData.find(AppID);
    if (entry == itemData.end() || !entry->is_object() || entry->empty()) return "";
    auto value = entry->find(key);
    if (value == entry->end()) return "";
    return RemoteJson::textForm(*value);
}

Routine CanvasCrossPromo::OnCheckUpdate() {
    auto d = world().downloads().get(url, listOptions());
    co_await d->wait();
    if (!d->ok()) {
        Log::line("promo list not checked: " + d->error());
        co_return;
    }
    std::string version;
    if (!versionOf(RemoteJson::parse(d->text()), version)) {
        Log::line("promo list is damaged: " + url);
        co_return;
    }
    jsonVersion = version;
    // itemData is not parsed again here, so a pass under way keeps the addresses of the list it
    // started with; the next OnStart() reads the cache again.
    if (cache().update(d->text(), version)) JsonString = d->text();
}

Routine CanvasCrossPromo::OnStart() {
    ++passes;
    std::string cached;
    if (cache().load(cached)) {
        JsonString = cached;
        versionOf(RemoteJson::parse(JsonString), jsonVersion);
        OnDoneDownloadJson();
        co_return;
    }
    // No cached list, or one that does not read: fetched again and replaced, whatever the
    // stored version says.
    auto d = world().downloads().get(url, listOptions());
    co_await d->wait();
    if (!d->ok()) {
        Log::line("promo list not loaded: " + d->error());
        co_return;
    }
    std::string version;
    // Checked before replace(), so a list that does not read stays out of the cache.
    if (!usableList(d->text(), AppID) || !versionOf(RemoteJson::parse(d->text()), version)) {
        Log::line("promo list is damaged: " + url);
        co_return;
    }
    JsonString = d->text();
    jsonVersion = version;
    cache().replace(JsonString, jsonVersion);
    OnDoneDownloadJson();
}

void CanvasCrossPromo::OnDoneDownloadJson() {
    itemData = RemoteJson::parse(JsonString);
    if (itemData.is_discarded() || !itemData.is_object()) {
        Log::line("promo list is damaged");
        itemData = nullptr;
        return;
    }
    // Set to the full count before the first btn() starts: one that finds its picture already
    // loaded reports without waiting, and a count built up along the way could reach zero too
    // early.
    pending_ = CrossPromo::kImageCount;
    passFailed_ = false;
    for (int n = 1; n <= CrossPromo::kImageCount; ++n) startRoutine(btn(n - 1, n));
}

std::string CanvasCrossPromo::imageAddress(int n) const { return getItem("image" + std::to_string(n) + "DownloadURL"); }

std::string CanvasCrossPromo::imageFile(int slot) const {
    return PromoFileName::image(AppID, slot + 1, AppName[size_t(slot)], imageAddress(slot + 1), jsonVersion);
}

void CanvasCrossPromo::release(int slot) {
    // The name is cleared at the end, so releasing the slot a second time does nothing.
    auto& name = UIObj[size_t(slot)];
    if (!name.empty() && gameObject()) world().pictures().release(name);
    name.clear();
}

bool CanvasCrossPromo::keep(int slot, RgbaImage picture, const std::string& file) {
    release(slot);
    UIObj[size_t(slot)] = world().pictures().add(std::move(picture));
    // add() gives an empty name when it has not taken the picture; the slot then stays empty and
    // keep() returns false.
    loadedFile_[size_t(slot)] = UIObj[size_t(slot)].empty() ? "" : file;
    showing = false;  // an open panel takes the new picture on the next frame
    return !UIObj[size_t(slot)].empty();
}

Pictures::Limits CanvasCrossPromo::limitsOf(int slot) const {
    auto* place = placeOf(slot).get();
    auto* sprite = place ? place->get<Sprite>() : nullptr;
    // Decoding is limited by the size of the sprite that will show the picture; without a sprite
    // the general limits apply.
    return sprite ? PictureStore::limitsFor(sprite->size) : Pictures::Limits{};
}

// Tries the picture in memory, then the cache file, then the web. Each way out calls pictureDone()
// exactly once; without that pending_ would not reach zero and a failed pass would not start
// again.
Routine CanvasCrossPromo::btn(int slot, int n) {
    // imageFile() reads this name, so it has to be set first.
    AppName[size_t(slot)] = getItem(CrossPromo::kImages[slot].key);
    const std::string file = imageFile(slot);
    // a picture already loaded from this very file stays; a new pass does not decode it again
    if (!UIObj[size_t(slot)].empty() && loadedFile_[size_t(slot)] == file) {
        pictureDone(false);
        co_return;
    }

    if (DataFile::exists(file)) {
        std::vector<unsigned char> bytes;
        std::string error;
        if (DataFile::read(file, bytes, Pictures::Limits{}.maxBytes, error)) {
            auto job = PictureDecoder::start(std::move(bytes), limitsOf(slot));
            co_await job->wait();
            if (job->ok() && keep(slot, job->take(), file)) {
                pictureDone(false);
                co_return;
            }
            // A job that succeeded gets here only when keep() could not store the picture.
            error = job->ok() ? "no room" : job->error();
        }
        // a damaged cache file is fetched again rather than kept failing
        Log::line("promo picture " + file + " unreadable (" + error + "), downloading it again");
    }

    const std::string address = imageAddress(n);
    // A list from the server names pictures on the web, never the device's own files.
    if (!RemoteJson::isWebAddress(address)) {
        Log::line("only http and https pictures are fetched " + AppID + " " + address);
        pictureDone(true);
        co_return;
    }
    auto d = world().downloads().get(address, pictureOptions());
    co_await d->wait();
    if (!d->ok()) {
        Log::line(d->error() + " " + AppID + " " + address);
        pictureDone(true);
        co_return;
    }
    // decoded, and written as PNG for the cache, off the frame; a picture over its budget fails
    // like one that did not arrive
    auto job = PictureDecoder::start(d->bytes(), limitsOf(slot), true);
    co_await job->wait();
    if (!job->ok()) {
        Log::line(job->error() + " " + AppID + " " + address);
        pictureDone(true);
        co_return;
    }
    // Written before keep(), so a later pass can read the file even if the store has no room now.
    if (!job->png().empty())
        DataFile::write(file, job->png().data(), job->png().size());
    else
        Log::line("promo picture not cached: it could not be written as PNG");
    pictureDone(!keep(slot, job->take(), file));
}

void CanvasCrossPromo::pictureDone(bool failed) {
    passFailed_ = passFailed_ || failed;
    // Only the last picture to report gets past this, and only if one failed, so three failures in
    // a pass lead to a single retry.
    if (--pending_ > 0 || !passFailed_) return;
    // The whole pass starts again, but only once the pictures still arriving are in the cache, and
    // after a pause that doubles with each failure: an address that always fails must not be
    // asked again every frame.
    passFailed_ = false;
    // The pause is taken before the doubling: a retryDelay of 4 waits 4 seconds and leaves 8, or
    // kLongestRetry if that is smaller. update() goes back to kFirstRetry when the set is
    // complete.
    double pause = retryDelay;
    retryDelay = std::min(retryDelay * 2, kLongestRetry);
    startRoutine(retryLater(pause));
}

Routine CanvasCrossPromo::retryLater(double seconds) {
    co_await wait(seconds);
    startRoutine(OnStart());
}

Ref<GameObject> CanvasCrossPromo::placeOf(int slot) const {
    using CrossPromo::Place;
    const auto& image = CrossPromo::kImages[slot];
    switch (image.place) {
    case Place::Background: return Background;
    case Place::Header: return Header;
    case Place::CloseButton: return closebtn;
    case Place::MainHeadline: return MainHeadline;
    case Place::MainDownLoadBtn: return MainDownLoadBtn;
    case Place::WhiteLine: return WhiteLine;
    case Place::WhiteLineText: return WhiteLineText;
    case Place::Iconbg: return Iconbg[size_t(image.app)];
    case Place::Icon: return Icon[size_t(image.app)];
    }
    // An empty Ref; fill() and limitsOf() both test for it.
    return {};
}

void CanvasCrossPromo::fill() {
    for (int slot = 0; slot < CrossPromo::kImageCount; ++slot) {
        if (UIObj[size_t(slot)].empty()) continue;
        if (auto* place = placeOf(slot).get())
            if (auto* sprite = place->get<Sprite>()) {
                sprite->image = UIObj[size_t(slot)];
                sprite->visible = true;
            }
        const auto& image = CrossPromo::kImages[slot];
        if (image.place == CrossPromo::Place::Icon)
            if (auto* label = IconName[size_t(image.app)].get())
                if (auto* text = label->get<Text>()) text->text = AppName[size_t(slot)];
    }
}

void CanvasCrossPromo::update(float) {
    // Until start() has run the vector is empty, and begin() + kImageCount below would run past
    // its end.
    if (UIObj.empty()) return;
    // Tested before readiness is worked out, so the pictures go in no earlier than the frame after
    // IsReady turns true. showing keeps fill() from running every frame; keep() clears it when a
    // new picture comes.
    if (IsReady && showBtn && !showing) {
        fill();
        showing = true;
    }
    bool all = std::all_of(UIObj.begin(), UIObj.begin() + CrossPromo::kImageCount,
                           [](const std::string& name) { return !name.empty(); });
    if (all && !IsReady) {
        IsReady = true;
        showing = false;
        retryDelay = kFirstRetry;
        if (OnGplay)
            if (auto* b = btnReady.get()) b->setActive(true);
    }
}

void CanvasCrossPromo::startShowing() {
    showBtn = true;
    if (auto* panel = CrossPromoCanvas.get()) panel->setActive(true);
}

void CanvasCrossPromo::OnDestroyClose() {
    showBtn = false;
    if (auto* panel = CrossPromoCanvas.get()) panel->setActive(false);
}

void CanvasCrossPromo::pressBtnLink(int n) {
    // The link waits in linktogo while the gate asks; OnGoToLink() opens it and ignores the
    // message's own value. A later press replaces it.
    linktogo = getItem("image" + std::to_string(n) + "LinkURLGplay");
    Log::line(linktogo);
    world().bus().send(this, Msg::ParentGate, std::string("CROSSPROMO"));
}

void CanvasCrossPromo::gotolink(const std::string& link) {
    linktogo = link;
    world().bus().send(this, Msg::ParentGate, std::string("CROSSPROMO"));
}

void CanvasCrossPromo::OnGoToLink(const Value&) {
    if (!linktogo.empty()) Platform::openUrl(linktogo);  // nothing pressed yet: nothing to open
}

void CanvasCrossPromo::dump(nlohmann::json& out) const {
    // Slots past kImageCount stay empty, so they add nothing to the count.
    int loaded = int(std::count_if(UIObj.begin(), UIObj.end(), [](const std::string& s) { return !s.empty(); }));
    out = {{"url", url},         {"AppID", AppID},       {"jsonVersion", jsonVersion}, {"IsReady", IsReady},
           {"showBtn", showBtn}, {"showing", showing},   {"loaded", loaded},           {"linktogo", linktogo},
           {"passes", passes},   {"retryDelay", retryDelay}};
}
