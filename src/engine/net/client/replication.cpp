/*
 * Keeps a table of views by id and a history of the room's spawned objects and buffered calls, and
 * translates between local actions and messages. A spawn is recorded, sent and built at once,
 * while a shared call waits until the server brings it back. Received messages are checked against
 * their sender before they change anything here. After a scene change the history is gone through
 * in order, to rebuild lost copies and repeat buffered calls on new views.
 */
#include "engine/net/client/replication.h"

#include "engine/core/log.h"
#include "engine/net/client/session.h"
#include "engine/net/protocol/view_id.h"
#include "engine/scene/template.h"

namespace driftline::net {
namespace {

/// Of an object that its owner took out of a room. It is theirs alone from then on.
constexpr int privateViewId = -1;
constexpr int longestLoggedPath = 64;

/// FNV-1a, which unlike std::hash is the same in every build.
std::uint32_t HashOfPath(const SceneObject& object) {
    constexpr std::uint32_t basis = 2166136261U;
    constexpr std::uint32_t prime = 16777619U;
    // Ancestors are hashed first, and the slash after each name keeps "ab" under "c" apart from
    // "b" under "ca".
    std::uint32_t hash = object.Parent() != nullptr ? HashOfPath(*object.Parent()) : basis;
    for (const char letter : object.Name() + '/') {
        hash = (hash ^ static_cast<std::uint8_t>(letter)) * prime;
    }
    return hash;
}

int SceneViewId(std::uint32_t hash) {
    // The remainder puts scene ids from firstOfScene up to, but not including, twice that number.
    return ViewIds::firstOfScene + static_cast<int>(hash % ViewIds::firstOfScene);
}

bool IsNetworkedTemplate(std::string_view path) {
    return Templates::Has(path) && Templates::Load(path).Read().Get<NetworkView>() != nullptr;
}

bool HasSoundPose(const SpawnObject& spawn) {
    return IsSound(spawn.position) && IsSound(spawn.rotation);
}

}  // namespace

NetworkView* Replication::Find(int viewId) const {
    const auto found = views.find(viewId);
    return found != views.end() ? found->second.Get() : nullptr;
}

int Replication::OwnerOf(const NetworkView& view) const {
    if (!session.room.IsOccupied() || view.viewId == privateViewId) {
        return session.room.Local().number;
    }
    // A view that has no id yet counts as the scene's, which is what Enrol will make it.
    const bool ofScene = view.viewId == 0 || ViewIds::IsOfScene(view.viewId);
    return ofScene ? session.room.MasterNumber() : ViewIds::OwnerOf(view.viewId);
}

void Replication::Enrol(NetworkView& view) {
    if (view.viewId != 0) {
        return;
    }
    // Namesakes are told apart by the order in which they are created.
    std::uint32_t hash = HashOfPath(view.Object());
    // Takes the next free id. Since the order decides, namesakes must be created in the same order
    // on every player's machine to get matching ids.
    while (Find(SceneViewId(hash)) != nullptr) {
        ++hash;
    }
    view.viewId = SceneViewId(hash);
    views[view.viewId] = view;
}

void Replication::Withdraw(const NetworkView& view) {
    const int viewId = view.viewId;
    // The entry is already gone when RemoveCopy or LeaveRoom has dealt with the view, so
    // destroying a copy sends nothing.
    if (Find(viewId) != &view) {
        return;
    }
    views.erase(viewId);
    // Only the root view of the local player's own object announces its end. Its other views are
    // forgotten along with it and find no entry when their turn comes.
    if (IsShared(view) && !ViewIds::IsOfScene(viewId) && ViewIds::RootOf(viewId) == viewId && view.IsMine()) {
        ForgetViewsOf(viewId);
        history.RemoveObject(viewId);
        session.Send(DestroyObject{viewId});
    }
}

SceneObject* Replication::Spawn(std::string_view templatePath, const Pose& pose) {
    if (!IsNetworkedTemplate(templatePath)) {
        Log::Error("There is no template \"{}\" with a network view.", templatePath);
        return nullptr;
    }
    if (!session.room.TakesRequests()) {
        return Build({privateViewId, std::string(templatePath), pose.position, pose.rotation});
    }
    const SpawnObject spawn{NextObjectId(), std::string(templatePath), pose.position, pose.rotation};
    // The history has to accept the object before it is sent, because IsShared and NextObjectId
    // rely on it to know which ids are in use.
    if (!HasSoundPose(spawn) || !history.Add(Relayed<SpawnObject>{session.room.Local().number, 0.0, spawn})) {
        Log::Error("Cannot spawn \"{}\": its pose is not sound, or the player has too many objects.",
                   templatePath);
        return nullptr;
    }
    // Goes out before the object is built, so that a call made by one of its components during
    // creation follows the spawn; receivers drop calls for views they do not know.
    session.Send(spawn);
    return Build(spawn);
}

void Replication::SendCall(NetworkView& view, std::string_view name, const NetValues& arguments,
                           bool buffered) {
    // A call can be made before the view's own OnCreate has run, and it needs an id to be sent.
    Enrol(view);
    if (IsShared(view)) {
        // Does not run here: the sender's own call comes back through Receive, in its place among
        // everyone else's.
        session.Send(Call{view.viewId, std::string(name), arguments, buffered});
    } else {
        view.RunCall(name, arguments, {session.room.Local().number, session.ServerTime()});
    }
}

void Replication::SendStreamsIfDue() {
    const double now = Time::PreciseUnscaledNow() + timeTolerance;
    if (!session.room.TakesRequests() || session.room.Players().size() < 2 || now < nextStreamAt) {
        return;
    }
    const double interval = 1.0 / std::min(sendRate, serializationRate);
    // Keeps to the timetable unless a whole interval was missed. With an interval of 0.1 s and an
    // update due at 5.00, sending at 5.03 sets the next for 5.10, but sending at 5.25 sets it for
    // 5.35, with no burst to catch up.
    nextStreamAt = (now - nextStreamAt < interval ? nextStreamAt : Time::PreciseUnscaledNow()) + interval;
    for (const auto& [viewId, view] : views) {
        if (view && view->IsLive() && view->IsMine() && view->sync != NetworkView::Sync::Off) {
            const StateUpdate update{viewId, view->WriteState()};
            if (!update.values.empty()) {
                session.Send(update, view->sync == NetworkView::Sync::Reliable ? Delivery::Reliable
                                                                               : Delivery::Unreliable);
            }
        }
    }
}

void Replication::Receive(const Relayed<SpawnObject>& spawn) {
    // The local player's own spawn is ignored here, since Spawn has built it already.
    if (IsOtherPlayer(spawn.sender) && history.Add(spawn)) {
        BuildCopy(spawn.message);
    }
}

void Replication::Receive(const Relayed<DestroyObject>& destroy) {
    const int viewId = destroy.message.viewId;
    // The sender must own the id, and it must be a root, so a player can remove only whole objects
    // of their own.
    if (IsOtherPlayer(destroy.sender) && ViewIds::OwnerOf(viewId) == destroy.sender &&
        ViewIds::RootOf(viewId) == viewId) {
        history.RemoveObject(viewId);
        RemoveCopy(viewId);
    }
}

void Replication::Receive(const Relayed<Call>& call) {
    if (session.room.Find(call.sender) == nullptr || !history.HasView(call.message.viewId)) {
        return;
    }
    // Recorded even if the view does not exist here at the moment, so that Restore can run it once
    // a new scene has created the view.
    if (call.message.buffered) {
        history.Add(call);
    }
    if (NetworkView* view = Find(call.message.viewId)) {
        view->RunCall(call.message.name, call.message.arguments, {call.sender, call.time});
    }
}

void Replication::Receive(const Relayed<StateUpdate>& update) {
    NetworkView* view = Find(update.message.viewId);
    // For a scene view the owner is the current master, so updates from a former master are
    // dropped after a switch.
    if (view != nullptr && IsOtherPlayer(update.sender) && OwnerOf(*view) == update.sender) {
        view->ReadState(update.message.values, {update.sender, update.time});
    }
}

void Replication::RemoveObjectsOf(int player) {
    history.RemovePlayer(player);
    // Works on a copy of the table, because RemoveCopy erases from it. Further views of an object
    // already removed find no root and change nothing.
    for (const auto& [viewId, view] : std::map(views)) {
        if (ViewIds::OwnerOf(viewId) == player) {
            RemoveCopy(ViewIds::RootOf(viewId));
        }
    }
}

void Replication::LeaveRoom() {
    // Has to run while the room still counts as occupied. Afterwards OwnerOf names the local
    // player for every view, and the other players' copies would be kept as the local player's
    // own.
    for (const auto& [viewId, view] : std::map(views)) {
        if (ViewIds::IsOfScene(viewId)) {
            continue;
        }
        if (view && view->IsMine()) {
            view->viewId = privateViewId;
            views.erase(viewId);
        } else {
            RemoveCopy(ViewIds::RootOf(viewId));
        }
    }
    history = {};
    sceneChangedInFrame.reset();
}

void Replication::NoteSceneChange() {
    if (session.room.IsOccupied()) {
        sceneChangedInFrame = Time::FrameCount();
    }
}

void Replication::RestoreAfterSceneChange() {
    // The mark is cleared first, so a scene change noted while the calls below run is kept for the
    // next time.
    if (const std::optional<std::int64_t> frame = std::exchange(sceneChangedInFrame, std::nullopt)) {
        // Uses a copy of the entries, since a repeated call can change the history. It can also
        // leave the room, hence the test for each entry.
        for (const RoomHistory::Entry& entry : std::vector(history.Entries())) {
            const std::optional<Notice> notice = DecodeNotice(entry.notice);
            if (notice && session.room.IsOccupied()) {
                Restore(*notice, *frame);
            }
        }
    }
}

void Replication::Restore(const Notice& notice, std::int64_t changedInFrame) {
    if (const auto* spawn = std::get_if<Relayed<SpawnObject>>(&notice)) {
        if (IsOtherPlayer(spawn->sender) && Find(spawn->message.viewId) == nullptr) {
            BuildCopy(spawn->message);
        }
        return;
    }
    const auto& [sender, time, call] = std::get<Relayed<Call>>(notice);
    NetworkView* view = Find(call.viewId);
    // A view that outlived the change has had its calls already. After a change in frame 100, one
    // created in frame 90 is passed over and one created in frame 100 gets them.
    if (view != nullptr && view->createdInFrame >= changedInFrame) {
        view->RunCall(call.name, call.arguments, {sender, time});
    }
}

bool Replication::IsShared(const NetworkView& view) const {
    return session.room.TakesRequests() && history.HasView(view.viewId) && view.viewId != privateViewId;
}

bool Replication::IsOtherPlayer(int number) const {
    return number != session.room.Local().number && session.room.Find(number) != nullptr;
}

/// Numbers go round, so that a call or a table entry about an object that has gone does not meet its
/// successor.
int Replication::NextObjectId() {
    int viewId = 0;
    do {
        lastObjectNumber = (lastObjectNumber + 1) % ViewIds::objectNumbers;
        viewId = ViewIds::OfObject(session.room.Local().number, lastObjectNumber);
    } while (history.HasView(viewId));
    return viewId;
}

SceneObject* Replication::Build(const SpawnObject& spawn) {
    // Numbers the views in the order they are listed: a root id of 2000 gives 2000, 2001 and so
    // on. Inactive ones are included so that the numbering does not depend on what is switched on.
    // Views beyond viewsPerObject stay private.
    const auto numberViews = [&](SceneObject& root) {
        int index = 0;
        for (NetworkView* view : root.GetAllInChildren<NetworkView>(Inactive::Include)) {
            const bool shared = spawn.viewId != privateViewId && index < ViewIds::viewsPerObject;
            view->viewId = shared ? spawn.viewId + index++ : privateViewId;
            if (shared) {
                views[view->viewId] = view;
            }
        }
    };
    const Pose pose{spawn.position, spawn.rotation.Normalized()};
    return Templates::Load(spawn.templatePath).Spawn({.worldPose = pose}, numberViews);
}

void Replication::BuildCopy(const SpawnObject& spawn) {
    // Path and pose come from another player, so both are checked before the template is built.
    if (IsNetworkedTemplate(spawn.templatePath) && HasSoundPose(spawn)) {
        Build(spawn);
    } else {
        Log::Warning("Ignored another player's \"{}\".", CleanText(spawn.templatePath, longestLoggedPath));
    }
}

void Replication::RemoveCopy(int rootViewId) {
    NetworkView* root = Find(rootViewId);
    // The root is looked up before this erases its entry, and the entries go before the object
    // does, so that Withdraw has nothing left to do.
    ForgetViewsOf(rootViewId);
    if (root != nullptr) {
        // Left active until the frame ends, it might take itself for the local player's.
        root->Object().SetActive(false);
        root->Object().Destroy();
    }
}

void Replication::ForgetViewsOf(int rootViewId) {
    // An object's ids are consecutive and the map is sorted, so one range covers them all, with or
    // without its root.
    views.erase(views.lower_bound(rootViewId), views.lower_bound(rootViewId + ViewIds::viewsPerObject));
}

}  // namespace driftline::net
