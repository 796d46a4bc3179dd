/*
 * Registers the filters' abstract base for reflection, without properties of its own.
 */
#include "rt/BitmapFilter.h"

namespace rt {

RT_DEFINE_CLASS(BitmapFilter, "flash.filters.BitmapFilter") {}

}  // namespace rt
