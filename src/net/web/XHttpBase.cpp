/*
 * Shared groundwork for HTTP loaders: starting web tasks, loading a URL with or without blocking,
 * and turning streamed fragments into one buffer or a cache file. Both kinds of load end in
 * ReportLoad, so their callbacks see the same results. SaveHttpCacheFile is meant to be called
 * batch after batch, with the count that it returned last time.
 */
#include "net/web/XHttpBase.h"

#include "core/config/ResultCodes.h"
#include "core/config/XAppConst.h"
#include "core/config/XAppVariant.h"
#include "core/io/PathText.h"
#include "core/io/XFileUtil.h"
#include "core/log/XLog.h"
#include "core/util/XTime.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/http/HttpRequest.h"
#include "engine/script/Class.h"
#include "net/XWebManager.h"

namespace XFrameWork {
namespace {

using Engine::HttpRequest;

// Calls csFunc once per finished load. On failure the error message takes the place of the text
// and the body is null, so a callback must look at the code before it touches the body.
void ReportLoad(const std::string& url, const HttpRequest& request,
                const XHttpDelegate::OnWWWLoadFile& csFunc) {
  if (!request.Failed()) return csFunc(url, XWebRet::ok, request.Text(), request.Body());
  XLog::LogError(request.Error());
  csFunc(url, XWebRet::Error, request.Error(), nullptr);
}

}  // namespace

void XHttpBase::StartWebCoroutine(Engine::Task routine) {
  // Without a manager the task is dropped here, and whatever callback it carries is not called by
  // it.
  if (const auto manager = XWebManager::Instance()) manager->StartTask(std::move(routine));
}

std::string XHttpBase::FixUrlTimestamp(std::string url) {
  // A URL that holds the field anywhere stays as it is, so a second call adds nothing. Otherwise
  // "a/f" gets "?" before the field, and "a/f?x=1" gets "&".
  if (Engine::Contains(url, HttpFixTimestampField)) return url;
  return Engine::Concat(url, Engine::Contains(url, "?") ? "&" : "?", HttpFixTimestampField,
                        XTime::GetTimestamp());
}

void XHttpBase::WWWLoadFile(const std::string& url, const XHttpDelegate::OnWWWLoadFile& csFunc) {
  const auto request = HttpRequest::Load(url, WWWDownFileTimeout);
  // Blocks the calling thread until the request ends; WWWLoadFileAsync suspends its task instead.
  request->Wait();
  ReportLoad(url, *request, csFunc);
}

// The parameters are taken by value because the coroutine uses them after co_await, when
// references to the caller's objects could dangle.
Engine::Task XHttpBase::WWWLoadFileAsync(std::string url, XHttpDelegate::OnWWWLoadFile csFunc) {
  const auto request = HttpRequest::Load(url, WWWDownFileTimeout);
  co_await request;
  ReportLoad(url, *request, csFunc);
}

Engine::SharedBytes XHttpBase::MergeHttpStreamFrag(const Fragments& fragments) {
  if (!fragments || fragments->empty()) return nullptr;
  // A single fragment is returned itself, not copied, so the result then shares its bytes with the
  // list. Several are joined in list order into a new buffer.
  if (fragments->size() == 1) return fragments->front();
  const auto merged = std::make_shared<Engine::Bytes>();
  for (const Engine::SharedBytes& fragment : *fragments) {
    const Engine::Bytes& bytes = Engine::Require(fragment, "a fragment");
    merged->insert(merged->end(), bytes.begin(), bytes.end());
  }
  return merged;
}

int XHttpBase::SaveHttpCacheFile(const std::string& cacheFilePath, const Fragments& fragments, int writeCnt) {
  if (!fragments || fragments->empty()) return writeCnt;
  // Checked in a pass of its own, before the file is created or opened, so that a missing fragment
  // cannot leave half a batch on disk.
  for (const Engine::SharedBytes& fragment : *fragments) Engine::Require(fragment, "a fragment");
  // Only a count of 0 creates the file; later batches append to it. As an empty batch returns the
  // count unchanged, the first batch with content still gets here with 0.
  if (writeCnt == 0 && !XFileUtil::FileWriteText(cacheFilePath, "", false)) {
    throw Engine::IoError(Engine::Concat("cannot create '", cacheFilePath, "'"));
  }
  Engine::File file(cacheFilePath, Engine::File::Mode::Append, Engine::File::Access::Write);
  for (const Engine::SharedBytes& fragment : *fragments) file.Write(*fragment);
  file.Close();
  // The unsigned 1 makes 2147483647 wrap to -2147483648, where a signed addition would be
  // undefined.
  return static_cast<int>(writeCnt + 1u);
}

std::string XHttpBase::UrlToCacheFilePath(std::string_view url) {
  // Only the title part of the URL goes into the name, so two URLs with the same title share one
  // cache file.
  return Engine::Concat(XAppVariant::AppUpdateCachePath(), PathText::Title(PathText::WithForwardSlashes(url)),
                        XAppConst::UpdateCacheFileExt);
}

void XHttpBase::Describe(Engine::Class<XHttpBase>& c) {
  using Engine::Scripted;
  c.Publish("XFrameWork.XHttpBase");
  c.Constructor<>();
  c.Field<&XHttpBase::HttpConnectTimeout>("HttpConnectTimeout", Scripted);
  c.Field<&XHttpBase::HttpRequestTimeout>("HttpRequestTimeout", Scripted);
  c.Field<&XHttpBase::HttpDownFileTimeout>("HttpDownFileTimeout", Scripted);
  c.Field<&XHttpBase::HttpRetryCountMax>("HttpRetryCountMax", Scripted);
  c.Field<&XHttpBase::HttpRetryDelayTime>("HttpRetryDelayTime", Scripted);
  c.Field<&XHttpBase::HttpNeedProgress>("HttpNeedProgress", Scripted);
  c.Field<&XHttpBase::HttpStreamFragSize>("HttpStreamFragSize", Scripted);
  c.Field<&XHttpBase::WWWDownFileTimeout>("WWWDownFileTimeout");
  c.Field<&XHttpBase::HttpFixTimestampField>("HttpFixTimestampField");
  c.Field<&XHttpBase::UpdateStreamHeadTimeout>("UpdateStreamHeadTimeout");
  c.Field<&XHttpBase::UpdateStreamIndexTimeout>("UpdateStreamIndexTimeout");
  c.Field<&XHttpBase::UpdateStreamBlockTimeout>("UpdateStreamBlockTimeout");
  c.Method<&XHttpBase::StartWebCoroutine>("StartWebCoroutine");
  c.Method<&XHttpBase::FixUrlTimestamp>("FixUrlTimestamp");
  c.Method<&XHttpBase::WWWLoadFile>("WWWLoadFile");
  c.Method<&XHttpBase::WWWLoadFileAsync>("WWWLoadFileAsync");
  c.Method<&XHttpBase::MergeHttpStreamFrag>("MergeHttpStreamFrag");
  c.Method<&XHttpBase::SaveHttpCacheFile>("SaveHttpCacheFile");
  c.Method<&XHttpBase::UrlToCacheFilePath>("UrlToCacheFilePath");
}
ENGINE_CLASS(XHttpBase);

}  // namespace XFrameWork
