#pragma once

#include "engine/scene/Component.h"

namespace VornCore {

// Where remote data would attach; nothing uses it yet.
class RemoteData : public engine::Component {};

}  // namespace VornCore
