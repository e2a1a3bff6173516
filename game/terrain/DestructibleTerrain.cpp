/*
 * Lays out a grid of square blocks, carves clip polygons out of them and can bring back their
 * uncut shape. Sizes, the integer cell side and the simplifier come from awake, which has to run
 * before initialize builds the blocks. A clip then goes from its bounds to a range of cells,
 * through an overlap test, to new polygons that the blocks turn into meshes and colliders. All
 * blocks share one simplifier that holds the border lines of a single cell, so each rebuild is
 * directly preceded by UpdateBlockBounds for that cell.
 */
#include "game/terrain/DestructibleTerrain.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/PrimitiveObject.h"
#include "engine/routine/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/serial/ContentError.h"
#include "engine/services/Log.h"
#include "framework/extensions/GizmosExtensions.h"
#include "game/camera/DynamicCameraData.h"
#include "game/terrain/IClip.h"
#include "game/terrain/VectorEx.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Cell index of a terrain-space coordinate, truncated toward zero and kept inside int range.
long long cellOf(float value, float blockSize) {
  // Clamping comes before the cast because converting a float outside the integer's range is
  // undefined. Truncation means -0.5 gives cell 0, not -1, so a shape just outside the lower edge
  // still selects the first cell and is left to the overlap test.
  float q = value / blockSize;
  return (long long)std::clamp(q, -1.0e9f, 1.0e9f);
}

}  // namespace

void DestructibleTerrain::awake() {
  _blockSimplification = std::make_shared<BlockSimplification>();
  _blockSimplification->epsilon = scaledEpsilon();
  _width = float(resolutionX) * blockSize;
  _height = float(resolutionY) * blockSize;
  // Integer side of a cell, at 100000 units per world unit: a blockSize of 1 gives 100000. Cell
  // corners and border lines are both multiples of this one value, so they can be compared
  // exactly.
  _blockSizeScaled = VectorEx::ToInt64(100000.f * blockSize);
  engine::GameObject* parent = gameObject().runtime().createObject("BLOCKS PARENT", &Component::transform());
  parent->transform().setLocalPosition(Vector3::zero());
  _blocksParent = &parent->transform();
  auto* cameraData = getComponent<VornCore::DynamicCameraData>();
  if (!cameraData)
    throw engine::ContentError("[DestructibleTerrain::awake] '" + gameObject().name() +
                               "' needs a DynamicCameraData component");
  _dynamicCameraData = cameraData;
  cameraData->leftBottom = {-_width / 2.f, 0.f, 0.f};
}

// The tolerance is a percentage of the cell side, in integer units: 0.5 percent of a blockSize of
// 1 is 0.005 world units, or 500.
std::int64_t DestructibleTerrain::scaledEpsilon() const {
  return VectorEx::ToInt64(simplifyEpsilonPercent / 100.f * blockSize * 100000.f);
}

void DestructibleTerrain::initialize() {
  if (_initialized) {
    engine::Log::warning("[DestructibleTerrain::initialize] Already initialized. Ignored!");
    return;
  }
  // A negative resolution counts as zero and yields no cells. Both arrays get the same length
  // because a block and its stored start shape share an index.
  const std::size_t count = std::size_t(std::max(0, resolutionX) * std::max(0, resolutionY));
  _blocks.assign(count, {});
  _destructibleBlockInfos.assign(count, {});
  const std::int64_t S = _blockSizeScaled;
  for (int x = 0; x < resolutionX; ++x)
    for (int y = 0; y < resolutionY; ++y) {
      // Corners from the integer side, so they always lie exactly on the cell-border lines.
      IntPolygons polygons{{{x * S, (y + 1) * S}, {x * S, y * S}, {(x + 1) * S, y * S}, {(x + 1) * S, (y + 1) * S}}};
      engine::GameObject* object = gameObject().runtime().createObject(
          "DestructableBlock_" + std::to_string(y) + "_" + std::to_string(x), _blocksParent.get());
      object->transform().setLocalPosition(Vector3::zero());
      auto block = object->addComponent<DestructibleBlock>();
      block->initialize(_blockSimplification, _edgePhysicsMaterial2D);
      block->SetMaterial(material.get());
      std::size_t index = std::size_t(x + y * resolutionX);
      _blocks[index] = block;
      // Has to precede the rebuild below, which reads the border lines from the shared simplifier.
      UpdateBlockBounds(x, y);
      block->UpdateGeometryWithMoreVertices(polygons, _width, _height, depth);
      // Keeps the full square, not the block's simplified result; C_ResetMesh rebuilds from this
      // copy. The polygons are moved only now because the rebuild above still needed them.
      _destructibleBlockInfos[index] = {std::move(polygons), _width, _height, depth};
    }
  _initialized = true;
}

// With resolutionX 10, column 0 gets the lines -S and S, column 4 gets 4S and 5S, and column 9
// gets 9S and 11S. No ground reaches -S or 11S, so points on the terrain's rim count as ordinary
// contour points: they may be simplified and their segments get colliders.
void DestructibleTerrain::UpdateBlockBounds(int x, int y) {
  const std::int64_t S = _blockSizeScaled;
  _blockSimplification->currentLowerPoint = {S * (x == 0 ? -1 : x), S * (y == 0 ? -1 : y)};
  _blockSimplification->currentUpperPoint = {S * (x + 1 == resolutionX ? resolutionX + 1 : x + 1),
                                             S * (y + 1 == resolutionY ? resolutionY + 1 : y + 1)};
}

void DestructibleTerrain::executeClip(IClip& clip) {
  if (!_initialized) {
    engine::Log::warning("[DestructibleTerrain::executeClip] Not initialized. Clip of '" + clip.name() + "' ignored!");
    return;
  }
  // Read again here so that a changed simplifyEpsilonPercent applies from the next clip on; a
  // reset uses whatever value was set last.
  _blockSimplification->epsilon = scaledEpsilon();
  const IntPolygon& polygon = clip.GetVertices();
  const ClipBounds bounds = clip.GetBounds();
  // NaN would pass through the clamp in cellOf, and casting it to an integer is undefined.
  for (float v : {bounds.lowerPoint.x, bounds.lowerPoint.y, bounds.upperPoint.x, bounds.upperPoint.y})
    if (std::isnan(v)) {
      engine::Log::warning("[DestructibleTerrain::executeClip] Bounds of '" + clip.name() + "' are not a number. Ignored!");
      return;
    }
  // The range includes both ends: with blockSize 1, bounds from 2.3 to 4.0 give columns 2 to 4.
  // The early returns drop shapes that lie wholly beyond the grid.
  long long x0 = std::max(0LL, cellOf(bounds.lowerPoint.x, blockSize));
  if (x0 > resolutionX - 1) return;
  long long y0 = std::max(0LL, cellOf(bounds.lowerPoint.y, blockSize));
  if (y0 > resolutionY - 1) return;
  long long x1 = std::min((long long)resolutionX - 1, cellOf(bounds.upperPoint.x, blockSize));
  if (x1 < 0) return;
  long long y1 = std::min((long long)resolutionY - 1, cellOf(bounds.upperPoint.y, blockSize));
  if (y1 < 0) return;
  // Every touched cell is clipped before any is rebuilt, so a clip the library refuses for one
  // cell changes none.
  struct Clipped {
    int x, y;
    DestructibleBlock* block;
    IntPolygons solution;
  };
  std::vector<Clipped> clipped;
  for (int x = int(x0); x <= int(x1); ++x)
    for (int y = int(y0); y <= int(y1); ++y) {
      Vector2 centre{(float(x) + 0.5f) * blockSize, (float(y) + 0.5f) * blockSize};
      if (!clip.CheckBlockOverlapping(centre, blockSize)) continue;
      DestructibleBlock* block = _blocks[std::size_t(x + y * resolutionX)].get();
      if (!block) continue;
      // The subject is the block's current ground, so successive cuts add up.
      auto solution = clipPolygons(block->Polygons(), polygon, _clipType, _subjFillType, _clipFillType);
      if (!solution) {
        engine::Log::error("[DestructibleTerrain::executeClip] The clip of '" + clip.name() + "' is skipped; no cell changed");
        return;
      }
      clipped.push_back({x, y, block, std::move(*solution)});
    }
  // Border lines are set per cell inside this loop, since each pass overwrites those of the cell
  // before.
  for (Clipped& cell : clipped) {
    UpdateBlockBounds(cell.x, cell.y);
    cell.block->UpdateGeometryWithMoreVertices(cell.solution, _width, _height, depth);
  }
}

void DestructibleTerrain::resetMesh() {
  if (!_initialized) return;
  startRoutine(C_ResetMesh());
}

// Spreads the rebuild over several frames, so cells not yet reached keep their cuts until their
// turn. Nothing suspends between setting a cell's border lines and rebuilding it, so a clip that
// runs between two batches cannot leave it with another cell's lines.
engine::Routine DestructibleTerrain::C_ResetMesh() {
  int rebuilt = 0;
  for (std::size_t i = 0; i < _blocks.size(); ++i) {
    if (DestructibleBlock* block = _blocks[i].get()) {
      // Inverts index = x + y * resolutionX: with resolutionX 10, index 23 is cell (3, 2).
      UpdateBlockBounds(int(i) % resolutionX, int(i) / resolutionX);
      const DestructibleBlockInfo& info = _destructibleBlockInfos[i];
      block->UpdateGeometryWithMoreVertices(info.polygons, info.width, info.height, info.depth);
    }
    // Counts empty slots too. A grid of 100 cells pauses after 30, 60 and 90.
    if (++rebuilt % 30 == 0) co_await engine::endOfFrame();
  }
}

engine::GameObject* DestructibleTerrain::debugCreateSphere(float x, float y, DestructibleBlock*) {
  engine::GameObject* sphere = engine::createPrimitive(gameObject().runtime(), engine::PrimitiveType::Sphere, &Component::transform());
  sphere->transform().setLocalPosition({x, y, 0.f});
  sphere->transform().setLocalScale(Vector3::one() * 0.1f);
  return sphere;
}

void DestructibleTerrain::drawGrid(engine::RenderContext& context) const {
  const Vector3 origin = Component::transform().position();
  const Vector3 size{blockSize, blockSize, _debugBoxDepth};
  for (int x = 0; x < resolutionX; ++x)
    for (int y = 0; y < resolutionY; ++y) {
      // Half the box depth is added in z so that the boxes start at the terrain's own z and extend
      // from there.
      Vector3 centre = origin + Vector3{(float(x) + 0.5f) * blockSize, (float(y) + 0.5f) * blockSize, _debugBoxDepth / 2.f};
      Vorn::GizmosExtensions::DrawWireCube(context, centre, size, engine::Quaternion::identity(),
                                           (x + y) % 2 == 0 ? _debugBoxSecondColor : _debugBoxColor);
    }
}

Vector2 DestructibleTerrain::terrainPivot() const { return Component::transform().position().xy(); }

Vector3 DestructibleTerrain::leftBottom() const { return Component::transform().position(); }

// Covers settings only; sizes, blocks and start shapes are derived from them in awake and
// initialize.
void DestructibleTerrain::serialize(engine::Archive& ar) {
  ar("_clipType", _clipType);
  ar("_subjFillType", _subjFillType);
  ar("_clipFillType", _clipFillType);
  ar("material", material);
  ar("_edgePhysicsMaterial2D", _edgePhysicsMaterial2D);
  ar("blockSize", blockSize);
  ar("simplifyEpsilonPercent", simplifyEpsilonPercent);
  ar("resolutionX", resolutionX);
  ar("resolutionY", resolutionY);
  ar("depth", depth);
  ar("_shouldShowBoxInPlaytime", _shouldShowBoxInPlaytime);
  ar("_debugBoxDepth", _debugBoxDepth);
  ar("_debugBoxColor", _debugBoxColor);
  ar("_debugBoxSecondColor", _debugBoxSecondColor);
}
