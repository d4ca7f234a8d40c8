#pragma once
// The 31 pictures of the promo list: the key of each in an app's entry and the place it fills.
// Picture N (1 to 31) is slot N - 1; the app slots take an icon background and an icon in turn.
namespace CrossPromo {
enum class Place { Background, Header, CloseButton, MainHeadline, MainDownLoadBtn, WhiteLine, WhiteLineText, Iconbg, Icon };

struct Image {
    const char* key;
    Place place;
    int app = -1;  // 0 to 11 for the app slots' background and icon
};

inline constexpr int kImageCount = 31;
inline constexpr int kAppSlots = 12;

inline constexpr Image kImages[kImageCount] = {
    {"image1Background", Place::Background},
    {"image2Header", Place::Header},
    {"image3CloseButton", Place::CloseButton},
    {"image4app1", Place::MainHeadline},
    {"image5DownloadButton", Place::MainDownLoadBtn},
    {"image6MidBanner", Place::WhiteLine},
    {"image7MidTitle", Place::WhiteLineText},
    {"image8GameBg", Place::Iconbg, 0},  {"image9app2", Place::Icon, 0},
    {"image10GameBg", Place::Iconbg, 1}, {"image11app3", Place::Icon, 1},
    {"image12GameBg", Place::Iconbg, 2}, {"image13app4", Place::Icon, 2},
    {"image14GameBg", Place::Iconbg, 3}, {"image15app5", Place::Icon, 3},
    {"image16GameBg", Place::Iconbg, 4}, {"image17app6", Place::Icon, 4},
    {"image18GameBg", Place::Iconbg, 5}, {"image19app7", Place::Icon, 5},
    {"image20GameBg", Place::Iconbg, 6}, {"image21app8", Place::Icon, 6},
    {"image22GameBg", Place::Iconbg, 7}, {"image23app9", Place::Icon, 7},
    {"image24GameBg", Place::Iconbg, 8}, {"image25app10", Place::Icon, 8},
    {"image26GameBg", Place::Iconbg, 9}, {"image27app11", Place::Icon, 9},
    {"image28GameBg", Place::Iconbg, 10}, {"image29app12", Place::Icon, 10},
    {"image30GameBg", Place::Iconbg, 11}, {"image31app13", Place::Icon, 11},
};
}  // namespace CrossPromo
