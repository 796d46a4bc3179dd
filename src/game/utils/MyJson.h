#pragma once
// The client's one entry to JSON text: request bodies and chat messages are written with
// stringify; replies, static tables, JSON resources and layout attributes are read with parse.
#include "rt/Value.h"

namespace game::utils {

class MyJson {
public:
    // The decoded value: an rt::DynObject for an object, an rt::Array for a list, a number
    // (always a double), a text, a Boolean or null. Exactly one value must stand in the text
    // (comments are skipped). A malformed text fails with rt::JSONError (message, position,
    // text). Every caller decodes strictly; `strict` is accepted for their sake and a lenient
    // decoder is not provided.
    static rt::Value parse(const rt::String& s, bool strict = true);
    // The JSON text of o, without white space.
    static rt::String stringify(const rt::Value& o);
};

}  // namespace game::utils
