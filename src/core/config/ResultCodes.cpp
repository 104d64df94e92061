/*
 * Gives the scripts the three sets of result codes, each as a published class whose constants
 * carry the values from the header. A code reaches the scripts through its line here, so one added
 * to the header alone stays unknown to them.
 */
#include "core/config/ResultCodes.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XNetRet::Describe(Class<XNetRet>& c) {
  c.Publish("XFrameWork.XNetRet");
  c.Constant("OnConnectException", OnConnectException);
  c.Constant("ConnectFailed", ConnectFailed);
  c.Constant("ConnectTimeout", ConnectTimeout);
  c.Constant("ConnectException", ConnectException);
  c.Constant("HostInvalid", HostInvalid);
  c.Constant("DoDisConnect", DoDisConnect);
  c.Constant("OnWriteException", OnWriteException);
  c.Constant("WriteException", WriteException);
  c.Constant("ReadWrongSize", ReadWrongSize);
  c.Constant("OnReadException", OnReadException);
  c.Constant("ReadException", ReadException);
  c.Constant("Error", Error);
  c.Constant("ok", ok);
  c.Constant("Connected", Connected);
  c.Constant("Message", Message);
}
ENGINE_CLASS(XNetRet);

// A number has a meaning only within its set: -102 is HighVersion here but ConnectException in
// XNetRet.
void XWebRet::Describe(Class<XWebRet>& c) {
  c.Publish("XFrameWork.XWebRet");
  c.Constant("HighVersion", HighVersion);
  c.Constant("LowVersion", LowVersion);
  c.Constant("FileException", FileException);
  c.Constant("Timeout", Timeout);
  c.Constant("Error", Error);
  c.Constant("ok", ok);
  c.Constant("Loading", Loading);
  c.Constant("PakVersionFull", PakVersionFull);
  c.Constant("PakForceUpdate", PakForceUpdate);
}
ENGINE_CLASS(XWebRet);

// TimeOut has a capital O here while XWebRet has Timeout, and the scripts must use each as it is
// spelled.
void XOpRet::Describe(Class<XOpRet>& c) {
  c.Publish("XFrameWork.XOpRet");
  c.Constant("TimeOut", TimeOut);
  c.Constant("Error", Error);
  c.Constant("ok", ok);
  c.Constant("Executed", Executed);
  c.Constant("Progress", Progress);
}
ENGINE_CLASS(XOpRet);

}  // namespace XFrameWork
