/*
 * Runs the Java bridge without a phone, against a desktop bridge that answers from a small device
 * description and a recording bridge that also writes its calls down as text. Answers come back as
 * JavaValue, and an object taken from one becomes the target of the next call, so a step that
 * fails sends a null down the rest of the chain. setUpPlugin is the chain that the tests of both
 * bridges share. The tests then check captured log lines or the whole call list, so adding or
 * moving a call in a test changes what it has to expect.
 */
#include "engine/core/ScopedBinding.h"
#include "engine/platform/RecordingJavaBridge.h"

#include <gtest/gtest.h>

#include "engine/services/Log.h"

using engine::DesktopJavaBridge;
using engine::JavaBridge;
using engine::JavaObject;
using engine::JavaValue;
using engine::RecordingJavaBridge;

namespace {

constexpr const char* kPlugin = "com.vorngames.pluginhaptic.HapticPlugin";

// What the haptics set-up does: activity, vibrator service, plug-in, setVibrator.
JavaObject setUpPlugin(JavaBridge& bridge) {
  JavaObject player = bridge.findClass(JavaBridge::kPlayerClass);
  JavaObject activity = bridge.getStatic(player, "currentActivity").asObject();
  JavaObject vibrator = bridge.call(activity, "getSystemService", {"vibrator"}).asObject();
  // Where the plug-in is absent this gives a null object, and the next call still goes ahead with
  // it as target. The desktop test counts on that, as the call on null adds one line to its log.
  JavaObject plugin = bridge.construct(kPlugin, {});
  bridge.call(plugin, "setVibrator", {vibrator});
  return plugin;
}

}  // namespace

TEST(DesktopJavaBridge, AnswersLikeAPhoneWithoutVibratorOrPlugin) {
  DesktopJavaBridge bridge({.sdkLevel = 33, .hasVibrator = false, .hapticPlugin = false, .locale = {"de", "DE"}});
  // Opened before the first call, so the count of one line further down also proves that the
  // lookups before the release, the null for "camera" included, log nothing.
  engine::Log::Capture log;

  JavaObject player = bridge.findClass(JavaBridge::kPlayerClass);
  JavaObject activity = bridge.getStatic(player, "currentActivity").asObject();
  ASSERT_TRUE(activity);
  JavaObject vibrator = bridge.call(activity, "getSystemService", {"vibrator"}).asObject();
  // The service exists even with hasVibrator false; only its own hasVibrator answer tells that
  // there is no motor.
  ASSERT_TRUE(vibrator);
  EXPECT_EQ(vibrator.className, "android.os.Vibrator");
  EXPECT_TRUE(bridge.call(activity, "getSystemService", {"camera"}).isNull());
  EXPECT_EQ(bridge.call(vibrator, "hasVibrator", {}), JavaValue(false));
  // The type of the argument matters: std::int64_t stands for a Java long, a plain 250 for an int.
  // The recorded call text below shows the two as 20L and 250.
  EXPECT_TRUE(bridge.call(vibrator, "vibrate", {std::int64_t{20}}).isNull());

  JavaObject version = bridge.findClass("android.os.Build$VERSION");
  EXPECT_EQ(bridge.getStatic(version, "SDK_INT").asInt(), 33);
  JavaObject effects = bridge.findClass("android.os.VibrationEffect");
  EXPECT_EQ(bridge.callStatic(effects, "createOneShot", {std::int64_t{20}, 250}).asObject().className,
            "android.os.VibrationEffect");

  JavaObject locale = bridge.callStatic(bridge.findClass("java.util.Locale"), "getDefault", {}).asObject();
  EXPECT_EQ(bridge.call(locale, "getLanguage", {}).asString(), "de");
  EXPECT_EQ(bridge.call(locale, "getCountry", {}).asString(), "DE");
  // The local handle keeps its value after the release, but the bridge no longer answers for it:
  // the next call gives null and logs one line.
  bridge.release(locale);
  EXPECT_TRUE(bridge.call(locale, "getLanguage", {}).isNull()) << "a released object answers null";
  EXPECT_TRUE(log.lines().size() == 1u && log.contains("released object")) << log.text();

  // A second capture, so that the released-object line is not part of the count of four.
  engine::Log::Capture pluginLog;
  JavaObject plugin = setUpPlugin(bridge);
  EXPECT_FALSE(plugin) << "the desktop has no haptics plug-in";
  EXPECT_TRUE(bridge.call(plugin, "Heavy", {}).isNull());
  // The same call on the same null plug-in again: it answers null as before but adds no second
  // line, which keeps the count below at four.
  EXPECT_TRUE(bridge.call(plugin, "Heavy", {}).isNull());
  EXPECT_TRUE(bridge.findClass("com.example.Missing").isNull());
  EXPECT_TRUE(pluginLog.contains("cannot construct com.vorngames.pluginhaptic.HapticPlugin"));
  EXPECT_TRUE(pluginLog.contains("class not found: com.example.Missing"));
  EXPECT_EQ(pluginLog.lines().size(), 4u) << "construct, setVibrator, Heavy once, missing class:\n" << pluginLog.text();
}

TEST(DesktopJavaBridge, UnboundCurrentIsTheDesktop) {
  // The pointer form of dynamic_cast gives null on a mismatch, so a wrong bridge fails the check
  // instead of throwing.
  EXPECT_NE(dynamic_cast<DesktopJavaBridge*>(&JavaBridge::current()), nullptr);
  {
    RecordingJavaBridge recording;
    // Declared after the bridge it points to, so it is destroyed first and current() is never left
    // with a dead bridge.
    engine::ScopedBinding<JavaBridge> binding(&recording);
    EXPECT_EQ(&JavaBridge::current(), &recording);
  }
  EXPECT_EQ(dynamic_cast<RecordingJavaBridge*>(&JavaBridge::current()), nullptr) << "a gone bridge unbinds itself";
}

TEST(RecordingJavaBridge, LogsEveryCallInOrderWithArguments) {
  RecordingJavaBridge bridge({.sdkLevel = 24, .hasVibrator = true, .hapticPlugin = true, .locale = {"pt", "BR"}});
  // Accounts for the first five lines of the expected log.
  JavaObject plugin = setUpPlugin(bridge);
  ASSERT_TRUE(plugin);
  bridge.call(plugin, "Light", {});
  // The element type of each vector picks long[] or int[] in the text, and an empty vector still
  // shows its type, as long[].
  bridge.call(plugin, "CustomWaveform",
              {std::vector<std::int64_t>{25, 125, 25}, std::vector<std::int32_t>{50, 0, 50}, std::vector<std::int64_t>{}});
  JavaObject version = bridge.findClass("android.os.Build$VERSION");
  EXPECT_EQ(bridge.getStatic(version, "SDK_INT").asInt(), 24);
  JavaObject effects = bridge.findClass("android.os.VibrationEffect");
  bridge.callStatic(effects, "createOneShot", {std::int64_t{20}, 250});
  bridge.release(effects);

  // The whole vector is compared, so an extra, missing or swapped call fails. Strings appear in
  // quotes, objects as their class in angle brackets, and a release takes a line of its own, while
  // asInt and asObject leave no trace.
  const std::vector<std::string> expected = {
      "findClass com.digfall.engine.DigfallPlayer",
      "getStatic com.digfall.engine.DigfallPlayer.currentActivity",
      "call android.app.Activity.getSystemService(\"vibrator\")",
      "new com.vorngames.pluginhaptic.HapticPlugin()",
      "call com.vorngames.pluginhaptic.HapticPlugin.setVibrator(<android.os.Vibrator>)",
      "call com.vorngames.pluginhaptic.HapticPlugin.Light()",
      "call com.vorngames.pluginhaptic.HapticPlugin.CustomWaveform(long[25, 125, 25], int[50, 0, 50], long[])",
      "findClass android.os.Build$VERSION",
      "getStatic android.os.Build$VERSION.SDK_INT",
      "findClass android.os.VibrationEffect",
      "callStatic android.os.VibrationEffect.createOneShot(20L, 250)",
      "release android.os.VibrationEffect",
  };
  EXPECT_EQ(bridge.callLog(), expected);
}

TEST(RecordingJavaBridge, ScriptedAnswersReplaceTheDevice) {
  RecordingJavaBridge bridge;
  // An answer is keyed by class and member name, and the same function serves a static field, as
  // here, and a method, as in the next two lines.
  bridge.script("android.os.Build$VERSION", "SDK_INT", 10);
  bridge.script("android.os.Vibrator", "hasVibrator", true);
  bridge.script("java.util.Locale", "getCountry", "CH");

  EXPECT_EQ(bridge.getStatic(bridge.findClass("android.os.Build$VERSION"), "SDK_INT"), JavaValue(10));
  JavaObject activity = bridge.getStatic(bridge.findClass(JavaBridge::kPlayerClass), "currentActivity").asObject();
  JavaObject vibrator = bridge.call(activity, "getSystemService", {"vibrator"}).asObject();
  EXPECT_TRUE(bridge.call(vibrator, "hasVibrator", {}).asBool());
  JavaObject locale = bridge.callStatic(bridge.findClass("java.util.Locale"), "getDefault", {}).asObject();
  EXPECT_EQ(bridge.call(locale, "getCountry", {}).asString(), "CH");

  // Drops the lines of the lookups above, so the list holds just the call on null.
  bridge.clearCalls();
  // A null target is still recorded, with "null" in place of the class name.
  bridge.call(JavaObject{}, "hasVibrator", {});
  EXPECT_EQ(bridge.callLog(), std::vector<std::string>{"call null.hasVibrator()"});
}

TEST(JavaValue, ConversionsAndText) {
  EXPECT_TRUE(JavaValue().isNull());
  // A null object wrapped in a value counts as null too, whereas the number 0 below is a real
  // value.
  EXPECT_TRUE(JavaValue(JavaObject{}).isNull());
  EXPECT_FALSE(JavaValue(0).isNull());
  EXPECT_EQ(JavaValue(7).asLong(), 7);
  // The argument of asInt is the answer for a value that is not a number, so the string gives -1.
  EXPECT_EQ(JavaValue("x").asInt(-1), -1);
  EXPECT_EQ(JavaValue(true).toString(), "true");
  EXPECT_EQ(JavaValue(std::int64_t{64}).toString(), "64L");
  EXPECT_EQ(JavaValue().toString(), "null");
}
