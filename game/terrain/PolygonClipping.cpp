#include "game/terrain/PolygonClipping.h"

#include <string>

#include "engine/services/Log.h"

std::optional<IntPolygons> clipPolygons(const IntPolygons& subject, const IntPolygon& clip, ClipType clipType,
                                        PolyFillType subjectFill, PolyFillType clipFill) {
  try {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPath(clip, ClipperLib::ptClip, true);
    IntPolygons solution;
    // Both fill rules explicitly: the shorter overload would use even-odd for both. A failed run
    // leaves an empty solution, which would read as ground dug away: it counts as refused.
    if (!clipper.Execute(static_cast<ClipperLib::ClipType>(clipType), solution,
                         static_cast<ClipperLib::PolyFillType>(subjectFill),
                         static_cast<ClipperLib::PolyFillType>(clipFill))) {
      engine::Log::error("[DestructibleTerrain::executeClip] Polygon clipping failed: the library could not run it");
      return std::nullopt;
    }
    return solution;
  } catch (const ClipperLib::clipperException& e) {
    engine::Log::error(std::string("[DestructibleTerrain::executeClip] Polygon clipping failed: ") + e.what());
    return std::nullopt;
  }
}
