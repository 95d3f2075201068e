/*
 * Gives an advert screen its contents, as a small banner or as a full page. DressHouseAdvert
 * chooses a campaign and a layout, and the layout is built on a canvas on the screen's own object.
 * Taps go back to the screen through Click and Close, and its countdown and watched events change
 * the page in turn. No state is kept here beyond the constant table of campaigns.
 */
#include "content/screens/house_adverts.h"

#include <fmt/core.h>

#include "content/kit/widgets.h"
#include "content/screens/postcards.h"
#include "engine/adverts/advert_screen.h"

namespace driftline {
namespace {

constexpr int bannerOrder = 70;
// Higher than the banner's order, so a full page covers a banner that is still on show.
constexpr int fullScreenOrder = 150;
constexpr Vec2 bannerSize{392.0f, 62.0f};

struct Campaign {
    Postcard picture;
    std::string_view headline;
    std::string_view pitch;
};

// The texts are views of string literals, which live as long as the program, so handing them on by
// reference is fine.
constexpr Campaign campaigns[] = {
    {Postcard::CityNight, "Own the night", "100 seconds. Neon streets. One long slide."},
    {Postcard::Harbour, "Room to slide", "The harbour's asphalt is all yours."},
    {Postcard::City, "No clock, no rules", "Bring your friends to the city."},
};

void DressBanner(AdvertScreen& screen, const Campaign& campaign) {
    SceneObject& canvas = MakeScreenCanvas(screen.Object(), bannerOrder);
    // The whole strip is one button, so a tap on the picture or the words counts as a click on the
    // advert.
    Button& strip = BlankButton(canvas, "BannerAdvert", bannerSize, Bind(screen, &AdvertScreen::Click));
    // Shifted left of the middle: 392 wide and 134 off centre, the strip runs from 330 left of the
    // middle to 62 right of it.
    MakeLine(At(strip, {Anchor::Top, {-134, 20}}).Object(), UiAxis::Horizontal, widgetGap, {6, 0});
    Picture(strip.Object(), "Picture", PostcardOf(campaign.picture), {82, 50}).cornerRadius = 8;
    SceneObject& words = Growing(Column(strip.Object(), "Words", {}, 0));
    Heading(words, campaign.headline).fontSize = 22;
    BodyText(words, campaign.pitch, palette::textMuted).fontSize = 15;
}

void AddCountDown(AdvertScreen& screen, SceneObject& page) {
    // The countdown and the close button share this corner, and one takes the other's place when
    // the advert has been watched.
    const Spot corner{Anchor::TopRight, {screenMargin, screenMargin}};
    const bool rewarded = screen.kind == AdvertKind::Rewarded;
    Label& wait =
        Badge(page, "AdvertCountDown", rewarded ? Icon::Star : Icon::Clock, "", palette::coin, corner);
    Button& close =
        TextButton(page, "Close", Bind(screen, &AdvertScreen::Close), {ButtonStyle::Primary, Icon::Close});
    // Hidden until onWatched shows it, so the page offers no way to close it during the countdown.
    Hidden(At(Named(close, "CloseAdvert"), corner)).shortcut = Shortcut::Back;
    // The badge is empty until the first count arrives. At 5 seconds it reads "Reward in 5" on a
    // rewarded advert and "Close in 5" on others.
    screen.onCountDown.Subscribe(wait, [&wait, rewarded](int seconds) {
        wait.text = fmt::format("{} in {}", rewarded ? "Reward" : "Close", seconds);
    });
    // The label is only the text of the badge, so its parent is hidden to take the icon away too.
    screen.onWatched.Subscribe(Bind(*wait.Object().Parent(), &SceneObject::SetActive, false));
    screen.onWatched.Subscribe(Bind(close.Object(), &SceneObject::SetActive, true));
}

void DressFullScreen(AdvertScreen& screen, const Campaign& campaign) {
    SceneObject& page = MenuPage(MakeScreenCanvas(screen.Object(), fullScreenOrder), "AdvertPage");
    Image& backdrop = Stretched(Plate(page, "Backdrop", {}, palette::panelLight, 0));
    backdrop.shade = {0.35f, 0.35f, 0.4f};
    // Takes the taps beside the poster, which would otherwise reach whatever lies under the page.
    backdrop.catchesPointer = true;
    At(Caption(page, "Advert from Driftline"), {Anchor::TopLeft, {screenMargin, 40}});

    SceneObject& poster = Column(page, "Poster", {Anchor::Centre, {0, -14}, {postcardSize.x, 0}}, 8);
    Image& picture = Picture(poster, "AdvertPicture", PostcardOf(campaign.picture), postcardSize);
    picture.cornerRadius = 22;
    picture.shadowSize = 40;
    picture.catchesPointer = true;
    // Only the picture leads to the advert: the words below it have no handler.
    picture.Object().Add<PointerDispatcher>().onPointerClick.Subscribe(screen, [&screen] { screen.Click(); });
    Aligned(Title(poster, campaign.headline), Anchor::Centre);
    Aligned(BodyText(poster, campaign.pitch, palette::textMuted), Anchor::Centre).fontSize = 24;
    AddCountDown(screen, page);
}

}  // namespace

void DressHouseAdvert(AdvertScreen& screen) {
    // Serials count through the table and start again: with three campaigns, serial 4 gives entry
    // 1, the harbour. This needs serials from 0 up.
    const Campaign& campaign = campaigns[screen.serial % Count(campaigns)];
    if (screen.kind == AdvertKind::Banner) {
        // Only a banner gets the strip. Any other kind, rewarded ones included, gets the full
        // page.
        DressBanner(screen, campaign);
    } else {
        DressFullScreen(screen, campaign);
    }
}

}  // namespace driftline
