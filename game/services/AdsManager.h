#pragma once

#include "framework/app/BaseSingleton.h"

namespace VornCore {

// Where an ads service would attach; nothing uses it yet.
class AdsManager : public Vorn::BaseSingleton<AdsManager> {};

}  // namespace VornCore
