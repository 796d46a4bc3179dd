#pragma once
// The guild-battle model: the battle state of the guild battle (corpsVO), the list builders of
// its replies, and initEnterData, which applies the last stored guild-battle reply and takes
// over the forts, rankings and member ranking only when they are at least as new as the held
// ones (a guarded replacement).
#include <functional>
#include <string_view>
#include <vector>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class CorpsModelLocator : public rt::Object, public rt::Singleton<CorpsModelLocator> {
    RT_CLASS(CorpsModelLocator, rt::Object)
public:
    explicit CorpsModelLocator(Token);

    // The battle state; the same object for the whole run.
    rt::Ref<vo::corps::CorpsVO> corpsVO;
    // A copy of the prop map held before the latest change of props; null until then.
    rt::Ref<game::utils::HashMap> tempProps;

    // List builders; a value that is not a list gives an empty map.
    rt::Ref<game::utils::HashMap> getFortsList(const rt::Value& arr);
    rt::Ref<game::utils::HashMap> getRanksList(const rt::Value& arr);
    rt::Ref<game::utils::HashMap> getMemberList(const rt::Value& arr);
    // The prop map of a list, or the held prop map itself when it holds the same props in the
    // same order (tempProps then stays as it was).
    rt::Ref<game::utils::HashMap> getPropsList(const rt::Value& arr);
    // The reuse rule of getPropsList on a prop map already built: the held map when it holds
    // the same props (role_item_id) in the same order, else fresh, keeping a copy of the held
    // map in tempProps.
    rt::Ref<game::utils::HashMap> takeProps(const rt::Ref<game::utils::HashMap>& fresh);
    rt::Ref<game::utils::HashMap> getEffects(const rt::Value& array);

    // Applies corpsVO.responseTempData (its "corps" object) to the battle state.
    void initEnterData();
    // The lists a battle object (a reply's "corps") holds, each read as a list of its records:
    // the forts, the guild and member rankings, the nearby ships (roles), the props and the
    // role's effects. A list that is none, or holds a row that is none, is refused and logged for
    // owner and the reply's action, and the model keeps the list it held. A kept reply is applied
    // again at each view's start-up; a battle object's refusal of a key is logged the first time
    // only. Replace (the enter reply): the forts and the ranking replace the held ones, the
    // members are left; Merge (a kept reply): forts, ranking and members go through the guarded
    // replacement.
    enum class Lists { Replace, Merge };
    void takeLists(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& battle, Lists how);

    // ---- the guarded replacement ----
    // Does the new entry of a key replace the held one?
    using Condition = std::function<bool(const rt::Value& held, const rt::Value& fresh)>;
    // The map to hold: fresh when held is null or empty, or when some held entry (in list
    // order) and the fresh entry of its key satisfy the condition; held otherwise.
    static rt::Ref<game::utils::HashMap> guardedReplacement(const rt::Ref<game::utils::HashMap>& held,
                                                            const rt::Ref<game::utils::HashMap>& fresh,
                                                            const Condition& condition);
    // Forts: both have a boss, the same boss, and the new life is not greater.
    static bool fortCondition(const rt::Value& held, const rt::Value& fresh);
    // Ranking: the same guild, and the new damage is not smaller.
    static bool rankCondition(const rt::Value& held, const rt::Value& fresh);
    // Member ranking: the new quantity is not smaller.
    static bool memberCondition(const rt::Value& held, const rt::Value& fresh);

private:
    void init();

    // Whether key of battle is read for the first time (its refusal then logged).
    bool firstRead(const rt::Ref<rt::DynObject>& battle, const char16_t* key);

    rt::Ref<rt::DynObject> _readBattle;          // the battle object last read
    std::vector<std::u16string_view> _readKeys;  // the keys of it read so far
};

}  // namespace game::model
