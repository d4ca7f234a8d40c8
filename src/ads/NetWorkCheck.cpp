/*
 * Probes a configured page once and sends the result over the world's bus as a bool, which
 * SuperAwesomeScript uses to decide whether it may request loads.
 */
#include "ads/NetWorkCheck.h"

#include <nlohmann/json.hpp>

#include "app/Messages.h"
#include "engine/downloads/Download.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

void NetWorkCheck::start() { startRoutine(checkInternetConnection()); }

Routine NetWorkCheck::checkInternetConnection() {
    auto download = world().downloads().get(url, {.maxBytes = maxBytes, .timeoutSeconds = timeoutSeconds});
    // A failed download resumes here too, so listeners get false instead of silence.
    co_await download->wait();
    bool reached = download->ok();
    Log::line(reached ? "yes net" : "no net");
    world().bus().send(this, Msg::NetWorkCheck, reached);
}

void NetWorkCheck::dump(nlohmann::json& out) const { out = {{"url", url}}; }
