#pragma once
// A small framed box: a background, a title bar and a title text, laid out from the "titleBg"
// element of the "GameUI" document (which must give parts named bg, titleBg and titleText). The
// title bar is as wide as the title + 30; the owner sizes the background to its content.
//
//   auto frame = rt::make<TitleBg>(lang(u"3300101"));
//   frame->setBgSize(300, 0);     // 0 keeps that side
#include <cstdint>

#include "game/Forward.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::bg {

class TitleBg : public rt::Sprite {
    RT_CLASS(TitleBg, rt::Sprite)
public:
    explicit TitleBg(const rt::String& title = u"");

    void setTitle(const rt::String& title);
    void setBgSize(std::uint32_t w, std::uint32_t h);

    rt::Ref<rt::DisplayObject> bg;
    rt::Ref<rt::DisplayObject> titleBg;
    rt::Ref<display::GameTextField> titleText;

private:
    void setTitleBgSize(std::uint32_t w = 0, std::uint32_t h = 0);
};

}  // namespace game::module::gameUI::bg
