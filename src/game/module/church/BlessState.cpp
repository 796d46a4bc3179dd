/*
 * Passes plain calls from the lower layers on to the church window's tabs. Except for
 * skipsChurchMovie, which reads a shared flag and needs no window, each call looks up the window
 * first and then its tab, and does nothing if either is null.
 */
#include "game/module/church/BlessState.h"

#include "game/module/church/AddtionTab.h"
#include "game/module/church/BlessTab.h"
#include "game/module/church/Church.h"

namespace game::module::church {

namespace {

// The window is made by its opener; a reply never makes it.
rt::Ref<Church> church() { return Church::exists() ? Church::existing() : nullptr; }

rt::Ref<BlessTab> blessTab() {
    auto c = church();
    return c ? c->getBlessTab() : nullptr;
}

rt::Ref<AddtionTab> addtionTab() {
    auto c = church();
    return c ? c->getAddtionTab() : nullptr;
}

}  // namespace

bool skipsChurchMovie() { return BlessTab::isSikpChurchMc(); }

void lockBlessView() {
    if (auto tab = blessTab()) tab->lockView();
}

void unlockBlessView() {
    if (auto tab = blessTab()) tab->unlockView();
}

void blessPutOn(const rt::String& role_item_id) {
    if (auto tab = addtionTab()) tab->putOnSuccessResult(role_item_id);
}

void blessTakenOff() {
    if (auto tab = addtionTab()) tab->takeOffSuccessResult();
}

void blessPutOnRefused() {
    if (auto tab = addtionTab()) tab->sameBlessIsRequestPutOn();
}

}  // namespace game::module::church
