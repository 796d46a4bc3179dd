#pragma once
// The on-screen debug console: a draggable, semi-transparent panel titled "调试控制台" with a
// multi-line text area and three controls ("copy", "clear", "X"). Everything is static; the
// one panel is made on first use (a singleton, so a registry reset drops it).
//
// trace(args...) appends one line: the arguments' texts joined by one blank, a falsy argument
// (null, undefined, false, 0, NaN, "") adding only its blank; the line is separated from the
// text before it by exactly one "\n" (none before the first line). It then shows the panel and,
// when disStage is set, puts it on top of disStage. The panel keeps the last kMaxLines lines
// (older ones go first), in order; debugData() is that live list, text() the panel's text. The
// text area is editable: what is typed there becomes the panel's lines.
//
// clear() empties the text (the panel stays as it is), close() hides the panel and keeps the
// text (the next trace shows it again). "copy" puts the whole text on the clipboard.
//
// Dragging: a mouse-down on the top bar starts dragging the panel; the release anywhere on the
// stage ends it. That stage listener goes on the release, when the panel leaves the stage and
// with the panel.
#include <cstddef>
#include <initializer_list>
#include <memory>

#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Sprite.h"
#include "rt/Value.h"

namespace game::utils::debug {

class Debug : public rt::Sprite, public rt::Singleton<Debug> {
    RT_CLASS(Debug, rt::Sprite)
public:
    static constexpr std::size_t kMaxLines = 1000;

    explicit Debug(Token);
    ~Debug() override;

    // ---- the static console ----
    template <class... A>
    static void trace(const A&... args) {
        traceValues({rt::Value(args)...});
    }
    static void traceValues(std::initializer_list<rt::Value> args);
    static void clear();
    static void close();
    // The container trace shows the panel on (the stage, set by the boot once it exists).
    static void disStage(const rt::Ref<rt::DisplayObjectContainer>& value);
    // The panel's lines, oldest first (the live list), and its whole text.
    static const rt::Ref<rt::Array>& debugData();
    static rt::String text();

    // ---- the panel's parts (named as their fields) ----
    const rt::Ref<rt::TextField>& textField() const { return _text; }
    const rt::Ref<rt::Sprite>& top() const { return _top; }
    const rt::Ref<rt::TextField>& closeLabel() const { return _close; }
    const rt::Ref<display::GameTextField>& copyBtn() const { return _copyBtn; }
    const rt::Ref<display::GameTextField>& clearBtn() const { return _clearBtn; }

private:
    void append(std::initializer_list<rt::Value> args);
    void takeTyped();
    void trim();
    void showText();
    void onCopyBtnClick(rt::MouseEvent& e);
    void onClearBtnClick(rt::MouseEvent& e);
    void click_close(rt::MouseEvent& e);
    void stageMouseUpHandler(rt::MouseEvent& e);
    void topMouseDownHandler(rt::MouseEvent& e);
    void removedFromStage(rt::Event& e);
    void endDrag();

    rt::Ref<rt::Shape> _bg;
    rt::Ref<rt::TextField> _text;
    rt::Ref<rt::Sprite> _top;
    std::weak_ptr<rt::DisplayObjectContainer> _disStage;  // the stage holds the panel, not back
    rt::Ref<rt::TextField> _title;
    rt::Ref<rt::TextField> _close;
    rt::Ref<display::GameTextField> _copyBtn;
    rt::Ref<display::GameTextField> _clearBtn;
    rt::Ref<rt::Array> _lines;
    rt::String _shown = u"";  // the text area's text as last set here
    rt::Connections _partListeners;   // on its own parts
    rt::Connections _stageListeners;  // the last member: it goes first
};

}  // namespace game::utils::debug
