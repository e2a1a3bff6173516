/*
 * Declares the keys that raisers and listeners share, each binding a text to a payload type, which
 * gives both sides one type to agree on. The game's own payload types are only declared ahead,
 * which keeps the headers that define them out of this one. inline constexpr makes each key a
 * single object across all source files that include it. Code that reads into a Gate, an IItem or
 * a CamShakeData must include its full definition itself.
 */
#pragma once

#include "framework/events/EventKey.h"
#include "framework/events/EventPayloads.h"

// Payload types defined elsewhere in the game, declared here so that the keys can name them (the
// enums with the same underlying type). `ShakeType` and `CamShakeData` are defined at namespace
// scope and re-exported inside `VornVirtualCamera`, because a nested type cannot be declared ahead.
enum class GameFailType : int;
// The stated underlying type makes the enum complete here, so keys can carry it by value; the full
// definition must use int too, or it will not compile.
enum class ShakeType : int;
// An incomplete struct is enough, because the key that names it carries only a pointer.
struct CamShakeData;
namespace VornCore {
// Both classes appear below only as arguments of engine::Ref, so the keys themselves need no
// member of either.
class Gate;
class IItem;
}  // namespace VornCore

// The game's event names; each text is its constant's own name. Object payloads are general
// references the listener casts; the others are typed with what the raiser sends.
// "SHAKE_CAMERA" carries a pointer because both raisers send none (null).
namespace Events {

// The constant and its text are both spelled GAME_PUASE; they must change together to stay equal.
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> GAME_PUASE{"GAME_PUASE"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> GAME_RESUME{"GAME_RESUME"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> LEVEL_LOADED{"LEVEL_LOADED"};
// Sends the enum value itself, so a listener needs no cast, unlike with the ObjectPayload keys
// around it.
inline constexpr Vorn::EventKey<GameFailType> LEVEL_FAILED{"LEVEL_FAILED"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> LEVEL_COMPLETED{"LEVEL_COMPLETED"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> LEVEL_MONEY_EARNED{"LEVEL_MONEY_EARNED"};
inline constexpr Vorn::EventKey<int> MONEY_CHANGED{"MONEY_CHANGED"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> UPGRADE_SYSTEM_STATE_CHANGED{"UPGRADE_SYSTEM_STATE_CHANGED"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> ADD_OPERATION_REQUEST{"ADD_OPERATION_REQUEST"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> MERGE_OEPRATION_REQUEST{"MERGE_OEPRATION_REQUEST"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> INCOME_OPERATION_REQUEST{"INCOME_OPERATION_REQUEST"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> POPUP_DISPLAYED{"POPUP_DISPLAYED"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> POPUP_CLOSED{"POPUP_CLOSED"};
inline constexpr Vorn::EventKey<int> RATE_US_SHOWED{"RATE_US_SHOWED"};
inline constexpr Vorn::EventKey<int> RATE_US_RATED{"RATE_US_RATED"};
inline constexpr Vorn::EventKey<int> RATE_US_NOT_RATED{"RATE_US_NOT_RATED"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> REWARDED_SHOW_REQUEST{"REWARDED_SHOW_REQUEST"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> REWARDED_SDK_NOT_INITIALIZED{"REWARDED_SDK_NOT_INITIALIZED"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> REWARDED_DISPLAYED{"REWARDED_DISPLAYED"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> REWARDED_IS_NOT_READY{"REWARDED_IS_NOT_READY"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> ENABLE_INPUT{"ENABLE_INPUT"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> DISABLE_INPUT{"DISABLE_INPUT"};
inline constexpr Vorn::EventKey<bool> LEVEL_PAUSE_STATE_CHANGED{"LEVEL_PAUSE_STATE_CHANGED"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> LEVEL_PART_FIRST_TOUCH_EVENT{"LEVEL_PART_FIRST_TOUCH_EVENT"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> LEVEL_PART_COMPLETED{"LEVEL_PART_COMPLETED"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> NEXT_LEVEL_PART_ACTIVATED{"NEXT_LEVEL_PART_ACTIVATED"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> NEXT_LEVEL_PART_TRANSITION_ON{"NEXT_LEVEL_PART_TRANSITION_ON"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> NEXT_LEVEL_PART_TRANSITION_OFF{"NEXT_LEVEL_PART_TRANSITION_OFF"};
// The reference is already typed, so a listener gets a Gate without casting.
inline constexpr Vorn::EventKey<engine::Ref<VornCore::Gate>> GATE_DESTROYED{"GATE_DESTROYED"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> ITEM_CONTROLLER_MOUSE_DOWN{"ITEM_CONTROLLER_MOUSE_DOWN"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> ITEM_CONTROLLER_MOUSE_UP{"ITEM_CONTROLLER_MOUSE_UP"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> ITEM_SLOTS_ARE_EMPTY{"ITEM_SLOTS_ARE_EMPTY"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> ITEM_BOX_CONSUMED{"ITEM_BOX_CONSUMED"};
// BaseItem::use raises this after the delegate's onUseItem has returned, with the used item as the
// payload.
inline constexpr Vorn::EventKey<engine::Ref<VornCore::IItem>> ITEM_USED{"ITEM_USED"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> SWITCH_ITEM_UI_CLICKED{"SWITCH_ITEM_UI_CLICKED"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> CANCEL_ITEM_UI_POINTER_ENTER{"CANCEL_ITEM_UI_POINTER_ENTER"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> CANCEL_ITEM_UI_POINTER_EXIT{"CANCEL_ITEM_UI_POINTER_EXIT"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> CANCEL_SELECTED_ITEM_REQUEST{"CANCEL_SELECTED_ITEM_REQUEST"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> LAST_ITEM_LEFT{"LAST_ITEM_LEFT"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> ALL_ITEMS_USED{"ALL_ITEMS_USED"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> ALL_BALLS_CONSUMED{"ALL_BALLS_CONSUMED"};
inline constexpr Vorn::EventKey<Vorn::ObjectPayload> NOT_ENOUGH_BALL{"NOT_ENOUGH_BALL"};
// Listeners must test for null before reading, and const keeps them from changing the raiser's
// data through the pointer.
inline constexpr Vorn::EventKey<const CamShakeData*> SHAKE_CAMERA{"SHAKE_CAMERA"};
// Has the same payload type as SHAKE_BALLS, so the payload alone cannot reveal that one key was
// used in place of the other.
inline constexpr Vorn::EventKey<ShakeType> SHAKE_CAMERA_WITH_TYPE{"SHAKE_CAMERA_WITH_TYPE"};
inline constexpr Vorn::EventKey<ShakeType> SHAKE_BALLS{"SHAKE_BALLS"};

}  // namespace Events
