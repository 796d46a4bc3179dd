#pragma once
// The equipment strengthening cool-down; announces its seconds ("enhanceCDUpdate") on every update
// and tick.
#include "game/module/gameUI/cdList/CDWidget.h"

namespace game::module::gameUI::cdList {

class EnhanceCD : public CDWidget {
    RT_CLASS(EnhanceCD, CDWidget)
public:
    EnhanceCD();
    void update(const rt::Value& value) override;

protected:
    void openWindow() override;
    void onTick() override;
};

}  // namespace game::module::gameUI::cdList
