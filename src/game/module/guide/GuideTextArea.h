#pragma once
// The guide's speech box: a background (the class of the guide document's textBg `view`, 312
// wide; child "bgLayer"), a portrait mirrored to face the text (child "gameLoader", covering
// x 0 to 120 and reaching 38 above the box) and the speech text (child "gameTextField", 180
// wide from x 120, wrapped). The background is max(80, the text's height) + 10 high. The
// overlay keeps it hidden.
#include "game/Forward.h"
#include "rt/Sprite.h"

namespace game::module::guide {

class GuideTextArea : public rt::Sprite {
    RT_CLASS(GuideTextArea, rt::Sprite)
public:
    GuideTextArea();

    // Loads the 120-pixel portrait of the head name.
    void setHead(const rt::String& value);
    // Shows the HTML text and fits the background to it.
    void setText(const rt::String& value);

    const rt::Ref<components::GameLoader>& gameLoader() const { return _gameLoader; }
    const rt::Ref<display::GameTextField>& gameTextField() const { return _gameTextField; }
    // Null when the document names no background that can be made.
    const rt::Ref<rt::DisplayObject>& bgLayer() const { return bgLayer_; }

private:
    void reviewBg();

    rt::Ref<components::GameLoader> _gameLoader;
    rt::Ref<display::GameTextField> _gameTextField;
    rt::Ref<rt::DisplayObject> bgLayer_;
};

}  // namespace game::module::guide
