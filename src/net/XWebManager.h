#pragma once

#include "net/web/XHttpWWW.h"
#include "shell/XUManager.h"

namespace XFrameWork {

// Hosts the tasks of web requests. Those that are running when it is destroyed never report.
class XWebManager : public XUManager {
 public:
  using OptionalText = XHttpWWW::OptionalText;

  static void Describe(Engine::Class<XWebManager, XUManager>& c);
  static Engine::Handle<XWebManager> Instance() { return gInstance; }

  // These forward to a loader, and do nothing when it is absent.
  static void HttpGetUrl(std::string url, bool bFixTimestamp, XHttpDelegate::OnHttpGetUrl onHttpGetUrl,
                         OptionalText headers = {}, OptionalText contentType = {});
  static void HttpPostUrl(std::string url, bool bFixTimestamp, XHttpDelegate::OnHttpPostUrl onHttpPostUrl,
                          OptionalText headers = {}, OptionalText contentType = {});
  static void HttpSignPost(std::string url, std::string content, std::shared_ptr<XHttpHeaderData> headerData,
                           XHttpDelegate::OnHttpPostUrl onHttpPostUrl);
  static void HttpDownFile(std::string fileUrl, bool bFixTimestamp,
                           XHttpDelegate::OnHttpDownFile onHttpDownFile);
  static void UpdateDownStream(std::string fileUrl, int64_t offset, int64_t length, int timeout,
                               XHttpDelegate::OnHttpDownStream onHttpDownStream);

  // Makes both loaders anew.
  bool DoInit();

  void OnCreate() override;
  void OnDestroy() override;

  // For short calls, and for downloads. They outlive the manager, and scripts may replace them.
  static inline std::shared_ptr<XHttpWWW> WebLoader;
  static inline std::shared_ptr<XHttpWWW> UpdateLoader;

 private:
  static inline Engine::Handle<XWebManager> gInstance;
};

}  // namespace XFrameWork
