/*
 * Fills the garage's panels with goods. Most panels are a shelf of tiles: AddOffer builds a tile
 * around a seller component, and the caller adds the picture and says what is sold. Tiles other
 * than paints and upgrades carry an index, which is the article's place in its list, so reordering
 * a list changes what an index means. Prices mostly come from a table looked up by article name.
 * The mod handler is used where a panel shows upgrade levels, paints spoilers or chooses a decal
 * slot.
 */
#include "content/screens/garage_panels.h"

#include <fmt/core.h>

#include "career/career_assets.h"
#include "career/upgrades/mod_applier.h"
#include "career/upgrades/mod_handler.h"
#include "career/upgrades/purchase_buttons.h"
#include "career/upgrades/upgrade_button.h"
#include "content/career/garage_goods.h"
#include "content/cars/wheel_sets.h"
#include "content/kit/textures.h"
#include "content/kit/thumbnail.h"
#include "content/kit/widgets.h"
#include "content/sounds/interface_sounds.h"

namespace driftline {
namespace {

constexpr Vec2 tileSize{86.0f, 78.0f};
constexpr Vec2 pictureSize{48.0f, 48.0f};
constexpr Vec2 widePictureSize{76.0f, 76.0f};
constexpr float accessoryWidth = 1.3f;

SceneObject& AddShelf(SceneObject& panel) {
    return Grid(panel, "Shelf", 3, tileSize);
}

Label& AddCoinsAnd(SceneObject& row) {
    IconImage(row, "Coin", Icon::Coin, 16, palette::coin);
    Label& price = Named(BodyText(row, "", palette::coin), "Price");
    price.fontSize = 17;
    price.face = FontFace::Bold;
    return price;
}

/// A tile that sells one article. Its picture is left to the caller.
template <class Seller>
Seller& AddOffer(SceneObject& shelf, std::string_view kind, std::string_view name, int price) {
    // Kind and name together make the object's name: "Neon" and "None" give "Neon_None".
    Button& button = BlankButton(shelf, fmt::format("{}_{}", kind, name), tileSize);
    // A Seller needs the fields price, priceLabel and purchaseSound and a method Upgrade, and the
    // removal tiles also need index.
    auto& seller = button.Object().Add<Seller>();
    seller.price = price;
    // The price tag hides this word until the article is bought.
    const Spot foot{Anchor::Bottom, {0, 3}, {tileSize.x - 8, 21}};
    // The word and the price tag share one spot, 78 wide in a tile of 86. The tag is added later
    // and so covers the word.
    At(Named(Aligned(Caption(button.Object(), "Owned"), Anchor::Centre), "Note"), foot).fontSize = 14;
    // What the seller gets as its label is the whole tag, plate and coin included, so hiding it
    // uncovers the word below.
    seller.priceLabel = At(Plate(button.Object(), "PriceTag", {}, palette::ink, 9), foot).Object();
    AddCoinsAnd(Row(*seller.priceLabel, "Amount", {}, 3));
    seller.purchaseSound = sounds::Purchase();
    button.onClick.Subscribe(seller, &Seller::Upgrade);
    return seller;
}

Image& Illustrate(const Component& offer, TexturePtr picture, Vec2 size = pictureSize) {
    // Raised by 11 to clear the foot of the tile: a picture 48 high covers 26 to 74 of the tile's
    // 78, and the foot ends at 24.
    return At(Picture(offer.Object(), "Picture", std::move(picture), size), {Anchor::Centre, {0, 11}});
}

template <class Seller>
void AddRemoval(SceneObject& shelf, std::string_view kind) {
    // Starts as an ordinary offer at no cost and then loses what marks a sale: the sound and the
    // price tag. With the tag gone, the note shows from the start, so its word changes from
    // "Owned" to "None".
    Seller& offer = AddOffer<Seller>(shelf, kind, "None", 0);
    // Stands for no article at all, as the real ones count from 0.
    offer.index = car_key::none;
    offer.purchaseSound = nullptr;
    offer.priceLabel->Destroy();
    Illustrate(offer, IconTexture(Icon::Close), {30, 30}).color = palette::textMuted;
    offer.Object().FindChild("Note")->template Get<Label>()->text = "None";
}

template <class Seller>
void AddAccessories(SceneObject& panel, std::string_view kind, std::string_view prices,
                    std::span<const garage::Accessory> accessories) {
    SceneObject& shelf = AddShelf(panel);
    AddRemoval<Seller>(shelf, kind);
    // The removal tile comes first on the shelf but is not counted, so the second tile has index
    // 0.
    for (int index = 0; const garage::Accessory& accessory : accessories) {
        auto& offer = AddOffer<Seller>(shelf, kind, accessory.name, garage::PriceOf(prices, accessory.name));
        offer.index = index++;
        // The right-hand turn applies first: the piece is turned by 38 degrees and then tipped by
        // 22, so the tilt stays the same towards the viewer whatever the yaw.
        const Quat fromAbove = Quat::Euler(-22, 0, 0) * Quat::Yaw(38);
        Illustrate(offer, Thumbnail(accessory.shape(accessoryWidth), fromAbove), widePictureSize);
    }
}

Label& AddUpgrade(SceneObject& panel, std::string_view name, Icon icon,
                  ZK_UIModificationUpgrade::UpgradeClass upgradeClass) {
    Button& button = BlankButton(panel, fmt::format("Upgrade_{}", name), {0, 84});
    SceneObject& tile = button.Object();
    At(IconImage(tile, "Icon", icon, 40), {Anchor::Left, {14, 0}});
    At(BodyText(tile, name), {Anchor::TopLeft, {68, 14}}).face = FontFace::Bold;
    SceneObject& levels = Row(tile, "Levels", {Anchor::BottomLeft, {68, 16}}, 5);
    Caption(levels, "Level");
    // One name serves several ends: "Engine" is the text on the tile, gives the objects
    // "EngineLevel" and "EnginePrice", and is the key for the price. Changing the wording
    // therefore changes the lookup too.
    Label& level = Named(Caption(levels, "0"), fmt::format("{}Level", name));
    level.color = palette::text;
    Caption(levels, "/ 5");

    auto& seller = tile.Add<ZK_UIModificationUpgrade>();
    seller.upgradeClass = upgradeClass;
    seller.upgradePrice = garage::PriceOf("upgrades", name);
    SceneObject& tag = Row(tile, "PriceTag", {Anchor::BottomRight, {12, 15}}, 4);
    seller.priceLabel = Named(AddCoinsAnd(tag), fmt::format("{}Price", name));
    // Finds the coin that AddCoinsAnd put into the tag, so the coin and the price can be handled
    // together.
    seller.priceImage = tag.GetInChildren<Image>();
    button.onClick.Subscribe(seller, &ZK_UIModificationUpgrade::OnClick);
    return level;
}

void AddDecalSlots(SceneObject& panel, ZK_ModHandler& handler) {
    // Each pair is a slot and the yaw and pitch that show it. The hood's yaw of 100 is just off
    // the nose, and the right side's 205 is roughly opposite the left side's -25. The order sets
    // the slot numbers, from 0 for the hood.
    constexpr std::pair<std::string_view, Vec2> slots[] = {
        {"Hood", {100, 32}}, {"Roof", {280, 35}}, {"Left", {-25, 8}}, {"Right", {205, 8}}};
    SceneObject& row = Row(panel, "DecalSlots", {}, 6);
    for (int index = 0; const auto& [name, view] : slots) {
        Toggle& choice = Sized(Named(ChoiceButton(row, name), fmt::format("Slot_{}", name)), {66, 44});
        // The click handler alone sets the state. If the toggle also flipped itself, a second
        // click on the chosen slot could leave none lit.
        choice.flipsOnClick = false;
        choice.GetInChildren<Label>()->fontSize = 17;
        // The index and the view are copied, because the loop moves on while the handler stays.
        // The row and the toggle are scene objects and are captured by reference.
        choice.onClick.Subscribe(handler, [&handler, &row, &choice, index, view = view] {
            handler.SetDecalIndex(index);
            LookAtCarFrom(handler, view);
            // Turns on the clicked slot and turns off the others, so exactly one is lit.
            row.ForEachInChildren<Toggle>([&choice](Toggle& other) { other.SetOn(&other == &choice); });
        });
        ++index;
    }
    // Each car keeps a slot of its own, so the panel opens on the first.
    handler.decalsButton->onClick.Subscribe(row, [&row] {
        if (row.IsActive()) {
            row.GetInChildren<Toggle>()->onClick.Raise();
        }
    });
}

}  // namespace

void FillPaintPanel(SceneObject& panel, ZK_ModHandler& /*handler*/) {
    SceneObject& shelf = AddShelf(panel);
    for (const garage::Tint& paint : garage::Paints()) {
        auto& offer = AddOffer<ZK_UIModificationColor>(shelf, "Paint", paint.name,
                                                       garage::PriceOf("paints", paint.name));
        // Paint is sold by its value and not by an index, so the order of the paints matters only
        // for the look of the shelf.
        offer.color = garage::PaintFor(paint.color);
        // There is no picture here: the plain rectangle takes the paint's colour.
        Image& swatch = Illustrate(offer, nullptr, {66, 40});
        swatch.color = paint.color;
        swatch.cornerRadius = 10;
        swatch.shade = Color::white * 0.8f;
    }
}

void FillWheelPanel(SceneObject& panel, ZK_ModHandler& /*handler*/) {
    SceneObject& shelf = AddShelf(panel);
    for (int index = 0; const WheelSet& set : wheelSets) {
        auto& offer = AddOffer<ZK_UI_Wheel>(shelf, "Wheel", set.name,
                                            ZK_SelectableWheels::Instance().wheels[index].price);
        offer.index = index++;
        Illustrate(offer, Thumbnail(*WheelMesh(set.style), Quat::Yaw(90)));
    }
}

void FillUpgradePanel(SceneObject& panel, ZK_ModHandler& handler) {
    using enum ZK_UIModificationUpgrade::UpgradeClass;
    // The returned label goes to the handler, which needs it to show the level. The tile says
    // "Engine", but the class it raises is Speed.
    handler.speedUpgradeLevel = AddUpgrade(panel, "Engine", Icon::Engine, Speed);
    handler.handlingUpgradeLevel = AddUpgrade(panel, "Handling", Icon::SteeringWheel, Handling);
    handler.brakeUpgradeLevel = AddUpgrade(panel, "Brakes", Icon::Brake, Brake);
}

void FillSpoilerPanel(SceneObject& panel, ZK_ModHandler& handler) {
    AddAccessories<ZK_UI_Spoiler>(panel, "Spoiler", "spoilers", garage::Spoilers());
    Caption(panel, "Colour");
    SceneObject& colors = Grid(panel, "SpoilerColors", 6, {38, 38});
    for (const garage::Tint& paint : garage::Paints()) {
        const auto apply = [&handler, color = paint.color] {
            // The applier is looked up at the click, so the colour goes to the car that is current
            // then and not to the one from when the panel was built. These swatches have no seller
            // and no price.
            handler.currentApplier->SpoilerManager()->Paint(color);
        };
        Button& swatch =
            BlankButton(colors, fmt::format("SpoilerColor_{}", paint.name), {}, Bind(handler, apply));
        swatch.image->color = paint.color;
    }
}

void FillNeonPanel(SceneObject& panel, ZK_ModHandler& /*handler*/) {
    SceneObject& shelf = AddShelf(panel);
    AddRemoval<ZK_UI_Neon>(shelf, "Neon");
    for (int index = 0; const garage::Tint& neon : garage::Neons()) {
        auto& offer = AddOffer<ZK_UI_Neon>(shelf, "Neon", neon.name, garage::PriceOf("neon", neon.name));
        offer.index = index++;
        Image& halo = Illustrate(offer, SoftDotTexture(), {84, 52});
        // Lets the round dot stretch to 84 by 52, which makes a wide glow around the tube.
        halo.preserveAspect = false;
        halo.color = neon.color;
        // Moves the tube's colour 45 percent of the way to white: a channel of 0.2 becomes 0.56,
        // so the tube looks brighter than its glow.
        Plate(halo.Object(), "Tube", {52, 7}, Lerp(neon.color, Color::white, 0.45f), 4);
    }
}

void FillSirenPanel(SceneObject& panel, ZK_ModHandler& /*handler*/) {
    AddAccessories<ZK_UI_Siren>(panel, "Siren", "sirens", garage::Sirens());
}

void FillDecalPanel(SceneObject& panel, ZK_ModHandler& handler) {
    // Comes before the shelf, so the choice of slot stands ahead of the decals that go into it.
    AddDecalSlots(panel, handler);
    SceneObject& shelf = AddShelf(panel);
    AddRemoval<ZK_UI_SetDecal>(shelf, "Decal");
    for (int index = 0; const garage::Decal& decal : garage::Decals()) {
        auto& offer =
            AddOffer<ZK_UI_SetDecal>(shelf, "Decal", decal.name, garage::PriceOf("decals", decal.name));
        offer.index = index++;
        Illustrate(offer, garage::PictureOf(decal));
    }
}

void LookAtCarFrom(const ZK_ModHandler& handler, Vec2 view) {
    // Stops the turning before the angles are set, so that it does not carry the camera away from
    // them.
    handler.ToggleAutoRotation(false);
    handler.SetHorizontal(view.x);
    handler.SetVertical(view.y);
}

}  // namespace driftline
