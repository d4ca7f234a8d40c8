#pragma once

// The keys of a desktop keyboard the game answers to (beside typing into a field).
enum class Key { Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Backspace, Enter };

inline Key digitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit0) + digit); }
// 0 to 9 for a digit key, -1 otherwise.
inline int keyDigit(Key key) {
    int d = static_cast<int>(key) - static_cast<int>(Key::Digit0);
    return d >= 0 && d <= 9 ? d : -1;
}
