#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace Engine {

// Components in the order in which they joined, for scans. Leaving costs a binary search, and the gaps are
// closed before the next scan, so destroying thousands at once stays cheap.
template <class T>
class EnabledList {
 public:
  // Kept by each member; 0 outside the list.
  using Ticket = uint64_t;

  void Join(T* member, Ticket& ticket) {
    if (Holds(ticket)) return;
    if (mGaps > mMembers.size() / 2) CloseGaps();
    mMembers.push_back(member);
    mTickets.push_back(ticket = ++mLastTicket);
  }

  void Leave(Ticket& ticket) {
    if (Holds(ticket)) {
      mMembers[PlaceOf(ticket)] = nullptr;
      ++mGaps;
    }
    ticket = 0;
  }

  void Clear() {
    mMembers.clear();
    mTickets.clear();
    mGaps = 0;
  }

  std::span<T* const> Members() {
    if (mGaps > 0) CloseGaps();
    return mMembers;
  }

 private:
  size_t PlaceOf(Ticket ticket) const {
    return std::ranges::lower_bound(mTickets, ticket) - mTickets.begin();
  }
  bool Holds(Ticket ticket) const { return std::ranges::binary_search(mTickets, ticket); }

  void CloseGaps() {
    size_t kept = 0;
    for (size_t i = 0; i < mMembers.size(); ++i) {
      if (!mMembers[i]) continue;
      mMembers[kept] = mMembers[i];
      mTickets[kept++] = mTickets[i];
    }
    mMembers.resize(kept);
    mTickets.resize(kept);
    mGaps = 0;
  }

  std::vector<T*> mMembers;
  // Ascending, in step with the members.
  std::vector<Ticket> mTickets;
  Ticket mLastTicket = 0;
  size_t mGaps = 0;
};

}  // namespace Engine
