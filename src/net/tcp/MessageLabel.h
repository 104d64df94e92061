#pragma once

#include <cstdint>
#include <string>

namespace XFrameWork {

// What scripts may note on a reader or a writer. None of it is sent.
class MessageLabel {
 public:
  uint32_t GetMsgId() const { return mMsgId; }
  void SetMsgId(uint32_t msgId) { mMsgId = msgId; }
  const std::string& GetMsgIdStr() const { return mMsgIdStr; }
  void SetMsgIdStr(std::string msgIdStr) { mMsgIdStr = std::move(msgIdStr); }

 protected:
  static void DescribeLabel(auto& c) {
    c.template Method<&MessageLabel::GetMsgId>("GetMsgId");
    c.template Method<&MessageLabel::SetMsgId>("SetMsgId");
    c.template Method<&MessageLabel::GetMsgIdStr>("GetMsgIdStr");
    c.template Method<&MessageLabel::SetMsgIdStr>("SetMsgIdStr");
  }

 private:
  uint32_t mMsgId = 0;
  std::string mMsgIdStr = "msg";
};

}  // namespace XFrameWork
