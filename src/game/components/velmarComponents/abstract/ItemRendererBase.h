#pragma once
// The base of every item renderer: one value of a List's map (data, an IHashData or null), the
// renderer's place in its list (index, set before data), a selection shown as the glow filter
// (ASStyle::GLOW_FILTER) and a cell size: itemWidth and itemHeight read the declared size when it
// is not 0, else the displayed size (truncated). equal false tells the list that renderers differ
// in height, so it corrects each one's y by the real height of the one before.
//
// A renderer reports the player's actions with dispatchItemEvent, an ItemRendererEvent on itself
// with itself as data (ITEMRENDER_SELECTED for a click that selects, ITEMRENDER_CLICK for one that
// acts without selecting, ITEMRENDERER_ROLL_OVER / _ROLL_OUT). Subclasses fill their views in
// setData (after the base's) or in dataChanged; addToStage runs once after the list has added the
// renderer, reset when the list takes it away, doWithView from the list's doWithView.
#include <cstdint>

#include "game/components/velmarComponents/abstract/ComponentBase.h"
#include "game/components/velmarComponents/abstract/IItemRenderer.h"

namespace game::components::velmarComponents::abstract {

class ItemRendererBase : public ComponentBase, public IItemRenderer {
    RT_CLASS(ItemRendererBase, ComponentBase)
public:
    ItemRendererBase();

    // The renderer's position in its list.
    std::int32_t index = 0;
    // All renderers of the list are as high as their itemHeight.
    bool equal = true;

    void setX(double value) override { ComponentBase::setX(value); }
    void setY(double value) override { ComponentBase::setY(value); }

    virtual void doWithView() {}
    void reset() override {}
    rt::Value data() const override { return _data; }
    // Stores the value (null unless it is an IHashData), then dataChanged.
    void setData(const rt::Value& value) override;
    std::int32_t itemHeight() const override;
    void setItemHeight(std::int32_t value) { _itemHeight = value; }
    bool selected() const { return _selected; }
    void setSelected(bool value) override;
    std::int32_t itemWidth() const override;
    void setItemWidth(std::int32_t value) { _itemWidth = value; }
    virtual void addToStage() {}

protected:
    virtual void dataChanged() {}
    // Dispatches an ItemRendererEvent of type on the renderer with the renderer as its data.
    void dispatchItemEvent(const rt::String& type);
    // Only the state, without the selection look (for a renderer that shows its own).
    void setSelectedState(bool value) { _selected = value; }

private:
    rt::Value _data = rt::null;
    std::int32_t _itemWidth = 0;
    bool _selected = false;
    std::int32_t _itemHeight = 0;
};

}  // namespace game::components::velmarComponents::abstract
