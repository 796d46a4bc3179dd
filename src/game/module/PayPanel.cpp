#include "game/module/PayPanel.h"

#include <utility>

namespace game::module {

RT_DEFINE_CLASS(PayPanel, "game.module.PayPanel") {}

PayPanel::PayPanel(Token) {}
PayPanel::~PayPanel() = default;

void PayPanel::showPayPanel(const rt::String& info, std::int64_t gold, std::function<void()> confirmFun,
                            const rt::String& key, const rt::String& type, std::uint32_t payType) {
    const rt::Ref<PayPanel>& panel = getInstance();
    panel->info = info;
    panel->gold = gold;
    panel->confirmFun = std::move(confirmFun);
    panel->key = key;
    panel->type = type;
    panel->payType = payType;
}

}  // namespace game::module
