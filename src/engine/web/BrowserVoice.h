#pragma once
#include <string>

// The page's voice: the browser's own speech, for lines the game spoke silently (on the page the
// world keeps the timed, silent lines of the headless build; the sound comes from here).
namespace BrowserVoice {
void say(const std::string& text, float volume);
void hush();
}  // namespace BrowserVoice
