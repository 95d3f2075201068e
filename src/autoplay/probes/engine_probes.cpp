/*
 * Gives scripts names for the state of the engine: the run, the presentation, objects, controls
 * and tags. A plain probe has a fixed name, while a family takes the rest of the name as a key and
 * looks it up at each reading. Most lookups that find nothing give an empty ProbeValue rather than
 * throw, so a script can ask for things that do not exist yet.
 */
#include "autoplay/pilot.h"
#include "autoplay/probes/areas.h"
#include "engine/audio/listener.h"
#include "engine/platform/process.h"
#include "engine/platform/quality.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/store/settings_store.h"
#include "engine/ui/queries.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace driftline {
namespace {

void AddRunProbes(ProbeTable& table, Pilot& pilot) {
    table.Add("scene", Scenes::ActiveName);
    table.Add("time", Time::Now);
    table.Add("timeScale", Time::Scale);
    // The pilot is captured by reference, here and in the draw probes, so it must outlive the
    // table.
    table.Add("errors", [&pilot] { return pilot.ErrorCount(); });
    table.Add("quit", [] { return Process().quitRequested; });
    table.Add("controls", ClickableControlNames);
    table.AddFamily("store", [](const std::string& key) {
        const StoredValue* stored = Store().Find(key);
        // The stored value can be of several types. The visit keeps the type it has, and a key
        // that was never saved reads as empty.
        return stored != nullptr ? std::visit([](const auto& value) { return ProbeValue(value); }, *stored)
                                 : ProbeValue();
    });
}

void AddPresentationProbes(ProbeTable& table, Pilot& pilot) {
    table.Add("quality", [] { return Quality().Level(); });
    table.Add("quality.shadows", [] { return Quality().shadows; });
    table.Add("quality.antiAliasing", [] { return Quality().antiAliasing; });
    table.Add("cursorLocked", [] { return Screen().cursorLocked; });
    table.Add("sound.volume", [] { return Listener().volume; });
    table.Add("sound.paused", [] { return Listener().paused; });
    // Each reading draws a frame of its own, so printing both draw probes draws twice. Just after
    // a scene switch it also runs the game one frame further.
    table.Add("draw.calls", [&pilot] { return pilot.DrawAndCount().drawCalls; });
    table.Add("draw.triangles", [&pilot] { return pilot.DrawAndCount().triangles; });
    table.AddFor(Camera::Main, "camera.fov", &Camera::fieldOfView);
    table.AddFor(Camera::Main, "camera.far", &Camera::farClip);
    table.AddFor(Camera::Main, "camera.position",
                 [](const Camera& camera) { return camera.Object().Position(); });
}

void AddObjectProbes(ProbeTable& table) {
    // Wraps a reader of one object into a family. The reader is copied into the probe, which is
    // read long after this function has returned; the table is used only during the call.
    const auto add = [&table](std::string prefix, auto read) {
        table.AddFamily(std::move(prefix), [read](const std::string& name) {
            // Looked up by name at every reading, so the probe follows an object that was made
            // anew by a restart.
            const SceneObject* object = FindObject(name);
            return object != nullptr ? ProbeValue(read(*object)) : ProbeValue();
        });
    };
    add("position", [](const SceneObject& object) { return object.Position(); });
    add("x", [](const SceneObject& object) { return object.Position().x; });
    add("y", [](const SceneObject& object) { return object.Position().y; });
    add("z", [](const SceneObject& object) { return object.Position().z; });
    add("text", [](const SceneObject& object) {
        const std::optional<std::string> text = TextOf(object);
        // An object without text reads the same as a missing object.
        return text ? ProbeValue(*text) : ProbeValue();
    });
    // Does not go through add, because here a missing object is an answer of its own: false
    // instead of an empty value.
    table.AddFamily("active", [](const std::string& name) { return FindObject(name) != nullptr; });
}

// Both types follow from the method that is passed: &Toggle::IsOn makes Control a Toggle.
template <class Control, class Value>
void AddControlProbe(ProbeTable& table, std::string prefix, Value (Control::*read)() const) {
    table.AddFamily(std::move(prefix), [read](const std::string& name) {
        // Several objects can share a name, such as a control and its label, so the search goes on
        // to the first that has the wanted component.
        for (const SceneObject* object : FindObjects(name)) {
            if (const auto* control = object->Get<Control>()) {
                return ProbeValue((control->*read)());
            }
        }
        return ProbeValue();
    });
}

void AddTagProbes(ProbeTable& table) {
    table.AddFamily("count", [](const std::string& tag) { return Count(FindAllWithTag(tag)); });
    // Gives the positions in the order of the search, and an empty list when nothing has the tag.
    table.AddFamily("positions", [](const std::string& tag) {
        std::vector<Vec3> positions;
        for (const SceneObject* object : FindAllWithTag(tag)) {
            positions.push_back(object->Position());
        }
        return positions;
    });
}

}  // namespace

void AddEngineProbes(ProbeTable& table, Pilot& pilot) {
    AddRunProbes(table, pilot);
    AddPresentationProbes(table, pilot);
    AddObjectProbes(table);
    AddControlProbe(table, "on", &Toggle::IsOn);
    AddControlProbe(table, "value", &Slider::Value);
    AddTagProbes(table);
}

}  // namespace driftline
