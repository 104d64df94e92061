#pragma once

#include "engine/scene/Task.h"
#include "net/web/XHttpDelegate.h"

namespace XFrameWork {

// A loader's settings, and the file operations of the scripts' update code. Times are in seconds.
class XHttpBase : public std::enable_shared_from_this<XHttpBase> {
 public:
  // In download order.
  using Fragments = std::optional<std::vector<Engine::SharedBytes>>;

  virtual ~XHttpBase() = default;
  static void Describe(Engine::Class<XHttpBase>& c);

  // Runs it on the web manager; without one it does not start.
  static void StartWebCoroutine(Engine::Task routine);
  // Adds the Unix time as a parameter, which gets past caches, unless the field's text is anywhere in the
  // url.
  static std::string FixUrlTimestamp(std::string url);

  // Both also read "file:" and "jar:" addresses. The first blocks, and calls back before it returns.
  static void WWWLoadFile(const std::string& url, const XHttpDelegate::OnWWWLoadFile& csFunc);
  static Engine::Task WWWLoadFileAsync(std::string url, XHttpDelegate::OnWWWLoadFile csFunc);

  // Null for no fragments, and the fragment itself for one.
  static Engine::SharedBytes MergeHttpStreamFrag(const Fragments& fragments);
  // Appends to the file, which starts anew when `writeCnt` is 0. Gives the count for the next call.
  static int SaveHttpCacheFile(const std::string& cacheFilePath, const Fragments& fragments, int writeCnt);
  // By the url's file title alone, so two urls can share a cache file.
  static std::string UrlToCacheFilePath(std::string_view url);

  static inline int WWWDownFileTimeout = 30;
  static inline std::string HttpFixTimestampField = "time=";

  // For GET and both kinds of POST.
  int HttpRequestTimeout = 3;
  int HttpDownFileTimeout = 30;
  // Counts attempts, the first one too.
  int HttpRetryCountMax = 2;
  // Game time.
  float HttpRetryDelayTime = 1;
  bool HttpNeedProgress = false;

  // Read only by scripts.
  static inline int UpdateStreamHeadTimeout = 2;
  static inline int UpdateStreamIndexTimeout = 5;
  static inline int UpdateStreamBlockTimeout = 60;
  int HttpConnectTimeout = 3;
  int HttpStreamFragSize = 1048576;
};

}  // namespace XFrameWork
