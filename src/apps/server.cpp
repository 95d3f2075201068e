/*
 * Runs the network server from the command line until a signal stops it. main turns the arguments
 * into ServerOptions and gives status 2 for bad usage; Serve then opens the server, prints its
 * address and runs it. The signal handlers reach the running server through stopRequested alone.
 */
#include "engine/net/server/server.h"

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/core/log.h"

namespace {

using namespace driftline;

constexpr int badUsage = 2;

// Written in a signal handler, where little more than setting a lock-free atomic is allowed.
std::atomic<bool> stopRequested = false;

int Serve(const net::ServerOptions& options) {
    const auto server = net::Server::Open(options, [](const std::string& line) { Log::Info("{}", line); });
    if (!server) {
        Log::Error("Cannot listen on {}: it is in use, or not an address of this machine.",
                   options.listen.ToString());
        return EXIT_FAILURE;
    }
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { stopRequested = true; });
    }
    // The address is the server's and not the one in the options, since with port 0 the real port
    // is known only once it is open.
    fmt::print("listening on {}\n", server->Address().ToString());
    // Output to a pipe or file is buffered, so without the flush a program waiting for this line
    // would not see it while Run is busy.
    std::fflush(stdout);
    server->Run(stopRequested);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    net::ServerOptions options;
    std::string listen = options.listen.ToString();
    CLI::App commandLine("Holds Driftline's lobby and rooms, and relays between the players.");
    commandLine.add_option("--listen", listen, "Where to listen; port 0 picks one")
        ->type_name("ADDR[:PORT]")
        ->capture_default_str();
    commandLine.add_option("--region", options.region, "The name that players see")
        ->type_name("NAME")
        ->capture_default_str();
    commandLine
        .add_option("--connections-per-address", options.connectionsPerAddress,
                    "The most connections from one address, such as a household's or a LAN party's")
        ->type_name("COUNT")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    try {
        // CLI11 throws for --help too. Its Success derives from ParseError and so has to be caught
        // first, or help would end as bad usage.
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const CLI::ParseError& error) {
        Log::Error(
            "{}. The options are --listen ADDR[:PORT], --region NAME and --connections-per-address COUNT.",
            error.what());
        return badUsage;
    }
    const std::optional<NetAddress> address = NetAddress::Parse(listen);
    if (!address) {
        Log::Error("--listen takes ADDR or ADDR:PORT, with a port from 0 to 65535.");
        return badUsage;
    }
    options.listen = *address;
    return Serve(options);
}
