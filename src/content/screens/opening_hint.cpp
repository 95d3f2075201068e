/*
 * Lays out one key hint for each entry, in the order given, over a backing plate; an empty list
 * leaves just the padded plate.
 */
#include "content/screens/opening_hint.h"

#include "content/kit/widgets.h"

namespace driftline {

SceneObject& OpeningHint(SceneObject& page, const std::vector<KeyUse>& keys) {
    SceneObject& hint = Row(page, "OpeningHint", {Anchor::Bottom, {0, screenMargin}}, 26);
    hint.Get<Layout>()->padding = {18, 10};
    Stretched(Plate(hint, "Back", {}, palette::ink.WithAlpha(0.72f)));
    for (const KeyUse& use : keys) {
        KeyHint(hint, use);
    }
    return hint;
}

}  // namespace driftline
