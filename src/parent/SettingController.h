#pragma once
#include <string>

#include "engine/ui/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Value.h"

// The home screen's drop-down settings: the music switch, the credits, and the buttons that leave
// the app. Each way out asks the parent gate first and opens its link when the gate answers.
class SettingController : public Component {
public:
    COMPONENT_NAME(SettingController)
    void dump(nlohmann::json& out) const override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

    void BtnTapped(const std::string& btnName);
    void dropDownSettings();
    void closeDropDownSettings();
    void dropDownInfo();
    void closeDropDownInfo();
    // Opens the star rating prompt over the menu; only a grown-up in the menu gets there.
    void openRatePrompt();
    void OnParentGateReturn(const Value& data);

    // Escaped for a link: blanks as "%20", never "+".
    static std::string MyEscapeURL(const std::string& text);
    std::string supportMailLink() const;
    // The address for a result key of the gate, empty for a key with no link.
    std::string linkFor(const std::string& resultKey) const;

    Ref<GameObject> musicManager;
    Ref<GameObject> info;
    Ref<GameObject> setting;
    Ref<GameObject> musicText;
    Ref<GameObject> title_text;
    std::string gameTitle;
    std::string rateAppIdGplay;
    std::string rateAppIdIos, rateAppIdWebLink;
    std::string AndroidMoreGamesLink, IosMoreGamesLink, WebLinkMoreGames;
    bool musicToggle = true;
    // "On" and "Off" each in a colour of its own, so the state reads at a glance.
    Color musicOnColor{26, 160, 70, 255}, musicOffColor{176, 62, 52, 255};

    // The publisher's fixed addresses, from its settings file.
    std::string likeUsLink;
    std::string privacyLink;
    std::string ourAppsLink;
    std::string supportMail;
    std::string storePage;  // the store's app-details page ("/store/apps/details"), up to "?id="

private:
    void toggleMusic();
    void showPanels(bool settingsShown, bool creditsShown);
    void setMusicText(const char* text);
};
