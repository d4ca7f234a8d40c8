#pragma once
#include "engine/ui/Color.h"

// The game's palette and type sizes, shared by the scenes.
namespace Look {
inline constexpr Color kInk{45, 42, 80, 255};        // main text
inline constexpr Color kSoftInk{80, 76, 120, 255};
inline constexpr Color kTitle{255, 255, 255, 255};
inline constexpr Color kBanner{196, 84, 28, 255};   // the game's name on its banner
inline constexpr Color kTitleShadow{60, 40, 110, 160};
inline constexpr Color kRightAnswer{26, 160, 70, 255};
inline constexpr Color kSwitchedOff{176, 62, 52, 255};  // "Off" beside the green of "On"
inline constexpr float kTitleSize = 0.55f;
inline constexpr float kInstructionSize = 0.42f;
inline constexpr float kQuestionSize = 0.48f;
inline constexpr float kLabelSize = 0.42f;
}  // namespace Look
