#pragma once
// One cell of the uncharted grid (its data an UnchartedStepVO): the cell skin
// "uncharted.List.Item" (its "event" pictures, one per event kind, and the fog "maskk") and the
// touch area unchartedClickArea, a rhombus of the cell's size whose top vertex is the cell's
// reference point. A click on the area reports ITEMRENDER_CLICK, the pointer's moves
// ITEMRENDERER_ROLL_OVER / _OUT, each with the renderer. A visited cell shows its event's picture
// (none for "EVENT_NONE" or "EVENT_BLOCK") and no fog.
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::uncharted {

class UnchartedItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(UnchartedItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    // Half the width and half the height of a cell: 60 sin 63.5 and 60 cos 63.5 pixels.
    static double halfWidth();
    static double halfHeight();

    UnchartedItem();
    void addToStage() override;

    rt::Ref<rt::DisplayObject> unchartedItem;
    rt::Ref<rt::Sprite> unchartedClickArea;

protected:
    void dataChanged() override;

private:
    void onClick(rt::MouseEvent& e);
    void onOver(rt::MouseEvent& e);
    void onOut(rt::MouseEvent& e);

    bool _listening = false;
    rt::Connections _listeners;
};

}  // namespace game::module::uncharted
