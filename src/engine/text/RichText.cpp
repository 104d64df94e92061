/*
 * Splits marked-up text into styled characters and a list of links. FindTags first collects the
 * well-formed tags that have a partner, and whatever else looks like a tag stays in the text as
 * characters. Parse then walks the text and the tags side by side: a tag changes OpenTags, and a
 * character takes its style from what is open. Tags are placed by UTF-16 units, links by index
 * into the resulting characters.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"

namespace Engine {
namespace {

// The order must match kNames, since ReadTag turns a name's index into its kind. An unknown name
// gives kKindCount.
enum Kind { kBold, kUnderline, kColor, kSize, kLink, kKindCount };
constexpr std::string_view kNames[kKindCount] = {"b", "u", "color", "size", "link"};

struct Tag {
  Kind kind = kBold;
  bool closes = false;
  Color32 color;
  float size = 0;
  std::string linkId;
  // In the text.
  size_t begin = 0;
  size_t end = 0;
  bool hasPartner = false;
};

// Zero marks an unusable size. The comparison also sends NaN there.
float UsableSize(float size) { return size > 0 ? std::min(size, kMaxFontSize) : 0; }

bool ReadColor(std::string_view text, Color32& color) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return false;
  uint32_t bits = 0;
  // Parsing must reach the end, so a digit that is not hexadecimal spoils the whole colour.
  if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return false;
  // Six digits get full opacity: #FF8000 becomes 0xFF8000FF.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  color = Color32(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
  return true;
}

bool ReadValue(std::string_view value, Tag& tag) {
  if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
    value = value.substr(1, value.size() - 2);
  switch (tag.kind) {
    case kColor: return ReadColor(value, tag.color);
    case kSize: tag.size = UsableSize(TryParseNumber<float>(value).value_or(0)); return tag.size > 0;
    case kLink: tag.linkId = value; return true;
    default: return false;
  }
}

// Of what stands between the angle brackets.
std::optional<Tag> ReadTag(std::string_view body) {
  Tag tag{.closes = body.starts_with('/')};
  body.remove_prefix(tag.closes);
  const size_t equals = body.find('=');
  tag.kind = static_cast<Kind>(std::ranges::find(kNames, body.substr(0, equals)) - kNames);
  if (tag.kind == kKindCount) return std::nullopt;
  // A closing tag takes no value, and of the opening ones only b and u do without. So "</color>"
  // is a tag, while "<color>" and "<b=1>" are text.
  const bool isSound = equals == body.npos ? tag.closes || tag.kind == kBold || tag.kind == kUnderline
                                           : !tag.closes && ReadValue(body.substr(equals + 1), tag);
  return isSound ? std::optional(std::move(tag)) : std::nullopt;
}

// Each kind nests by itself, so tags of different kinds may cross.
std::vector<Tag> FindTags(std::u16string_view text) {
  std::vector<Tag> tags;
  // Holds indices and not pointers, since the tags move as the vector grows.
  std::vector<size_t> open[kKindCount];
  for (size_t begin = text.find(u'<'); begin != text.npos; begin = text.find(u'<', begin + 1)) {
    const size_t last = text.find_first_of(u"<>", begin + 1);
    // A new bracket before the closing one makes the first plain text. In "a < <b>" the search
    // goes on and still finds the second.
    if (last == text.npos || text[last] == u'<') continue;
    std::optional<Tag> tag = ReadTag(ToUtf8(text.substr(begin + 1, last - begin - 1)));
    if (!tag) continue;
    tag->begin = begin;
    tag->end = last + 1;
    std::vector<size_t>& waiting = open[tag->kind];
    if (!tag->closes) {
      waiting.push_back(tags.size());
    } else if (!waiting.empty()) {
      // Pairs with the latest open tag of the same kind. A closing tag with nothing open gets no
      // partner and is dropped below.
      tag->hasPartner = tags[waiting.back()].hasPartner = true;
      waiting.pop_back();
    }
    tags.push_back(std::move(*tag));
  }
  std::erase_if(tags, [](const Tag& tag) { return !tag.hasPartner; });
  return tags;
}

// The tags that are open at some point of the text.
class OpenTags {
 public:
  void Apply(const Tag& tag, int slot, std::vector<LinkInfo>& links) {
    std::vector<Opened>& stack = mStacks[tag.kind];
    if (!tag.closes) return stack.push_back({&tag, slot});
    // The stack cannot be empty here, as FindTags leaves only pairs. A link opened at slot 3 and
    // closed at 7 covers 3 to 6, and one around no characters is not listed.
    if (tag.kind == kLink && slot > stack.back().slot)
      links.push_back({stack.back().tag->linkId, stack.back().slot, slot - 1});
    stack.pop_back();
  }

  void Style(StyledCharacter& character) const {
    character.isBold = !mStacks[kBold].empty();
    character.isUnderlined = !mStacks[kUnderline].empty();
    // With no such tag open, the colour and size that the character came with remain.
    if (!mStacks[kColor].empty()) character.color = mStacks[kColor].back().tag->color;
    if (!mStacks[kSize].empty()) character.size = mStacks[kSize].back().tag->size;
  }

 private:
  struct Opened {
    // Points into the tags that Parse holds, which must not change during the walk.
    const Tag* tag;
    int slot;
  };

  std::vector<Opened> mStacks[kKindCount];
};

StyledCharacter CharacterAt(std::u16string_view text, size_t at, float size) {
  const bool isPair = IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]);
  // D83D and DE00 combine to 0x1F600. Half a pair on its own is kept as a character of length 1.
  const char32_t code = isPair ? 0x10000 + ((text[at] & 0x3FF) << 10 | (text[at + 1] & 0x3FF)) : text[at];
  return {code, static_cast<int>(at), isPair ? 2 : 1, size};
}

}  // namespace

void RichText::Parse(std::u16string_view text, float fontSize, bool readsTags) {
  characters.clear();
  links.clear();
  const std::vector<Tag> tags = readsTags ? FindTags(text) : std::vector<Tag>();
  auto next = tags.begin();
  OpenTags open;
  for (size_t at = 0; at < text.size();) {
    if (next != tags.end() && next->begin == at) {
      open.Apply(*next, static_cast<int>(characters.size()), links);
      // Jumps behind the tag, so that its own letters are not shown. Another tag right there is
      // met in the next round.
      at = next++->end;
    } else {
      open.Style(characters.emplace_back(CharacterAt(text, at, UsableSize(fontSize))));
      at += characters.back().length;
    }
  }
}

}  // namespace Engine
