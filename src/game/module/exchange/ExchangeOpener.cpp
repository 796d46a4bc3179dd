// The exchange window's opener, registered with the UI manager's opener table.
#include "game/module/exchange/ExchangeOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/exchange/IExchange.h"
#include "game/common/OpenerCall.h"
#include "game/common/Common.h"

namespace game::module::exchange {

namespace {

using common::UIManager;

// Built during static initialisation. The slot in its row names the UI manager member that holds
// the exchange window, which closeExchange reads back.
const UIManager::Opener exchangeOpener{UIManager::windowRow(u"exchange", u"exchangeView", u"0020106", u"exchange",
                                                            u"0020105", common::Constants::MN_EXCHANGE,
                                                            UIManager::slot(&UIManager::Modules::exchange))};

}  // namespace

void showExchange(const rt::String& panelName) {
    common::opener::show("showExchange", u"exchange", common::opener::field(u"panelName", panelName));
}

// With no exchange window in the slot there is nothing to close. The UI manager itself is used
// without a null check, so it must exist by then.
void closeExchange() {
    auto m = rt::as<UIManager>(common::Common::ui());
    if (auto window = rt::as<rt::DisplayObject>(m->modules().exchange)) m->closeWindow(window);
}

}  // namespace game::module::exchange
