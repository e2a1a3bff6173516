#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class RectTransform;
class TypeRegistry;

// Registers every UI component content files may name, by plain class name.
void registerUiTypes(TypeRegistry& registry);

// Sets a rect transform from the "rect" object of a scene file: "anchorMin", "anchorMax",
// "pivot", "anchoredPosition", "sizeDelta" (each [x, y]). Members absent keep their value; the
// anchored position is applied last, so it lands where the file says. An unknown member or a
// malformed value throws ContentError naming the member (the loader adds file and object).
void applyRectFields(RectTransform& rect, const nlohmann::json& fields);

}  // namespace engine
