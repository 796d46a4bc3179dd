#pragma once
// The parts both message boxes (Alert, Alert2) build the same way from their style: the
// background, the message field and its padding, the close cross, the button row and the
// centring on the game area; their button codes and the answers of their buttons and Enter.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/Forward.h"
#include "rt/Forward.h"
#include "rt/Singletons.h"
#include "rt/Value.h"

namespace game::components::alertParts {

using CloseHandler = std::function<void(events::core::CloseEvent& e)>;

// The button texts in the current language (010304 No, 010303 Yes, 010302 Cancel, 010301 OK),
// read when made and again by load.
struct ButtonLabels {
    rt::String no, yes, cancel, ok;
    ButtonLabels() { load(); }
    void load();
};

// What a message box class is called with, a base of Box: the handler of its answer, its button
// codes (none: one OK button) and the standard codes NO, YES, CANCEL and OK, the texts of
// ButtonLabels. Each box class has its own codes, assignable (relabelling Alert::OK leaves
// Alert2::OK as it is); resetLabel reads them again.
template <class Box>
class ButtonCodes {
public:
    using CloseHandler = alertParts::CloseHandler;
    using Flags = std::optional<std::vector<rt::String>>;

    static rt::String& NO() { return labels().no; }
    static rt::String& YES() { return labels().yes; }
    static rt::String& CANCEL() { return labels().cancel; }
    static rt::String& OK() { return labels().ok; }
    static void resetLabel() { labels().load(); }

private:
    struct Labels : ButtonLabels {};
    static Labels& labels() { return *rt::Singletons::instance<Labels>([] { return rt::make<Labels>(); }); }
};

// A style value that counts (truthy), or undefined.
rt::Value key(const rt::Value& style, const char16_t* name);
// The style named name; an rt::Error naming the style when the configuration has none.
rt::Value style(const rt::String& name, const char16_t* owner);
// The skin of the style's background (a bitmap symbol in a Bitmap); an empty sprite when no
// library defines it (Initialization logs the name).
rt::Ref<rt::DisplayObject> background(const rt::Value& style);
// Adds the backdrop ("transparency") and then the style's background (with the drag strip
// "dragArea" across its top, DragAreaHeight high) to the alert; gives the background.
rt::Ref<rt::DisplayObject> addBackdropAndBackground(rt::Sprite& alert, const rt::Value& style,
                                                    const rt::Ref<ModalTransparency>& backdrop);
// The background's drag strip drags target.
void dragWith(const rt::Ref<rt::DisplayObject>& bg, const rt::Ref<rt::Sprite>& target);
// The message field: colour 0, not selectable, not multi-line, auto-size "none", dressed with
// the style's text attributes.
rt::Ref<display::GameTextField> messageField(const rt::Value& style);
// Sets the message, pushed down by two line breaks for 1 or 2 lines and by one for 3 lines
// (and for 4 when fourLinesPadded).
void setMessage(display::GameTextField& field, const rt::String& text, bool fourLinesPadded);
// The close cross of the style's closeBtn (view and property); null when it has no view or no
// library defines it.
rt::Ref<rt::DisplayObject> closeButton(const rt::Value& style);
// One button per code, left to right, named "btn0", "btn1", ...: the okBtnStyle for the code
// okLabel, else the defaultBtnStyle, the code as label and detail, each after the last plus
// btnSpacing; connect is given each button. Removes the row's earlier buttons first.
void fillButtons(rt::Sprite& row, const std::vector<rt::String>& flags, const rt::Value& style,
                 const rt::String& okLabel, const std::function<void(Button&)>& connect);
// The alert centred on the game area by its background's size, then fitted in the app build.
void centre(const rt::Ref<rt::Sprite>& alert, const rt::DisplayObject& bg);

// Calls the handler (null: nothing) with a CloseEvent "close" of that detail; the handler is a
// copy, so it may replace or drop the alert's own.
void answer(CloseHandler handler, const rt::Value& detail);
// The detail of the clicked button (the event's current target; null for anything else).
rt::Value clickedDetail(const rt::Event& e);
// The code at index of the row (null outside it).
rt::Value defaultDetail(const std::vector<rt::String>& flags, std::int32_t index);

// The answers of a box (its isShow, closeHandler, flags and clear): a click on one of its buttons
// while it is shown gives its handler the button's code, Enter (key 13) while it is shown the
// code at defaultIndex of its row; either closes it (clear). The box is held through the call:
// the handler may drop the last other holder.
template <class Box>
void answerClick(Box& box, const rt::Event& e) {
    auto keep = box.template self<Box>();
    if (box.isShow() && box.closeHandler) answer(box.closeHandler, clickedDetail(e));
    box.clear();
}
template <class Box>
void answerEnter(Box& box, std::uint32_t keyCode, std::int32_t defaultIndex) {
    if (!box.isShow() || keyCode != 13) return;
    auto keep = box.template self<Box>();
    if (box.closeHandler) answer(box.closeHandler, defaultDetail(box.flags(), defaultIndex));
    box.clear();
}

}  // namespace game::components::alertParts
