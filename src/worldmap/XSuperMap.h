#pragma once

#include "worldmap/modules/XSuperMapEventListener.h"
#include "worldmap/modules/XSuperMapModuleMgr.h"

namespace XFrameWork::SuperMap {

enum class XSuperMapLodType { Lod0, Lod1, Lod2, Lod3 };

// The root of one world map. It loads the summary, starts its modules once that and GPU instancing are ready,
// works out the view, and drives the modules. It takes positions in scene coordinates.
//
// One map runs at a time: modules, helpers and the script bridge all address `Current`, which may be null.
class XSuperMap : public std::enable_shared_from_this<XSuperMap> {
 public:
  using LoadCallback = Engine::Callback<void()>;
  // (is enter, theme id, chunk id)
  using ThemeCallback = Engine::Callback<void(int32_t isEnter, int32_t themeId, int32_t chunkId)>;

  static inline std::shared_ptr<XSuperMap> Current;

  static std::shared_ptr<XSuperMap> CreateMap(const std::string& name, const Handle<Transform>& mapRoot);
  // Null without a current map.
  template <class T>
  static std::shared_ptr<T> CurrentModule() {
    return Current ? Current->Modules->GetModule<T>() : nullptr;
  }

  ~XSuperMap() { Unint(); }

  // Makes the map current, stopped, and asks for its summary. The loader may answer inside the call, so set
  // the position and the callbacks first. A second call starts afresh under the same scene object.
  void InitMap(const std::string& mapName, const Handle<Transform>& mapRoot);
  // Releases the modules and GPU instancing, and drops every answer still on its way. The scene objects stay.
  void Unint();
  void Exit();
  void SetRun(bool bRun);
  void OnUpdate();

  // Fires once, when the first resources and the bitmaps are in.
  void SetLoadCallback(LoadCallback callback) { mLoadCallback = std::move(callback); }
  void SetThemeCallback(ThemeCallback callback) { mThemeCallback = std::move(callback); }

  void SetInitPos(Vector3 pos);
  void SetFollowTransform(const Handle<Transform>& trans, Vector3 offset);
  // Moves the view at the next step; the three after it do so at once.
  void RefreshAOIByPos(Vector3 pos);
  void RefreshAOIByLastView() { ShowViewAtPos(mViewPosition); }
  void ShowViewAtPos(Vector3 pos);
  void ShowViewAtFollow();

  // Puts an object under the map's own, where it is in the world. It goes when the map is initialised again.
  Handle<SceneObject> Adopt(const Handle<SceneObject>& child);

  std::string name;
  float updateWidth = 0;
  // Null until it has arrived.
  std::shared_ptr<const XSuperMapSummary> Summary;
  Handle<Transform> transform;
  Handle<SceneObject> mapObject;
  Handle<Transform> followTransform;
  // Half the view's height.
  float Orth = 9;
  bool IsRunning = false;
  // The theme chunk that last found the view's centre inside it.
  int32_t StayThemeChunkId = INT32_MIN;
  XSuperMapLodType Lod = XSuperMapLodType::Lod0;

  // All five are in edit coordinates.
  Engine::Rect ViewRect;
  Engine::Rect CommonAOI;
  Vector3 InitPos;
  Vector2 AOIPadding;
  Vector3 ViewEditPos;

  // Never null. Unint replaces it, so whoever walks the modules holds a copy of the pointer.
  std::shared_ptr<XSuperMapModuleMgr> Modules = std::make_shared<XSuperMapModuleMgr>();
  XSuperMapEventListener Listener;

 private:
  // How far one initialisation has come.
  struct Progress {
    int32_t waitLoadNums = 0;
    int32_t waitGPUInstNums = 0;
    bool gpuInstInitFinish = false;
    bool preloadResFinish = false;
    bool preloadDataFinish = false;
  };

  // A callback to `Method` that does nothing once this initialisation is over.
  template <auto Method>
  auto Answer();

  void ForgetEarlierMap();
  void InitModule();
  void InitEvent();
  void LoadMap();
  void OnGPUInstFinish();
  void OnMapSummaryLoaded(std::shared_ptr<const XSuperMapSummary> summary);
  void LoadGPUInst();
  void OnRenderGroupReply(bool success, uint32_t renderId);
  void StartInitMap();
  void OnLoadFinish();
  void SetGPUInstRun(bool bRun) const;
  void PlaceView(Vector2 center, Vector2 padding);
  bool HasFollowedMoved() const;

  void OnSetAOIDirty(const XSuperMapEventData* e);
  void OnCamOrthChange(const XSuperMapEventData* e);
  void OnAOIPaddingChange(const XSuperMapEventData* e);
  void OnResPreloadFinish(const XSuperMapEventData* e);
  void OnBitmapPreloadFinish(const XSuperMapEventData* e);
  void OnThemeEnter(const XSuperMapEventData* e) { ReportTheme(1, e); }
  void OnThemeExit(const XSuperMapEventData* e) { ReportTheme(0, e); }
  void ReportTheme(int32_t isEnter, const XSuperMapEventData* e);

  LoadCallback mLoadCallback;
  ThemeCallback mThemeCallback;
  Vector3 mViewPosition;
  Vector3 mFollowOffset;
  // Where the followed object was at the last refresh.
  Vector3 mFollowPosition;
  bool mIsAOIDirty = false;
  bool mIsStepping = false;
  // Null before InitMap and after Unint.
  std::shared_ptr<Progress> mProgress;
  std::vector<Handle<SceneObject>> mChildren;
};

}  // namespace XFrameWork::SuperMap
