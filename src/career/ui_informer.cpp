#include "career/ui_informer.h"

#include "engine/store/settings_store.h"

namespace driftline {
namespace {

constexpr float shownSeconds = 2.0f;

}  // namespace

void ZK_UIInformer::OnFirstFrame() {
    if (Instance) {
        SetEnabled(false);
        Object().Destroy();
        return;
    }
    Instance = this;
    Object().KeepAcrossScenes();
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
    StartRoutine(ClearLater());
}

Routine ZK_UIInformer::ClearLater() {
    co_await Seconds{shownSeconds};
    infoText->text.clear();
}

}  // namespace driftline
