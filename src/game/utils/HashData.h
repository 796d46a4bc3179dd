#pragma once
// The smallest keyed value: a key and nothing else.
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::utils {

class HashData : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(HashData, rt::Object)
public:
    rt::Value _hashMapKey;

    explicit HashData(const rt::Value& key = rt::String::empty()) : _hashMapKey(key) {}
    rt::Value hashMapKey() const override { return _hashMapKey; }
};

}  // namespace game::utils
