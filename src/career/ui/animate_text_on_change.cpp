/*
 * Compares the label's text and colour with copies from the frame before, and answers a difference
 * with animation, colour or a shake. The copies are renewed at the end of OnFrame, after the
 * comparisons that need them. Shakes move the object around the resting pose taken in the first
 * frame.
 */
#include "career/ui/animate_text_on_change.h"

#include "engine/core/number_format.h"
#include "engine/core/random.h"

namespace driftline {
namespace {

constexpr float quietSeconds = 1.0f;
constexpr float colorReturnRate = 10.0f;
constexpr float shakeRate = 50.0f;

}  // namespace

void ZK_AnimateTextOnChange::OnCreate() {
    text = Get<Label>();
    anim = Get<ClipPlayer>();
    defColor = oldColor = text->color;
    oldText = text->text;
}

void ZK_AnimateTextOnChange::OnFirstFrame() {
    orgPosition = Object().LocalPosition();
    orgRotation = Object().LocalRotation();
    // Must follow the two lines above, because a shake ends by restoring that pose.
    if (shakeOnEnable) {
        Shake();
    }
}

void ZK_AnimateTextOnChange::OnFrame() {
    // Changes in this time are only copied, and the label's latest colour becomes the one to ease
    // back to.
    if (Time::Now() < quietSeconds) {
        defColor = text->color;
    } else if (text->text != oldText) {
        ReactToNewText();
    } else if (anim && !anim->IsPlaying() && !permanent) {
        text->color = Lerp(text->color, defColor, Time::Delta() * colorReturnRate);
    }
    if (shakeOnColorChange && text->color != oldColor && Time::Now() >= quietSeconds) {
        Shake();
    }
    oldText = text->text;
    oldColor = text->color;
}

void ZK_AnimateTextOnChange::ReactToNewText() {
    if (anim && !anim->IsPlaying()) {
        anim->Play();
    }
    // Text that doesn't parse counts as 0, so going from "50" to a word also turns red.
    if (changeColorToRedOnLowerValue && StringToFloat(text->text, 0.0f) < StringToFloat(oldText, 0.0f)) {
        text->color = Color::red;
    } else if (changeColorOnChange) {
        text->color = color;
    }
    if (shake) {
        Shake();
    }
}

void ZK_AnimateTextOnChange::Shake() {
    // Two shakes at once would both write the position.
    shaking.Stop();
    shaking = StartRoutine(ShakeForAMoment());
}

Routine ZK_AnimateTextOnChange::ShakeForAMoment() {
    const auto jolt = [this] { return Random().Range(-shakeRange * 0.5f, shakeRange * 0.5f); };
    for (float elapsed = 0.0f; elapsed < damageTime; elapsed += Time::Delta()) {
        const Vec3 aim = orgPosition + Vec3{jolt(), jolt(), jolt()};
        Object().SetLocalPosition(Lerp(Object().LocalPosition(), aim, Time::Delta() * shakeRate));
        co_await NextFrame{};
    }
    // Restoring the exact pose keeps the offsets of repeated shakes from adding up.
    Object().SetLocalPose({orgPosition, orgRotation});
}

float ZK_AnimateTextOnChange::StringToFloat(std::string_view stringValue, float defaultValue) {
    return ParseFloat(stringValue).value_or(defaultValue);
}

}  // namespace driftline
