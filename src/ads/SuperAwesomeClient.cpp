/*
 * Maps each network event to its enumerator's own spelling, and a value outside the enumeration to
 * "?". The results are string literals, so a caller has nothing to free.
 */
#include "ads/SuperAwesomeClient.h"

const char* SuperAwesome::eventName(SAEvent e) {
    switch (e) {
        case SAEvent::adLoaded: return "adLoaded";
        case SAEvent::adEmpty: return "adEmpty";
        case SAEvent::adFailedToLoad: return "adFailedToLoad";
        case SAEvent::adAlreadyLoaded: return "adAlreadyLoaded";
        case SAEvent::adShown: return "adShown";
        case SAEvent::adFailedToShow: return "adFailedToShow";
        case SAEvent::adClicked: return "adClicked";
        case SAEvent::adEnded: return "adEnded";
        case SAEvent::adClosed: return "adClosed";
    }
    return "?";
}
