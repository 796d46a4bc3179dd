#pragma once
// The dialogue box of the story movies: the speaker's portrait and name on the left or the right,
// the line typed out on a MoveHtmlText, and the tap prompt once the line is whole. The movie
// player owns one box and hands it the spoken lines one by one:
//
//   dialog->setText(isLeft, line);   // the side's layout, the speaker, the typing starts
//   dialog->toEnd();                 // a tap while typing: the whole line at once
//   // "talkOver" (from the box) once the line is whole: typed out, completed by toEnd or by a
//   // tap on the stage (the text's own); the prompt shows until the next line or clear()
//
// "#self#" as the speaker stands for the player (nickname and portrait); inside the text every
// "#self#" becomes the nickname. A speaker whose portrait is "SYSTEM" narrates: no portrait, the
// name only when there is one, the text in its system place. A portrait id without "ch_" (the
// empty one included) shows "ch_pirates". Layout: GameUI.xml "storyMovie" (the box's property;
// "mouse" with the prompt's symbol and its side keys, "mouseText", "dialogtx" with the side and
// system keys, "roleName", "roleHead"). Off the stage the typing stops; so does the destructor.
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::story {

class StoryMovieDialogView : public rt::Sprite {
    RT_CLASS(StoryMovieDialogView, rt::Sprite)
public:
    static constexpr const char16_t* STATIC_KEY = u"#self#";
    static constexpr const char16_t* SYSTEM = u"SYSTEM";
    static constexpr const char16_t* DEFAULT_HEAD = u"ch_pirates";
    static constexpr const char16_t* TALK_OVER = u"talkOver";

    StoryMovieDialogView();

    void setText(bool isLeft, const rt::Ref<vo::story::StoryMovieDialogSimpleVO>& dialog);
    // The whole line at once, the prompt and "talkOver".
    void toEnd();
    // Typing stopped, the text, the prompt, the name and the portrait emptied.
    void clear();

    rt::Ref<utils::MoveHtmlText> dialogtxt;
    rt::Ref<display::GameTextField> roleNametext;
    rt::Ref<components::GameLoader> roleHeadImg;
    rt::Ref<rt::Sprite> mouseClick;
    rt::Ref<display::GameTextField> mouseText;
    const rt::String& talkMsg() const { return _talkMsg; }
    const rt::Ref<vo::story::StoryMovieDialogSimpleVO>& dialog() const { return _storyMovieDialogSimpleVO; }

private:
    void moveTextOver(rt::Event& e);
    void removedFromStage(rt::Event& e);
    void textOver();

    rt::Ref<vo::story::StoryMovieDialogSimpleVO> _storyMovieDialogSimpleVO;
    rt::String _talkMsg = u"";
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::story
