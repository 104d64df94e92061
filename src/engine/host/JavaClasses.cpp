/*
 * Lets the program call static methods of Java classes through JNI, and lets Java send messages
 * back. JNI_OnLoad installs NativeClass::finder, which turns a class name into a JavaClass. Its
 * Invoke picks the method by name and argument types, converts the values both ways and turns a
 * Java exception into an Error. Local references are made inside a LocalFrame, which frees them on
 * the way out.
 */
#include "engine/host/JavaClasses.h"

#ifdef TOLVO_HAS_JNI

#include <jni.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/host/Application.h"
#include "engine/host/NativeClass.h"

namespace Engine {
namespace {

using Text = NativeClass::Text;
using Value = NativeClass::Value;

// In the order of Value's alternatives.
constexpr const char* kSignatures[] = {"V", "Ljava/lang/String;", "I", "Z"};

// Attaches the calling thread if the machine does not know it yet. As a daemon, the thread does
// not hold up the machine's shutdown.
JNIEnv& EnvironmentOf(JavaVM& machine) {
  void* env = nullptr;
  if (machine.GetEnv(&env, JNI_VERSION_1_6) != JNI_OK &&
      machine.AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK)
    throw InvalidOperationError("this thread cannot join the Java machine");
  return *static_cast<JNIEnv*>(env);
}

// Text crosses as UTF-16: the interface's own 8-bit form is not UTF-8 beyond the basic plane.
Text FromJava(JNIEnv& env, jobject object) {
  // A null string stays apart from an empty one.
  if (!object) return std::nullopt;
  const auto text = static_cast<jstring>(object);
  std::u16string units(env.GetStringLength(text), 0);
  env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
  return ToUtf8(units);
}

void RethrowJavaFailure(JNIEnv& env) {
  const jthrowable failure = env.ExceptionOccurred();
  if (!failure) return;
  // JNI allows hardly any calls while an exception is pending, so it is cleared before toString is
  // asked for.
  env.ExceptionClear();
  const jmethodID toString = env.GetMethodID(env.GetObjectClass(failure), "toString", "()Ljava/lang/String;");
  const jobject text = env.CallObjectMethod(failure, toString);
  // toString may throw as well; its result is then null and the fallback text is used.
  env.ExceptionClear();
  throw Error(FromJava(env, text).value_or("a Java exception"));
}

// A string made here is a local reference, so the caller needs a LocalFrame that lasts until the
// Java call is done.
jvalue ToJava(JNIEnv& env, const Value& value) {
  if (const auto* number = std::get_if<int32_t>(&value)) return {.i = *number};
  if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
  const Text& text = std::get<Text>(value);
  if (!text) return {.l = nullptr};
  const std::u16string units = ToUtf16(*text);
  const jstring made =
      env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
  RethrowJavaFailure(env);
  return {.l = made};
}

// Names come from scripts, and a machine may abort on one that is not in its 8-bit form.
bool IsPlainName(std::string_view name) {
  // The lower bound also keeps out spaces and control characters. An empty name passes and is left
  // for the lookup to refuse.
  return std::ranges::all_of(name, [](char c) { return c > ' ' && c < 0x7F; });
}

// The game's thread never returns to Java, which would free the local references.
auto LocalFrame(JNIEnv& env) {
  // 16 is the room that is guaranteed, not a limit. The result must be kept in a variable, or the
  // frame would be popped at once.
  if (env.PushLocalFrame(16) != 0) RethrowJavaFailure(env);
  return ScopeExit([&env] { env.PopLocalFrame(nullptr); });
}

class JavaClass final : public NativeClass {
 public:
  JavaClass(JavaVM& machine, jclass type, std::string name)
      : mMachine(machine),
        mType(static_cast<jclass>(EnvironmentOf(machine).NewGlobalRef(type))),
        mName(std::move(name)) {}
  ~JavaClass() override {
    // EnvironmentOf may throw, which a destructor must not let out, so this only asks for the
    // environment and does not attach the thread.
    if (void* env; mMachine.GetEnv(&env, JNI_VERSION_1_6) == JNI_OK)
      static_cast<JNIEnv*>(env)->DeleteGlobalRef(mType);
  }

 private:
  // The type held by `neutral`, not its value, chooses the Java return type and so the call to
  // make.
  Value Invoke(const std::string& method, std::span<const Value> args, const Value& neutral) override {
    JNIEnv& env = EnvironmentOf(mMachine);
    const auto frame = LocalFrame(env);
    const jmethodID id = FindMethod(env, method, args, neutral);
    std::vector<jvalue> values;
    for (const Value& value : args) values.push_back(ToJava(env, value));

    Value result;
    // Kept as a bare reference until the exception check is over, since reading the string with an
    // exception pending is not allowed.
    jobject text = nullptr;
    if (std::holds_alternative<Text>(neutral)) {
      text = env.CallStaticObjectMethodA(mType, id, values.data());
    } else if (std::holds_alternative<int32_t>(neutral)) {
      result = env.CallStaticIntMethodA(mType, id, values.data());
    } else if (std::holds_alternative<bool>(neutral)) {
      result = env.CallStaticBooleanMethodA(mType, id, values.data()) != JNI_FALSE;
    } else {
      env.CallStaticVoidMethodA(mType, id, values.data());
    }
    RethrowJavaFailure(env);
    return std::holds_alternative<Text>(neutral) ? FromJava(env, text) : result;
  }

  // Java finds overloads by signature: a text and an integer with a bool result give
  // "(Ljava/lang/String;I)Z". The types must match exactly, as JNI does no widening.
  jmethodID FindMethod(JNIEnv& env, const std::string& method, std::span<const Value> args,
                       const Value& result) const {
    std::string signature = "(";
    for (const Value& value : args) signature += kSignatures[value.index()];
    signature.append(")").append(kSignatures[result.index()]);
    const jmethodID id =
        IsPlainName(method) ? env.GetStaticMethodID(mType, method.c_str(), signature.c_str()) : nullptr;
    // A failed lookup leaves a Java exception pending, which would disturb the next JNI call. The
    // error below takes its place.
    env.ExceptionClear();
    if (!id) throw NotSupportedError(mName + " has no static method " + method + signature);
    return id;
  }

  JavaVM& mMachine;
  jclass mType;
  std::string mName;
};

// Null when there is none.
jclass FindJavaClass(JNIEnv& env, const std::string& name) {
  // JNI wants slashes, so "java.lang.String" is looked up as "java/lang/String".
  const jclass type = IsPlainName(name) ? env.FindClass(ReplaceAll(name, ".", "/").c_str()) : nullptr;
  env.ExceptionClear();
  return type;
}

void JNICALL SendMessage(JNIEnv* env, jclass, jstring objectName, jstring method, jstring text) {
  // Copies the text while Java's references are still valid, as they end when this call returns.
  // Null becomes an empty string.
  const auto read = [env](jstring value) { return FromJava(*env, value).value_or(""); };
  Application::PostMessage(read(objectName), read(method), read(text));
}

void ConnectMessages(JNIEnv& env) {
  const auto frame = LocalFrame(env);
  const jclass messages = FindJavaClass(env, "com.tolvo.engine.Messages");
  // The Java side is optional: without this class only messages from Java are missing.
  if (!messages) return;
  // Arrays rather than literals, because JNINativeMethod has fields of type char* that cannot
  // point to constants.
  char name[] = "send";
  char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
  const JNINativeMethod send{name, signature, reinterpret_cast<void*>(SendMessage)};
  env.RegisterNatives(messages, &send, 1);
  RethrowJavaFailure(env);
}

}  // namespace

void UseJavaClasses(JavaVM* machine) {
  ConnectMessages(EnvironmentOf(*machine));
  NativeClass::finder = [machine](const std::string& name) -> std::shared_ptr<NativeClass> {
    JNIEnv& env = EnvironmentOf(*machine);
    const auto frame = LocalFrame(env);
    const jclass type = FindJavaClass(env, name);
    // The JavaClass takes its global reference before `frame` is popped, so the local one may end
    // here.
    return type ? std::make_shared<JavaClass>(*machine, type, name) : nullptr;
  };
}

}  // namespace Engine

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
  // JNI_ERR makes the loading of the library fail on the Java side, so that no C++ exception has
  // to cross into Java.
  return Engine::Guarded([machine] { Engine::UseJavaClasses(machine); }) ? JNI_VERSION_1_6 : JNI_ERR;
}

#endif
