#pragma once
// The exchange window's tab "exchangeInformationTab".
#include "game/display/GameSprite.h"
#include "rt/Connections.h"

namespace game::module::exchange {

class ExchangeInformationTab : public display::GameSprite {
    RT_CLASS(ExchangeInformationTab, display::GameSprite)
public:
    ExchangeInformationTab();
    ~ExchangeInformationTab() override;
};

}  // namespace game::module::exchange
