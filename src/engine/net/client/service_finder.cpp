/*
 * Picks the address to dial: a configured server if there is one, otherwise a built-in server on
 * the listen address, or whoever already holds that address. FallBack comes after a dial that got
 * no answer and hosts on a free port; the next Choose then returns that port's address, because
 * builtIn is set.
 */
#include "engine/net/client/service_finder.h"

#include "engine/core/log.h"
#include "engine/net/client/service_settings.h"

namespace driftline::net {
namespace {

constexpr int builtInCapacity = 64;

NetAddress FromThisMachine(const NetAddress& listen) {
    return listen.host == "0.0.0.0" ? NetAddress{.port = listen.port} : listen;
}

}  // namespace

NetAddress ServiceFinder::Choose() {
    const ServiceSettings& settings = StoredServiceSettings();
    if (settings.server) {
        return *settings.server;
    }
    // An address that can be bound is one where nobody answers, which saves waiting to find that out.
    return FromThisMachine(builtIn || Host(settings.listen) ? builtIn->Address() : settings.listen);
}

bool ServiceFinder::FallBack() {
    const ServiceSettings& settings = StoredServiceSettings();
    if (settings.server || builtIn) {
        return false;
    }
    Log::Warning("Nobody answers at {}, and the game cannot listen there.", settings.listen.ToString());
    return Host({.port = 0});
}

void ServiceFinder::LogReports() {
    if (builtIn) {
        for (const std::string& report : builtIn->TakeReports()) {
            Log::Info("Service: {}", report);
        }
    }
}

bool ServiceFinder::Host(const NetAddress& listen) {
    builtIn = BackgroundServer::Start({.listen = listen, .capacity = builtInCapacity});
    if (builtIn) {
        Log::Info("Service: listening on {}", builtIn->Address().ToString());
    }
    return builtIn != nullptr;
}

}  // namespace driftline::net
