#include "reference/SourceNames.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Comments, preprocessor lines and the insides of literals become blanks; line ends stay.
std::string Blanked(const std::string& raw) {
  std::string code = raw;
  const auto blank = [&](size_t from, size_t to) {
    for (size_t at = from; at < to && at < code.size(); ++at) {
      if (code[at] != '\n') code[at] = ' ';
    }
  };
  for (size_t at = 0; at < raw.size();) {
    const char c = raw[at];
    const size_t lineStart = raw.rfind('\n', at) == raw.npos ? 0 : raw.rfind('\n', at) + 1;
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
      const size_t end = std::min(raw.find("*/", at + 2), raw.size() - 2) + 2;
      blank(at, end);
      at = end;
    } else if (c == 'R' && raw.compare(at + 1, 1, "\"") == 0 && (at == 0 || !IsWordChar(raw[at - 1]))) {
      const size_t open = raw.find('(', at + 2);
      const std::string close = ")" + raw.substr(at + 2, open - at - 2) + "\"";
      const size_t end = std::min(raw.find(close, open), raw.size() - close.size()) + close.size();
      blank(at + 2, end - 1);
      at = end;
    } else if (c == '"' ||
               (c == '\'' && (at == 0 || !std::isdigit(static_cast<unsigned char>(raw[at - 1]))))) {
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
  std::vector<std::pair<size_t, size_t>> pieces;
  int depth = 0;
  size_t start = open + 1;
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
  if (!Trim(std::string_view(code).substr(start, close - start)).empty() || !pieces.empty())
    pieces.emplace_back(start, close);
  if (pieces.size() == 1 && Trim(std::string_view(code).substr(start, close - start)) == "void")
    pieces.clear();
  return pieces;
}

const std::set<std::string_view> kTypeWords{
    "int",  "float", "double",   "bool",   "char",  "void",   "unsigned", "signed",   "long",   "short",
    "auto", "const", "volatile", "struct", "class", "size_t", "typename", "uint32_t", "int64_t"};
// Words that can stand before a type's name, so that `const Vector3` is a type without a name.
const std::set<std::string_view> kQualifiers{"const",    "volatile", "struct", "class",
                                             "typename", "unsigned", "signed"};

// A parameter: its type, and its name or "". False for what cannot be a parameter.
bool ReadParameter(std::string_view code, std::string_view raw, std::string& type, std::string& name) {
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
  size_t end = piece.size();
  while (end > 0 && piece[end - 1] == ']') end = piece.rfind('[', end - 1);
  if (end == 0 || end == std::string_view::npos) return false;
  size_t begin = end;
  while (begin > 0 && IsWordChar(piece[begin - 1])) --begin;
  const std::string_view last = piece.substr(begin, end - begin);
  const std::string_view before = Trim(piece.substr(0, begin));
  const bool hasName =
      !last.empty() && !std::isdigit(static_cast<unsigned char>(last[0])) && !before.empty() &&
      !kTypeWords.contains(last) && !kQualifiers.contains(before) &&
      (IsWordChar(before.back()) || std::string_view(">&*.").find(before.back()) != std::string_view::npos);
  if (hasName && before.back() == '.' && !before.ends_with("...")) return false;
  type = std::string(hasName ? before : piece);
  name = hasName ? std::string(last) : "";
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
  static const std::regex noise(R"(\bconst\b|&|\s+|\b\w+::)");
  return std::regex_replace(std::string(type), noise, "");
}

struct Call {
  std::string keyword;
  // What stands between the call's angle brackets.
  std::string argument;
  size_t argumentStart = 0;
};

// The description's call whose argument list opens at `paren`.
std::optional<Call> CallAt(const std::string& code, size_t paren) {
  size_t close = paren;
  while (close > 0 && std::isspace(static_cast<unsigned char>(code[close - 1]))) --close;
  if (close == 0 || code[close - 1] != '>') return std::nullopt;
  --close;
  static const std::regex keyword(R"((?:\.|->)\s*(?:template\s+)?(Method|Extension|Constructor)\s*<)");
  std::optional<Call> found;
  const size_t from = close > 20000 ? close - 20000 : 0;
  for (auto it = std::sregex_iterator(code.begin() + from, code.begin() + close, keyword);
       it != std::sregex_iterator(); ++it) {
    const size_t start = from + it->position() + it->length();
    found = Call{(*it)[1].str(), code.substr(start, close - start), start};
  }
  return found;
}

}  // namespace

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
  std::vector<fs::path> paths{describing, fs::path(describing).replace_extension(".h")};
  std::vector<std::string> classes{scope};
  for (const Engine::ClassInfo* at = &owner; at; at = at->base)
    classes.push_back(at->qualifiedName.substr(at->qualifiedName.rfind('.') + 1));
  for (const std::string& name : classes) {
    if (const auto found = mClasses.find(name); found != mClasses.end())
      paths.insert(paths.end(), found->second.begin(), found->second.end());
  }
  std::vector<const Source*> sources;
  for (const fs::path& path : paths) {
    const Source* source = Load(path);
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
    if ((at > 0 && IsWordChar(code[at - 1])) || (end < code.size() && IsWordChar(code[end]))) continue;
    size_t open = end;
    while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open]))) ++open;
    if (open >= code.size() || code[open] != '(') continue;

    // Behind the name: a qualifier such as `XLantern::`, then the return type, or for a constructor nothing
    // that makes it an expression.
    size_t back = at;
    while (back >= 2 && code.compare(back - 2, 2, "::") == 0) {
      back -= 2;
      while (back > 0 && IsWordChar(code[back - 1])) --back;
    }
    while (back > 0 && std::isspace(static_cast<unsigned char>(code[back - 1]))) --back;
    if (back > 0 && code[back - 1] == '~') continue;
    size_t word = back;
    while (word > 0 && IsWordChar(code[word - 1])) --word;
    const std::string_view previous(code.data() + word, back - word);
    const char mark = back > 0 ? code[back - 1] : ';';
    const bool behindType =
        (!previous.empty() && !kNotTypes.contains(previous)) || mark == '>' || mark == '&' || mark == '*';
    const bool constructorPlace =
        isConstructor && (mark == ';' || mark == '{' || mark == '}' || mark == ':' ||
                          previous == "explicit" || previous == "constexpr");
    if (!(isConstructor ? constructorPlace : behindType)) continue;

    const size_t close = Closing(code, open);
    if (close == code.npos) continue;
    Declaration declaration{&source, open, {}, {}};
    bool valid = true;
    for (const auto& [from, to] : Pieces(code, open, close)) {
      std::string type, name;
      valid = valid && ReadParameter(std::string_view(code).substr(from, to - from),
                                     std::string_view(source.raw).substr(from, to - from), type, name);
      declaration.types.push_back(type);
      declaration.names.push_back(name);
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

std::vector<std::string> SourceNames::Declared(const Wanted& wanted) {
  std::vector<std::string> found;
  const size_t count = wanted.count;
  const auto gather = [&](const std::vector<const Source*>& sources, const std::string& function) {
    for (const size_t size : {wanted.declared, count}) {
      // Of the declarations of that size, those whose types agree most with the picked ones.
      std::vector<Declaration> all;
      for (const Source* candidate : sources) {
        for (Declaration& declaration : DeclarationsOf(*candidate, function, wanted.isConstructor)) {
          if (declaration.names.size() == size) all.push_back(std::move(declaration));
        }
      }
      std::vector<const Declaration*> best;
      size_t bestScore = 0;
      for (const Declaration& declaration : all) {
        size_t score = 0;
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
        std::vector<std::string> these = declaration->names;
        if (these.size() < count) these.insert(these.begin(), "self");
        if (found.empty()) found = these;
        for (size_t i = 0; i < count; ++i) {
          if (found[i].empty()) found[i] = these[i];
        }
      }
      if (!found.empty()) return;
    }
  };
  const auto complete = [&] { return !found.empty() && std::ranges::none_of(found, &std::string::empty); };
  const std::vector<const Source*> files = FilesFor(wanted.scope, *wanted.owner, wanted.describing);
  for (const std::string& function : {wanted.function, wanted.published}) {
    if (!found.empty()) break;
    if (function.empty()) continue;
    gather(files, function);
    // Sources that leave a name out (a base's empty virtual, say) may have it in another declaration.
    if (!complete()) gather(AllSources(), function);
  }
  return found;
}

std::vector<std::string> SourceNames::Of(const Engine::ClassInfo& owner, std::string_view published,
                                         const Engine::ScriptOverload& overload) {
  const size_t count = overload.parameters.size();
  std::vector<std::string> names(count);
  const std::string_view file = overload.declaredAt.file_name();
  const size_t inSource = file.rfind("src/");
  if (overload.declaredAt.line() == 0 || inSource == file.npos) return names;
  const fs::path describing = mRoot / file.substr(inSource);
  const Source* source = Load(describing);
  if (!source) return names;

  size_t lineStart = 0;
  for (uint32_t line = 1; line < overload.declaredAt.line() && lineStart != std::string::npos; ++line)
    lineStart = source->code.find('\n', lineStart) + 1;
  size_t paren = lineStart + overload.declaredAt.column() - 1;
  if (paren >= source->code.size() || source->code[paren] != '(')
    paren = source->code.find(">(", lineStart) + 1;
  const std::optional<Call> call = CallAt(source->code, paren);
  if (!call) return names;

  const std::string ownName = owner.qualifiedName.substr(owner.qualifiedName.rfind('.') + 1);
  // A member function's declaration leaves out `self`; a static one that stands in for a method has it.
  Wanted wanted{&owner, describing, "", "", std::string(published), {}, count, count - overload.hasSelf,
                false};
  std::vector<std::string> found;
  const std::string argument =
      std::regex_replace(std::string(Trim(call->argument)), std::regex(R"(\s+)"), " ");
  if (!argument.empty() && argument[0] == '[') {
    // A lambda: its parameters stand right there, but for those of a pack, which the function that it
    // forwards to may name.
    const size_t captureEnd = Closing(source->code, call->argumentStart + call->argument.find('['));
    const size_t open = source->code.find_first_not_of(" \t\n", captureEnd + 1);
    bool hasPack = false;
    if (source->code[open] == '(') {
      for (const auto& [from, to] : Pieces(source->code, open, Closing(source->code, open))) {
        std::string type, name;
        ReadParameter(std::string_view(source->code).substr(from, to - from),
                      std::string_view(source->raw).substr(from, to - from), type, name);
        hasPack = hasPack || type.ends_with("...");
        found.push_back(name);
      }
    }
    if (hasPack && found.size() - 1 <= count) {
      found.pop_back();
      wanted.scope = ownName;
      wanted.declared = count;
      std::vector<std::string> forwarded = Declared(wanted);
      if (forwarded.size() == count) std::copy(found.begin(), found.end(), forwarded.begin());
      found = forwarded;
    }
  } else {
    wanted.isConstructor = call->keyword == "Constructor";
    if (wanted.isConstructor) {
      wanted.function = wanted.scope = ownName;
      wanted.published.clear();
      wanted.declared = count;
    } else {
      static const std::regex named(R"(&\s*((?:\w+\s*::\s*)*)(\w+)\s*(?:<[^()]*>)?\s*\)*\s*$)");
      std::smatch match;
      std::string qualifier;
      if (std::regex_search(argument, match, named)) {
        wanted.function = match[2].str();
        qualifier = std::regex_replace(match[1].str(), std::regex(R"(\s|::$)"), "");
      }
      wanted.scope =
          qualifier.substr(qualifier.rfind("::") == qualifier.npos ? 0 : qualifier.rfind("::") + 2);
      if (wanted.scope.empty()) wanted.scope = ownName;
      // `Overload<float, int>(&X::F)` or `static_cast<R (*)(float, int)>(&X::F)` says which one.
      static const std::regex typeList(
          R"(^(?:Overload\s*<(.*)>|static_cast\s*<.*\(\s*(?:\w+::)*\*\s*\)\s*\((.*)\).*>)\s*\()");
      std::smatch types;
      if (std::regex_search(argument, types, typeList)) {
        const std::string wrapped = "(" + (types[1].matched ? types[1].str() : types[2].str()) + ")";
        for (const auto& [from, to] : Pieces(wrapped, 0, wrapped.size() - 1))
          wanted.types.push_back(Plain(wrapped.substr(from, to - from)));
      }
    }
    found = Declared(wanted);
  }
  if (found.size() == count) names = found;
  return names;
}
