#pragma once
// A row of the market trends: one soared goods (a SoaredsItemVO) or one slumped category (a
// SlumpsItemVO) with its picture and, per harbour, an entry "harborMc" (the harbour's name and
// its demand in per cent) that opens the sea chart towards that harbour. setDate starts the row
// at x 52, addChildData adds the next harbour at 57 + 60 n. Layout: Exchange.xml
// "exchangeMarteItem" (upBg, downBg; "nameTxt", "demandsTxt1" and "demandsTxt2" place the texts).
#include <cstdint>

#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/MovieClip.h"

namespace game::module::exchange {

class MarketItem : public rt::MovieClip {
    RT_CLASS(MarketItem, rt::MovieClip)
public:
    MarketItem();

    rt::Ref<rt::DisplayObject> upBg, downBg;

    void setDate(const rt::Value& value);
    // The picture name of a category (type 0) or a goods (type 1); "" for any other type.
    static rt::String getImg(std::uint32_t id, std::int32_t type = 0);
    void addChildData(const rt::Value& value);
    const rt::Value& getData() const { return _data; }
    const rt::Ref<components::GameLoader>& imgLoader() const { return _imgLoader; }

private:
    rt::Ref<rt::MovieClip> addHarbor(const rt::Value& value);
    void gotoHarbor(rt::MouseEvent& e);

    rt::Ref<components::GameLoader> _imgLoader;
    rt::Value _data = rt::null;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::exchange
