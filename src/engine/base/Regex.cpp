/*
 * Runs ICU regular expressions on single UTF-16 units. A pattern is rewritten and compiled once;
 * each match or replacement then makes its own Search, which holds the rewritten text and the
 * matcher, so calls on one Regex share only the constant pattern. Matching uses the rewritten
 * text, while results are cut from the original at the same positions.
 */
#include "engine/base/Regex.h"

#include <fmt/format.h>
#include <unicode/regex.h>

#include "engine/base/Error.h"
#include "engine/base/Unicode.h"

namespace Engine {

struct Regex::Compiled {
  std::unique_ptr<icu::RegexPattern> pattern;
};

namespace {

// ICU reads a surrogate pair as one character. Moving the low halves into the range of the high ones, in
// the text and in the pattern alike, takes the pairs apart and keeps every position.
icu::UnicodeString Unpaired(std::u16string_view text) {
  icu::UnicodeString units;
  // Low halves, DC00 to DFFF, land on D800 to DBFF: the pair D83D DE00 becomes D83D DA00, which
  // ICU no longer joins.
  for (char16_t unit : text) units.append(static_cast<char16_t>(IsLowSurrogate(unit) ? unit - 0x400 : unit));
  return units;
}

// The same for low halves that a pattern writes as escapes.
std::string UnpairedEscapes(std::string_view source) {
  constexpr std::string_view kLow = "CDEFcdef", kHigh = "89AB89AB";
  std::string pattern(source);
  for (size_t at = 0; (at = pattern.find('\\', at)) < pattern.size() && at + 3 < pattern.size(); at += 2) {
    if (pattern[at + 1] != 'u' || (pattern[at + 2] != 'D' && pattern[at + 2] != 'd')) continue;
    if (const size_t digit = kLow.find(pattern[at + 3]); digit != kLow.npos) pattern[at + 3] = kHigh[digit];
  }
  return pattern;
}

class Search {
 public:
  Search(const icu::RegexPattern& pattern, std::u16string_view text)
      : mText(text), mUnits(Unpaired(text)), mMatcher(pattern.matcher(mUnits, mStatus)) {
    Check();
  }

  bool Next() {
    const bool found = mMatcher->find(mStatus);
    Check();
    return found;
  }
  // Start and End hold for the match that Next has just found.
  size_t Start() { return mMatcher->start(mStatus); }
  size_t End() { return mMatcher->end(mStatus); }

  void AppendReplacement(std::u16string& out, std::u16string_view replacement) {
    while (!replacement.empty()) {
      size_t taken = replacement[0] == u'$' ? AppendSubstitution(out, replacement) : 0;
      if (taken == 0) out += replacement[taken++];
      replacement.remove_prefix(taken);
    }
  }

 private:
  void Check() const {
    if (U_FAILURE(mStatus)) throw Error(fmt::format("regular expression failed: {}", u_errorName(mStatus)));
  }

  std::u16string_view Group(int group) {
    // A group that took no part in the match starts at -1 and gives empty text.
    const int start = mMatcher->start(group, mStatus);
    return start < 0 ? u"" : mText.substr(start, mMatcher->end(group, mStatus) - start);
  }

  // The length of the substitution at the front of `text`; 0 when the "$" there is just a character.
  size_t AppendSubstitution(std::u16string& out, std::u16string_view text) {
    if (text.starts_with(u"$$") || text.starts_with(u"$&")) {
      out += text[1] == u'$' ? u"$" : Group(0);
      return 2;
    }
    const bool braced = text.starts_with(u"${");
    const size_t first = braced ? 2 : 1;
    size_t end = first;
    int group = 0;
    for (; end < text.size() && text[end] >= u'0' && text[end] <= u'9'; ++end) {
      group = group * 10 + (text[end] - u'0');
      // Leaves the "$" as plain text when there is no such group: with one group, "$12" stays
      // "$12". Stopping here also keeps the number from overflowing.
      if (group > mMatcher->groupCount()) return 0;
    }
    if (end == first || (braced && !text.substr(end).starts_with(u'}'))) return 0;
    out += Group(group);
    // Counts the closing brace too: 4 for "${1}", 2 for "$1".
    return end + braced;
  }

  std::u16string_view mText;
  // The matcher reads this string in place and reports into mStatus, so both must be declared
  // before mMatcher.
  icu::UnicodeString mUnits;
  UErrorCode mStatus = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> mMatcher;
};

}  // namespace

Regex::Regex(std::string_view pattern) {
  UErrorCode status = U_ZERO_ERROR;
  auto compiled = std::make_shared<Compiled>();
  compiled->pattern.reset(icu::RegexPattern::compile(Unpaired(ToUtf16(UnpairedEscapes(pattern))), 0, status));
  if (U_FAILURE(status)) {
    throw FormatError(fmt::format("bad regular expression '{}': {}", pattern, u_errorName(status)));
  }
  mCompiled = std::move(compiled);
}

bool Regex::IsMatch(std::u16string_view text) const { return Search(*mCompiled->pattern, text).Next(); }

std::u16string Regex::ReplaceAll(std::u16string_view text, std::u16string_view replacement) const {
  std::u16string result;
  size_t copied = 0;
  // Each round copies the text between the last match and this one, then the replacement. With the
  // pattern "[0-9]" and "<$0>", "a1b" grows as "a", "<1>" and finally "b". Without a match the
  // text comes back whole.
  for (Search search(*mCompiled->pattern, text); search.Next(); copied = search.End()) {
    result += text.substr(copied, search.Start() - copied);
    search.AppendReplacement(result, replacement);
  }
  return result.append(text.substr(copied));
}

}  // namespace Engine
