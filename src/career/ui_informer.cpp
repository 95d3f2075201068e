/*
 * Shows short messages in one label, coming from callers or from the settings store, whose notices
 * are taken at most one a frame.
 */
#include "career/ui_informer.h"

#include "engine/scene/keep_first.h"
#include "engine/store/settings_store.h"

namespace driftline {
namespace {

constexpr float shownSeconds = 2.0f;

}  // namespace

void ZK_UIInformer::OnFirstFrame() {
    KeepFirst(Instance, *this);
}

void ZK_UIInformer::OnFrame() {
    if (const std::string notice = Store().TakeNotice(); !notice.empty()) {
        Info(notice);
    }
}

void ZK_UIInformer::Info(std::string_view info) {
    infoText->text = info;
    if (animator) {
        animator->Replay();
    }
    // A message that follows another after 1.5 s is cleared 0.5 s later, by the earlier timer.
    StartRoutine(ClearLater());
}

Routine ZK_UIInformer::ClearLater() {
    co_await Seconds{shownSeconds};
    infoText->text.clear();
}

}  // namespace driftline
