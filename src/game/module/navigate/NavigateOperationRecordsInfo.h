#pragma once
// The sea chart's operation records: a title ("200118", a link) and an expand button (tip
// "200127") over the trade records and the investment records, both hidden at first. The expand
// button flips both lists; the title (and in the application build the close button and the
// touch area) runs initNavigateHandler: the web build flips both lists, the application build
// switches between the docked panel (scale APP_GOLBA_SCALE at the right edge) and the large one
// (470 x 330 on the top layer, close button shown); then a guide target on the sea chart of a tab
// other than "exchangeTab" points the arrow at the first trade record or at the expand button.
// show offers the panel only while the harbour quotation feature (52) is unlocked and the chart
// shows the Mediterranean; each change of the discovered harbours refreshes the trade records'
// check box. A hidden list, close button or touch area lies out of the display list, so the
// folded panel's box is its header row (the title and the expand button, a clear strip between
// them that takes a tap). Layout: "navigateOperationRecordsInfo" of the navigation layout. The binding goes
// with the panel.
#include <vector>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::navigate {

class NavigateExchangeRecordsInfo;
class NavigateInvestRecordsInfo;

class NavigateOperationRecordsInfo : public display::GameSprite {
    RT_CLASS(NavigateOperationRecordsInfo, display::GameSprite)
public:
    NavigateOperationRecordsInfo();

    void show() override;
    void hide() override;
    // Shows or hides the record lists (tagged: the display's own setVisible shows the panel).
    struct Lists {};
    void setVisible(bool value, Lists);
    using display::GameSprite::setVisible;
    bool listsVisible() const;
    // Whether the application panel is in its large state (its close button shown).
    bool checkBig() const;
    void initNavigateHandler();
    void initExpandHandler();
    // Points the guide at the first trade record (or the expand button); no point.
    rt::Ref<rt::Point> getNeriAutoExchangePoint();

    rt::Ref<rt::DisplayObject> expandBtn;
    rt::Ref<display::GameTextField> titleText;
    const rt::Ref<NavigateExchangeRecordsInfo>& neri() const { return _neri; }
    const rt::Ref<NavigateInvestRecordsInfo>& niri() const { return _niri; }
    const rt::Ref<rt::DisplayObject>& closeBtn() const { return _closeBtn; }
    const rt::Ref<rt::DisplayObject>& mask() const { return _mask; }

private:
    void onExpandClick(rt::MouseEvent& e);
    void onTitleClick(rt::Event& e);
    void initMaskHandler();
    void restack();
    void initAppHandler();
    void onDiscoverHarborsUpdate(const rt::Value& value);
    double dockedX() const;

    rt::Ref<NavigateExchangeRecordsInfo> _neri;
    rt::Ref<NavigateInvestRecordsInfo> _niri;
    rt::Ref<rt::DisplayObject> _closeBtn;
    rt::Ref<rt::DisplayObject> _mask;
    std::vector<rt::Ref<rt::DisplayObject>> _parts;  // the parts that show only at times, in their order
    rt::Connections _listeners;
    game::utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::navigate
