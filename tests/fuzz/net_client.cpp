/*
 * Feeds packets to a client session inside a small game and checks its state after each one.
 * Before every packet the client is brought back towards a room, so that one packet which throws
 * it out does not leave the rest without effect. Packets that decode go straight to the session,
 * without a connection. Then a frame runs, and the room and the poses of the root objects are
 * checked.
 */
#include "engine/core/log.h"
#include "engine/net/client/network_transform.h"
#include "engine/net/client/session.h"
#include "engine/net/protocol/view_id.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "fuzz/driver/fuzz_target.h"

// Each piece is a packet from a hostile server, and a frame runs after it.
namespace driftline::fuzz {
namespace {

using namespace net;

// Gives remote calls something to reach: the seeds call "Honk" by name, and mutated arguments must
// arrive here as finite numbers.
class Horn : public NetworkComponent {
    void OnCreate() override { View()->RegisterCall("Honk", *this, &Horn::Honk); }
    void Honk(float seconds, const std::string& /*tune*/) {
        Check(std::isfinite(seconds), "arguments are finite");
    }
};

// Shared by the car template and the gate in the level, so spawned objects and those of a scene
// take the same messages. Horn comes last, as its OnCreate needs a view to register with.
void AddNetworkParts(SceneObject& object) {
    object.Add<NetworkTransform>();
    object.Add<NetworkView>();
    object.Add<Horn>();
}

void SetUpGame() {
    // Turns an error in the log into a finding, with the logged line as its text.
    Log::SetSink([](LogLevel level, std::string_view line) { Check(level != LogLevel::Error, line); });
    Templates::Register("Car", Template("Car", AddNetworkParts));
    Scenes::Register(1, "Level", [] { AddNetworkParts(SceneObject::Create("Gate")); });
    Network::SetSceneSync(true);
}

/// Keeps the client asking for a room, without ever letting it open a socket.
void GetBackInside(Session& session) {
    if (Network::Connect()) {
        session.Receive(Welcome{"fuzz"});
    }
    Network::JoinLobby();
    Network::JoinRandomRoom();
    // Called before every packet, so the name is looked up first; otherwise each frame in a room
    // would add another car.
    if (Network::InRoom() && FindObject("Mine") == nullptr) {
        Network::Spawn("Car", {}, {})->SetName("Mine");
    }
}

}  // namespace

std::vector<Input> Seeds() {
    const RoomInfo room{.name = "Dock", .playerCount = 2, .maxPlayers = 4, .properties = {{"scene", "City"}}};
    const int car = ViewIds::OfObject(1, 1);
    // One session in a sensible order: the car is spawned before it is called, moved and
    // destroyed, all under the same view id. The mutator then drops, repeats and swaps these
    // packets.
    const Notice notices[] = {
        LobbyEntered{},
        RoomList{true, 2, 1, {room}},
        RoomRefused{JoinFailure::RoomFull},
        RoomEntered{false, 2, 1, room, {{1, "Ayşe", {{"Ready", true}}}, {2, "Me"}}},
        Relayed<SpawnObject>{1, 1.0, {car, "Car"}},
        Relayed<Call>{1, 1.0, {car, "Honk", {0.5f, "long"}, true}},
        Relayed<StateUpdate>{1, 1.1, {car, {Vec3{1, 2, 3}, Quat{}}}},
        Relayed<StateUpdate>{1, 1.2, {car, {Vec3{2, 2, 3}, Quat{}}}},
        Relayed<SetLevel>{1, 1.3, {1}},
        PlayerEntered{{3, "Can"}},
        PlayerChanged{{3, "Cem"}},
        Relayed<SpawnObject>{3, 1.4, {ViewIds::OfObject(3, 1), "Car"}},
        RoomChanged{room},
        Relayed<DestroyObject>{1, 1.5, {car}},
        PlayerLeft{1, true},
        Pong{1, 2.0},
        LobbyExited{},
        RoomExited{},
        Welcome{"again"},
    };
    Input session;
    for (const Notice& notice : notices) {
        session.push_back(Encode(notice));
    }
    return {session};
}

void Run(const Input& input) {
    World world;
    SetUpGame();
    Session& session = Session::Current();
    for (const Piece& packet : input) {
        GetBackInside(session);
        // A packet that does not decode is dropped, but the frame and the checks still follow.
        if (const std::optional<Notice> notice = DecodeNotice(packet)) {
            session.Receive(*notice);
        }
        world.RunFrame(0.05);
        Check(!Network::InRoom() || Network::Master() != nullptr, "a room has a master");
        // Walks the root objects, where a position or rotation taken over from a packet would
        // show.
        for (const SceneObject* object : RootObjects()) {
            Check(IsFinite(object->Position()) && IsFinite(object->Rotation()), "poses stay finite");
        }
    }
}

}  // namespace driftline::fuzz
