/*
 * Recovers parameter names, parameter types and result types for functions shown to scripts by
 * reading the C++ sources as text. The constructor loads the tree under `src` and indexes where
 * classes are defined. `Of` and `TypeOfProperty` start from an overload's recorded source
 * position, use `DescribedAt` to find the describing call there, and then search likely files for
 * a matching declaration. A source is held twice, raw and blanked, with equal offsets: matching
 * runs on the blanked text, and what is reported is mostly cut from the raw one. `CallbackNames`
 * and `BasesOf` follow aliases and base classes from there.
 */
#include "reference/SourceNames.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The cast matters because `std::isalnum` is undefined for negative values, which a plain `char`
// can hold for bytes outside ASCII.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The result is a view into `text`, not a copy. `ReadParameter` relies on that when it computes an
// offset from the two data pointers.
std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The class's name without its namespaces, as the sources spell it.
std::string ShortName(const Engine::ClassInfo& type) {
  // Without a dot `rfind` gives npos, and npos + 1 wraps to 0, so an unqualified name comes back
  // whole. `A.B.Lantern` gives `Lantern`.
  return type.qualifiedName.substr(type.qualifiedName.rfind('.') + 1);
}

// Comments, preprocessor lines and the insides of literals become blanks; line ends stay.
std::string Blanked(const std::string& raw) {
  // The text keeps its length and its line ends, so an offset, a line or a column found in the
  // blanked code is equally valid in the raw text. The other functions depend on this; replacing a
  // comment by a single space would break them.
  std::string code = raw;
  const auto blank = [&](size_t from, size_t to) {
    for (size_t at = from; at < to && at < code.size(); ++at) {
      if (code[at] != '\n') code[at] = ' ';
    }
  };
  for (size_t at = 0; at < raw.size();) {
    const char c = raw[at];
    const size_t lineStart = raw.rfind('\n', at) == raw.npos ? 0 : raw.rfind('\n', at) + 1;
    // A `#` opens a directive only when nothing but white space precedes it on its line. A line
    // that ends in a backslash continues the directive, so the loop below moves on to the next
    // line end.
    if (c == '#' && Trim(std::string_view(raw).substr(lineStart, at - lineStart)).empty()) {
      size_t end = at;
      do {
        end = raw.find('\n', end + 1);
      } while (end != raw.npos && raw[end - 1] == '\\');
      end = std::min(end, raw.size());
      blank(at, end);
      at = end;
    } else if (raw.compare(at, 2, "//") == 0) {
      const size_t end = std::min(raw.find('\n', at), raw.size());
      blank(at, end);
      at = end;
    } else if (raw.compare(at, 2, "/*") == 0) {
      // An unclosed comment runs to the end of the file: npos is cut to size - 2, and adding 2
      // gives the size.
      const size_t end = std::min(raw.find("*/", at + 2), raw.size() - 2) + 2;
      blank(at, end);
      at = end;
    } else if (c == 'R' && raw.compare(at + 1, 1, "\"") == 0 && (at == 0 || !IsWordChar(raw[at - 1]))) {
      // A raw literal ends at its own delimiter, not at the next quote: for `R"x(a"b)x"` the text
      // searched for is `)x"`. This case has to come before that of plain quotes, which would stop
      // at the inner one. The outer quotes stay in the code.
      const size_t open = raw.find('(', at + 2);
      const std::string close = ")" + raw.substr(at + 2, open - at - 2) + "\"";
      const size_t end = std::min(raw.find(close, open), raw.size() - close.size()) + close.size();
      blank(at + 2, end - 1);
      at = end;
    } else if (c == '"' ||
               (c == '\'' && (at == 0 || !std::isdigit(static_cast<unsigned char>(raw[at - 1]))))) {
      // A backslash takes the following character with it, so `\"` does not end the literal. An
      // unclosed literal stops at the line end, which keeps the damage to one line. A `'` behind a
      // digit never gets here, since it separates digits as in `1'000`.
      size_t end = at + 1;
      while (end < raw.size() && raw[end] != c && raw[end] != '\n') end += raw[end] == '\\' ? 2 : 1;
      blank(at + 1, end);
      at = end + 1;
    } else {
      ++at;
    }
  }
  return code;
}

// The index of the bracket that closes the one at `open`, or npos. Angle brackets are not counted.
size_t Closing(const std::string& code, size_t open) {
  // The three kinds of bracket share one counter, so the text is taken to be well nested. `open`
  // must be the index of an opening bracket, and the code must be blanked, or brackets in strings
  // and comments would count.
  int depth = 0;
  for (size_t at = open; at < code.size(); ++at) {
    const char c = code[at];
    if (c == '(' || c == '[' || c == '{') ++depth;
    if ((c == ')' || c == ']' || c == '}') && --depth == 0) return at;
  }
  return std::string::npos;
}

// The parameters between the brackets at `open` and `close`, split at the commas outside any brackets.
std::vector<std::pair<size_t, size_t>> Pieces(const std::string& code, size_t open, size_t close) {
  // The pieces are half-open offset ranges into `code`, not strings, so that callers can cut the
  // same range from the raw text too.
  std::vector<std::pair<size_t, size_t>> pieces;
  int depth = 0;
  size_t start = open + 1;
  // A `<` counts as a bracket only behind a word or a space, and the `>` of `->` does not count.
  // So `std::map<int, float> m, int n` splits once, at the comma behind `m`.
  for (size_t at = open + 1; at < close; ++at) {
    const char c = code[at];
    if (c == '(' || c == '[' || c == '{' ||
        (c == '<' && at > 0 && (IsWordChar(code[at - 1]) || code[at - 1] == ' ')))
      ++depth;
    if (c == ')' || c == ']' || c == '}' || (c == '>' && code[at - 1] != '-' && depth > 0)) --depth;
    if (c == ',' && depth == 0) {
      pieces.emplace_back(start, at);
      start = at + 1;
    }
  }
  // Empty brackets give no piece, but once a comma was seen the last piece is kept even if it is
  // blank; `ReadParameter` then refuses it. The C spelling `(void)` counts as an empty list.
  if (!Trim(std::string_view(code).substr(start, close - start)).empty() || !pieces.empty())
    pieces.emplace_back(start, close);
  if (pieces.size() == 1 && Trim(std::string_view(code).substr(start, close - start)) == "void")
    pieces.clear();
  return pieces;
}

// Words that cannot be a parameter's name: `unsigned int` is a type without a name, not an `int`
// of type `unsigned`.
const std::set<std::string_view> kTypeWords{
    "int",  "float", "double",   "bool",   "char",  "void",   "unsigned", "signed",   "long",   "short",
    "auto", "const", "volatile", "struct", "class", "size_t", "typename", "uint32_t", "int64_t"};
// Words that can stand before a type's name, so that `const Vector3` is a type without a name.
const std::set<std::string_view> kQualifiers{"const",    "volatile", "struct", "class",
                                             "typename", "unsigned", "signed"};

// A parameter: its type, and its name or "". False for what cannot be a parameter.
bool ReadParameter(std::string_view code, std::string_view raw, std::string& type, std::string& name,
                   std::string* rawType = nullptr) {
  // The default value goes first, in both texts alike, so that `int count = 3` is read as `int
  // count`. Only a lone `=` outside brackets ends the parameter; those of `==`, `<=`, `>=` and
  // `!=` do not.
  int depth = 0;
  for (size_t at = 0; at < code.size(); ++at) {
    const char c = code[at];
    if (c == '(' || c == '[' || c == '{' || c == '<') ++depth;
    if (c == ')' || c == ']' || c == '}' || (c == '>' && (at == 0 || code[at - 1] != '-'))) --depth;
    if (c == '=' && depth == 0 && at + 1 < code.size() && code[at + 1] != '=' &&
        (at == 0 || std::string_view("=<>!").find(code[at - 1]) == std::string_view::npos)) {
      code = code.substr(0, at);
      raw = raw.substr(0, at);
      break;
    }
  }
  const std::string_view piece = Trim(code);
  if (piece.empty()) return false;
  // Array bounds are stepped over to reach the name: in `float values[3]` the name is `values`,
  // and the type is reported as `float`.
  size_t end = piece.size();
  while (end > 0 && piece[end - 1] == ']') end = piece.rfind('[', end - 1);
  if (end == 0 || end == std::string_view::npos) return false;
  size_t begin = end;
  while (begin > 0 && IsWordChar(piece[begin - 1])) --begin;
  const std::string_view last = piece.substr(begin, end - begin);
  const std::string_view before = Trim(piece.substr(0, begin));
  // The last word is a name only if something that can end a type stands before it. `const
  // Vector3& at` has the name `at`; `std::string` has none, because its `std::` ends in a colon,
  // and neither has `const Vector3`.
  const bool hasName =
      !last.empty() && !std::isdigit(static_cast<unsigned char>(last[0])) && !before.empty() &&
      !kTypeWords.contains(last) && !kQualifiers.contains(before) &&
      (IsWordChar(before.back()) || std::string_view(">&*.").find(before.back()) != std::string_view::npos);
  // `owner.name` is a member access, so the text is a call's argument. `Args... args` also has a
  // dot before its name but is a pack.
  if (hasName && before.back() == '.' && !before.ends_with("...")) return false;
  type = std::string(hasName ? before : piece);
  name = hasName ? std::string(last) : "";
  // The type starts where the trimmed piece starts, so its offset in `code` also finds it in
  // `raw`. Unlike `type`, this spelling keeps comments inside it, and `CallbackNames` takes names
  // from those.
  if (rawType) *rawType = std::string(raw.substr(piece.data() - code.data(), type.size()));
  if (name.empty()) {
    // An unused parameter may keep its name in a comment: `bool /*clearSelection*/`.
    static const std::regex commented(R"(/\*\s*([A-Za-z_]\w*)\s*\*/\s*$)");
    std::match_results<std::string_view::const_iterator> match;
    const std::string_view trimmed = Trim(raw);
    if (std::regex_search(trimmed.begin(), trimmed.end(), match, commented)) name = match[1].str();
  }
  return true;
}

// The words of a type, without qualifiers, references and namespaces, for comparing two spellings.
std::string Plain(std::string_view type) {
  // `const Engine::Vector3&` becomes `Vector3`. Pointers and template brackets stay, so `Vector3*`
  // still differs from `Vector3`.
  static const std::regex noise(R"(\bconst\b|&|\s+|\b\w+::)");
  return std::regex_replace(std::string(type), noise, "");
}

// Where a member's declaration `Type name;`, `Type name = ...;` or `Type name{...};` starts, or npos.
size_t MemberTypeStart(const std::string& code, size_t name) {
  // Walking backwards, closing brackets raise the depth and opening ones lower it. A negative
  // depth means that the name stands inside a parameter list or template arguments, so it is no
  // member. Reaching the start of the text gives 0.
  int depth = 0;
  for (size_t at = name; at > 0; --at) {
    const char c = code[at - 1];
    if (c == ')' || c == '>' || c == ']') ++depth;
    if (c == '(' || c == '<' || c == '[') --depth;
    if (depth < 0) return std::string::npos;
    if (depth == 0 && (c == ';' || c == '{' || c == '}')) return at;
    // An access label: `public:`, but not `Engine::`.
    if (depth == 0 && c == ':' && (at < 2 || code[at - 2] != ':') && code[at] != ':') return at;
  }
  return 0;
}

// The classes in a list of bases, `public Engine::Event<std::string>, Named`, without their template
// arguments.
std::vector<std::string> ClassNamesIn(const std::string& bases) {
  // Template arguments are dropped before the names are read, as their commas would look like the
  // ends of bases. `public Engine::Event<std::string>, Named` is reduced to `public Engine::Event,
  // Named`, which gives `Event` and `Named`.
  std::string outer;
  int depth = 0;
  for (const char c : Blanked(bases)) {
    depth += c == '<' ? 1 : c == '>' ? -1 : 0;
    if (depth == 0 && c != '>') outer += c;
  }
  std::vector<std::string> names;
  static const std::regex last(R"((\w+)\s*(?:,|$))");
  for (auto it = std::sregex_iterator(outer.begin(), outer.end(), last); it != std::sregex_iterator(); ++it)
    names.push_back((*it)[1].str());
  return names;
}

struct Call {
  std::string keyword;
  // What stands between the call's angle brackets.
  std::string argument;
  // An offset into the whole source, which lets a reader get at the raw text of the argument and
  // at the brackets around it.
  size_t argumentStart = 0;
};

// The description's call whose argument list opens at `paren`.
std::optional<Call> CallAt(const std::string& code, size_t paren) {
  // The template arguments must end right before the parenthesis, apart from white space;
  // otherwise this is not a describing call.
  size_t close = paren;
  while (close > 0 && std::isspace(static_cast<unsigned char>(code[close - 1]))) --close;
  if (close == 0 || code[close - 1] != '>') return std::nullopt;
  --close;
  static const std::regex keyword(
      R"((?:\.|->)\s*(?:template\s+)?(Method|Extension|Constructor|RawMethod|Field|Property)\s*<)");
  std::optional<Call> found;
  // Looking back a limited distance keeps the regular expression from scanning a long file for
  // each call. The last match in that window wins, which is the keyword nearest to the
  // parenthesis.
  const size_t from = close > 20000 ? close - 20000 : 0;
  for (auto it = std::sregex_iterator(code.begin() + from, code.begin() + close, keyword);
       it != std::sregex_iterator(); ++it) {
    const size_t start = from + it->position() + it->length();
    found = Call{(*it)[1].str(), code.substr(start, close - start), start};
  }
  return found;
}

}  // namespace

// Reads the whole tree up front, so that `AllSources` later covers it. `root` must contain a `src`
// directory, or the iterator throws. A definition needs its opening brace, so forward declarations
// are not indexed; a class name may lead to several files.
SourceNames::SourceNames(fs::path root) : mRoot(std::move(root)) {
  static const std::regex definition(R"(\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::[^;{]*)?\{)");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(mRoot / "src")) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
    const Source& source = *Load(path);
    for (auto it = std::sregex_iterator(source.code.begin(), source.code.end(), definition);
         it != std::sregex_iterator(); ++it)
      mClasses[(*it)[1].str()].push_back(path);
  }
}

// Callers collect these pointers across further loads and compare them to tell sources apart, so
// `mSources` must not move its entries when it grows. A file that cannot be opened gives null and
// is not remembered; `FilesFor` leaves it out and `DescribedAt` gives up.
const SourceNames::Source* SourceNames::Load(const fs::path& file) {
  if (const auto found = mSources.find(file); found != mSources.end()) return &found->second;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return nullptr;
  std::stringstream text;
  text << stream.rdbuf();
  Source source{text.str(), ""};
  source.code = Blanked(source.raw);
  return &mSources.emplace(file, std::move(source)).first->second;
}

std::vector<const SourceNames::Source*> SourceNames::FilesFor(const std::string& scope,
                                                              const Engine::ClassInfo& owner,
                                                              const fs::path& describing) {
  // The order is a ranking. `TypeOfProperty` returns its first hit, and `Declared` lets the first
  // of equally good declarations give the names, so the describing file and its header come before
  // the classes, and the owner before its bases.
  std::vector<fs::path> paths{describing, fs::path(describing).replace_extension(".h")};
  std::vector<std::string> classes{scope};
  for (const Engine::ClassInfo* at = &owner; at; at = at->base) classes.push_back(ShortName(*at));
  // Bases that scripts do not see, such as the event that a list of listeners is, declare members too.
  for (const Engine::ClassInfo* at = &owner; at; at = at->base) {
    for (std::string& name : ClassNamesIn(BasesOf(*at))) classes.push_back(std::move(name));
  }
  for (const std::string& name : classes) {
    if (const auto found = mClasses.find(name); found != mClasses.end())
      paths.insert(paths.end(), found->second.begin(), found->second.end());
  }
  std::vector<const Source*> sources;
  for (const fs::path& path : paths) {
    const Source* source = Load(path);
    // Several classes may share a file, so a source is added once, at its highest rank.
    if (source && std::ranges::find(sources, source) == sources.end()) sources.push_back(source);
  }
  return sources;
}

std::vector<const SourceNames::Source*> SourceNames::AllSources() const {
  std::vector<const Source*> sources;
  for (const auto& [path, source] : mSources) sources.push_back(&source);
  return sources;
}

// Each place that declares or defines `function`: a name followed by a parameter list, behind a type.
std::vector<SourceNames::Declaration> SourceNames::DeclarationsOf(const Source& source,
                                                                  const std::string& function,
                                                                  bool isConstructor) {
  static const std::set<std::string_view> kNotTypes{"return", "new",    "case",      "else",     "co_await",
                                                    "throw",  "delete", "co_return", "co_yield", "sizeof"};
  std::vector<Declaration> found;
  const std::string& code = source.code;
  for (size_t at = code.find(function); at != code.npos; at = code.find(function, at + 1)) {
    const size_t end = at + function.size();
    // The name must be a whole word: a search for `Read` passes over `ReadAll` and `DoRead`.
    if ((at > 0 && IsWordChar(code[at - 1])) || (end < code.size() && IsWordChar(code[end]))) continue;
    size_t open = end;
    while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open]))) ++open;
    if (open >= code.size() || code[open] != '(') continue;

    // Behind the name: a qualifier such as `XLantern::`, then the return type, or for a constructor nothing
    // that makes it an expression.
    size_t back = at;
    // Steps over the qualifiers one by one, so `bool Engine::XLantern::Start(` leaves `back`
    // behind `bool`.
    while (back >= 2 && code.compare(back - 2, 2, "::") == 0) {
      back -= 2;
      while (back > 0 && IsWordChar(code[back - 1])) --back;
    }
    while (back > 0 && std::isspace(static_cast<unsigned char>(code[back - 1]))) --back;
    if (back > 0 && code[back - 1] == '~') continue;
    size_t word = back;
    while (word > 0 && IsWordChar(code[word - 1])) --word;
    const std::string_view previous(code.data() + word, back - word);
    // At the very start of a file there is nothing before the name; `;` stands in for it, as after
    // a finished statement.
    const char mark = back > 0 ? code[back - 1] : ';';
    // `owner->StartFps(std::move(func))` is a call, though its `>` could close a template's arguments.
    const bool isAccess = mark == '>' && back >= 2 && code[back - 2] == '-';
    const bool behindType = (!previous.empty() && !kNotTypes.contains(previous)) ||
                            (mark == '>' && !isAccess) || mark == '&' || mark == '*';
    // A constructor has no return type, so the place decides: it must follow the end of a
    // statement or block, a label, or a specifier. This excludes `new X(...)` and `return X(...)`.
    const bool constructorPlace =
        isConstructor && (mark == ';' || mark == '{' || mark == '}' || mark == ':' ||
                          previous == "explicit" || previous == "constexpr");
    if (!(isConstructor ? constructorPlace : behindType)) continue;

    const size_t close = Closing(code, open);
    if (close == code.npos) continue;
    Declaration declaration{&source, open, {}, {}, {}, ""};
    // The result is the raw text between the previous statement's end and the name, so specifiers
    // such as `static`, and comments in between, stay in it. Constructors keep it empty.
    if (const size_t start = MemberTypeStart(code, back); !isConstructor && start != code.npos)
      declaration.result = std::string(Trim(std::string_view(source.raw).substr(start, back - start)));
    bool valid = true;
    for (const auto& [from, to] : Pieces(code, open, close)) {
      std::string type, name, rawType;
      valid =
          valid && ReadParameter(std::string_view(code).substr(from, to - from),
                                 std::string_view(source.raw).substr(from, to - from), type, name, &rawType);
      declaration.types.push_back(type);
      declaration.names.push_back(name);
      declaration.rawTypes.push_back(rawType);
    }
    // A call such as `Dim(level)` reads like a declaration of unnamed types; a declaration has a name or a
    // type that a call would not show.
    const bool looksDeclared = std::ranges::any_of(declaration.names, [](auto& n) { return !n.empty(); }) ||
                               declaration.names.empty() ||
                               std::ranges::any_of(declaration.types, [](const std::string& type) {
                                 return type.find_first_of("&*<:") != type.npos || kTypeWords.contains(type);
                               });
    if (valid && looksDeclared) found.push_back(declaration);
  }
  return found;
}

namespace {

// Brings a declaration to `size` parameters: a pack such as `Leading... leading` stands for as many as are
// missing, none included, and a wrapper that fills the last ones itself may leave them out. False if it
// cannot be brought there.
template <class Declaration>
bool FitTo(Declaration& declaration, size_t size, bool takesFirst) {
  // The three lists run in parallel, one entry per parameter, so a change in length has to be made
  // to all of them.
  std::vector<std::string>* const lists[] = {&declaration.types, &declaration.names, &declaration.rawTypes};
  const size_t count = declaration.names.size();
  const auto pack = std::ranges::find_if(declaration.types, [](auto& type) { return type.ends_with("..."); });
  // The pack itself is one of the `count` parameters, hence the + 1. Two parameters, the last a
  // pack `args`, fitted to four give three copies, `args1` to `args3`; fitted to one they give no
  // copy and the pack vanishes. A pack that already fits keeps its dots.
  if (count != size && pack != declaration.types.end() && count <= size + 1) {
    const size_t at = pack - declaration.types.begin(), copies = size + 1 - count;
    for (std::vector<std::string>* list : lists) {
      const std::string one = (*list)[at];
      list->erase(list->begin() + at);
      for (size_t i = 0; i < copies; ++i) {
        std::string entry = list == &declaration.names && copies > 1 ? one + std::to_string(i + 1) : one;
        if (list != &declaration.names) entry = entry.substr(0, entry.size() - 3);
        list->insert(list->begin() + at + i, entry);
      }
    }
  }
  if (takesFirst && declaration.names.size() > size) {
    for (std::vector<std::string>* list : lists) list->resize(size);
  }
  return declaration.names.size() == size;
}

}  // namespace

// Merges the declarations that fit into one set of `count` names and types. A name found nowhere
// stays empty, and if nothing fits the lists are empty, which `Of` recognises by their size.
SourceNames::Parameters SourceNames::Declared(const Wanted& wanted) {
  Parameters found;
  const size_t count = wanted.count;
  const auto gather = [&](const std::vector<const Source*>& sources, const std::string& function) {
    // The size without `self` is tried first, then the full one for a static function that takes
    // the object itself. The second is reached only if the first gave no names.
    for (const size_t size : {wanted.declared, count}) {
      // Of the declarations of that size, those whose types agree most with the picked ones.
      std::vector<Declaration> all;
      for (const Source* candidate : sources) {
        for (Declaration& declaration : DeclarationsOf(*candidate, function, wanted.isConstructor)) {
          if (FitTo(declaration, size, wanted.takesFirst)) all.push_back(std::move(declaration));
        }
      }
      // These point into `all`, which must not grow from here on.
      std::vector<const Declaration*> best;
      size_t bestScore = 0;
      for (const Declaration& declaration : all) {
        size_t score = 0;
        // One point for each type that agrees with the picked overload. With `float, int` picked,
        // `F(float a, int b)` scores 2 and `F(const Vector3& a, int b)` scores 1, so only the
        // former stays. With no types picked, all tie at 0 and all contribute.
        for (size_t i = 0; i < wanted.types.size() && i < size; ++i)
          score += Plain(declaration.types[i]) == wanted.types[i];
        if (best.empty() || score > bestScore) {
          best = {&declaration};
          bestScore = score;
        } else if (score == bestScore) {
          best.push_back(&declaration);
        }
      }
      for (const Declaration* declaration : best) {
        Parameters these{declaration->names, declaration->rawTypes, declaration->result};
        // Only the implicit object can be missing here, so it goes to the front under the name
        // `self`, without a type. The lists then line up with the script's parameters.
        if (these.names.size() < count) {
          these.names.insert(these.names.begin(), "self");
          these.types.insert(these.types.begin(), "");
        }
        // The first declaration sets the lists; later ones fill names still empty, and replace a
        // type or result only by a longer spelling.
        if (found.names.empty()) found = these;
        for (size_t i = 0; i < count; ++i) {
          if (found.names[i].empty()) found.names[i] = these.names[i];
          // A definition may leave out the names that its declaration gives a callback's parameters.
          if (these.types[i].size() > found.types[i].size()) found.types[i] = these.types[i];
        }
        if (these.result.size() > found.result.size()) found.result = these.result;
      }
      if (!found.names.empty()) return;
    }
  };
  const auto complete = [&] {
    return !found.names.empty() && std::ranges::none_of(found.names, &std::string::empty);
  };
  const std::vector<const Source*> files = FilesFor(wanted.scope, *wanted.owner, wanted.describing);
  // The C++ function comes first; the name that scripts see is a fallback for when that gave no
  // names. Callers clear `published` where it could lead to an unrelated function.
  for (const std::string& function : {wanted.function, wanted.published}) {
    if (!found.names.empty()) break;
    if (function.empty()) continue;
    gather(files, function);
    // Sources that leave a name out (a base's empty virtual, say) may have it in another declaration.
    if (!complete()) gather(AllSources(), function);
  }
  return found;
}

std::optional<SourceNames::Described> SourceNames::DescribedAt(const Engine::ScriptOverload& overload) {
  // The recorded path may come from another directory, so only the part from the last `src/` is
  // kept and put under `mRoot`: `/build/src/ui/A.cpp` becomes `src/ui/A.cpp` there.
  const std::string_view file = overload.declaredAt.file_name();
  const size_t inSource = file.rfind("src/");
  if (overload.declaredAt.line() == 0 || inSource == file.npos) return std::nullopt;
  const fs::path describing = mRoot / file.substr(inSource);
  const Source* source = Load(describing);
  if (!source) return std::nullopt;

  size_t lineStart = 0;
  for (uint32_t line = 1; line < overload.declaredAt.line() && lineStart != std::string::npos; ++line)
    lineStart = source->code.find('\n', lineStart) + 1;
  // Columns count from 1. If no `(` stands at that column, the next `>(` from the start of the
  // line is taken instead. Finding none wraps to 0, for which `CallAt` returns nothing.
  size_t paren = lineStart + overload.declaredAt.column() - 1;
  if (paren >= source->code.size() || source->code[paren] != '(')
    paren = source->code.find(">(", lineStart) + 1;
  const std::optional<Call> call = CallAt(source->code, paren);
  if (!call) return std::nullopt;
  return Described{describing, source, call->keyword, call->argument, call->argumentStart};
}

// Gives exactly one entry per script parameter. Whatever goes wrong on the way ends in `none`,
// whose entries are empty strings, so callers can index the lists by parameter.
SourceNames::Parameters SourceNames::Of(const Engine::ClassInfo& owner, std::string_view published,
                                        const Engine::ScriptOverload& overload) {
  const size_t count = overload.parameters.size();
  Parameters none{std::vector<std::string>(count), std::vector<std::string>(count), ""};
  const std::optional<Described> call = DescribedAt(overload);
  if (!call) return none;
  const Source* source = call->source;

  const std::string ownName = ShortName(owner);
  // A member function's declaration leaves out `self`; a static one that stands in for a method has it.
  Wanted wanted{&owner, call->file, "", "", std::string(published), {}, count, count - overload.hasSelf,
                false};
  Parameters found;
  // Line breaks, and the blanks that comments left, shrink to single spaces, so the patterns below
  // see the argument on one line.
  const std::string argument =
      std::regex_replace(std::string(Trim(call->argument)), std::regex(R"(\s+)"), " ");
  // Appends the parameters behind `open` to `found`. What `ReadParameter` refuses still takes a
  // place, with an empty name, so that later parameters keep their positions.
  const auto readList = [&](size_t open) {
    bool hasPack = false;
    for (const auto& [from, to] : Pieces(source->code, open, Closing(source->code, open))) {
      std::string type, name, rawType;
      ReadParameter(std::string_view(source->code).substr(from, to - from),
                    std::string_view(source->raw).substr(from, to - from), type, name, &rawType);
      hasPack = hasPack || type.ends_with("...");
      found.names.push_back(name);
      found.types.push_back(rawType);
    }
    return hasPack;
  };
  if (call->keyword == "RawMethod") {
    // The function type that it is shown as: `bool(LuaValue object)`.
    const size_t open = source->code.find('(', call->argumentStart);
    // A parenthesis beyond the argument belongs to the call itself, so the function type has no
    // list of its own.
    if (open < call->argumentStart + call->argument.size()) readList(open);
  } else if (!argument.empty() && argument[0] == '[') {
    // A lambda: its parameters stand right there, but for those of a pack, which the function that it
    // forwards to may name.
    const size_t captureEnd = Closing(source->code, call->argumentStart + call->argument.find('['));
    const size_t open = source->code.find_first_not_of(" \t\n", captureEnd + 1);
    const bool hasPack = source->code[open] == '(' && readList(open);
    // The pack takes up one entry but may stand for none, hence the - 1. With `[](X& self, auto...
    // args)` and three script parameters, `self` stays and the other two come from the declaration
    // of the published name, which is looked up with the full count.
    if (hasPack && found.names.size() - 1 <= count) {
      found.names.pop_back();
      found.types.pop_back();
      wanted.scope = ownName;
      wanted.declared = count;
      Parameters forwarded = Declared(wanted);
      if (forwarded.names.size() == count) {
        std::copy(found.names.begin(), found.names.end(), forwarded.names.begin());
        std::copy(found.types.begin(), found.types.end(), forwarded.types.begin());
      }
      found = forwarded;
    }
  } else {
    // A constructor is found by its class's name, so the published name is dropped, and it has no
    // `self` to leave out.
    wanted.isConstructor = call->keyword == "Constructor";
    if (wanted.isConstructor) {
      wanted.published.clear();
      wanted.declared = count;
      // A class that takes over its base's constructors, `using Base::Base;`, declares none of its own.
      for (const Engine::ClassInfo* at = &owner; at && found.names.empty(); at = at->base) {
        wanted.function = wanted.scope = ShortName(*at);
        found = Declared(wanted);
      }
    } else {
      // Reads the function at the end of the argument, past template arguments and the closing
      // brackets of a cast: `&Engine::X::F` gives the qualifier `Engine::X::` and the name `F`. If
      // neither pattern matches, the function stays empty and `Declared` goes by the published
      // name.
      static const std::regex named(R"(&\s*((?:\w+\s*::\s*)*)(\w+)\s*(?:<[^()]*>)?\s*\)*\s*$)");
      // A wrapper that calls the function of its first template argument, and passes the last ones itself:
      // `WithResult<&XUtility::Read, ...>`.
      static const std::regex wrapped(R"(^&\s*(?:\w+\s*::\s*)*\w+\s*<\s*&\s*((?:\w+\s*::\s*)*)(\w+)\s*[,>])");
      std::smatch match;
      std::string qualifier;
      if (std::regex_search(argument, match, wrapped)) {
        wanted.takesFirst = true;
        wanted.published.clear();
      }
      if (wanted.takesFirst || std::regex_search(argument, match, named)) {
        wanted.function = match[2].str();
        qualifier = std::regex_replace(match[1].str(), std::regex(R"(\s|::$)"), "");
      }
      // Only the innermost class counts, because `mClasses` is keyed by bare names: `Engine::X`
      // becomes `X`.
      wanted.scope =
          qualifier.substr(qualifier.rfind("::") == qualifier.npos ? 0 : qualifier.rfind("::") + 2);
      if (wanted.scope.empty()) wanted.scope = ownName;
      // `Overload<float, int>(&X::F)` or `static_cast<R (*)(float, int)>(&X::F)` says which one.
      static const std::regex typeList(
          R"(^(?:Overload\s*<(.*)>|static_cast\s*<.*\(\s*(?:\w+::)*\*\s*\)\s*\((.*)\).*>)\s*\()");
      std::smatch types;
      if (std::regex_search(argument, types, typeList)) {
        // `Pieces` expects brackets around a list, so they are put back: `Overload<float,
        // int>(&X::F)` gives `(float, int)` and then the types `float` and `int`, in the spelling
        // of `Plain` that the scoring compares with.
        const std::string list = "(" + (types[1].matched ? types[1].str() : types[2].str()) + ")";
        for (const auto& [from, to] : Pieces(list, 0, list.size() - 1))
          wanted.types.push_back(Plain(list.substr(from, to - from)));
      }
    }
    if (!wanted.isConstructor) found = Declared(wanted);
  }
  // All or nothing: a list of another length would attach names to the wrong parameters.
  return found.names.size() == count ? found : none;
}

// Returns the raw spelling of the type, comments included, or "" if the call is no field or
// property or no declaration is found. A property without a setter has only one function and also
// gives "".
std::string SourceNames::TypeOfProperty(const Engine::ClassInfo& owner, const Engine::ScriptOverload& get) {
  const std::optional<Described> call = DescribedAt(get);
  if (!call || (call->keyword != "Field" && call->keyword != "Property")) return "";
  // The field, or the setter, which is the second of a property's functions.
  static const std::regex member(R"(&\s*((?:\w+\s*::\s*)*)(\w+))");
  // The matches refer to the text in `call`, so it must stay alive and unchanged while they are
  // used.
  std::vector<std::smatch> members;
  for (auto it = std::sregex_iterator(call->argument.begin(), call->argument.end(), member);
       it != std::sregex_iterator(); ++it)
    members.push_back(*it);
  if (members.empty() || (call->keyword == "Property" && members.size() < 2)) return "";
  const std::smatch& named = members[call->keyword == "Field" ? 0 : 1];
  const std::string name = named[2].str();
  std::string scope = std::regex_replace(named[1].str(), std::regex(R"(\s|::$)"), "");
  scope = scope.substr(scope.rfind("::") == scope.npos ? 0 : scope.rfind("::") + 2);
  const std::vector<const Source*> files = FilesFor(scope, owner, call->file);
  for (const Source* source : files) {
    if (call->keyword == "Property") {
      for (const Declaration& setter : DeclarationsOf(*source, name, false)) {
        // The value is the last parameter, whether or not the setter takes the object before it. A
        // getter of the same name has no parameters and is passed over.
        if (!setter.rawTypes.empty()) return setter.rawTypes.back();
      }
      continue;
    }
    const std::string& code = source->code;
    const std::regex declared("\\b" + name + R"(\s*(?:;|=|\{))");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), declared); it != std::sregex_iterator();
         ++it) {
      const size_t at = it->position();
      const size_t start = MemberTypeStart(code, at);
      if (start == std::string::npos) continue;
      static const std::regex type(R"(^\s*(?:(?:static|inline|mutable|constexpr)\s+)*([\w:][^;=]*?)\s*$)");
      const std::string text = code.substr(start, at - start);
      std::smatch typeMatch;
      // Besides the declaration, the pattern also finds uses of the name. Text with a `.` or `-`
      // is an expression, and `return x;` is a statement, so neither may pass for a type. `mutable
      // float speed = 1;` gives `float`.
      if (!std::regex_match(text, typeMatch, type) || text.find_first_of(".-") != text.npos ||
          text.find("return") != text.npos)
        continue;
      const size_t from = start + typeMatch.position(1);
      return source->raw.substr(from, typeMatch.length(1));
    }
  }
  return "";
}

// The outer callback's names come first, then those of callbacks among its parameters, depth
// first: `Callback<void(int id, Callback<void(bool ok)> done)>` gives `id, done` and then `ok`. A
// type that leads to no callback gives an empty list.
std::vector<std::vector<std::string>> SourceNames::CallbackNames(const std::string& type,
                                                                 const Engine::ClassInfo& owner, int depth) {
  std::vector<std::vector<std::string>> found;
  // Nested callbacks, aliases and bases all recurse through here, so the limit also ends an alias
  // that leads back to itself.
  if (depth > 4) return found;
  const std::string code = Blanked(type);
  static const std::regex holder(R"(\b(Callback|Event)\s*<)");
  std::smatch match;
  if (std::regex_search(code, match, holder)) {
    const size_t angle = match.position() + match.length() - 1;
    size_t open = angle, close = std::string::npos;
    if (match[1] == "Callback") {
      open = code.find('(', angle);
      close = open == code.npos ? open : Closing(code, open);
    } else {
      // The template arguments, counted by their angle brackets.
      int level = 0;
      for (size_t at = angle; at < code.size() && close == code.npos; ++at) {
        level += code[at] == '<' ? 1 : code[at] == '>' && code[at - 1] != '-' ? -1 : 0;
        if (level == 0) close = at;
      }
    }
    if (close == code.npos) return found;
    std::string list = code;
    list[open] = '(';
    list[close] = ')';
    std::vector<std::string> names;
    std::vector<std::string> inner;
    for (const auto& [from, to] : Pieces(list, open, close)) {
      std::string parameterType, name, rawType;
      // The names may stand only in comments, so the raw `type` goes along; `list` has the same
      // length, and one range serves both.
      ReadParameter(std::string_view(list).substr(from, to - from),
                    std::string_view(type).substr(from, to - from), parameterType, name, &rawType);
      names.push_back(name);
      inner.push_back(rawType);
    }
    // A template's pack, `Callback<void(Args...)>`, is named where a class that scripts hold fills it in:
    // `struct SubmitEvent : Event<std::string /*text*/>`.
    if (inner.size() == 1 && inner[0].ends_with("...")) {
      // The nearest base list that yields names wins. If none does, the pack's own name is
      // reported below.
      for (const Engine::ClassInfo* at = &owner; at; at = at->base) {
        std::vector<std::vector<std::string>> filled = CallbackNames(BasesOf(*at), owner, depth + 1);
        if (!filled.empty()) return filled;
      }
    }
    found.push_back(names);
    for (const std::string& parameter : inner) {
      for (std::vector<std::string>& nested : CallbackNames(parameter, owner, depth + 1))
        found.push_back(std::move(nested));
    }
    return found;
  }
  // An alias: the last word, behind its qualifiers.
  static const std::regex aliasName(R"(((?:\w+::)*)(\w+)\s*[&*]*\s*$)");
  const std::string plain = std::regex_replace(code, std::regex(R"(\s*::\s*)"), "::");
  if (!std::regex_search(plain, match, aliasName)) return found;
  // Both strings are copied out before `match` is used again for the alias's definition.
  const std::string alias = match[2].str();
  const std::string scope = match[1].length() > 2 ? match[1].str().substr(0, match[1].length() - 2) : "";
  const std::regex declared("\\busing\\s+" + alias + R"(\s*=\s*([^;]*);)");
  // An alias name can occur in several classes, so the files of its scope and the owner are
  // searched before the rest. The first definition found decides.
  std::vector<const Source*> files = FilesFor(scope.substr(scope.rfind(':') + 1), owner, {});
  for (const Source* source : AllSources()) {
    if (std::ranges::find(files, source) == files.end()) files.push_back(source);
  }
  for (const Source* source : files) {
    if (std::regex_search(source->code, match, declared)) {
      // Taken from the raw text, because the alias may name its parameters in comments.
      const std::string aliased = source->raw.substr(match.position(1), match.length(1));
      return CallbackNames(aliased, owner, depth + 1);
    }
  }
  return found;
}

// Returns the raw base list of a class, or "" if it has none or is not found. `CallbackNames`
// holds the reference while deeper calls add further classes, so `mBases` must keep its entries in
// place.
const std::string& SourceNames::BasesOf(const Engine::ClassInfo& type) {
  const std::string name = ShortName(type);
  // The entry is made before the search, so an empty answer is remembered too and the files are
  // searched once per name.
  const auto [known, isNew] = mBases.try_emplace(name);
  // The name becomes part of a regular expression, so one with characters outside a plain word is
  // not searched for.
  if (!isNew || !std::ranges::all_of(name, IsWordChar)) return known->second;
  const std::regex defined(R"(\b(?:class|struct)\s+)" + name + R"((?:\s+final)?\s*:([^;{]*)\{)");
  std::smatch match;
  for (const fs::path& path : mClasses[name]) {
    const Source* source = Load(path);
    if (source && std::regex_search(source->code, match, defined)) {
      known->second = source->raw.substr(match.position(1), match.length(1));
      break;
    }
  }
  return known->second;
}
