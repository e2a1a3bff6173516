#pragma once

#include "framework/core/BaseSingleton.h"

namespace VornCore {

// Where an ads service would attach; nothing uses it yet.
class AdsManager : public Vorn::BaseSingleton<AdsManager> {};

}  // namespace VornCore
