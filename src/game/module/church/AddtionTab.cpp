#include "game/module/church/AddtionTab.h"

namespace game::module::church {

RT_DEFINE_CLASS(AddtionTab, "game.module.church.AddtionTab") {}

AddtionTab::AddtionTab() = default;
AddtionTab::~AddtionTab() = default;

void AddtionTab::putOnSuccessResult(const rt::String&) {}
void AddtionTab::sameBlessIsRequestPutOn() {}
void AddtionTab::takeOffSuccessResult() {}

}  // namespace game::module::church
