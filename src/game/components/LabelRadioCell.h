#pragma once
// A list cell that is one radio button of an ItemRadioSimpleVO entry: the filter and kind rows of
// the item, strengthen, synthesis, report and achievement tabs. The button (named "radio", the
// layout's itemStyle) joins the group the subclass gives (`group`), takes `radioValue` as its
// value and the entry's label. Where the subclass remembers a chosen entry (`chosen`, a tab's
// static), the entry whose label matches it, or the first while none is chosen, is turned on
// and becomes the chosen one, so a refilled row keeps its choice by label. A click on a cell
// with an entry turns the button on and dispatches ITEMRENDER_SELECTED with the cell. A gone or
// refilled cell's button leaves its group. The list's own selection shows nothing unless a
// subclass overrides setSelected.
//
// The subclass builds its layout's texts into its own reflected fields (config.build).
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/ui/Layout.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::components {

class RadioButton;
class RadioButtonGroup;

class LabelRadioCell : public velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(LabelRadioCell, velmarComponents::abstract::ItemRendererBase)
public:
    // width, height: the cell's size (0 keeps the renderer's default); layout: the cell's entry.
    LabelRadioCell(std::int32_t width, std::int32_t height, ui::Layout layout);
    ~LabelRadioCell() override;

    void setData(const rt::Value& value) override;
    void setSelected(bool) override {}

    ui::Layout config;
    // The radio button (null without an entry).
    const rt::Ref<RadioButton>& radio() const { return _local3; }

protected:
    // The group the entry's button joins.
    virtual rt::Ref<RadioButtonGroup> group(const vo::item::ItemRadioSimpleVO& entry) const = 0;
    // The tab's remembered choice; null when the cell turns nothing on by itself.
    virtual rt::Ref<vo::item::ItemRadioSimpleVO>* chosen() const { return nullptr; }
    // The button's value: the entry by default.
    virtual rt::Value radioValue(const rt::Ref<vo::item::ItemRadioSimpleVO>& entry) const;
    // Called on a new button before it joins its group.
    virtual void dressRadio(RadioButton&) {}
    virtual void clickHandler(rt::MouseEvent& e);

private:
    void dropRadio();

    rt::Ref<RadioButton> _local3;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::components
