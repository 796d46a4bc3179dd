/*
 * Turns typed shortcuts into pictures in a rich text field. setup stores the field and enables the
 * plug-in, which hooks one CHANGE listener; each change then runs onTextChange and, past the first
 * position, convertShortcut. That method compares the content length with the text layer's
 * oldLength, so the layer must have recorded the edit before this handler runs.
 */
#include "game/module/gameUI/chatnew/rtf/ShortcutPlugin.h"

#include "game/module/gameUI/chatnew/rtf/RichTextField.h"
#include "game/module/gameUI/chatnew/rtf/TextRenderer.h"
#include "rt/Event.h"
#include "rt/TextField.h"

namespace game::module::gameUI::chatnew::rtf {

RT_DEFINE_CLASS(ShortcutPlugin, "game.module.gameUI.chatnew.rtf.ShortcutPlugin") {}

void ShortcutPlugin::setup(const rt::Ref<RichTextField>& target) {
    // Held weakly, so the plug-in does not keep the field alive; convertShortcut relies on
    // onTextChange having found it alive.
    _target = target.shared();
    setEnabled(true);
}

void ShortcutPlugin::addShortcut(const std::vector<Shortcut>& shortcuts) {
    _shortcuts.insert(_shortcuts.end(), shortcuts.begin(), shortcuts.end());
}

void ShortcutPlugin::setEnabled(bool value) {
    _enabled = value;
    // Clearing first means enabling twice still leaves one listener, and disabling needs nothing
    // more.
    _listeners.clear();
    const auto target = _target.lock();
    if (!target || !value) return;
    // On the field itself: the text layer's change reaches it as it bubbles, after the layer's
    // own bookkeeping and the field's typing handler.
    _listeners.add(*target, rt::Event::CHANGE, this, u"onTextChange", [this](rt::Event&) { onTextChange(); });
}

void ShortcutPlugin::onTextChange() {
    const auto target = _target.lock();
    if (!target) return;
    if (target->caretIndex() > 0) convertShortcut();
}

void ShortcutPlugin::convertShortcut() {
    const auto target = _target.lock();
    const auto added = target->contentLength() - target->textRenderer()->oldLength();
    if (added < 0) return;
    std::int32_t caret = target->caretIndex();
    for (const auto& entry : _shortcuts) {
        if (entry.shortcut.isEmpty()) continue;
        const auto length = static_cast<std::int32_t>(entry.shortcut.length());
        // The last occurrence that starts at the caret at the latest.
        const int position = target->content().lastIndexOf(entry.shortcut, caret);
        if (position < 0) continue;
        target->replace(position, position + length, rt::String::empty(), {{entry.src, 0}});
        // With "/:05" at 0 and the caret at 4, four characters become one placeholder and the
        // caret moves to 4 - 3 = 1.
        caret -= length - 1;
        if (added == 1) break;
    }
    target->setCaretIndex(caret);
}

}  // namespace game::module::gameUI::chatnew::rtf
