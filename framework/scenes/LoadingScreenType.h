/*
 * Names the kinds of loading screen a scene load can request.
 */
#pragma once

namespace VornCore::Enums {

enum class LoadingScreenType { Main = 0, Intermediate = 1 };

}  // namespace VornCore::Enums
