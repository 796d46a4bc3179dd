#pragma once
// The shop: a shelf of entries sold for gold or coins (ShopShelfItem, named "shelfItem" + index,
// two columns 155 apart, rows 85 apart), the featured rows, the purchase log with its players'
// profile links, and the refresh (free once the shop cool-down has run out, else for gold after a
// confirmation). One panel for the run, made by the first showPanel (the developer console's
// "@@shop@@", the world-activity shop icon), on the view-3 layer, centred across the stage 130
// from its top. Each showing asks for the shop; the panel redraws on every change of
// MainVO.shopInfoVO and CoolDownVO.shop, also while hidden, and counts the cool-down down on
// the shared one-second timer under "shopCDLeft" while it has time left.
//
// The log's messages are server text: only well-formed "showRole@uid|nickname" links are kept
// (recomposed with their parts escaped); every other character is shown as text.
//
// Layout: Exchange.xml "shopPanel" (tokenTxt, cdTxt, freeRefreshBtn, goldRefreshBtn,
// backUpbtn, clearToken; shelfSp, bestShelfSp, logsSp place the holders; best_shelfItem with
// nameTxt, priceTxt; logsItem with nameTxt; shelfItem; goldIcon and coinsIcon name the marks).
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/module/TopCentredPanel.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::exchange {

class ShopPanel : public TopCentredPanel, public rt::Singleton<ShopPanel> {
    RT_CLASS(ShopPanel, TopCentredPanel)
public:
    static void showPanel(const rt::Value& value = rt::null);

    explicit ShopPanel(Token);
    void onCreated(Token);

    static rt::String getPopularKey() { return u"shopCDLeft"; }

    // A log message as the panel shows it, and the profile link it keeps (user id and
    // nickname; both empty without one).
    struct LogLine {
        rt::String html;
        rt::String uid, nickname;
    };
    static LogLine composeLog(const rt::String& message);

    rt::Ref<display::GameTextField> tokenTxt, cdTxt;
    rt::Ref<components::Button> freeRefreshBtn, goldRefreshBtn, backUpbtn, clearToken;
    rt::Ref<rt::Sprite> shelfSp, bestShelfSp, logsSp;
    const rt::Ref<vo::exchange::ShopInfoVO>& shopInfoVo() const { return _shopInfoVo; }
    std::int32_t getShopTime() const { return _getShopTime; }

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void shopCDChange(const rt::Value& value);
    void getPopulaTimer(rt::TimerEvent& e);
    void getShopReview();
    void shopInfoVOUpdate(const rt::Value& value);
    void showRoleInfor(rt::MouseEvent& e);
    void closeClick(rt::MouseEvent& e);
    void freeRefreshClick(rt::MouseEvent& e);
    void goldRefreshClick(rt::MouseEvent& e);
    void buyHandler();
    void stopTimer();

    rt::Ref<vo::exchange::ShopInfoVO> _shopInfoVo;
    rt::Ref<vo::main::CoolDownSimpleVO> _coolDownSimpleVO;
    std::int32_t _getShopTime = 0;
    bool _timing = false;
    struct LogLink {
        const rt::Object* field;
        rt::String uid, nickname;
    };
    std::vector<LogLink> _logLinks;
    rt::Connections _logListeners;    // the log lines, until the next redraw
    rt::Connections _shownListeners;  // from startup to reset
    utils::bind::Bindings _bindings;
    utils::MyTimerManager::Keys _clockKeys;  // the last member: the count-down's tick goes first
};

}  // namespace game::module::exchange
