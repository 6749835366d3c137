/*
 * BuildPolicy chooses to abort when VH_STRICT_RANGE is defined. Note counts and logs every
 * fall-back before applying the policy, so even an aborting run writes its log line.
 */
#include "base/RangeFallbacks.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vh::base {

RangeFallbacks::Policy RangeFallbacks::BuildPolicy() {
#ifdef VH_STRICT_RANGE
  return Policy::kAbort;
#else
  return Policy::kCount;
#endif
}

void RangeFallbacks::Note(std::string_view where) {
  ++count_;
  if (log_) log_(kOutOfRangeLine);
  if (policy_ == Policy::kAbort) {
    std::fprintf(stderr, "index out of range in %s: a list fell back to element 0\n",
                 std::string(where).c_str());
    std::abort();
  }
}

}  // namespace vh::base
