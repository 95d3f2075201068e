/*
 * Builds two overlay canvases: a toast pill near the bottom edge and three notice cards near the
 * top. Each function makes its widgets and then stores them in a career component on the same
 * canvas. The notices start hidden, while the pill stays active and is shown or hidden by its
 * alpha, depending on whether its label has text.
 */
#include "content/screens/pop_ups.h"

#include "career/info_displayer.h"
#include "career/ui_informer.h"
#include "content/kit/widgets.h"

namespace driftline {
namespace {

constexpr int popUpOrder = 80;
constexpr int toastOrder = 200;
constexpr float toastHeight = 52.0f;

/// Hides its group while the label below it has nothing to say.
class ShownWithText : public Component {
private:
    void AfterFrame() override {
        // Only the alpha changes, so the pill stays active and this check can go on to notice the
        // next text.
        Get<CanvasGroup>()->SetAlpha(GetInChildren<Label>()->text.empty() ? 0.0f : 1.0f);
    }
};

AnimatorControllerPtr RiseIntoPlace() {
    // Grows the pill from 80 percent to full size in 0.15 seconds. The clip finds its target by
    // name, so it has to match the row that AddToastLine creates.
    const auto rise =
        AnimationClip("Rise").Scale("ToastPill", {{0, Vec3::one * 0.8f}, {0.15f, Vec3::one}}).Share();
    return std::make_shared<AnimatorController>(AnimatorController{.states = {{"Rise", rise}}});
}

struct Notice {
    SceneObject& card;
    Label& description;
};

Notice AddNotice(SceneObject& canvas, std::string_view name, std::string_view title, Icon icon, Color color) {
    SceneObject& card = Hidden(Panel(canvas, name, {Anchor::Top, {0, 104}, {480, 0}}));
    card.Get<Image>()->outlineColor = color;
    SceneObject& heading = Row(card, "Heading");
    IconImage(heading, "Icon", icon, 36, color);
    Growing(Heading(heading, title));
    // The label is named after its card, so NotEnoughCoins gets NotEnoughCoinsText.
    Label& description = Named(Paragraph(card, ""), std::string(name) + "Text");
    description.color = palette::text;
    return {card, description};
}

}  // namespace

void AddToastLine() {
    SceneObject& canvas = ScreenCanvas("Toast", toastOrder);
    SceneObject& pill = Row(canvas, "ToastPill", {Anchor::Bottom, {0, 180}, {0, toastHeight}});
    pill.Get<Layout>()->padding.x = 26;
    Image& back = Stretched(Plate(pill, "Back", {}, palette::ink.WithAlpha(0.92f), toastHeight));
    back.outlineWidth = 2;
    back.outlineColor = palette::accent;
    // Starts invisible, so the empty pill does not show before the first check of its text.
    // ShownWithText needs this group, and the label that is added further down.
    pill.Add<CanvasGroup>().SetAlpha(0);
    pill.Add<ShownWithText>();

    auto& informer = canvas.Add<ZK_UIInformer>();
    informer.infoText = Named(BodyText(pill, ""), "ToastText");
    informer.animator = canvas.Add<Animator>();
    informer.animator->controller = RiseIntoPlace();
}

void AddInfoPopUp() {
    SceneObject& canvas = ScreenCanvas("InfoPopUp", popUpOrder);
    const Notice poor = AddNotice(canvas, "NotEnoughCoins", "Not enough coins", Icon::Coin, palette::coin);
    const Notice reward = AddNotice(canvas, "Reward", "Reward", Icon::Star, palette::green);
    const Notice info = AddNotice(canvas, "Information", "Good to know", Icon::Info, palette::cyan);

    auto& popUp = canvas.Add<ZK_InfoDisplayer>();
    popUp.notEnoughMoney = poor.card;
    popUp.notEnoughMoneyDescText = poor.description;
    popUp.reward = reward.card;
    popUp.rewardDescText = reward.description;
    popUp.info = info.card;
    popUp.infoDescText = info.description;
    // Child 0 is the heading row, the first thing AddNotice puts into a card, so the button lands
    // beside the title. Adding anything before that row would move the button there.
    popUp.close =
        IconButton(*poor.card.Child(0), "CloseInfo", Icon::Close, Bind(popUp, &ZK_InfoDisplayer::CloseInfo));
}

}  // namespace driftline
