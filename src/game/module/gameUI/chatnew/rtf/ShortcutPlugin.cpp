#include "game/module/gameUI/chatnew/rtf/ShortcutPlugin.h"

#include "game/module/gameUI/chatnew/rtf/RichTextField.h"
#include "rt/Event.h"
#include "rt/TextField.h"

namespace game::module::gameUI::chatnew::rtf {

RT_DEFINE_CLASS(ShortcutPlugin, "game.module.gameUI.chatnew.rtf.ShortcutPlugin") {}

ShortcutPlugin::~ShortcutPlugin() { _listeners.clear(); }

void ShortcutPlugin::setup(const rt::Ref<RichTextField>& target) {
    _target = target.shared();
    if (target) _oldLength = static_cast<std::int32_t>(target->textfield()->length());
    setEnabled(true);
}

void ShortcutPlugin::addShortcut(const std::vector<Shortcut>& shortcuts) {
    _shortcuts.insert(_shortcuts.end(), shortcuts.begin(), shortcuts.end());
}

void ShortcutPlugin::setEnabled(bool value) {
    _enabled = value;
    _listeners.clear();
    const auto target = _target.lock();
    if (!target || !value) return;
    _listeners.add(*target->textfield(), rt::Event::CHANGE, this, u"onTextChange", [this](rt::Event&) { onTextChange(); });
}

void ShortcutPlugin::onTextChange() {
    const auto target = _target.lock();
    if (!target) return;
    if (target->textfield()->caretIndex() > 0) convertShortcut();
    _oldLength = static_cast<std::int32_t>(target->textfield()->length());
}

void ShortcutPlugin::convertShortcut() {
    const auto target = _target.lock();
    const auto& field = target->textfield();
    const auto added = static_cast<std::int32_t>(field->length()) - _oldLength;
    if (added < 0) return;
    std::int32_t caret = field->caretIndex();
    for (const auto& entry : _shortcuts) {
        if (entry.shortcut.isEmpty()) continue;
        const auto length = static_cast<std::int32_t>(entry.shortcut.length());
        if (caret < length) continue;
        // The last occurrence that ends at the caret at the latest.
        const int position = target->text().lastIndexOf(entry.shortcut, caret - length);
        if (position < 0) continue;
        target->replace(position, position + length, rt::String::empty(), {{entry.src, 0}});
        caret -= length;
        if (added == 1) break;
    }
    target->setCaretIndex(caret);
}

}  // namespace game::module::gameUI::chatnew::rtf
