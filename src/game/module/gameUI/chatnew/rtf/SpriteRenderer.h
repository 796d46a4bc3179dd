#pragma once
// The picture layer of a rich text field: the registry of its pictures (each picture's character
// index kept in its own `name` as decimal digits) and the container laid over the text in which
// the pictures of the visible lines are drawn. Drawing waits for the next frame: any number of
// requests in one frame give one drawing.
#include <vector>

#include "rt/Connections.h"
#include "rt/DisplayObject.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::chatnew::rtf {

class RichTextField;
class TextRenderer;

class SpriteRenderer {
public:
    explicit SpriteRenderer(RichTextField& rtf);
    SpriteRenderer(const SpriteRenderer&) = delete;
    SpriteRenderer& operator=(const SpriteRenderer&) = delete;

    // Asks for a drawing at the next frame when any picture is registered.
    void render();
    // The drawing itself (the next frame's handler runs it).
    void doRender();
    // Pictures past changeIndex - changeLength move by changeLength; true when any moved.
    bool adjustSpritesIndex(std::int32_t changeIndex, std::int32_t changeLength);
    // Registers a picture at index; one already registered keeps its index.
    void insertSprite(const rt::Ref<rt::DisplayObject>& sprite, std::int32_t index, const rt::String& src);
    void removeSprite(std::int32_t index);
    rt::Ref<rt::DisplayObject> getSprite(std::int32_t index) const;
    std::int32_t getSpriteIndex(const rt::Ref<rt::DisplayObject>& sprite) const;
    void clear();
    const rt::Ref<rt::Sprite>& container() const { return _spriteContainer; }
    std::int32_t numSprites() const { return static_cast<std::int32_t>(_sprites.size()); }
    // Every registered picture as (source name, index), by index.
    struct Entry {
        rt::String src;
        std::int32_t index;
    };
    std::vector<Entry> exportEntries() const;
    // Drawings done so far (for the field's users and tests).
    std::int32_t drawings() const { return _drawings; }

private:
    struct Registered {
        rt::Ref<rt::DisplayObject> sprite;
        rt::String src;
    };
    void onEnterFrame(rt::Event&);
    void renderSprite(const rt::Ref<rt::DisplayObject>& sprite, std::int32_t index);
    TextRenderer& textRenderer() const;

    RichTextField& _rtf;
    rt::Ref<rt::Sprite> _spriteContainer;
    std::vector<Registered> _sprites;  // registration order; identity decides membership
    rt::Connections _frame;
    bool _pending = false;
    std::int32_t _drawings = 0;
};

}  // namespace game::module::gameUI::chatnew::rtf
