#pragma once
// One strip of the reward feedback: a resource change (its icon and its title) or a tip text (its
// status icon and its message) on a stretched background, laid out from the "resultItem" element
// of the "MainUI" document. The result manager takes strips from the object pool, fills them
// with setData, places and flies them, then clears them and hands them back.
//
//   auto item = ResultItem::fromPool();
//   item->setData(rt::Value(change));      // a ResourceResultVO, a text or a ResultString
//   ... item->clear(); rt::kit::ObjectPool::disposeObject(item);
//
// A change whose static item or ship is missing shows its title without a picture; a "PARTNER"
// strip gets its loader but no picture. Every fill sets the title's colour: 0xFF0000 for a loss,
// the layout's colour for a gain. The strip takes no pointer input and has no listeners.
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/module/gameUI/result/ResultStrip.h"
#include "game/ui/Layout.h"
#include "rt/Forward.h"

namespace game::vo::common {
class ResourceResultVO;
}

namespace game::module::gameUI::result {

class ResultItem : public ResultStrip {
    RT_CLASS(ResultItem, ResultStrip)
public:
    ResultItem();

    // A strip from the shared pool, or a new one when the pool holds none.
    static rt::Ref<ResultItem> fromPool();

    void setData(const rt::Value& value);
    // The id of the change last shown, as an unsigned number (0 while none).
    std::uint32_t item_id() const;
    // Empties the strip for the pool: only its two empty layers stay.
    void clear();

    const rt::Value& data() const { return _data; }

    // The message field of a tip strip and the status icon shown (null without one).
    const rt::Ref<display::GameTextField>& leftGameTextField() const { return _leftGameTextField; }
    const rt::Ref<rt::MovieClip>& statusIcon() const { return _statusIcon; }

private:
    void setResourcesData(const rt::Ref<vo::common::ResourceResultVO>& change);
    void setTipData(const rt::String& text);
    void sort(const std::vector<rt::Ref<rt::DisplayObject>>& elements, std::uint32_t height);
    void reivewBg(double w, double h);
    rt::Ref<components::GameLoader> newLoader(std::int32_t size, bool isFragment);

    ui::Layout _config;
    std::int32_t _gap = 0;
    rt::Ref<display::GameTextField> _leftGameTextField;
    rt::Ref<rt::MovieClip> _statusIcon;
    rt::Ref<vo::common::ResourceResultVO> vo;
};

}  // namespace game::module::gameUI::result
