/*
 * Builds the small controls that online pages are put together from: name and chat fields with
 * their length limits, status and chat text, the room list and the pause menu. The functions add
 * their widgets under the given parent and return the part a caller goes on with. Text limits come
 * from NetLimits, so a field accepts no more characters than the protocol's constants name.
 */
#include "content/online/online_widgets.h"

#include "engine/net/protocol/limits.h"
#include "engine/scene/scenes.h"

namespace driftline {
namespace {

// Sits beside the text in the column and looks at it again after each frame. Just the first label
// found counts: while that one is empty the card stays hidden, whatever a later label says.
class ChatBacking : public Component {
private:
    void AfterFrame() override {
        const Label* first = Object().Parent()->GetInChildren<Label>();
        Get<Image>()->SetEnabled(first != nullptr && !first->text.empty());
    }
};

}  // namespace

InputField& NicknameField(SceneObject& parent, std::string_view name) {
    InputField& field = TextField(parent, name, "Your nickname");
    field.characterLimit = NetLimits::nicknameLength;
    return field;
}

InputField& RoomNameField(SceneObject& parent, std::string_view name) {
    InputField& field = TextField(parent, name, "The room's name");
    field.characterLimit = NetLimits::roomNameLength;
    return field;
}

InputField& ChatField(SceneObject& parent, std::string_view name, const Handler<>& send) {
    InputField& field = TextField(parent, name, "Say something");
    field.characterLimit = NetLimits::chatLength;
    field.onSubmit.Subscribe(field, send);
    return field;
}

Label& StatusText(SceneObject& parent, std::string_view name) {
    Label& label = Named(BodyText(parent, "", palette::textMuted), name);
    label.fontSize = 17.0f;
    return label;
}

Label& MakeChatText(SceneObject& object) {
    // The height follows the wrapped text, so a longer chat makes the object taller and not the
    // letters smaller.
    RectOf(object).fitHeight = true;
    auto& label = object.Add<Label>();
    label.fontSize = 19.0f;
    label.color = palette::text;
    label.alignment = Anchor::TopLeft;
    label.overflow = TextOverflow::Wrap;
    label.shadow = true;
    return label;
}

void AddChatBacking(SceneObject& column) {
    Stretched(Plate(column, "Backing", {}, palette::ink.WithAlpha(0.55f))).Object().Add<ChatBacking>();
}

SceneObject& RoomListWell(SceneObject& parent, std::string_view name) {
    SceneObject& column = ScrollList(parent, name, roomListSize);
    // The image belongs to the scroll view, which is the parent of the column that callers fill.
    Image& well = *column.Parent()->Get<Image>();
    well.color = palette::ink.WithAlpha(0.55f);
    well.cornerRadius = 14.0f;
    return column;
}

SceneObject& NoRoomsHint(SceneObject& listColumn) {
    // A child of the scroll view and not of the column, so the hint takes no place among the rows.
    SceneObject& hint = Column(*listColumn.Parent(), "NoRoomsYet", {}, 8.0f);
    IconImage(hint, "Icon", Icon::People, 48.0f, palette::textMuted);
    BodyText(hint, "No rooms yet. Create the first!", palette::textMuted);
    return hint;
}

Handler<> BackToMainMenu(SceneObject& owner) {
    return Bind(owner, [] { Scenes::Load("MainMenu"); });
}

PauseParts AddOnlinePauseMenu(SceneObject& canvas, const std::vector<KeyUse>& keys, Handler<> restart) {
    Button& pause = PauseButton(canvas, {});
    const PauseParts parts =
        PausePanel(canvas, keys, {.restart = std::move(restart), .mainMenu = BackToMainMenu(canvas)});
    // Both buttons do no more than switch the panel's root on and off, and nothing here stops the
    // time.
    pause.onClick.Subscribe(Bind(parts.root, &SceneObject::SetActive, true));
    parts.resume.onClick.Subscribe(Bind(parts.root, &SceneObject::SetActive, false));
    return parts;
}

}  // namespace driftline
