#pragma once
// Every message type sent on the bus, with the data it carries.
namespace Msg {
inline constexpr const char* QuestionOver = "QUESTIONOVER";        // float: the game's adsPoint
inline constexpr const char* SceneOver = "OnSceneOver";            // float: 1.0
inline constexpr const char* NetWorkCheck = "OnNetWorkCheck";      // bool: the probe got through
inline constexpr const char* ParentGate = "PARENTGATE";            // string: destination key
inline constexpr const char* ParentGateHide = "PARENTGATEHIDE";    // int 0, ignored
inline constexpr const char* ShakeParent = "OnShakeParent";        // int 0, ignored
inline constexpr const char* ParentGateReturn = "PARENTGATERETURN";  // string: result key
inline constexpr const char* GoToLink = "OnGoToLink";              // int 0, ignored
inline constexpr const char* RateUsPopup = "RATEUSPOPUP";          // nothing read
inline constexpr const char* AdmobInterstitialShown = "ADMOBINTERSTITIALSHOWN";              // int 1
inline constexpr const char* SuperAwesomeVideoShown = "SUPERAWESOMEVIDEOSHOWN";              // int 1
inline constexpr const char* SuperAwesomeInterstitialShown = "SUPERAWESOMEINTERSTITIALSHOWN";  // int 1
}  // namespace Msg
