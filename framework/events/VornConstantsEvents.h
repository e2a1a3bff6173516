#pragma once

#include "framework/events/EventKey.h"
#include "framework/events/EventPayloads.h"

// The framework's event names; each text is its constant's own name.
namespace Vorn::VornConstants::Events {

inline constexpr EventKey<bool> SETTINGS_SOUND_STATE_CHANED{"SETTINGS_SOUND_STATE_CHANED"};
inline constexpr EventKey<ObjectPayload> SETTINGS_HAPTIC_STATE_CHANED{"SETTINGS_HAPTIC_STATE_CHANED"};
inline constexpr EventKey<ObjectPayload> ON_JOB_SCENE_CHANGE{"ON_JOB_SCENE_CHANGE"};
inline constexpr EventKey<const engine::Collision*> ON_COLLISION_ENTER{"ON_COLLISION_ENTER"};
inline constexpr EventKey<const engine::Collision*> ON_COLLISION_EXIT{"ON_COLLISION_EXIT"};
inline constexpr EventKey<engine::Collider*> ON_TRIGGER_ENTER{"ON_TRIGGER_ENTER"};
inline constexpr EventKey<engine::Collider*> ON_TRIGGER_EXIT{"ON_TRIGGER_EXIT"};
// The contact record and collider are valid while the handlers run.
inline constexpr EventKey<const engine::Collision2D*> ON_COLLISION_ENTER_2D{"ON_COLLISION_ENTER_2D"};
inline constexpr EventKey<const engine::Collision2D*> ON_COLLISION_EXIT_2D{"ON_COLLISION_EXIT_2D"};
inline constexpr EventKey<engine::Collider2D*> ON_TRIGGER_ENTER_2D{"ON_TRIGGER_ENTER_2D"};
inline constexpr EventKey<engine::Collider2D*> ON_TRIGGER_EXIT_2D{"ON_TRIGGER_EXIT_2D"};

}  // namespace Vorn::VornConstants::Events
