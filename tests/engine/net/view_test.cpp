/*
 * Checks how networked objects behave in a client whose frames the test steps itself, against a
 * server and a RemotePlayer that speaks the protocol directly. The fixture's host enters "Room"
 * first, so it is player 1 and master, and the local player, driven through Network, becomes
 * player 2. What the host sends shows up locally after frames have run, and what the local player
 * does is read from the notices that the host takes. Score stands for streamed state and Chat for
 * calls.
 */
#include <gmock/gmock.h>

#include "engine/net/client/network_transform.h"
#include "engine/net/protocol/view_id.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "net_support/network_test.h"

namespace driftline {
namespace {

using net::Relayed;
using testing::ElementsAre;
using testing::IsEmpty;

// Both directions must name the same fields in the same order, since an update is a plain row of
// values. A walker's is points and laps, then the position and rotation of its NetworkTransform.
class Score : public NetworkComponent, public StateStreamer {
public:
    void WriteState(StateStream& stream) const override { stream.Write(points, laps); }
    void ReadState(StateStream& stream, const MessageInfo& /*info*/) override { stream.Read(points, laps); }

    float points = 0.0f;
    int laps = 0;
    bool wokeAsCopy = false;

private:
    // Records the answer while the object is being created, so a test can see that a copy already
    // knows it is one at that point.
    void OnCreate() override { wokeAsCopy = IsRemoteCopy(); }
};

class Chat : public NetworkComponent {
public:
    std::vector<std::string> lines;

private:
    void OnCreate() override { View()->RegisterCall("Say", *this, &Chat::Say); }
    // Wipes whatever was said before the first frame. A held or replayed call that ran too early
    // would vanish here, and the tests that expect it would fail.
    void OnFirstFrame() override { lines.clear(); }
    void Say(const std::string& text, const MessageInfo& info) {
        lines.push_back(fmt::format("{}: {}", info.sender, text));
    }
};

Chat& AddChat(std::string_view name) {
    SceneObject& object = SceneObject::Create(name);
    // The view goes on before the Chat, whose OnCreate registers its call with that view.
    object.Add<NetworkView>();
    return object.Add<Chat>();
}

class ViewTest : public NetworkTest {
protected:
    ViewTest() {
        const auto buildWalker = [](SceneObject& root) {
            root.Add<Score>();
            root.Add<NetworkTransform>().shownWhileStreaming = root.AddChild("Body");
            root.Add<NetworkView>();
        };
        Templates::Register("Walker", Template("Walker", buildWalker));
        // A template without a NetworkView, which a remote player must not be able to spawn here.
        Templates::Register("Crate", Template("Crate", [](SceneObject&) {}));
        // The builder runs at each load of the level, so a restart brings a new Chat with no
        // lines.
        Scenes::Register(1, "Level", [] { AddChat("Chat"); });
        Scenes::LoadNow("Level");
        host.Enter("Room");
    }

    static Chat& SceneChat() { return *FindObject("Chat")->Get<Chat>(); }
    static std::size_t WalkerCount() { return FindObjects("Walker(Clone)").size(); }

    // The local player must be in the room already, as the copy is looked up right after the
    // frames that should bring it. copyId is overwritten by each call and names the latest copy.
    SceneObject& SpawnCopy(const Pose& pose = {}) {
        copyId = host.Spawn("Walker", pose);
        RunFrames();
        return NetworkView::Find(copyId)->Object();
    }

    RemotePlayer host{ServerAddress(), "Host"};
    int copyId = 0;
};

TEST_F(ViewTest, OutOfARoomEverythingIsMineAndCallsRunAtOnce) {
    const SceneObject* walker = Network::Spawn("Walker", Vec3::up, {});
    EXPECT_TRUE(walker->Get<NetworkView>()->IsMine());
    EXPECT_TRUE(SceneChat().View()->IsMine());
    // No frame is run in between: outside a room the call is carried out on the spot, with 0 as
    // its sender.
    SceneChat().View()->CallAll("Say", {"alone"});
    EXPECT_THAT(SceneChat().lines, ElementsAre("0: alone"));
}

TEST_F(ViewTest, CopiesComeAndGoWithTheirOwnerWhoAlsoHandsTheSceneOver) {
    EnterRoom();
    SceneObject& copy = SpawnCopy({{1, 2, 3}});
    EXPECT_EQ(copy.Position(), (Vec3{1, 2, 3}));
    EXPECT_TRUE(copy.Get<Score>()->wokeAsCopy);
    EXPECT_EQ(copy.Get<NetworkView>()->Owner()->nickname, "Host");
    EXPECT_FALSE(SceneChat().View()->IsMine());

    // The copy belongs to the host, so the local player cannot destroy it, and two walkers are
    // counted after the next spawn. The host's own DestroyObject then removes the second.
    Network::Destroy(copy);
    SpawnCopy();
    EXPECT_EQ(WalkerCount(), 2U);
    host.Send(net::DestroyObject{copyId});
    RunFrames();
    EXPECT_EQ(WalkerCount(), 1U);

    host.Send(net::ExitRoom{});
    RunFrames();
    EXPECT_EQ(WalkerCount(), 0U);
    EXPECT_TRUE(SceneChat().View()->IsMine());
}

TEST_F(ViewTest, StreamsMyObjectAtTheLowerRateUntilItIsDestroyed) {
    EnterRoom();
    SceneObject& mine = *Network::Spawn("Walker", Vec3::up, {});
    mine.Get<Score>()->laps = 2;
    RunSeconds(1.0f);
    const auto updates = host.Take<Relayed<net::StateUpdate>>();
    ASSERT_EQ(updates.size(), 10U);
    EXPECT_EQ(updates[0].message.values, (NetValues{0.0f, 2, Vec3::up, Quat{}}));
    EXPECT_EQ(updates[0].message.viewId, host.Take<Relayed<net::SpawnObject>>().at(0).message.viewId);

    // Five a second for two seconds gives 10 updates again, as did one second at the rate before.
    Network::SetSendRate(5);
    RunSeconds(2.0f);
    EXPECT_EQ(host.Take<Relayed<net::StateUpdate>>().size(), 10U);

    Network::Destroy(mine);
    RunSeconds(1.0f);
    EXPECT_EQ(host.Take<Relayed<net::DestroyObject>>().size(), 1U);
    // The server drops a peer that streams a view that is not its own, so still being in the room
    // shows that no update followed the destruction.
    EXPECT_TRUE(Network::InRoom());
}

TEST_F(ViewTest, DropsABadUpdateWhole) {
    EnterRoom();
    const Score& score = *SpawnCopy().Get<Score>();
    // In turn: a value missing, one too many, a float where laps needs an integer, a position that
    // is infinite, one that is finite but far too large, and a rotation that is not a number. The
    // 5.0 for points is valid and comes first, so points staying at 0 shows that nothing is
    // applied before the whole update has been checked.
    const NetValues bad[] = {
        {5.0f, 1, Vec3{}},
        {5.0f, 1, Vec3{}, Quat{}, true},
        {5.0f, 1.0f, Vec3{}, Quat{}},
        {5.0f, 1, Vec3{0, infinity, 0}, Quat{}},
        {5.0f, 1, Vec3{0, 1e30f, 0}, Quat{}},
        {5.0f, 1, Vec3{}, Quat{std::nanf(""), 0, 0, 1}},
    };
    for (const NetValues& values : bad) {
        host.Stream(copyId, values);
    }
    RunFrames();
    EXPECT_EQ(score.points, 0.0f);

    // A rotation need not have length 1: this one has length 3 and still gives the half turn that
    // makes the object face back.
    host.Stream(copyId, {5.0f, 1, Vec3{}, Quat{0, 3, 0, 0}});
    RunFrames();
    EXPECT_EQ(score.points, 5.0f);
    EXPECT_TRUE(IsNear(score.Object().Forward(), Vec3::back));
}

TEST_F(ViewTest, IgnoresCallsAndTemplatesThatAreNotRegisteredOrDoNotFit) {
    EnterRoom();
    const int chat = SceneChat().View()->ViewId();
    // An unregistered name, a missing argument, a number in place of text, an argument too many
    // and an id without a view are passed over in turn. The good call at the end shows that they
    // do not stop those after them.
    for (const net::Call& call : {net::Call{chat, "Shout", {"a"}},
                                  {chat, "Say"},
                                  {chat, "Say", {1}},
                                  {chat, "Say", {"a", "b"}},
                                  {chat + 1, "Say", {"a"}},
                                  {chat, "Say", {"hello"}}}) {
        host.Send(call);
    }
    host.Spawn("Crate");
    host.Spawn("Nothing");
    host.Spawn("Walker", {{infinity, 0, 0}});
    SceneChat().View()->CallAll("Say", {"hi"});
    // A text this long is refused on the sending side, with one line in the log, and does not run
    // locally either.
    SceneChat().View()->CallAll("Say", {std::string(5000, 'x')});
    RunFrames();

    EXPECT_THAT(SceneChat().lines, ElementsAre("1: hello", "2: hi"));
    EXPECT_EQ(RootObjects().size(), 1U);
    EXPECT_EQ(log.Take("too long"), 1);
}

TEST_F(ViewTest, HoldsTheRoomsPastUntilTheLevelIsReady) {
    host.Spawn("Walker");
    host.Send(net::Call{SceneChat().View()->ViewId(), "Say", {"early"}, true});
    // Not buffered and sent before the local player joins, so it is lost to them, unlike "early".
    host.Send(net::Call{SceneChat().View()->ViewId(), "Say", {"too early"}});
    Connect();
    Network::JoinRoom("Room");
    Network::LoadLevel(1);
    RunFrames();
    // Arrives while the level is still loading. It has to be held and run after the buffered past,
    // on the Chat of the new scene.
    host.Send(net::Call{SceneChat().View()->ViewId(), "Say", {"while loading"}});
    RunFrames(3);
    EXPECT_THAT(SceneChat().lines, ElementsAre("1: early", "1: while loading"));
    EXPECT_EQ(WalkerCount(), 1U);
}

TEST_F(ViewTest, ARestartBringsTheOthersBackAndLeavesNoGhost) {
    Chat& kept = AddChat("KeptChat");
    kept.Object().KeepAcrossScenes();
    EnterRoom();
    SpawnCopy();
    Network::Spawn("Walker", {}, {});
    SceneChat().View()->CallAllBuffered("Say", {"scene"});
    kept.View()->CallAllBuffered("Say", {"kept"});
    RunFrames();

    Scenes::Load(1);
    RunFrames(4);
    // The host's walker is back after the restart, while the local player's own is gone and was
    // destroyed for the others too, which the single DestroyObject at the end confirms.
    EXPECT_EQ(WalkerCount(), 1U);
    EXPECT_NE(NetworkView::Find(copyId), nullptr);
    EXPECT_THAT(SceneChat().lines, ElementsAre("2: scene"));
    // The kept Chat still has its line from before the restart, so replaying the call to it as
    // well would show the line twice.
    EXPECT_THAT(kept.lines, ElementsAre("2: kept"));
    EXPECT_EQ(host.Take<Relayed<net::DestroyObject>>().size(), 1U);
}

TEST_F(ViewTest, MyObjectOutlivesTheConnectionAndStaysOutOfTheNextRoom) {
    EnterRoom();
    SpawnCopy();
    const Ref<SceneObject> mine = Network::Spawn("Walker", {}, {});
    Network::Disconnect();
    RunFrames();
    EXPECT_THAT(FindObjects("Walker(Clone)"), ElementsAre(mine.Get()));

    host.TakeAll();
    EnterRoom();
    RunSeconds(0.5f);
    EXPECT_TRUE(mine->Get<NetworkView>()->IsMine());
    // The object was spawned in an earlier stay and is unknown to this room. Streaming it, or
    // announcing its destruction below, would get the player dropped.
    EXPECT_THAT(host.Take<Relayed<net::StateUpdate>>(), IsEmpty());
    mine->Destroy();
    RunFrames(2);
    EXPECT_TRUE(Network::InRoom());
}

TEST_F(ViewTest, ATransformGlidesJumpsWhenFarAndHidesWhenSilent) {
    EnterRoom();
    const SceneObject& copy = SpawnCopy();
    const SceneObject& body = *copy.FindChild("Body");
    const auto moveTo = [this](float x) {
        host.Stream(copyId, {0.0f, 0, Vec3{x, 0, 0}, Quat{}});
        RunFrames();
    };
    EXPECT_FALSE(body.IsActive());

    moveTo(3.0f);
    EXPECT_TRUE(body.IsActive());
    EXPECT_EQ(copy.Position().x, 3.0f);

    // One unit is a short way, so after a frame the copy is still between 3 and 4, and it arrives
    // within half a second. The 36 units to 40 are covered in one jump.
    moveTo(4.0f);
    EXPECT_GT(copy.Position().x, 3.0f);
    EXPECT_LT(copy.Position().x, 4.0f);
    RunSeconds(0.5f);
    EXPECT_EQ(copy.Position().x, 4.0f);

    moveTo(40.0f);
    EXPECT_EQ(copy.Position().x, 40.0f);
    // More than a second without an update hides the body, the same state as before the first one
    // came.
    RunSeconds(1.1f);
    EXPECT_FALSE(body.IsActive());
}

}  // namespace
}  // namespace driftline
