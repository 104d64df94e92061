/*
 * Runs the script's bridge calls against a real Java machine inside the test process. Machine
 * starts it on first use, and SetUp hands it to the engine before spawning the bridge manager. The
 * tests then follow values, failures and a message from Java back to the script.
 */
#include <jni.h>

#include "engine/host/JavaClasses.h"
#include "platform/XBridgeManager.h"
#include "support/EngineTest.h"

namespace {

using testing::HasSubstr;

// A process can make only one.
JavaVM* Machine() {
  // The static is filled by the first call and shared by the tests after it. A failed start leaves
  // it null, which SetUp turns into a failure.
  static JavaVM* const machine = [] {
    char classPath[] = "-Djava.class.path=" TOLVO_JAVA_CLASSES;
    // Makes the machine check the arguments and state of JNI calls, so misuse shows up here.
    char checked[] = "-Xcheck:jni";
    char interpreted[] = "-Xint";
    JavaVMOption options[] = {{classPath}, {checked}, {interpreted}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, false};
    JavaVM* made = nullptr;
    void* env = nullptr;
    JNI_CreateJavaVM(&made, &env, &arguments);
    return made;
  }();
  return machine;
}

class JavaBridgeTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Machine());
    Engine::UseJavaClasses(Machine());
    Spawn<XFrameWork::XBridgeManager>("RootGame");
    Eval("B, M = XFrameWork.XGameBridge, XFrameWork.XBridgeManager");
  }
};

TEST_F(JavaBridgeTest, ValuesCrossBothWays) {
  EXPECT_EQ(
      Eval("return B.GetUUID(), B.GetVersionCode(), B.CheckPermissionCode(3), B.CheckPermissionCode(4)"),
      "nil -42 true false");
  EXPECT_EQ(Eval("B.MessageBox('地😀', nil, true, false) return B.GetUUID()"), "地😀|2|null|true");
  // The text is a letter, a zero byte and a byte that is no valid UTF-8; each must arrive as one
  // Java character.
  EXPECT_EQ(Eval("return B.CallIntSdkStatic('Length', 'a\\0\\255')"), "3");
}

TEST_F(JavaBridgeTest, FailuresBecomeErrorsAndLeaveTheMachineUsable) {
  // The bound name becomes part of the Java class that is looked up; binding nil returns to the
  // usual class.
  Eval("M.BindLua_LBridgeManager({}, 'absent')");
  EXPECT_THAT(ErrorOf("B.CallSdkStatic('Length', 'a')"), HasSubstr("com.absent.android.absentGameActivity"));
  Eval("M.BindLua_LBridgeManager(nil)");
  EXPECT_THAT(ErrorOf("B.GetImei()"), HasSubstr("java.lang.SecurityException: not allowed"));
  EXPECT_THAT(ErrorOf("B.GetAppName()"), HasSubstr("no static method GetAppName"));
  // A JNI lookup includes the return type, so a Length that returns an int is not found as a bool
  // method.
  EXPECT_THAT(ErrorOf("B.CallBoolSdkStatic('Length', 'a')"), HasSubstr("no static method Length"));
  EXPECT_THAT(ErrorOf("B.CallIntSdkStatic('Length\\0\\255', 'a')"), HasSubstr("no static method"));
  EXPECT_EQ(Eval("return B.CallIntSdkStatic('Length', 'ab')"), "2");
}

TEST_F(JavaBridgeTest, AMessageFromTheJavaSideArrivesInAFrame) {
  Eval(
      "M.BindLua_LBridgeManager({ZeltoOnBridgeMessage = function(_, text) heard = text end}, 'dev')"
      "B.ShowToast('😀')");
  // The message comes back after ShowToast has returned, so frames must run until the handler has
  // been called.
  RunUntil([this] { return Eval("return heard") != "nil"; });
  EXPECT_EQ(Eval("return heard"), "shown 😀");
}

}  // namespace
