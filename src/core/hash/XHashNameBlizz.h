#pragma once

#include <cstdint>
#include <string_view>

namespace XFrameWork {

class XStream;

// A record that stands for a name by three hashes of it.
class XHashNameBlizz {
 public:
  virtual ~XHashNameBlizz() = default;

  // An empty name clears the record, its id included.
  void SetHashName(std::string_view s);
  void Clear();
  virtual void Copy(const XHashNameBlizz& that);
  // Takes the hashes and keeps the id.
  void UpdateHashName(const XHashNameBlizz& that);

  // The record's key in the value list of its table; 0 when it has none.
  int GetId() const { return mId; }
  void SetId(int i) { mId = i; }
  uint32_t GetHashOffset() const { return mHashOffset; }
  uint32_t GetHashA() const { return mHashA; }
  uint32_t GetHashB() const { return mHashB; }

  bool IsSameHashName(uint32_t offset, uint32_t a, uint32_t b) const;
  bool IsSameHashName(const XHashNameBlizz& that) const;
  // Descending by the three hashes: -1 when `s1` comes first.
  static int SortHashName(const XHashNameBlizz& s1, const XHashNameBlizz& s2);

  // Twelve bytes: the hashes without the id.
  void WriteHashName(XStream& stream) const;
  void ReadHashName(XStream& stream);

 private:
  int mId = 0;
  uint32_t mHashOffset = 0;
  uint32_t mHashA = 0;
  uint32_t mHashB = 0;
};

}  // namespace XFrameWork
