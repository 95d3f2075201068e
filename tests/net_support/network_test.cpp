#include "net_support/network_test.h"

#include "engine/net/client/service_settings.h"

namespace driftline {
namespace {

constexpr double patienceInSeconds = 60.0;

}  // namespace

NetworkTest::NetworkTest() {
    StartServer();
}

void NetworkTest::StartServer() {
    server = net::BackgroundServer::Start({.listen = {.port = 0}, .region = "test"});
    StoredServiceSettings().server = server->Address();
}

void NetworkTest::Connect() {
    Network::Connect();
    ASSERT_TRUE(RunUntil(Network::IsConnectedAndReady, 2.0f));
}

void NetworkTest::EnterRoom(std::string_view name) {
    Connect();
    Network::JoinOrCreateRoom(name);
    RunFrames();
    ASSERT_TRUE(Network::InRoom());
}

bool NetworkTest::WaitUntil(const std::function<bool()>& condition) {
    const double deadline = net::SteadySeconds() + patienceInSeconds;
    while (!condition()) {
        if (net::SteadySeconds() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        RunFrames();
    }
    return true;
}

}  // namespace driftline
