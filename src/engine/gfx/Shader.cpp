/*
 * Turns parsed shader sources into living shaders, finds them by name and compiles their variants
 * when they are first asked for. Global properties, the keywords that are on and the list of
 * living shaders sit in one Shared object. GetProgram reads the keywords at each call, so
 * switching one selects another variant at the next draw and compiles it if it is new. Failures
 * are cached like successes.
 */
#include "engine/gfx/Shader.h"

#include "engine/assets/AssetSources.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/gfx/Device.h"
#include "engine/gfx/Program.h"
#include "engine/gfx/PropertyScripting.h"
#include "engine/scene/Frame.h"

namespace Engine {
namespace {

constexpr std::string_view kExtension = ".shader";

struct Shared {
  PropertyBlock globals;
  std::vector<std::string> keywordsOn;
  // Oldest first.
  std::vector<Shader*> living;
};

Shared& GetShared() {
  // Never destroyed, so that code running during static destruction can still reach it.
  static auto& shared = *new Shared;
  return shared;
}

// Assigns new content to the same object, so pointers to the globals block stay valid.
const FrameHook kReset(Phase::Release, [] { GetShared() = {}; });

// By the name on their @shader line.
std::map<std::string, std::string> FindBuiltinPaths() {
  // Each source is parsed in full just for its name. If two files share a name, emplace keeps the
  // first.
  std::map<std::string, std::string> paths;
  const AssetSources sources;
  for (const std::string& path : sources.Paths()) {
    if (path.ends_with(kExtension))
      Guarded([&] { paths.emplace(Shader::Source::Parse(AsText(sources.Read(path)), path).name, path); });
  }
  return paths;
}

Handle<Object> Decode(AssetFile& file, const AssetResolver&) {
  return Shader::Parse(AsText(file.bytes), file.path);
}
// Drops the result; what matters is the FormatError that a faulty file raises. No Shader is made,
// so the living list is untouched.
void Check(AssetFile& file, const SourceReader&) { Shader::Source::Parse(AsText(file.bytes), file.path); }

}  // namespace

ENGINE_ASSET_KIND(
    {.extensions = {kExtension}, .types = {&typeid(Shader)}, .decode = Decode, .prepare = Check});

// One compiled form of a pass, with the first three fields as its key. A null program marks a form
// that failed to compile.
struct Shader::Variant {
  int pass;
  bool instanced;
  // A bit for each of the source's keywords.
  uint32_t keywords;
  std::unique_ptr<Program> program;
};

Shader::Shader(Source source) : mSource(std::move(source)) {
  SetName(mSource.name);
  for (const auto& [id, value] : mSource.properties) mDefaults.SetVector(id, value);
  for (const auto& [id, color] : mSource.textures) mDefaults.SetTexture(id, ImageTexture::OfColor(color));
  // A raw pointer, which OnDestroy takes out again so that Find cannot return a destroyed shader.
  GetShared().living.push_back(this);
}

// Defined here because destroying mVariants needs the complete Variant and Program.
Shader::~Shader() = default;

void Shader::OnDestroy() { std::erase(GetShared().living, this); }

Handle<Shader> Shader::Parse(std::string_view text, std::string_view fileName) {
  return NewAsset<Shader>(Source::Parse(text, fileName));
}

Handle<Shader> Shader::Find(std::string_view name) {
  const std::vector<Shader*>& living = GetShared().living;
  const auto found =
      std::find_if(living.rbegin(), living.rend(), [&](Shader* s) { return s->Name() == name; });
  if (found != living.rend()) return *found;

  // Built once, when a name is first missed among the living shaders, because it reads and parses
  // all the built-in shader files.
  static const auto kBuiltinPaths = FindBuiltinPaths();
  const std::string* path = FindValue(kBuiltinPaths, std::string(name));
  return path ? BuiltinAssets::Find<Shader>(*path) : nullptr;
}

PropertyBlock& Shader::Globals() { return GetShared().globals; }

void Shader::SetKeyword(std::string_view keyword, bool on) {
  // Keeps each keyword in the list at most once.
  if (on == IsKeywordOn(keyword)) return;
  if (on) {
    GetShared().keywordsOn.emplace_back(keyword);
  } else {
    std::erase(GetShared().keywordsOn, keyword);
  }
}

bool Shader::IsKeywordOn(std::string_view keyword) {
  const std::vector<std::string>& on = GetShared().keywordsOn;
  return std::find(on.begin(), on.end(), keyword) != on.end();
}

// Tests the variants without instancing, for the keywords that are on now, and stops at the first
// failure. What it compiles stays cached for drawing.
bool Shader::IsSupported() {
  const Device::SavedState reportsErrors;
  for (size_t pass = 0; pass < Passes().size(); ++pass) {
    if (!GetProgram(static_cast<int>(pass), false)) return false;
  }
  return true;
}

int Shader::FindPass(std::string_view tag) const {
  for (size_t pass = 0; pass < Passes().size(); ++pass) {
    if (Passes()[pass].tag == tag) return static_cast<int>(pass);
  }
  return -1;
}

bool Shader::IsIdle(const PropertyBlock& values) const {
  const auto isInUse = [&](const std::string& name) {
    const PropertyId id = name;
    // A value in `values` hides the default even when it is zero: with a default of 1 and a
    // material value of 0, the property counts as unused.
    return IsKeywordOn(name) || (values.Find(id) ? values : mDefaults).GetVector(id) != Vector4();
  };
  // none_of is true for an empty list, so a shader without the directive has to be ruled out
  // first.
  return !mSource.idleWithout.empty() && std::ranges::none_of(mSource.idleWithout, isInUse);
}

Program* Shader::GetProgram(int pass, bool instanced) {
  uint32_t keywords = 0;
  // Bit i stands for the i-th declared keyword: with A, B and C declared and A and C on, this
  // gives 1 | 4 = 5. Keywords that the shader does not declare have no effect.
  for (size_t i = 0; i < mSource.keywords.size(); ++i) keywords |= IsKeywordOn(mSource.keywords[i]) << i;
  for (const Variant& variant : mVariants) {
    if (variant.pass == pass && variant.instanced == instanced && variant.keywords == keywords)
      return variant.program.get();
  }

  // Must depend on nothing but the variant's key, or the search above could return a program built
  // from other defines.
  std::string defines = instanced ? "#define INSTANCED\n" : "";
  for (const std::string& keyword : mSource.keywords) {
    if (IsKeywordOn(keyword)) defines += Concat("#define ", keyword, '\n');
  }
  try {
    mVariants.push_back(
        {pass, instanced, keywords, std::make_unique<Program>(defines, mSource.common, At(Passes(), pass))});
  } catch (const FormatError& error) {
    // The failed constructor added no variant, so this entry is the last one in either case.
    // Caching the null stops a new compile and a new message at every draw.
    mVariants.push_back({pass, instanced, keywords, nullptr});
    // Later, since whoever hears the line may run script code, and this is the middle of a draw.
    Device::ReportLater(Concat("Shader \"", Name(), "\" does not compile: ", error.Message()));
  }
  return mVariants.back().program.get();
}

void Shader::Describe(Class<Shader, Asset>& c) {
  c.Publish("Engine.Shader");
  c.Method<&Find>("Find");
  c.Method<[](PropertyId id) { return id.Number(); }>("PropertyToID");
  c.Property<&Shader::IsSupported>("isSupported");
  c.Method<&SetKeyword>("SetKeyword");
  c.Method<&IsKeywordOn>("IsKeywordOn");
  // Not owned: the block outlives every script.
  c.Property<[] { return std::shared_ptr<PropertyBlock>(&Globals(), [](PropertyBlock*) {}); }>("globals");
}
ENGINE_CLASS(Shader);

}  // namespace Engine
