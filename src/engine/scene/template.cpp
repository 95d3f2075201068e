/*
 * Turns builder functions into object trees. Spawn and Place call Build inside BuildAndWake, so a
 * copy is complete before it wakes. Read builds a specimen on demand and keeps it in the Recipe,
 * which all copies of a Template share. CopyVisuals needs no recipe: it walks an existing tree and
 * takes over only what its Visual components hand on.
 */
#include "engine/scene/template.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/runtime.h"

namespace driftline {
namespace {

constexpr const char* copySuffix = "(Clone)";

struct TemplateRegistry {
    StringMap<Template> byPath;
};

// Goes depth first through the children, switched-off ones included, and repeats each object's own
// switch. The layer is set on every copy because AddChild starts a child on its parent's layer.
void CopyVisualsInto(const SceneObject& original, SceneObject& copy) {
    copy.SetLayer(original.Layer());
    copy.SetActive(original.IsActiveSelf());
    original.ForEach<Visual>([&copy](const Visual& visual) { visual.CopyVisualTo(copy); });
    for (const SceneObject* child : original.Children()) {
        SceneObject& childCopy = copy.AddChild(child->Name(), child->LocalPosition(), child->LocalRotation());
        childCopy.SetLocalScale(child->LocalScale());
        CopyVisualsInto(*child, childCopy);
    }
}

}  // namespace

struct Template::Recipe {
    std::string name;
    Builder build;
    Ref<SceneObject> specimen;
};

Template::Template(std::string_view name, Builder build)
    : recipe(std::make_shared<Recipe>(Recipe{std::string(name), std::move(build), nullptr})) {}

const std::string& Template::Name() const {
    // Name returns a reference, so the empty name has to outlive the call.
    static const std::string noName;
    return recipe ? recipe->name : noName;
}

SceneObject* Template::Spawn(const Placement& placement, const Builder& configure) const {
    if (!recipe) {
        return nullptr;
    }
    Ref<SceneObject> copy;
    BuildAndWake([&] {
        copy = Build(placement);
        copy->SetName(recipe->name + copySuffix);
        // Comes last, so that `configure` can override the name and the placement.
        if (configure) {
            configure(*copy);
        }
    });
    return copy;
}

SceneObject& Template::Place(const Placement& placement) const {
    Ref<SceneObject> copy;
    BuildAndWake([&] { copy = Build(placement); });
    return *copy;
}

const SceneObject& Template::Read() const {
    if (!recipe) {
        ThrowEmptyRef();
    }
    if (!recipe->specimen) {
        Runtime::Current().hierarchy.BuildSpecimen([this] { recipe->specimen = Build({}); });
    }
    return *recipe->specimen;
}

SceneObject& Template::Build(const Placement& placement) const {
    if (!recipe) {
        ThrowEmptyRef();
    }
    SceneObject& root = SceneObject::Create(recipe->name);
    recipe->build(root);
    // The parent is set first, because SetWorldPose converts into the parent's space. LocalPose
    // keeps the builder's numbers: a root built at x 2 under an unturned, unscaled parent at x 10
    // ends up at x 12.
    root.SetParent(placement.parent, Keep::LocalPose);
    if (placement.worldPose) {
        root.SetWorldPose(*placement.worldPose);
    }
    return root;
}

void Templates::Register(std::string_view path, Template recipe) {
    // A path that is already known gets the new recipe; templates loaded from it earlier hold on
    // to the old one.
    FindOrAdd(PerRun<TemplateRegistry>().byPath, path) = std::move(recipe);
}

bool Templates::Has(std::string_view path) {
    return PerRun<TemplateRegistry>().byPath.contains(path);
}

Template Templates::Load(std::string_view path) {
    if (!Has(path)) {
        Log::Error("There is no template \"{}\".", path);
        return {};
    }
    return PerRun<TemplateRegistry>().byPath.find(path)->second;
}

SceneObject& CopyVisuals(const SceneObject& original) {
    Ref<SceneObject> copy;
    BuildAndWake([&] {
        copy = SceneObject::Create(original.Name() + copySuffix, original.WorldPose());
        // The copy has no parent to multiply by, so a local scale of 3 under a parent scale of 2
        // must become 6 here.
        copy->SetLocalScale(original.WorldScale());
        CopyVisualsInto(original, *copy);
    });
    return *copy;
}

void BuildAndWake(const std::function<void()>& build) {
    Runtime::Current().hierarchy.BuildAndWake(build);
}

}  // namespace driftline
