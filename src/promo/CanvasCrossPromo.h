#pragma once
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/pictures/Pictures.h"
#include "engine/core/Ref.h"
#include "engine/pictures/RgbaImage.h"
#include "engine/core/Value.h"
#include "engine/storage/VersionedCache.h"

class Download;

// The panel of the publisher's other apps. The list and its 31 pictures come from the publisher's
// server and are kept in the data folder, so later starts work offline; the button that opens the
// panel shows only once every picture is at hand. A press goes through the parent gate first.
class CanvasCrossPromo : public Component {
public:
    COMPONENT_NAME(CanvasCrossPromo)
    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDisable() override;
    void onDestroy() override;
    void dump(nlohmann::json& out) const override;

    // Bound to controls of the panel and the level screen.
    void startShowing();
    void OnDestroyClose();
    void pressBtnLink(int n);
    void gotolink(const std::string& link);
    // The gate's answer for "CROSSPROMO".
    void OnGoToLink(const Value& data);

    std::string JsonString;
    nlohmann::json itemData;
    std::vector<std::string> UIObj;    // picture per slot (a PictureStore name); empty until loaded
    std::vector<std::string> AppName;  // name value per slot
    std::string url;                   // set in the scene
    Ref<GameObject> CrossPromoCanvas;
    Ref<GameObject> Background, Header, closebtn, MainHeadline, MainDownLoadBtn, WhiteLine, WhiteLineText;
    std::array<Ref<GameObject>, 12> Iconbg, Icon, IconName;
    std::string AppID;  // set in the scene
    bool showBtn = false;
    bool IsReady = false;
    bool showing = false;
    Ref<GameObject> btnReady;
    bool OnGplay = true;
    std::string jsonVersion;
    std::string saveImage;
    std::string linktogo;

    // The list's version is stored under a key of its own: the ad configuration keeps "jsonversion".
    static constexpr const char* kVersionKey = "crosspromoversion";
    static constexpr const char* kListFile = "crosspromo.json";
    static constexpr size_t kMaxListBytes = 1u << 20;
    // After a picture fails, the next pass waits this long; it doubles after each failure.
    static constexpr double kFirstRetry = 2;
    static constexpr double kLongestRetry = 300;
    double retryDelay = kFirstRetry;
    int passes = 0;  // picture passes begun, the first included

private:
    Routine OnCheckUpdate();
    Routine OnStart();
    Routine btn(int slot, int n);
    Routine retryLater(double seconds);
    void OnDoneDownloadJson();
    void pictureDone(bool failed);
    std::string getItem(const std::string& key) const;
    static bool versionOf(const nlohmann::json& list, std::string& version);
    static bool usableList(const std::string& text, const std::string& appId);
    VersionedCache cache() const;
    std::string imageAddress(int n) const;
    std::string imageFile(int slot) const;
    Ref<GameObject> placeOf(int slot) const;
    void fill();
    void release(int slot);
    // False when the store has no room for it.
    bool keep(int slot, RgbaImage picture, const std::string& file);
    Pictures::Limits limitsOf(int slot) const;

    std::vector<std::string> loadedFile_;  // the cache file each slot's picture came from
    int pending_ = 0;                      // picture routines of this pass still running
    bool passFailed_ = false;
};
