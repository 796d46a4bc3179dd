/*
 * Builds a console panel and routes the static calls to its single instance. The lines live in
 * _lines and are joined into an editable text field, while _shown remembers the field's text after
 * the last sync, so that takeTyped can tell a user's edits from the panel's own output. The
 * readers and append therefore call takeTyped first, and append and clear finish with showText to
 * bring the field up to date. Dragging starts on the top bar and ends through a listener on the
 * stage.
 */
#include "game/utils/debug/Debug.h"

#include "game/display/GameTextField.h"
#include "rt/Array.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/Shape.h"
#include "rt/Stage.h"
#include "rt/System.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"

namespace game::utils::debug {

RT_DEFINE_CLASS(Debug, "game.utils.debug.Debug") {}

namespace {

constexpr const char16_t* kFont = u"宋体";

rt::Ref<display::GameTextField> makeButton(const rt::String& label) {
    auto b = rt::make<display::GameTextField>(0xFF0000, false, false, u"left");
    b->setText(label);
    b->setBold(true);
    b->setSize(18);
    return b;
}

}  // namespace

Debug::Debug(Token)
    : _bg(rt::make<rt::Shape>()),
      _text(rt::make<rt::TextField>()),
      _top(rt::make<rt::Sprite>()),
      _title(rt::make<rt::TextField>()),
      _close(rt::make<rt::TextField>()),
      _copyBtn(makeButton(u"copy")),
      _clearBtn(makeButton(u"clear")),
      _lines(rt::make<rt::Array>()) {
    setName(u"Debug(Panel)");
    setX(350);
    setY(200);

    auto& bg = _bg->graphicsRef();
    bg.beginFill(0xFFFFFF, 0.8);
    bg.lineStyle(0, 0x999999, 1);
    bg.drawRect(0, 0, 500, 296);

    auto& top = _top->graphicsRef();
    top.beginFill(0xE8EAED, 0.8);
    top.drawRect(1, 1, 499, 12);
    top.beginFill(0xD6DBE3, 0.8);
    top.drawRect(1, 13, 499, 13);

    _text->setMultiline(true);
    _text->setWordWrap(true);
    _text->setType(u"input");
    _text->setWidth(430);
    _text->setHeight(250);
    _text->setDefaultTextFormat(rt::make<rt::TextFormat>(kFont, 12, 0x000000));
    _text->setX(10);
    _text->setY(40);

    _title->setAutoSize(u"left");
    _title->setSelectable(false);
    _title->setMouseEnabled(false);
    // The title takes no mouse input, so that a press on it can reach the bar beneath and start a
    // drag.
    _title->setX(10);
    _title->setY(5);
    _title->setDefaultTextFormat(rt::make<rt::TextFormat>(kFont, 12, 0x666666, true));
    _title->setText(u"调试控制台");

    _close->setAutoSize(u"left");
    _close->setX(480);
    _close->setY(5);
    _close->setText(u"X");
    _close->setSelectable(false);

    // The buttons are placed from the close label, whose x must be set by now: copy lands at 480 -
    // 80 = 400, clear at 400 - 90 = 310.
    _copyBtn->setX(_close->x() - 80);
    _copyBtn->setY(1);
    _clearBtn->setX(_copyBtn->x() - 90);
    _clearBtn->setY(1);

    _bg->setName(u"bg");
    _text->setName(u"text");
    _top->setName(u"top");
    _title->setName(u"title");
    _close->setName(u"close");
    _copyBtn->setName(u"copyBtn");
    _clearBtn->setName(u"clearBtn");
    // Added back to front: the bar comes before the X and the buttons, so these lie above it and
    // receive their own clicks.
    for (const rt::Ref<rt::DisplayObject>& child :
         {rt::Ref<rt::DisplayObject>(_bg), rt::Ref<rt::DisplayObject>(_top), rt::Ref<rt::DisplayObject>(_text),
          rt::Ref<rt::DisplayObject>(_title), rt::Ref<rt::DisplayObject>(_close),
          rt::Ref<rt::DisplayObject>(_copyBtn), rt::Ref<rt::DisplayObject>(_clearBtn)})
        addChild(child);

    _partListeners.on(*_copyBtn, rt::MouseEvent::CLICK, this, &Debug::onCopyBtnClick);
    _partListeners.on(*_clearBtn, rt::MouseEvent::CLICK, this, &Debug::onClearBtnClick);
    _partListeners.on(*_close, rt::MouseEvent::CLICK, this, &Debug::click_close);
    _partListeners.on(*_top, rt::MouseEvent::MOUSE_DOWN, this, &Debug::topMouseDownHandler);
    on(rt::Event::REMOVED_FROM_STAGE, this, &Debug::removedFromStage);
}

Debug::~Debug() {
    _stageListeners.clear();
    if (isDragging()) stopDrag();
}

// ---- the static console ----------------------------------------------------------------

void Debug::traceValues(std::initializer_list<rt::Value> args) {
    const auto& self = getInstance();
    self->append(args);
    self->setVisible(true);
    // The container is held weakly; once it is gone, lock() gives null and the panel is just made
    // visible.
    if (auto stage = self->_disStage.lock()) stage->addChild(self);
}

void Debug::clear() {
    const auto& self = getInstance();
    // Typed text need not be taken over first, as it is discarded too; showText then brings _shown
    // in line with the emptied field.
    self->_lines->setLength(0);
    self->showText();
}

void Debug::close() { getInstance()->setVisible(false); }

void Debug::disStage(const rt::Ref<rt::DisplayObjectContainer>& value) { getInstance()->_disStage = value.shared(); }

const rt::Ref<rt::Array>& Debug::debugData() {
    const auto& self = getInstance();
    // Typing, trace and clear edit the same array in place, so a list handed out earlier keeps
    // following the panel.
    self->takeTyped();
    return self->_lines;
}

rt::String Debug::text() {
    const auto& self = getInstance();
    self->takeTyped();
    return self->_lines->join(u"\n");
}

// ---- the panel -------------------------------------------------------------------------

void Debug::takeTyped() {
    // The text area is an input field: what was typed into it since is its text now. The
    // field reads its breaks back as "\r".
    const rt::String typed = _text->text().replaceAll(u"\r", u"\n");
    if (typed == _shown) return;
    _lines->setLength(0);
    // Without this test, splitting an empty text could leave one empty line instead of an empty
    // list.
    if (!typed.isEmpty())
        for (const rt::String& line : typed.split(u"\n")) _lines->push(line);
    trim();
    // The field's full text is remembered even if trim cut the list; otherwise the next call would
    // take the same text for new typing.
    _shown = typed;
}

void Debug::trim() {
    // The surplus is cut from the front: with 1003 lines, the first 3 go.
    if (_lines->length() > kMaxLines) _lines->splice(0, double(_lines->length() - kMaxLines));
}

void Debug::append(std::initializer_list<rt::Value> args) {
    // Edits must be taken over before the push, or showText would overwrite them. Emptying the
    // list when nothing is shown also drops a lone empty line, which would otherwise put a break
    // before the new text.
    takeTyped();
    // A line follows what is shown; an empty text area starts afresh.
    if (_shown.isEmpty()) _lines->setLength(0);
    rt::String line;
    // A flag rather than a test for an empty line: a falsy first argument leaves the line empty,
    // yet its blank is still due. The arguments "a", 0, "b" give "a", two blanks, "b".
    bool first = true;
    for (const rt::Value& arg : args) {
        if (!first) line += u" ";
        first = false;
        if (rt::toBoolean(arg)) line += rt::toString(arg);
    }
    _lines->push(line);
    trim();
    showText();
}

void Debug::showText() {
    _text->setText(_lines->join(u"\n"));
    // Read back from the field instead of reusing the joined text, because any difference in how
    // the field returns it would look like typing.
    _shown = _text->text().replaceAll(u"\r", u"\n");
}

void Debug::onCopyBtnClick(rt::MouseEvent&) { rt::System::setClipboard(text()); }

void Debug::onClearBtnClick(rt::MouseEvent&) { clear(); }

void Debug::click_close(rt::MouseEvent&) { setVisible(false); }

void Debug::topMouseDownHandler(rt::MouseEvent&) {
    auto st = stage();
    // Off the stage there is nowhere to listen for the release, so no drag is started.
    if (!st) return;
    _stageListeners.on(*st, rt::MouseEvent::MOUSE_UP, this, &Debug::stageMouseUpHandler);
    startDrag(false);
}

void Debug::stageMouseUpHandler(rt::MouseEvent&) { endDrag(); }

void Debug::removedFromStage(rt::Event& e) {
    // Just the panel's own removal ends the drag, not that of a child.
    if (e.target() == this) endDrag();
}

void Debug::endDrag() {
    _stageListeners.clear();
    // Both the release and the removal from the stage lead here, so the drag may already be over.
    if (isDragging()) stopDrag();
}

}  // namespace game::utils::debug
