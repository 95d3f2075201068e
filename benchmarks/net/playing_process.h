#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace driftline::net {

/// What players measured, by name.
using Figures = std::map<std::string, double>;

/// What players in a child process do: gather, play until they are told to stop, and tell what they measured.
class Game {
public:
    virtual ~Game() = default;
    /// Gives whether every player got to where it plays.
    virtual bool Gather() = 0;
    /// One short step of everyone's play.
    virtual void Play() = 0;
    /// Forgets what was measured so far.
    virtual void StartCounting() = 0;
    /// Lets what is on its way arrive, and gives what was measured since StartCounting.
    virtual Figures Tally() = 0;
};

/// Players in a child process of their own, so that nothing that a crowd does in this one holds them up. The
/// game is made in the child, so that its sockets and threads are the child's alone.
class PlayingProcess {
public:
    /// Returns once the players have gathered, or could not.
    explicit PlayingProcess(const std::function<std::unique_ptr<Game>()>& makeGame);
    PlayingProcess(const PlayingProcess&) = delete;
    PlayingProcess& operator=(const PlayingProcess&) = delete;
    ~PlayingProcess();

    bool IsReady() const { return ready; }
    void StartCounting();
    /// Stops the play and gives the tally, or nothing when the child gave none.
    std::optional<Figures> Finish();

private:
    int id = 0;
    int commands = -1;
    int results = -1;
    bool ready = false;
};

}  // namespace driftline::net
