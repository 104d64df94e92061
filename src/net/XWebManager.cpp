/*
 * Offers static HTTP calls to C++ and scripts, and passes each to one of two shared XHttpWWW
 * loaders: gets and posts to WebLoader, file and stream downloads to UpdateLoader. OnCreate sets
 * the instance that hosts web tasks, and DoInit makes the loaders. A call whose loader is absent
 * is dropped, so its callback does not run.
 */
#include "net/XWebManager.h"

#include "engine/script/Class.h"
#include "shell/XManagerName.h"

namespace XFrameWork {

void XWebManager::OnCreate() {
  SetManagerName(XManagerName::Web);
  gInstance = this;
}

bool XWebManager::DoInit() {
  // New objects rather than a reset: whoever still holds an old loader keeps it, and settings that
  // scripts made on it are not carried over.
  WebLoader = std::make_shared<XHttpWWW>();
  WebLoader->HttpRequestTimeout = 2;
  UpdateLoader = std::make_shared<XHttpWWW>();
  UpdateLoader->HttpRequestTimeout = 60;
  UpdateLoader->HttpNeedProgress = true;
  return true;
}

void XWebManager::OnDestroy() {
  OnDestroyBefore();
  // A newer manager may have set gInstance in its own OnCreate before this one goes. Without the
  // comparison, Instance would then return nothing while that manager still lives.
  if (gInstance == this) gInstance = nullptr;
  XUManager::OnDestroy();
}

void XWebManager::HttpGetUrl(std::string url, bool bFixTimestamp, XHttpDelegate::OnHttpGetUrl onHttpGetUrl,
                             OptionalText headers, OptionalText contentType) {
  if (WebLoader) WebLoader->DoHttpGetUrl(url, bFixTimestamp, onHttpGetUrl, headers, contentType);
}

void XWebManager::HttpPostUrl(std::string url, bool bFixTimestamp, XHttpDelegate::OnHttpPostUrl onHttpPostUrl,
                              OptionalText headers, OptionalText contentType) {
  if (WebLoader) WebLoader->DoHttpPostUrl(url, bFixTimestamp, onHttpPostUrl, headers, contentType);
}

void XWebManager::HttpSignPost(std::string url, std::string content,
                               std::shared_ptr<XHttpHeaderData> headerData,
                               XHttpDelegate::OnHttpPostUrl onHttpPostUrl) {
  if (WebLoader) WebLoader->DoHttpSignPost(url, std::move(content), headerData, onHttpPostUrl);
}

void XWebManager::HttpDownFile(std::string fileUrl, bool bFixTimestamp,
                               XHttpDelegate::OnHttpDownFile onHttpDownFile) {
  if (UpdateLoader) UpdateLoader->DoHttpDownFile(fileUrl, bFixTimestamp, onHttpDownFile);
}

void XWebManager::UpdateDownStream(std::string fileUrl, int64_t offset, int64_t length, int timeout,
                                   XHttpDelegate::OnHttpDownStream onHttpDownStream) {
  if (UpdateLoader) UpdateLoader->DoHttpDownStream(fileUrl, offset, length, timeout, onHttpDownStream);
}

// Scripts bind by the quoted names, so these must stay when a C++ member is renamed.
void XWebManager::Describe(Engine::Class<XWebManager, XUManager>& c) {
  c.Publish("XFrameWork.XWebManager");
  c.Property<&XWebManager::Instance>("Instance");
  c.Field<&XWebManager::WebLoader>("WebLoader");
  c.Field<&XWebManager::UpdateLoader>("UpdateLoader");
  c.Method<&XWebManager::HttpGetUrl>("HttpGetUrl");
  c.Method<&XWebManager::HttpPostUrl>("HttpPostUrl");
  c.Method<&XWebManager::HttpSignPost>("HttpSignPost");
  c.Method<&XWebManager::HttpDownFile>("HttpDownFile");
  c.Method<&XWebManager::UpdateDownStream>("UpdateDownStream");
}
ENGINE_CLASS(XWebManager);

}  // namespace XFrameWork
