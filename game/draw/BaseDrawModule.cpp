/*
 * Fills a pool of inactive pieces under the module's own object, then lays a path over them by
 * index. Placing a path also switches off the pieces beyond its last point, so a new path replaces
 * the old one without a clear in between. The pool has to be generated first, since an empty one
 * refuses any path that has points.
 */
#include "game/draw/BaseDrawModule.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "game/items/ItemMath.h"

namespace VornCore {

int BaseDrawModule::shownCount() const {
  int n = 0;
  for (const auto& piece : _objects)
    if (piece && piece->gameObject().activeSelf()) ++n;
  return n;
}

void BaseDrawModule::generatePool(const engine::Ref<engine::Template>& prefab, int count,
                                  std::vector<engine::Ref<engine::Transform>>& pool) {
  // Emptied before the template check, so a missing template leaves no pieces for place to use.
  pool.clear();
  if (!prefab) {
    std::string message = "[";
    message.append(moduleName()).append("::onGenerateObjects] no piece template");
    engine::Log::error(message);
    return;
  }
  // A negative count cast straight to size_t would become a huge reservation.
  pool.reserve(std::size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    engine::GameObject* piece = engine::instantiate(prefab, &Component::transform());
    // The pool may end up shorter than count, which is why place compares against pool.size() and
    // not _maxCount.
    if (!piece) break;
    piece->setActive(false);
    pool.emplace_back(&piece->transform());
  }
}

bool BaseDrawModule::place(std::vector<engine::Ref<engine::Transform>>& pool, std::span<const engine::Vector3> points,
                           std::span<const engine::Vector3> directions, float scale) {
  if (points.size() > pool.size()) {
    std::string message = "[";
    message.append(moduleName())
        .append("::draw] Path Length: ")
        .append(std::to_string(points.size()))
        .append(" is greater then Path Object count: ")
        .append(std::to_string(pool.size()))
        .append("!");
    engine::Log::error(message);
    return false;
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    engine::Transform* piece = pool[i].get();
    if (!piece) continue;
    engine::Vector3 at = points[i];
    // With _frontDepth at -0.14, a point at z 0 moves to -0.14, while one at -0.5 stays.
    at.z = std::min(at.z, _frontDepth);
    piece->setPosition(at);
    // Two or more directions must cover every point, as i indexes them unchecked.
    if (!directions.empty()) ItemMath::setUp(*piece, directions[directions.size() == 1 ? 0 : i]);
    piece->setLocalScale({scale, scale, scale});
    piece->gameObject().setActive(true);
  }
  // Three points in a pool of 110 hide pieces 3 to 109; an empty path hides them all and still
  // succeeds.
  hideFrom(pool, points.size());
  return true;
}

void BaseDrawModule::hideFrom(std::vector<engine::Ref<engine::Transform>>& pool, std::size_t index) {
  for (std::size_t i = index; i < pool.size(); ++i)
    if (engine::Transform* piece = pool[i].get()) piece->gameObject().setActive(false);
}

void BaseDrawModule::serialize(engine::Archive& ar) {
  ar("_type", _type);
  ar("_maxCount", _maxCount);
  ar("_scaleFactor", _scaleFactor);
  ar("_stepDistance", _stepDistance);
  ar("_frontDepth", _frontDepth);
  ar("_objectPrefab", _objectPrefab);
}

}  // namespace VornCore
