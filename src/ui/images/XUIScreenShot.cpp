/*
 * A capture is either refused at once or run as a task, which waits for the end of the frame,
 * renders the camera into its target texture, reads the rectangle back and writes the file.
 * `mIsShot` admits one at a time, and is cleared before the script's function is called, so that
 * this can ask for the next.
 */
#include "ui/images/XUIScreenShot.h"

#include "core/io/XFileUtil.h"
#include "core/log/XLog.h"
#include "engine/base/ScopeExit.h"
#include "engine/script/Class.h"
#include "shell/lua/XLuaInvokeUtil.h"

namespace XFrameWork {

using namespace Engine;

constexpr int kJpgQuality = 50;

void XUIScreenShot::CaptureScreen(Rect rect, bool bAlpha, const std::string& shotFileName,
                                  const LuaFunction& luaCallFunc) {
  if (mIsShot || !IsOnActiveObject()) {
    XLuaInvokeUtil::InvokeFunc(true, luaCallFunc, false, shotFileName);
  } else {
    StartTask(
        Capture(rect, bAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24, shotFileName, luaCallFunc));
  }
}

// The name and the function are taken by value, since the caller's references may be gone when the
// task resumes.
Task XUIScreenShot::Capture(Rect rect, TextureFormat format, std::string fileName, LuaFunction done) {
  bool saved = false;
  {
    mIsShot = true;
    // Also when the task is stopped, or no later capture would be admitted.
    const ScopeExit admitNext([this] { mIsShot = false; });
    co_await EndOfFrame();
    saved = Save(rect, format, fileName);
  }
  if (!IsDestroyed()) XLuaInvokeUtil::InvokeFunc(true, done, saved, fileName);
}

bool XUIScreenShot::Save(Rect rect, TextureFormat format, const std::string& fileName) {
  const Handle<RenderTexture> target = mShotCamera ? mShotCamera->targetTexture : nullptr;
  if (!target) return false;
  try {
    mShotCamera->Render();
    const Image picture =
        target->ReadPixels({ToInt(rect.x), ToInt(rect.y), ToInt(rect.width), ToInt(rect.height)}, format);
    // The test minds the case: "a.JPG" is written as PNG.
    return XFileUtil::FileWriteBytes(
        fileName, fileName.ends_with(".jpg") ? picture.EncodeJpg(kJpgQuality) : picture.EncodePng());
  } catch (const Error& error) {
    // An error in rendering, reading or encoding ends here, so that the script still gets its
    // answer.
    XLog::LogFailure(error);
    return false;
  }
}

void XUIScreenShot::Describe(Class<XUIScreenShot, Component>& c) {
  c.Publish("XFrameWork.XUIScreenShot");
  c.Field<&XUIScreenShot::mWXShareOK>("mWXShareOK");
  c.Field<&XUIScreenShot::mIOSDingYue>("mIOSDingYue");
  c.Field<&XUIScreenShot::mShotCamera>("mShotCamera");
  c.Field<&XUIScreenShot::mIsShot>("mIsShot", Scripted);
  c.Method<&XUIScreenShot::CaptureScreen>("CaptureScreen");
}
ENGINE_CLASS(XUIScreenShot);

}  // namespace XFrameWork
