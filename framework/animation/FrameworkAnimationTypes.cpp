/*
 * Registers the world and UI wobble components under their full dotted names, which must match the
 * names stored in content.
 */
#include "framework/animation/FrameworkAnimationTypes.h"

#include "framework/animation/JuiceBoxAnimation.h"

namespace Vorn::Animation {

void registerFrameworkAnimationTypes(engine::TypeRegistry& registry) {
  registry.add<JuiceBoxAnimation>("Vorn.Animation.JuiceBoxAnimation");
  registry.add<JuiceBoxAnimationUI>("Vorn.Animation.JuiceBoxAnimationUI");
}

}  // namespace Vorn::Animation
