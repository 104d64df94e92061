/*
 * Parses the text of a shader file into a Shader::Source, line by line. Parse feeds numbered lines
 * to a Parser, which handles directives at once and appends other lines to the GLSL section that
 * is open. mSection points at that section inside mSource, and each directive closes it. Pass
 * directives act on the latest @pass, so they must follow one. Finish checks what no single line
 * can show, and Parse adds the file and line to any Error.
 */
#include "engine/base/Strings.h"
#include "engine/gfx/Shader.h"

namespace Engine {
namespace {

using Words = std::span<const std::string>;

// Matches the word exactly, case included. A miss lists the choices: "@cull both" gives "both" is
// none of back, front, off.
template <class T>
T Choose(std::string_view word, std::initializer_list<std::pair<std::string_view, T>> choices) {
  std::string names;
  for (const auto& [name, value] : choices) {
    if (name == word) return value;
    names += Concat(names.empty() ? "" : ", ", name);
  }
  throw FormatError(Concat('"', word, "\" is none of ", names));
}

// Directives are the lines that begin with "@". Every other line belongs to the section of GLSL that is open.
class Parser {
 public:
  void ReadLine(std::string_view line, int number) {
    const std::string_view text = Trim(line);
    if (text.starts_with('@')) {
      std::vector<std::string> words = Split(text, ' ');
      // Runs of spaces leave empty words. words[0] still exists, since the text starts with "@".
      std::erase(words, "");
      // Closes the section even for directives that open none, so code after a @blend line is an
      // error. It also keeps mSection from dangling when @pass makes the passes vector grow.
      mSection = nullptr;
      ReadDirective(words[0], Words(words).subspan(1));
      // So that the compiler's messages count the lines of the file.
      if (mSection) *mSection += Concat("#line ", number + 1, '\n');
    } else if (mSection) {
      *mSection += Concat(line, '\n');
    } else if (!text.empty() && !text.starts_with("//")) {
      throw FormatError("code must follow @common, @vertex or @fragment");
    }
  }

  // Call it once, after the last line, since it moves the source out.
  Shader::Source Finish() {
    if (mSource.name.empty()) throw FormatError("the @shader line is missing");
    if (mSource.passes.empty()) throw FormatError("there is no @pass");
    for (const Shader::Pass& pass : mSource.passes) {
      // ReadLine writes a #line into each section it opens, so an empty string means that the
      // @fragment line never came.
      if (pass.fragment.empty()) throw FormatError("a pass has no @fragment section");
    }
    return std::move(mSource);
  }

 private:
  // Shader::GetProgram gives each keyword a bit of a uint32_t, so this must not go above 32.
  static constexpr size_t kMaxKeywords = 16;

  void ReadDirective(std::string_view name, Words words) {
    if (name == "@shader") {
      mSource.name = Join(words, " ");
    } else if (name == "@queue") {
      mSource.queue = ParseNumber<int>(First(words));
    } else if (name == "@keywords") {
      if (words.size() > kMaxKeywords) throw FormatError(Concat("more than ", kMaxKeywords, " keywords"));
      // Replaces the list of an earlier @keywords line, which makes the limit hold for the whole
      // shader. @property and @texture lines add up instead.
      mSource.keywords.assign(words.begin(), words.end());
    } else if (name == "@idle_without") {
      mSource.idleWithout.assign(words.begin(), words.end());
    } else if (name == "@property") {
      ReadProperty(words);
    } else if (name == "@texture") {
      ReadTexture(words);
    } else if (name == "@common") {
      // Appends if the section was opened before, so several @common blocks join into one.
      mSection = &mSource.common;
    } else if (name == "@pass") {
      // The other fields keep the defaults of Shader::Pass until directives change them.
      mSource.passes.push_back({words.empty() ? std::string(Shader::kForwardTag) : words[0]});
    } else if (mSource.passes.empty() || !ReadPassDirective(mSource.passes.back(), name, words)) {
      throw FormatError(Concat(name, " is unknown, or needs a @pass before it"));
    }
  }

  // Returns false for a name it does not know, which ReadDirective turns into the error.
  bool ReadPassDirective(Shader::Pass& pass, std::string_view name, Words words) {
    if (name == "@vertex" || name == "@fragment") {
      mSection = name == "@vertex" ? &pass.vertex : &pass.fragment;
    } else if (name == "@blend") {
      using enum Shader::Blend;
      pass.blend = Choose<Shader::Blend>(First(words), {{"off", Off},
                                                        {"alpha", Alpha},
                                                        {"premultiplied", Premultiplied},
                                                        {"add", Add},
                                                        {"multiply", Multiply},
                                                        {"max", Max}});
    } else if (name == "@cull") {
      using enum Shader::Cull;
      pass.cull = Choose<Shader::Cull>(First(words), {{"back", Back}, {"front", Front}, {"off", Off}});
    } else if (name == "@ztest") {
      using enum Shader::DepthTest;
      pass.depthTest = Choose<Shader::DepthTest>(First(words), {{"lequal", LessEqual},
                                                                {"less", Less},
                                                                {"equal", Equal},
                                                                {"gequal", GreaterEqual},
                                                                {"greater", Greater},
                                                                {"always", Always}});
    } else if (name == "@zwrite") {
      pass.writesDepth = Choose<bool>(First(words), {{"on", true}, {"off", false}});
    } else {
      return false;
    }
    return true;
  }

  void ReadProperty(Words words) {
    const PropertyId id = First(words);
    // The name and up to four numbers make five words. Checking this first keeps the index i - 1
    // below within 0 to 3.
    if (words.size() > 5) throw FormatError("a property has at most four numbers");
    Vector4 value;
    for (size_t i = 1; i < words.size(); ++i) value[i - 1] = ParseNumber<float>(words[i]);
    mSource.properties.emplace_back(id, value);
  }

  void ReadTexture(Words words) {
    // The colour is optional: "@texture _MainTex" means the same as "@texture _MainTex white".
    const std::string standIn = words.size() > 1 ? words[1] : "white";
    const Color color = Choose<Color>(
        standIn, {{"white", kWhite}, {"black", kBlack}, {"grey", {0.5f, 0.5f, 0.5f}}, {"clear", kClear}});
    mSource.textures.emplace_back(First(words), Color32(color));
  }

  // The reference points into the words that ReadLine holds, so it is good for the current line
  // alone.
  static const std::string& First(Words words) {
    if (words.empty()) throw FormatError("the directive needs a value");
    return words[0];
  }

  Shader::Source mSource;
  std::string* mSection = nullptr;
};

}  // namespace

Shader::Source Shader::Source::Parse(std::string_view text, std::string_view fileName) {
  Parser parser;
  // Outside the try, so that the handler can read it. An error from Finish therefore carries the
  // number of the last line.
  int number = 0;
  try {
    // Counted up before the line is read, so the first line is 1 and an error names the line that
    // caused it.
    for (const std::string& line : Split(SkipUtf8Mark(text), '\n')) parser.ReadLine(line, ++number);
    return parser.Finish();
  } catch (const Error& error) {
    throw FormatError(Concat(fileName, ", line ", number, ": ", error.Message()));
  }
}

}  // namespace Engine
