#pragma once
// What the guide's two arrows share: a sprite with its skin (the class the guide document's
// entry names in `view`; child "arrow"), its caption above it (child "arrowGameTextField",
// dressed by arrowText's `property`) and, once drawTempSprite has run, the caption's snapshot
// above both (child "tempSprite"). setData shows the caption, sets its text from the language
// table and lets the arrow orient its skin (orient); the skin keeps its last orientation for a
// direction the arrow does not take. A document without the entry, or a class that is not
// there, leaves the arrow without a skin; nothing else changes.
// The two arrows: GuideArrow1 (entry "arrow1", kind 1, directions 2 and 4) and GuideArrow2
// (entry "arrow2", kind 2, directions 1 and 3).
#include "game/Forward.h"
#include "game/module/guide/IGuideArrow.h"
#include "game/ui/Layout.h"
#include "rt/Sprite.h"

namespace game::module::guide {

class GuideArrow : public rt::Sprite, public IGuideArrow {
    RT_CLASS(GuideArrow, rt::Sprite)
public:

    double x() const override { return rt::Sprite::x(); }
    void setX(double value) override { rt::Sprite::setX(value); }
    double y() const override { return rt::Sprite::y(); }
    void setY(double value) override { rt::Sprite::setY(value); }
    bool visible() const override { return rt::Sprite::visible(); }
    void setVisible(bool value) override { rt::Sprite::setVisible(value); }

    void setData(const rt::Ref<vo::guide::GuidePositionVO>& value, std::uint32_t arrowType = 0, std::uint32_t arow = 0,
                 const rt::String& textID = u"") override;
    void drawTempSprite() override;
    // Keeps the caption within x 0 to width of the arrow's parent (the game stage): a caption
    // dressed beside an arrow near the stage's side moves in by what it would run past, from
    // the place its dressing gave it.
    void keepCaptionWithin(double width);

    // The skin (null without one), the caption and the snapshot (null until drawTempSprite).
    const rt::Ref<rt::DisplayObject>& arrow() const { return _arrow; }
    const rt::Ref<display::GameTextField>& arrowGameTextField() const { return _arrowGameTextField; }
    const rt::Ref<rt::Sprite>& tempSprite() const { return _tempSprite; }

protected:
    // The skin of the document's entry skinEntry ("arrow1", "arrow2") and the caption.
    explicit GuideArrow(const rt::String& skinEntry);
    // Turns the skin for the kind and direction in use.
    virtual void orient(std::uint32_t arrowType, std::uint32_t arow) = 0;
    // The skin mirrored (scale -1) or not (1) along x or y, set at 0 on that axis, and the
    // caption dressed by arrowText's arrowTextPosition<direction>.
    void turn(bool alongX, double scale, std::uint32_t direction);

    ui::Layout _config;

private:
    // arrowText's attribute name applied to the caption (nothing when empty or not JSON).
    void dressCaption(const rt::String& attribute);

    rt::Ref<rt::DisplayObject> _arrow;
    rt::Ref<display::GameTextField> _arrowGameTextField;
    rt::Ref<rt::Sprite> _tempSprite;
    double _dressedX = 0;  // the caption's x as the document dressed it
};

}  // namespace game::module::guide
