#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "framework/extensions/GizmoDrawer.h"
#include "game/terrain/BlockSimplification.h"
#include "game/terrain/DestructibleBlock.h"
#include "game/terrain/IAdjustCameraDataProvider.h"
#include "game/terrain/IClipArea.h"
#include "game/terrain/PolygonClipping.h"

namespace VornCore {
class DynamicCameraData;
}
namespace engine {
class GameObject;
class RenderContext;
}  // namespace engine

// A rectangle of solid ground cut into square blocks, carved by clip shapes. The object's world
// position is the grid's lower-left corner and the origin of terrain space (unrotated, unscaled).
// Cell (x, y) covers [x, x + 1] x [y, y + 1] blocks; its block sits at index x + y * resolutionX.
class DestructibleTerrain : public engine::Component,
                            public VornCore::IClipArea,
                            public VornCore::IAdjustCameraDataProvider,
                            public Vorn::GizmoDrawer {
 public:
  class DestructibleBlockInfo {
   public:
    IntPolygons polygons;  // the cell as first built
    float width = 0.f;
    float height = 0.f;
    float depth = 0.f;
  };

  engine::Ref<engine::Material> material;  // shared by the meshes of all blocks
  float blockSize = 1.f;
  float simplifyEpsilonPercent = 0.f;
  int resolutionX = 10;
  int resolutionY = 10;
  float depth = 1.f;

  // Builds the grid once; later calls are refused with a warning.
  void initialize();

  // IClipArea
  void executeClip(IClip& clip) override;
  void resetMesh() override;
  engine::Vector2 terrainPivot() const override;
  engine::Transform& transform() const override { return Component::transform(); }
  float width() const override { return _width; }
  float height() const override { return _height; }
  // IAdjustCameraDataProvider
  engine::Vector3 leftBottom() const override;

  void ExecuteClip(IClip& clip) { executeClip(clip); }
  // The terrain's world position x, y, as terrainPivot.
  engine::Vector2 TerrainOrigin() const { return terrainPivot(); }
  engine::Vector2 GetPositionOffset() const { return terrainPivot(); }

  // Debugging aid: a sphere a tenth of a unit across under the terrain at local (x, y, 0).
  engine::GameObject* debugCreateSphere(float x, float y, DestructibleBlock* block);
  // The cell grid as boxes of blockSize x blockSize x _debugBoxDepth, in two alternating colours.
  void drawGrid(engine::RenderContext& context) const;
  // On the marker overlay, the grid when the terrain asks for it while the game runs
  // (_shouldShowBoxInPlaytime).
  void drawGizmos(engine::RenderContext& context) override {
    if (_shouldShowBoxInPlaytime) drawGrid(context);
  }
  void setShowBoxInPlaytime(bool show) { _shouldShowBoxInPlaytime = show; }
  bool initialized() const { return _initialized; }
  std::int64_t blockSizeScaled() const { return _blockSizeScaled; }
  const std::vector<engine::Ref<DestructibleBlock>>& blocks() const { return _blocks; }
  DestructibleBlock* block(int x, int y) const { return _blocks.at(std::size_t(x + y * resolutionX)).get(); }
  const BlockSimplification& blockSimplification() const { return *_blockSimplification; }
  const engine::Ref<engine::PhysicsMaterial2D>& edgePhysicsMaterial2D() const { return _edgePhysicsMaterial2D; }
  void setEdgePhysicsMaterial2D(engine::Ref<engine::PhysicsMaterial2D> edgeMaterial) {
    _edgePhysicsMaterial2D = std::move(edgeMaterial);
  }

  // Writes the border lines of cell (x, y) into the shared simplification; sides on the terrain's
  // outer edge move one cell outward, so only sides shared with a neighbour count.
  void UpdateBlockBounds(int x, int y);

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;

 private:
  std::int64_t scaledEpsilon() const;
  engine::Routine C_ResetMesh();

  ClipType _clipType = ClipType::Difference;
  PolyFillType _subjFillType = PolyFillType::NonZero;
  PolyFillType _clipFillType = PolyFillType::NonZero;
  engine::Ref<engine::PhysicsMaterial2D> _edgePhysicsMaterial2D;
  std::int64_t _blockSizeScaled = 0;
  bool _shouldShowBoxInPlaytime = false;
  float _debugBoxDepth = 0.1f;
  engine::Color _debugBoxColor{1.f, 0.92156863f, 0.015686275f, 1.f};
  engine::Color _debugBoxSecondColor{1.f, 0.f, 1.f, 1.f};
  float _width = 0.f;
  float _height = 0.f;
  std::vector<engine::Ref<DestructibleBlock>> _blocks;
  engine::Ref<engine::Transform> _blocksParent;
  std::shared_ptr<BlockSimplification> _blockSimplification;
  std::vector<DestructibleBlockInfo> _destructibleBlockInfos;
  engine::Ref<VornCore::DynamicCameraData> _dynamicCameraData;
  bool _initialized = false;
};
