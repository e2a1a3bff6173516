#include "game/terrain/PolygonClipping.h"

#include <polyclipping/clipper.hpp>

#include <string>

#include "engine/services/Log.h"

namespace {

ClipperLib::Path toPath(const IntPolygon& polygon) {
  ClipperLib::Path path;
  path.reserve(polygon.size());
  for (const IntPoint& p : polygon) path.emplace_back(p.X, p.Y);
  return path;
}

}  // namespace

std::optional<IntPolygons> clipPolygons(const IntPolygons& subject, const IntPolygon& clip, ClipType clipType,
                                        PolyFillType subjectFill, PolyFillType clipFill) {
  try {
    ClipperLib::Clipper clipper;
    ClipperLib::Paths subjectPaths;
    subjectPaths.reserve(subject.size());
    for (const IntPolygon& polygon : subject) subjectPaths.push_back(toPath(polygon));
    clipper.AddPaths(subjectPaths, ClipperLib::ptSubject, true);
    clipper.AddPath(toPath(clip), ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    // Both fill rules explicitly: the shorter overload would use even-odd for both.
    clipper.Execute(static_cast<ClipperLib::ClipType>(clipType), solution,
                    static_cast<ClipperLib::PolyFillType>(subjectFill), static_cast<ClipperLib::PolyFillType>(clipFill));
    IntPolygons result(solution.size());
    for (std::size_t i = 0; i < solution.size(); ++i) {
      result[i].reserve(solution[i].size());
      for (const ClipperLib::IntPoint& p : solution[i]) result[i].push_back({p.X, p.Y});
    }
    return result;
  } catch (const ClipperLib::clipperException& e) {
    engine::Log::error(std::string("[DestructibleTerrain::executeClip] Polygon clipping failed: ") + e.what());
    return std::nullopt;
  }
}
