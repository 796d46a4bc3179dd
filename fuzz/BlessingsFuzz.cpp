// The blessing parsers: the input's first byte chooses the record (a blessing kind, an owned
// blessing with its effect text and kind, a drawn blessing, a donation round, a priest, the
// relief state, or a warehouse list padded to the pages that byte names) and the rest is the
// reply's JSON text. A record parses to its defaults or better, or to what its maker gives for
// a refused part; nothing else may happen.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "game/utils/HashMap.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessItemVO.h"
#include "game/vo/church/BlessManageVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/church/ChurchVO.h"
#include "game/vo/church/PriestsVO.h"
#include "game/vo/church/RoundBlessVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::freshClient();
    fuzzsupport::Reader r{fuzzsupport::bytes(data, size)};
    const std::uint8_t choice = r.byte();
    using namespace game::vo::church;
    fuzzsupport::refusalsAllowed([&] {
        const rt::Value object = rt::JSON::parse(r.rest);
        switch (choice % 7) {
            case 0: {
                auto k = BlessBasicVO::getInstanceByObject(object);
                if (!k) std::abort();
                break;
            }
            case 1: {
                auto b = BlessVO::getInstanceByObject(object);
                if (!b || !b->showFlag) std::abort();
                (void)b->effectString();
                (void)b->rare();
                (void)b->blessType();
                break;
            }
            case 2: (void)BlessItemVO::getInstanceByObject(object)->bless(); break;
            case 3: {
                // The priests are a map of priests, or none when the round refused the reply's.
                auto round = RoundBlessVO::getInstanceByObject(object);
                if (!round->priests) {
                    const auto data = object.as<rt::DynObject>();
                    if (!data || !data->hasOwn(u"priests")) std::abort();
                    break;
                }
                for (const rt::Value& priest : round->priests->arr()->items())
                    if (!priest.as<PriestsVO>()) std::abort();
                break;
            }
            case 4: (void)PriestsVO::getInstanceByObject(object)->hashMapKey(); break;
            case 5: (void)ChurchVO::getInstanceByObject(object); break;
            default: {
                auto model = rt::make<BlessManageVO>();
                model->blessWearHousePages(choice / 7);
                model->fillWarehouse(object);
                if (!model->itemBlesses ||
                    static_cast<std::uint32_t>(model->itemBlesses->length()) < model->blessWearHousePages() * 12)
                    std::abort();  // padded to whole pages
                break;
            }
        }
    });
    rt::Singletons::reset();
    return 0;
}
