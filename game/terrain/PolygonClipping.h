#pragma once

#include <optional>

#include "game/terrain/IntPoint.h"

// The polygon library's operations and fill rules, with the library's numbering.
enum class ClipType { Intersection = 0, Union = 1, Difference = 2, Xor = 3 };
enum class PolyFillType { EvenOdd = 0, NonZero = 1, Positive = 2, Negative = 3 };

// subject (op) clip with a fresh library instance. Outer contours come out counter-clockwise,
// holes clockwise. None when the library refuses the input or fails to run (logged).
std::optional<IntPolygons> clipPolygons(const IntPolygons& subject, const IntPolygon& clip, ClipType clipType,
                                        PolyFillType subjectFill, PolyFillType clipFill);
