/*
 * Runs the enabled overlays inside one Dear ImGui frame and hands the resulting triangles to
 * ScreenOverlay. DrawOverlays first brings the font atlas up to date, then feeds input, opens a
 * window over the whole screen, calls the overlays and renders. The text calls in Gui also record
 * the sizes and characters they are given, which the next rebuild adds. All of this shares one
 * Layer, which Release empties.
 */
#include "engine/gui/Gui.h"

#include <set>

#include <imgui.h>

#include "engine/assets/AssetSources.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Unicode.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/ScreenOverlay.h"
#include "engine/gfx/Texture.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/math/Math.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

constexpr std::string_view kFontPath = "Fonts/Chinese.ttc";
constexpr int kDefaultSize = 16;

// The font atlas holds only the sizes and characters that have been asked for: all of common Chinese at 40
// pixels would take 30 MB of texture, where an overlay shows a few dozen characters.
class Atlas {
 public:
  ImFont* Font(float pixels) {
    // Larger glyphs would soon make the atlas larger than a texture may be.
    constexpr float kLargest = 256;
    // Sizes are whole pixels from 1 to 256: 17.4 becomes 17 and 300 becomes 256. Zero, negative
    // and NaN sizes fail the comparison and become 1.
    const int size = static_cast<int>(std::lround(pixels >= 1 ? std::min(pixels, kLargest) : 1.f));
    if (const auto found = mFonts.find(size); found != mFonts.end() && found->second) return found->second;
    // A new size is entered without a font, which the next rebuild fills in. Until then the caller
    // gets the nearest size that exists.
    mIsDirty |= mFonts.emplace(size, nullptr).second;
    return Nearest(size);
  }

  void Want(std::string_view text) {
    // The atlas has characters of the first plane only.
    for (const char16_t unit : ToUtf16(text)) {
      if (unit >= 0x80 && !IsHighSurrogate(unit) && !IsLowSurrogate(unit))
        mIsDirty |= mCharacters.insert(static_cast<ImWchar>(unit)).second;
    }
  }

  // Outside an ImGui frame only.
  void RebuildIfDirty() {
    if (!mIsDirty && mTexture) return;
    mIsDirty = false;
    if (mFile.empty()) mFile = AssetSources().Read(std::string(kFontPath));
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // Clear frees the fonts, so the pointers in mFonts are all replaced below, even those of sizes
    // that did not change.
    atlas.Clear();
    // The ranges come before the fonts, because AddFont hands ImGui a pointer to them that is read
    // only when the atlas is built.
    MakeRanges();
    for (auto& [size, font] : mFonts) font = AddFont(atlas, static_cast<float>(size));
    // ImGui's own widgets, such as buttons, keep one size whatever the overlays ask for.
    ImGui::GetIO().FontDefault = mFonts.at(kDefaultSize);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    // ImGui's first row is the top one, with v = 0; an Image's first row is the one that v = 0 reads too.
    Image image(width, height, TextureFormat::RGBA32);
    std::copy_n(pixels, image.Data().size(), image.Data().data());
    if (!mTexture)
      mTexture = ImageTexture::New(std::move(image));
    else
      mTexture->SetImage(std::move(image));
    atlas.ClearTexData();
    // The pointer is converted to Texture first, because Render casts the id back to exactly that
    // type.
    atlas.SetTexID(static_cast<Texture*>(mTexture.Get()));
  }

  // The default size is put back at once, since RebuildIfDirty looks it up with at(). The font
  // file's bytes are kept, so a later rebuild need not read them again.
  void Reset() {
    mFonts.clear();
    mFonts.emplace(kDefaultSize, nullptr);
    mCharacters.clear();
    mTexture = nullptr;
    mIsDirty = true;
  }

 private:
  ImFont* AddFont(ImFontAtlas& atlas, float pixels) {
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    // The atlas neither owns nor writes the file.
    return atlas.AddFontFromMemoryTTF(mFile.data(), static_cast<int>(mFile.size()), pixels, &config,
                                      mRanges.Data);
  }

  void MakeRanges() {
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(ImGui::GetIO().Fonts->GetGlyphRangesDefault());
    for (const ImWchar code : mCharacters) builder.AddChar(code);
    // BuildRanges appends, so the ranges of the previous build have to go first.
    mRanges.clear();
    builder.BuildRanges(&mRanges);
  }

  // Sizes are visited in ascending order and only a strictly smaller distance replaces the choice,
  // so a tie goes to the smaller one: with 16 and 24 built, 20 gives 16. Null until the first
  // rebuild has made a font.
  ImFont* Nearest(int size) const {
    ImFont* nearest = nullptr;
    int distance = INT_MAX;
    for (const auto& [other, font] : mFonts) {
      if (font && std::abs(other - size) < distance) {
        nearest = font;
        distance = std::abs(other - size);
      }
    }
    return nearest;
  }

  std::map<int, ImFont*> mFonts{{kDefaultSize, nullptr}};
  std::set<ImWchar> mCharacters;
  ImVector<ImWchar> mRanges;
  Bytes mFile;
  Handle<ImageTexture> mTexture;
  bool mIsDirty = true;
};

struct Layer {
  Atlas atlas;
  std::vector<Handle<GuiComponent>> overlays;
  bool isInFrame = false;
};

// The layer is never destroyed, so components can still reach it while other static objects are
// being torn down.
Layer& TheLayer() {
  static auto& layer = *new Layer;
  return layer;
}

void FeedInput(ImGuiIO& io) {
  const Vector2 size = Screen::Size();
  io.DisplaySize = {size.x, size.y};
  // ImGui requires a positive time step, so a delta of zero is raised to a tenth of a millisecond.
  io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
  const Vector2 mouse = Input::MousePosition();
  // Input counts y from the bottom and ImGui from the top: on a screen 720 high, 700 becomes 20. A
  // position of -FLT_MAX tells ImGui that there is no mouse, so nothing stays hovered.
  io.MousePos = Input::IsMouseHovering() ? ImVec2(mouse.x, size.y - mouse.y) : ImVec2(-FLT_MAX, -FLT_MAX);
  io.MouseDown[0] = Input::IsButtonHeld(MouseButton::Left);
}

void Render(const ImDrawData& data) {
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
  for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
    vertices.clear();
    for (const ImDrawVert& v : list->VtxBuffer) {
      const auto byte = [&](int shift) { return static_cast<uint8_t>(v.col >> shift); };
      vertices.push_back({{v.pos.x, v.pos.y, 0}, {byte(0), byte(8), byte(16), byte(24)}, {v.uv.x, v.uv.y}});
    }
    for (const ImDrawCmd& command : list->CmdBuffer) {
      if (command.UserCallback || command.ElemCount == 0) continue;
      const ImVec4 clip = command.ClipRect;
      // The area is widened to whole pixels: a clip from 10.4 to 20.2 starts at 10 and is 11 wide.
      const PixelArea area{ToInt(std::floor(clip.x)), ToInt(std::floor(clip.y)),
                           ToInt(std::ceil(clip.z - std::floor(clip.x))),
                           ToInt(std::ceil(clip.w - std::floor(clip.y)))};
      if (area.width <= 0 || area.height <= 0) continue;
      indices.clear();
      // A command's indices count from its own vertex offset, while DrawTriangles is given the
      // vertices of the whole list, so the offset is added to each index.
      for (const ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount))
        indices.push_back(index + command.VtxOffset);
      ScreenOverlay::DrawTriangles(*static_cast<Texture*>(command.GetTexID()), vertices, indices, area);
    }
  }
}

void BeginScreenWindow() {
  constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                      ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                      ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav;
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::Begin("##Overlays", nullptr, kFlags);
  ImGui::PopStyleVar(2);
}

void DrawOverlays() {
  Layer& layer = TheLayer();
  std::erase_if(layer.overlays, [](const Handle<GuiComponent>& overlay) { return !overlay; });
  if (layer.overlays.empty() || !Graphics::DrawsFrames() || Screen::Width() <= 0 || Screen::Height() <= 0)
    return;
  if (!ImGui::GetCurrentContext()) {
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().LogFilename = nullptr;
  }
  // This has to come before NewFrame, since the fonts may not change while a frame is open.
  layer.atlas.RebuildIfDirty();
  ImGuiIO& io = ImGui::GetIO();
  FeedInput(io);
  ImGui::NewFrame();
  BeginScreenWindow();
  {
    const ScopedValue inFrame(layer.isInFrame, true);
    // A copy: an overlay may enable or disable others.
    for (const Handle<GuiComponent>& overlay : std::vector(layer.overlays)) {
      // An overlay that ran earlier in this loop may have destroyed or disabled this one, so it is
      // tested just before its call. Guarded keeps one overlay's failure from skipping the others
      // and the End that must match Begin.
      if (overlay && overlay->IsActiveAndEnabled()) Guarded([&] { overlay->OnGui(); });
    }
  }
  ImGui::End();
  ImGui::Render();
  Render(*ImGui::GetDrawData());
}

void Release() {
  if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
  TheLayer().atlas.Reset();
  TheLayer().overlays.clear();
}

const FrameHook kDraw(Phase::Overlays, DrawOverlays);
const FrameHook kRelease(Phase::Release, Release);

ImVec2 ToIm(Vector2 v) { return {v.x, v.y}; }
ImU32 ToIm(Color color) { return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a}); }

}  // namespace

void GuiComponent::OnEnable() {
  std::vector<Handle<GuiComponent>>& overlays = TheLayer().overlays;
  const Handle<GuiComponent> self(this);
  // An overlay is listed once however often it is enabled. Disabling removes it, so enabling it
  // again moves it to the end, on top of the others.
  if (std::ranges::find(overlays, self) == overlays.end()) overlays.push_back(self);
}

void GuiComponent::OnDisable() { std::erase(TheLayer().overlays, Handle<GuiComponent>(this)); }

namespace Gui {

ImFont* Font(float pixels) { return TheLayer().atlas.Font(pixels); }

void PrepareText(std::string_view text, float pixels) {
  TheLayer().atlas.Font(pixels);
  TheLayer().atlas.Want(text);
}

void Label(Rect area, std::string_view text, const GuiStyle& style) {
  if (!TheLayer().isInFrame) return;
  PrepareText(text, style.fontSize);
  ImFont* const font = Font(style.fontSize);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  // The size is passed apart from the font, so a nearest font of another size is scaled to the one
  // asked for. With an end pointer the text needs no terminating zero.
  list.AddText(font, style.fontSize, ToIm(area.Min()), ToIm(style.color), begin, end);
  // The font has no bold face: a second copy one pixel to the right thickens the strokes.
  if (style.bold) list.AddText(font, style.fontSize, {area.x + 1, area.y}, ToIm(style.color), begin, end);
}

void Box(Rect area) {
  if (!TheLayer().isInFrame) return;
  ImDrawList& list = *ImGui::GetWindowDrawList();
  constexpr float kRounding = 3;
  list.AddRectFilled(ToIm(area.Min()), ToIm(area.Max()), IM_COL32(0, 0, 0, 150), kRounding);
  list.AddRect(ToIm(area.Min()), ToIm(area.Max()), IM_COL32(200, 200, 200, 160), kRounding);
}

// At (10, 20) the pushed id is 79210, and at (20, 10) it is 158390. As the position is part of the
// identity, a button that moves between press and release counts as another one and reports no
// click.
bool Button(Rect area, std::string_view text) {
  if (!TheLayer().isInFrame) return false;
  PrepareText(text, ImGui::GetFontSize());
  ImGui::SetCursorScreenPos(ToIm(area.Min()));
  // The label is also the identity; the position tells apart buttons with one text.
  ImGui::PushID(static_cast<int>(area.x * 7919 + area.y));
  const bool pressed = ImGui::Button(std::string(text).c_str(), ToIm(area.Size()));
  ImGui::PopID();
  return pressed;
}

}  // namespace Gui

ENGINE_CLASS(GuiComponent);

}  // namespace Engine
