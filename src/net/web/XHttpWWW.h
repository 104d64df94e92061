#pragma once

#include "engine/http/HttpMessage.h"
#include "net/web/XHttpBase.h"
#include "net/web/XHttpHeaderData.h"

namespace XFrameWork {

// A loader of http and https addresses. Each request is a task of the web manager that starts at the end of
// the frame, keeps its loader alive, and reports its outcome once. All but the signed POST are retried.
class XHttpWWW : public XHttpBase {
 public:
  using OptionalText = std::optional<std::string>;

  static void Describe(Engine::Class<XHttpWWW, XHttpBase>& c);

  // `headers` reads "name=value&name=value". A GET has no body, and so no use for a content type.
  void DoHttpGetUrl(std::string url, bool bFixTimestamp, XHttpDelegate::OnHttpGetUrl onHttpGetUrl,
                    OptionalText headers = {}, OptionalText contentType = {});
  // Posts the url's own query as a form.
  void DoHttpPostUrl(std::string url, bool bFixTimestamp, XHttpDelegate::OnHttpPostUrl onHttpPostUrl,
                     OptionalText headers = {}, OptionalText contentType = {});
  // The scripts compute the signature, and pass it among the headers.
  void DoHttpSignPost(std::string url, std::string content, std::shared_ptr<XHttpHeaderData> headerData,
                      XHttpDelegate::OnHttpPostUrl onHttpPostUrl);
  void DoHttpDownFile(std::string fileUrl, bool bFixTimestamp, XHttpDelegate::OnHttpDownFile onHttpDownFile);
  // Gets `length` bytes from `offset` on, or those up to the file's end.
  void DoHttpDownStream(std::string fileUrl, int64_t offset, int64_t length, int timeout,
                        XHttpDelegate::OnHttpDownStream onHttpDownStream);

 private:
  struct Job;

  void StartCall(Engine::HttpMessage message, bool bFixTimestamp, XHttpDelegate::OnHttpGetUrl callback);
  Engine::Task RunWithRetries(Job job);
  Engine::Task RunOnce(Engine::HttpMessage message, XHttpDelegate::OnHttpPostUrl callback);
};

}  // namespace XFrameWork
