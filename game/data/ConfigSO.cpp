/*
 * Passes each tuning value to the archive under a key spelled like its field. The keys are the
 * link to stored content, so renaming one cuts its field off from values saved under the old key.
 * A new field needs a line here as well as a default in the class.
 */
#include "game/data/ConfigSO.h"

#include "engine/serial/Archive.h"

namespace VornCore {

void ConfigSO::serialize(engine::Archive& ar) {
  ar("cameraMovementDuration", cameraMovementDuration);
  ar("cameraMovementDelay", cameraMovementDelay);
  // Kept as text, so the compiler cannot catch a misspelt ease name.
  ar("cameraMovementAnimation", cameraMovementAnimation);
  ar("ballVelocityThreshold", ballVelocityThreshold);
  ar("destroyBallBatchCount", destroyBallBatchCount);
  ar("addForceDuplicatedBalls", addForceDuplicatedBalls);
  ar("addForceFactor", addForceFactor);
  ar("spawnAnimationType", spawnAnimationType);
  ar("slotScaleDuration", slotScaleDuration);
  ar("slotSwitchDuration", slotSwitchDuration);
  ar("gameFailedDecisionDelay", gameFailedDecisionDelay);
  ar("maxLevelCompleteDelay", maxLevelCompleteDelay);
  ar("levelCompleteCoinReward", levelCompleteCoinReward);
  ar("skipLevelCount", skipLevelCount);
  ar("minRequiredTimeToShoot", minRequiredTimeToShoot);
  ar("shakeBallForce", shakeBallForce);
  ar("shakeButtonCooldown", shakeButtonCooldown);
  ar("showVideoTutorialDelay", showVideoTutorialDelay);
  ar("showTutorialUntilLevel", showTutorialUntilLevel);
  ar("minimumShakeButtonLevel", minimumShakeButtonLevel);
  ar("switchButtonHintLevel", switchButtonHintLevel);
}

}  // namespace VornCore
