#include "engine/web/BrowserVoice.h"

#include <emscripten.h>

// Slower than the browser's default, like the recorded voice; an English voice when there is one.
void BrowserVoice::say(const std::string& text, float volume) {
    EM_ASM({
        if (!('speechSynthesis' in window)) return;
        var u = new SpeechSynthesisUtterance(UTF8ToString($0));
        u.lang = 'en-US';
        u.rate = 0.85;
        u.volume = Math.max(0, Math.min(1, $1));
        var english = speechSynthesis.getVoices().filter(function(v) { return /^en/.test(v.lang); });
        if (english.length) u.voice = english[0];
        speechSynthesis.cancel();
        speechSynthesis.speak(u);
    }, text.c_str(), volume);
}

void BrowserVoice::hush() {
    EM_ASM({
        if ('speechSynthesis' in window) speechSynthesis.cancel();
    });
}
