// The exchange window's opener, registered with the UI manager's opener table.
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/exchange/IExchange.h"

namespace game::module::exchange {

namespace {

using common::UIManager;

const UIManager::Opener exchangeOpener{UIManager::windowRow(u"exchange", u"exchangeView", u"0020106", u"exchange",
                                                            u"0020105", common::Constants::MN_EXCHANGE,
                                                            UIManager::slot(&UIManager::Modules::exchange))};

}  // namespace

}  // namespace game::module::exchange
