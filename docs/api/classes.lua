---@meta
-- Made by tolvo-reference from the class descriptions; scripts/reference.sh renews it.
-- Parameters are named by their places. What Lua itself defines is in builtins.lua.

---@class Action_Float_UObject_String_String_Wrap
---@field __call fun(a: table?, b: number, c: Engine.Object?, d: string?, e: string?)
Action_Float_UObject_String_String_Wrap = {}

---@class Action_UObject_String_String_Wrap
---@field __call fun(a: table?, b: Engine.Object?, c: string?, d: string?)
Action_UObject_String_String_Wrap = {}

---@class Engine
---@field IsValid fun(...: any): any
---@field Destroy fun(a: Engine.Object?)
---@field DestroyNow fun(a: Engine.Object?)
---@field Instantiate fun(a: Engine.SceneObject, b: Engine.Transform?): Engine.SceneObject?
Engine = {}

---@class Engine.AnimationClip : Engine.Asset
---@field loop boolean read-only
---@field length number read-only
Engine.AnimationClip = {}

---@class Engine.AnimationTimelineClip : Engine.TimelineClip

---@class Engine.AnimationTrack : Engine.TimelineTrack

---@class Engine.Animator : Engine.Component
---@field controller Engine.AnimatorController?
---@field Play fun(self: Engine.Animator, a: string, b?: integer, c?: number)
---@field IsInState fun(self: Engine.Animator, a: string, b?: integer): boolean
---@field GetStateLength fun(self: Engine.Animator, a?: integer): number
---@field GetNormalizedTime fun(self: Engine.Animator, a?: integer): number
Engine.Animator = {}

---@class Engine.AnimatorController : Engine.Asset
---@field clips (Engine.AnimationClip?)[] read-only
Engine.AnimatorController = {}

---@class Engine.Application
---@field platform Engine.Platform static read-only
---@field isFocused boolean static read-only
---@field systemLanguage string static read-only
---@field arguments string[] static read-only
---@field targetFrameRate integer static
---@field runInBackground boolean static
---@field sleepTimeout integer static
---@field Quit fun()
Engine.Application = {}

---@class Engine.Asset : Engine.Object
Engine.Asset = {}

---@class Engine.AsyncOperation
---@field isDone boolean read-only
---@field progress number read-only
Engine.AsyncOperation = {}

---@class Engine.AudioClip : Engine.Asset
---@field length number read-only
---@field channels integer read-only
---@field frequency integer read-only
Engine.AudioClip = {}

---@class Engine.AudioSource : Engine.Component
---@field playOnCreate boolean
---@field clip Engine.AudioClip?
---@field loop boolean
---@field pitch number
---@field volume number
---@field mute boolean
---@field isPlaying boolean read-only
---@field isPaused boolean read-only
---@field Play fun(self: Engine.AudioSource)
---@field Stop fun(self: Engine.AudioSource)
---@field Pause fun(self: Engine.AudioSource)
---@field UnPause fun(self: Engine.AudioSource)
Engine.AudioSource = {}

---@class Engine.AxisEvent : Engine.EventData
---@field moveVector Engine.Vector2
---@field moveDir Engine.MoveDirection
---@field New fun(): Engine.AxisEvent?
Engine.AxisEvent = {}

---@class Engine.BoundsInt
---@field position Engine.Vector3
---@field size Engine.Vector3
---@field New fun(): Engine.BoundsInt?
Engine.BoundsInt = {}

---@class Engine.BoxCollider : Engine.Collider
---@field size Engine.Vector3
---@field center Engine.Vector3
Engine.BoxCollider = {}

---@class Engine.BoxCollider2D : Engine.Collider2D
---@field size Engine.Vector2
Engine.BoxCollider2D = {}

---@class Engine.BundleManifest : Engine.Asset
---@field GetAllDependencies fun(self: Engine.BundleManifest, a: string): string[]
Engine.BundleManifest = {}

---@class Engine.Bytes
---@field New fun(a: integer): Engine.Bytes|string
---@field New fun(a: Engine.Bytes|string): Engine.Bytes|string
---@field ToString fun(a: Engine.Bytes|string): string
---@field __len fun(a: Engine.Bytes|string, ...: boolean): integer|string
Engine.Bytes = {}

---@class Engine.Camera : Engine.Component
---@field orthographic boolean
---@field orthographicSize number
---@field fieldOfView number
---@field nearClip number
---@field farClip number
---@field viewport Engine.Rect
---@field clearMode Engine.Camera.ClearMode
---@field backgroundColor Engine.Color
---@field cullingMask integer
---@field depth number
---@field targetTexture Engine.RenderTexture?
---@field renderType Engine.Camera.RenderType
---@field postProcessing boolean
---@field transparencySortMode Engine.Camera.SortMode
---@field transparencySortAxis Engine.Vector3
---@field allowHDR boolean
---@field allowMSAA boolean
---@field main Engine.Camera? static read-only
---@field pixelRect Engine.Rect read-only
---@field pixelWidth integer read-only
---@field pixelHeight integer read-only
---@field aspect number read-only
---@field CopyFrom fun(self: Engine.Camera, a: Engine.Camera)
---@field Render fun(self: Engine.Camera)
---@field WorldToScreenPoint fun(self: Engine.Camera, a: Engine.Vector3): Engine.Vector3
---@field ScreenToWorldPoint fun(self: Engine.Camera, a: Engine.Vector3): Engine.Vector3
---@field WorldToViewportPoint fun(self: Engine.Camera, a: Engine.Vector3): Engine.Vector3
---@field ViewportToWorldPoint fun(self: Engine.Camera, a: Engine.Vector3): Engine.Vector3
---@field ScreenPointToRay fun(self: Engine.Camera, a: Engine.Vector2): Engine.Ray
Engine.Camera = {}

---@class Engine.CameraBrain : Engine.Component
---@field cameraCut (fun(a: Engine.CameraBrain?))?
---@field cameraActivated (fun(a: Engine.VirtualCamera?, b: Engine.VirtualCamera?))?
---@field activeVirtualCamera Engine.VirtualCamera? read-only
Engine.CameraBrain = {}

---@class Engine.Canvas : Engine.UIComponent
---@field sortingLayerName string
---@field sortingOrder integer
---@field additionalChannels integer
---@field renderMode Engine.Canvas.RenderMode
---@field camera Engine.Camera?
---@field planeDistance number
---@field scaleFactor number
---@field pixelPerfect boolean
---@field overrideSorting boolean
---@field isRootCanvas boolean read-only
---@field rootCanvas Engine.Canvas? read-only
---@field displaySize Engine.Vector2 read-only
---@field batchCount integer read-only
---@field ForceUpdate fun()
Engine.Canvas = {}

---@class Engine.CanvasGroup : Engine.UIComponent
---@field blocksRaycasts boolean
---@field alpha number
---@field interactable boolean
---@field ignoreParentGroups boolean
Engine.CanvasGroup = {}

---@class Engine.CanvasScaler : Engine.UIComponent
---@field referenceResolution Engine.Vector2
---@field matchMode Engine.CanvasScaler.MatchMode
---@field matchWidthOrHeight number
Engine.CanvasScaler = {}

---@class Engine.CharacterInfo
---@field code integer read-only
---@field index integer read-only
---@field length integer read-only
---@field line integer read-only
---@field origin number read-only
---@field advance number read-only
---@field ascender number read-only
---@field descender number read-only
---@field isVisible boolean read-only

---@class Engine.Collider : Engine.Component
---@field bounds Engine.Bounds read-only
Engine.Collider = {}

---@class Engine.Collider2D : Engine.Component
---@field isTrigger boolean
---@field offset Engine.Vector2
---@field bounds Engine.Bounds read-only
---@field OverlapPoint fun(self: Engine.Collider2D, a: Engine.Vector2): boolean
Engine.Collider2D = {}

---@class Engine.CommandBuffer
---@field name string
---@field New fun(a?: string): Engine.CommandBuffer?
---@field Clear fun(self: Engine.CommandBuffer)
---@field SetRenderTarget fun(self: Engine.CommandBuffer, a: Engine.RenderTexture?)
---@field SetViewProjection fun(self: Engine.CommandBuffer, a: Engine.Matrix4, b: Engine.Matrix4)
---@field ClearRenderTarget fun(self: Engine.CommandBuffer, a: boolean, b: boolean, c?: Engine.Color)
---@field DrawMesh fun(self: Engine.CommandBuffer, a: Engine.Mesh, b: Engine.Matrix4, c: Engine.Material, d?: integer, e?: integer)
---@field DrawRenderer fun(self: Engine.CommandBuffer, a: Engine.Renderer, b: Engine.Material, c?: integer)
---@field Blit fun(self: Engine.CommandBuffer, a: Engine.Texture?, b: Engine.RenderTexture?, c?: Engine.Material?, d?: integer)
Engine.CommandBuffer = {}

---@class Engine.Component : Engine.Object
---@field enabled boolean
---@field isActiveAndEnabled boolean read-only
---@field sceneObject Engine.SceneObject? read-only
---@field transform Engine.Transform? read-only
---@field GetComponent fun(self: Engine.Component, a: Engine.ClassOrName): Engine.Component?
---@field StartTask fun(self: Engine.Component, a: Engine.Task): Engine.Task
---@field StopAllTasks fun(self: Engine.Component)
---@field AddUniqueComponent fun(self: Engine.Component, a: Engine.ClassOrName): Engine.Component?
---@field GetComponentInPath fun(self: Engine.Component, a: string, b: string): Engine.Component?
Engine.Component = {}

---@class Engine.ContentSizeFitter : Engine.UIComponent
---@field horizontalFit Engine.ContentSizeFitter.FitMode
---@field verticalFit Engine.ContentSizeFitter.FitMode
Engine.ContentSizeFitter = {}

---@class Engine.Curve
---@field New fun(): Engine.Curve?
---@field Linear fun(a: number, b: number, c: number, d: number): Engine.Curve
---@field EaseInOut fun(a: number, b: number, c: number, d: number): Engine.Curve
---@field AddKey fun(self: Engine.Curve, a: number, b: number, c?: number, d?: number)
---@field Evaluate fun(self: Engine.Curve, a: number): number
Engine.Curve = {}

---@class Engine.DataBuffer : Engine.Asset
---@field New fun(): Engine.DataBuffer?
---@field SetData fun(self: Engine.DataBuffer, a: number[])
Engine.DataBuffer = {}

---@class Engine.DateTime
---@field year integer read-only
---@field month integer read-only
---@field day integer read-only
---@field hour integer read-only
---@field minute integer read-only
---@field second integer read-only
---@field millisecond integer read-only
---@field dayOfWeek integer read-only
---@field Format fun(self: Engine.DateTime, a: string): string
---@field __tostring fun(self: Engine.DateTime): string

---@class Engine.Dropdown : Engine.Selectable
---@field captionText Engine.UIText?
---@field template Engine.RectTransform?
---@field onValueChanged (fun(a: integer))?
---@field options string[]
---@field value integer
---@field isExpanded boolean read-only
---@field SetValueWithoutNotify fun(self: Engine.Dropdown, a: integer)
---@field RefreshShownValue fun(self: Engine.Dropdown)
---@field Show fun(self: Engine.Dropdown)
---@field Hide fun(self: Engine.Dropdown)
Engine.Dropdown = {}

---@class Engine.EditorFlags : Engine.Component

---@class Engine.EffectRenderer : Engine.Renderer

---@class Engine.EventData
---@field used boolean read-only
---@field New fun(): Engine.EventData?
---@field Use fun(self: Engine.EventData)
Engine.EventData = {}

---@class Engine.EventSystem : Engine.Component
---@field current Engine.EventSystem? static read-only
---@field dragThreshold integer
---@field sendNavigationEvents boolean
---@field selected Engine.SceneObject?
---@field RaycastAll fun(self: Engine.EventSystem, a: Engine.PointerEvent): Engine.RaycastResult[]
---@field IsPointerOverObject fun(self: Engine.EventSystem, a?: integer): boolean
Engine.EventSystem = {}

---@class Engine.EventTrigger : Engine.Component
---@field AddListener fun(self: Engine.EventTrigger, a: Engine.EventTrigger.Kind, b: (fun(a: Engine.EventData))?)
---@field RemoveListener fun(self: Engine.EventTrigger, a: Engine.EventTrigger.Kind, b: (fun(a: Engine.EventData))?)
Engine.EventTrigger = {}

---@class Engine.FontAsset : Engine.Asset
---@field fallbacks (Engine.FontAsset?)[]
---@field material Engine.Material? read-only
Engine.FontAsset = {}

---@class Engine.Graphic : Engine.UIComponent
---@field raycastTarget boolean
---@field color Engine.Color
---@field material Engine.Material?
---@field canvas Engine.Canvas? read-only
---@field SetNativeSize fun(self: Engine.Graphic)
---@field SetAllDirty fun(self: Engine.Graphic)
---@field CrossFadeColor fun(self: Engine.Graphic, a: Engine.Color, b: number)
---@field CrossFadeAlpha fun(self: Engine.Graphic, a: number, b: number)
Engine.Graphic = {}

---@class Engine.Graphics
---@field Execute fun(a: Engine.CommandBuffer)
---@field Blit fun(a: Engine.Texture?, b: Engine.RenderTexture?, c?: Engine.Material?, d?: integer)
---@field CaptureScreen fun(): Engine.ImageTexture?
Engine.Graphics = {}

---@class Engine.Grid : Engine.Component
---@field cellSize Engine.Vector3
---@field cellLayout Engine.Grid.Layout
---@field LocalToCell fun(self: Engine.Grid, a: Engine.Vector3): Engine.Vector3
---@field CellToLocal fun(self: Engine.Grid, a: Engine.Vector3): Engine.Vector3
Engine.Grid = {}

---@class Engine.GridLayoutGroup : Engine.LayoutGroup
---@field cellSize Engine.Vector2
---@field spacing Engine.Vector2
---@field startAxis Engine.GridLayoutGroup.StartAxis
---@field constraint Engine.GridLayoutGroup.Constraint
---@field constraintCount integer
Engine.GridLayoutGroup = {}

---@class Engine.GuiComponent : Engine.Component

---@class Engine.HorizontalLayoutGroup : Engine.LinearLayoutGroup
Engine.HorizontalLayoutGroup = {}

---@class Engine.ImageTexture : Engine.Texture
---@field white Engine.ImageTexture? static read-only
---@field New fun(a: integer, b: integer, c?: Engine.TextureFormat): Engine.ImageTexture?
---@field Decode fun(a: Engine.Bytes|string): Engine.ImageTexture?
---@field GetPixel fun(self: Engine.ImageTexture, a: integer, b: integer): Engine.Color
---@field SetPixel fun(self: Engine.ImageTexture, a: integer, b: integer, c: Engine.Color)
---@field EncodePng fun(self: Engine.ImageTexture): Engine.Bytes|string
---@field EncodeJpg fun(self: Engine.ImageTexture, a?: integer): Engine.Bytes|string
Engine.ImageTexture = {}

---@class Engine.Input
---@field touchCount integer static read-only
---@field mousePosition Engine.Vector2 static read-only
---@field scrollDelta Engine.Vector2 static read-only
---@field acceleration Engine.Vector3 static read-only
---@field clipboard string static
---@field GetTouch fun(a: integer): Engine.Touch
---@field IsButtonHeld fun(a: Engine.MouseButton): boolean
---@field WasButtonPressed fun(a: Engine.MouseButton): boolean
---@field WasButtonReleased fun(a: Engine.MouseButton): boolean
---@field IsKeyHeld fun(a: Engine.Key): boolean
---@field WasKeyPressed fun(a: Engine.Key): boolean
---@field WasKeyReleased fun(a: Engine.Key): boolean
Engine.Input = {}

---@class Engine.KeyEvent
---@field key Engine.Key
---@field character integer
---@field shift boolean
---@field control boolean
---@field alt boolean
---@field New fun(): Engine.KeyEvent?
Engine.KeyEvent = {}

---@class Engine.Layout
---@field GetPreferredWidth fun(a: Engine.RectTransform): number
---@field GetPreferredHeight fun(a: Engine.RectTransform): number
---@field MarkForRebuild fun(a: Engine.RectTransform)
---@field RebuildNow fun(a: Engine.RectTransform)
Engine.Layout = {}

---@class Engine.LayoutElement : Engine.UIComponent
---@field minWidth number
---@field minHeight number
---@field preferredWidth number
---@field preferredHeight number
---@field flexibleWidth number
---@field flexibleHeight number
---@field layoutPriority integer
---@field ignoreLayout boolean
Engine.LayoutElement = {}

---@class Engine.LayoutGroup : Engine.UIComponent
---@field padding Engine.Padding?
---@field childAlignment Engine.Alignment
Engine.LayoutGroup = {}

---@class Engine.Light : Engine.Component
---@field main Engine.Light? static read-only
---@field color Engine.Color
---@field intensity number
Engine.Light = {}

---@class Engine.LineRenderer : Engine.RibbonRenderer
---@field worldSpace boolean
---@field positionCount integer
---@field GetPosition fun(self: Engine.LineRenderer, a: integer): Engine.Vector3
---@field SetPosition fun(self: Engine.LineRenderer, a: integer, b: Engine.Vector3)
---@field SetPositions fun(self: Engine.LineRenderer, a: Engine.Vector3[])
Engine.LineRenderer = {}

---@class Engine.LinearLayoutGroup : Engine.LayoutGroup
---@field spacing number
---@field controlChildWidth boolean
---@field controlChildHeight boolean
---@field expandChildWidth boolean
---@field expandChildHeight boolean

---@class Engine.LuaLooper : Engine.Component

---@class Engine.MaskableGraphic : Engine.Graphic
---@field maskable boolean
Engine.MaskableGraphic = {}

---@class Engine.Material : Engine.Asset
---@field shader Engine.Shader?
---@field renderQueue integer
---@field color Engine.Color
---@field mainTexture Engine.Texture?
---@field enableInstancing boolean
---@field New fun(a: Engine.Shader?): Engine.Material?
---@field Copy fun(self: Engine.Material): Engine.Material?
---@field HasProperty fun(self: Engine.Material, a: string|integer): boolean
---@field GetTextureScale fun(self: Engine.Material, a: string|integer): Engine.Vector2
---@field GetTextureOffset fun(self: Engine.Material, a: string|integer): Engine.Vector2
---@field SetTextureScale fun(self: Engine.Material, a: string|integer, b: Engine.Vector2)
---@field SetTextureOffset fun(self: Engine.Material, a: string|integer, b: Engine.Vector2)
---@field SetInt fun(self: Engine.Material, a: string|integer, b: integer)
---@field SetFloat fun(self: Engine.Material, a: string|integer, b: number)
---@field SetColor fun(self: Engine.Material, a: string|integer, b: Engine.Color)
---@field SetVector fun(self: Engine.Material, a: string|integer, b: Engine.Vector4)
---@field SetMatrix fun(self: Engine.Material, a: string|integer, b: Engine.Matrix4)
---@field SetTexture fun(self: Engine.Material, a: string|integer, b: Engine.Texture?)
---@field SetBuffer fun(self: Engine.Material, a: string|integer, b: Engine.DataBuffer?)
---@field GetInt fun(self: Engine.Material, a: string|integer): integer
---@field GetFloat fun(self: Engine.Material, a: string|integer): number
---@field GetColor fun(self: Engine.Material, a: string|integer): Engine.Color
---@field GetVector fun(self: Engine.Material, a: string|integer): Engine.Vector4
---@field GetMatrix fun(self: Engine.Material, a: string|integer): Engine.Matrix4
---@field GetTexture fun(self: Engine.Material, a: string|integer): Engine.Texture?
Engine.Material = {}

---@class Engine.Mesh : Engine.Asset
---@field quad Engine.Mesh? static read-only
---@field cube Engine.Mesh? static read-only
---@field vertexCount integer read-only
---@field submeshCount integer read-only
---@field bounds Engine.Bounds read-only
---@field New fun(): Engine.Mesh?
---@field Copy fun(self: Engine.Mesh): Engine.Mesh?
---@field Clear fun(self: Engine.Mesh)
---@field GetPositions fun(self: Engine.Mesh): Engine.Vector3[]
---@field SetPositions fun(self: Engine.Mesh, a: Engine.Vector3[])
---@field SetColors fun(self: Engine.Mesh, a: Engine.Color[])
---@field SetNormals fun(self: Engine.Mesh, a: Engine.Vector3[])
---@field SetUVs fun(self: Engine.Mesh, a: integer, b: Engine.Vector2[])
---@field SetTriangles fun(self: Engine.Mesh, a: integer[], b?: integer)
---@field RecalculateNormals fun(self: Engine.Mesh)
Engine.Mesh = {}

---@class Engine.MeshRenderer : Engine.Renderer
---@field mesh Engine.Mesh?
---@field GetOwnMesh fun(self: Engine.MeshRenderer): Engine.Mesh?
Engine.MeshRenderer = {}

---@class Engine.Object
---@field name string
---@field GetInstanceID fun(self: Engine.Object): integer
---@field GetClassName fun(self: Engine.Object): string
---@field IsA fun(self: Engine.Object, a: Engine.ClassOrName): boolean
Engine.Object = {}

---@class Engine.OverflowingGraphic : Engine.MaskableGraphic

---@class Engine.Padding
---@field left integer
---@field right integer
---@field top integer
---@field bottom integer
---@field New fun(a?: integer, b?: integer, c?: integer, d?: integer): Engine.Padding?
Engine.Padding = {}

---@class Engine.ParticleSystem : Engine.EffectRenderer
---@field playOnEnable boolean
---@field loop boolean
---@field duration number
---@field burst integer
---@field rate number
---@field maxParticles integer
---@field worldSpace boolean
---@field shape Engine.ParticleSystem.Shape
---@field radius number
---@field coneAngle number
---@field lifetime Engine.Vector2
---@field startSpeed Engine.Vector2
---@field startSize Engine.Vector2
---@field startRotation Engine.Vector2
---@field spin Engine.Vector2
---@field startColor Engine.Color
---@field acceleration Engine.Vector3
---@field drag number
---@field endScale number
---@field endTint Engine.Color
---@field isEmitting boolean read-only
---@field isAlive boolean read-only
---@field particleCount integer read-only
---@field Play fun(self: Engine.ParticleSystem)
---@field Stop fun(self: Engine.ParticleSystem)
---@field Clear fun(self: Engine.ParticleSystem)
---@field Emit fun(self: Engine.ParticleSystem, a: integer)
---@field GetSprite fun(self: Engine.ParticleSystem, a: integer): Engine.Sprite?
---@field SetSprite fun(self: Engine.ParticleSystem, a: integer, b: Engine.Sprite?)
Engine.ParticleSystem = {}

---@class Engine.Physics
---@field DefaultLayers integer static read-only
---@field simulationMode Engine.SimulationMode static
---@field Raycast fun(a: Engine.Ray, b?: number, c?: integer): Engine.RaycastHit?
---@field RaycastAll fun(a: Engine.Ray, b?: number, c?: integer): Engine.RaycastHit[]
Engine.Physics = {}

---@class Engine.Physics2D
---@field Raycast fun(a: Engine.Vector2, b: Engine.Vector2, c?: number, d?: integer): Engine.RaycastHit2D?
Engine.Physics2D = {}

---@class Engine.Physics2DRaycaster : Engine.PhysicsRaycaster
Engine.Physics2DRaycaster = {}

---@class Engine.PhysicsRaycaster : Engine.Raycaster
---@field eventMask integer
Engine.PhysicsRaycaster = {}

---@class Engine.Pipeline
---@field current Engine.PipelineAsset? static read-only
---@field renderScale number static
---@field uberMaterial Engine.Material? static read-only
Engine.Pipeline = {}

---@class Engine.PipelineAsset : Engine.Asset
---@field features (Engine.RenderFeature?)[] read-only
Engine.PipelineAsset = {}

---@class Engine.PlainText : Engine.TextGraphic
Engine.PlainText = {}

---@class Engine.PlayableAsset : Engine.Asset
---@field duration number read-only
Engine.PlayableAsset = {}

---@class Engine.PlayableDirector : Engine.Component
---@field playOnStart boolean
---@field playableAsset Engine.PlayableAsset?
---@field time number
---@field initialTime number
---@field isPlaying boolean read-only
---@field Play fun(self: Engine.PlayableDirector)
---@field Pause fun(self: Engine.PlayableDirector)
---@field Resume fun(self: Engine.PlayableDirector)
---@field Stop fun(self: Engine.PlayableDirector)
---@field Evaluate fun(self: Engine.PlayableDirector)
---@field RebuildGraph fun(self: Engine.PlayableDirector)
Engine.PlayableDirector = {}

---@class Engine.PointerEvent : Engine.EventData
---@field pointerId integer
---@field button Engine.MouseButton
---@field position Engine.Vector2
---@field delta Engine.Vector2
---@field pressPosition Engine.Vector2
---@field scrollDelta Engine.Vector2
---@field clickCount integer
---@field eligibleForClick boolean
---@field dragging boolean
---@field useDragThreshold boolean
---@field currentRaycast Engine.RaycastResult read-only
---@field pressRaycast Engine.RaycastResult read-only
---@field pointerEnter Engine.SceneObject? read-only
---@field pointerPress Engine.SceneObject?
---@field pointerDrag Engine.SceneObject?
---@field pressCamera Engine.Camera? read-only
---@field enterCamera Engine.Camera? read-only
---@field New fun(a?: Engine.Vector2): Engine.PointerEvent?
Engine.PointerEvent = {}

---@class Engine.PolygonCollider2D : Engine.Collider2D
---@field points Engine.Vector2[]
Engine.PolygonCollider2D = {}

---@class Engine.PropertyBlock
---@field isEmpty boolean read-only
---@field New fun(): Engine.PropertyBlock?
---@field Clear fun(self: Engine.PropertyBlock)
---@field SetInt fun(self: Engine.PropertyBlock, a: string|integer, b: integer)
---@field SetFloat fun(self: Engine.PropertyBlock, a: string|integer, b: number)
---@field SetColor fun(self: Engine.PropertyBlock, a: string|integer, b: Engine.Color)
---@field SetVector fun(self: Engine.PropertyBlock, a: string|integer, b: Engine.Vector4)
---@field SetMatrix fun(self: Engine.PropertyBlock, a: string|integer, b: Engine.Matrix4)
---@field SetTexture fun(self: Engine.PropertyBlock, a: string|integer, b: Engine.Texture?)
---@field SetBuffer fun(self: Engine.PropertyBlock, a: string|integer, b: Engine.DataBuffer?)
---@field GetInt fun(self: Engine.PropertyBlock, a: string|integer): integer
---@field GetFloat fun(self: Engine.PropertyBlock, a: string|integer): number
---@field GetColor fun(self: Engine.PropertyBlock, a: string|integer): Engine.Color
---@field GetVector fun(self: Engine.PropertyBlock, a: string|integer): Engine.Vector4
---@field GetMatrix fun(self: Engine.PropertyBlock, a: string|integer): Engine.Matrix4
---@field GetTexture fun(self: Engine.PropertyBlock, a: string|integer): Engine.Texture?
Engine.PropertyBlock = {}

---@class Engine.Quaternion
---@field Euler fun(a: Engine.Vector3): Engine.Quaternion
---@field Euler fun(a: number, b: number, c: number): Engine.Quaternion
---@field ToEuler fun(self: Engine.Quaternion): Engine.Vector3
---@field AngleAxis fun(a: number, b: Engine.Vector3): Engine.Quaternion
---@field LookRotation fun(a: Engine.Vector3, b?: Engine.Vector3): Engine.Quaternion
---@field Inverse fun(self: Engine.Quaternion): Engine.Quaternion
---@field Multiply fun(self: Engine.Quaternion, a: Engine.Quaternion): Engine.Quaternion
---@field Multiply fun(self: Engine.Quaternion, a: Engine.Vector3): Engine.Vector3
Engine.Quaternion = {}

---@class Engine.RawImage : Engine.MaskableGraphic
---@field texture Engine.Texture?
---@field uvRect Engine.Rect
Engine.RawImage = {}

---@class Engine.RaycastHit
---@field collider Engine.Collider? read-only
---@field sceneObject Engine.SceneObject? read-only
---@field point Engine.Vector3 read-only
---@field normal Engine.Vector3 read-only
---@field distance number read-only
Engine.RaycastHit = {}

---@class Engine.RaycastHit2D
---@field collider Engine.Collider2D? read-only
---@field sceneObject Engine.SceneObject? read-only
---@field point Engine.Vector2 read-only
---@field distance number read-only
Engine.RaycastHit2D = {}

---@class Engine.RaycastResult
---@field sceneObject Engine.SceneObject? read-only
---@field raycaster Engine.Raycaster? read-only
---@field sortingOrder integer read-only
---@field depth integer read-only
---@field distance number read-only
---@field worldPosition Engine.Vector3 read-only
---@field worldNormal Engine.Vector3 read-only
---@field screenPosition Engine.Vector2 read-only
Engine.RaycastResult = {}

---@class Engine.Raycaster : Engine.Component
---@field eventCamera Engine.Camera? read-only
Engine.Raycaster = {}

---@class Engine.RectMask : Engine.UIComponent
Engine.RectMask = {}

---@class Engine.RectTransform : Engine.Transform
---@field anchorMin Engine.Vector2
---@field anchorMax Engine.Vector2
---@field pivot Engine.Vector2
---@field anchoredPosition Engine.Vector2
---@field sizeDelta Engine.Vector2
---@field offsetMin Engine.Vector2
---@field offsetMax Engine.Vector2
---@field rect Engine.Rect read-only
---@field New fun(a?: string, b?: Engine.Transform?): Engine.RectTransform?
---@field SetWidth fun(self: Engine.RectTransform, a: number)
---@field SetHeight fun(self: Engine.RectTransform, a: number)
---@field FillParent fun(self: Engine.RectTransform)
---@field GetWorldCorners fun(self: Engine.RectTransform): Engine.Vector3[]
---@field GetSubtreeBoundsIn fun(self: Engine.RectTransform, a: Engine.Transform): Engine.Bounds
Engine.RectTransform = {}

---@class Engine.RemoteInspector : Engine.Component

---@class Engine.RenderFeature : Engine.Asset
---@field active boolean
Engine.RenderFeature = {}

---@class Engine.RenderSettings
---@field fog boolean static
---@field fogMode Engine.FogMode static
---@field fogColor Engine.Color static
---@field fogDensity number static
---@field fogStartDistance number static
---@field fogEndDistance number static
---@field ambientSkyColor Engine.Color static
---@field ambientEquatorColor Engine.Color static
---@field ambientGroundColor Engine.Color static
Engine.RenderSettings = {}

---@class Engine.RenderTexture : Engine.Texture
---@field depth integer read-only
---@field New fun(a: integer, b: integer, c?: integer, d?: Engine.TextureFormat): Engine.RenderTexture?
---@field GetTemporary fun(a: integer, b: integer, c?: integer, d?: Engine.TextureFormat): Engine.RenderTexture?
---@field ReleaseTemporary fun(a: Engine.RenderTexture?)
---@field Release fun(self: Engine.RenderTexture)
---@field ReadPixels fun(self: Engine.RenderTexture): Engine.ImageTexture?
Engine.RenderTexture = {}

---@class Engine.Renderer : Engine.Component
---@field sortingOrder integer
---@field sortingLayerName string
---@field sharedMaterial Engine.Material?
---@field sharedMaterials (Engine.Material?)[]
---@field material Engine.Material?
---@field materials (Engine.Material?)[]
---@field bounds Engine.Bounds read-only
---@field GetPropertyBlock fun(self: Engine.Renderer): Engine.PropertyBlock
---@field SetPropertyBlock fun(self: Engine.Renderer, a: Engine.PropertyBlock?)
Engine.Renderer = {}

---@class Engine.RibbonRenderer : Engine.EffectRenderer
---@field startWidth number
---@field endWidth number
---@field startColor Engine.Color
---@field endColor Engine.Color

---@class Engine.Scene
---@field name string read-only
---@field buildIndex integer read-only
---@field __eq fun(self: Engine.Scene, a: Engine.Scene): boolean
Engine.Scene = {}

---@class Engine.SceneAsset : Engine.Asset
Engine.SceneAsset = {}

---@class Engine.SceneObject : Engine.Object
---@field transform Engine.Transform? read-only
---@field tag string
---@field layer integer
---@field activeSelf boolean read-only
---@field activeInHierarchy boolean read-only
---@field New fun(a?: string, b?: Engine.Transform?): Engine.SceneObject?
---@field Find fun(a: string): Engine.SceneObject?
---@field SetActive fun(self: Engine.SceneObject, a: boolean)
---@field KeepAcrossScenes fun(self: Engine.SceneObject)
---@field AddComponent fun(self: Engine.SceneObject, a: Engine.ClassOrName): Engine.Component?
---@field GetComponent fun(self: Engine.SceneObject, a: Engine.ClassOrName): Engine.Component?
---@field GetComponents fun(self: Engine.SceneObject, a: Engine.ClassOrName): (Engine.Component?)[]
---@field GetComponentInParent fun(self: Engine.SceneObject, a: Engine.ClassOrName, b: boolean): Engine.Component?
---@field GetComponentInChildren fun(self: Engine.SceneObject, a: Engine.ClassOrName, b: boolean): Engine.Component?
---@field GetComponentsInChildren fun(self: Engine.SceneObject, a: Engine.ClassOrName, b: boolean): (Engine.Component?)[]
---@field SendMessage fun(self: Engine.SceneObject, a: string, b: string?)
---@field AddUniqueComponent fun(self: Engine.SceneObject, a: Engine.ClassOrName): Engine.Component?
---@field GetComponentInPath fun(self: Engine.SceneObject, a: string, b: string): Engine.Component?
---@field SetLayer fun(self: Engine.SceneObject, a: integer, b: boolean)
Engine.SceneObject = {}

---@class Engine.SceneOperation : Engine.AsyncOperation
---@field allowSceneActivation boolean
Engine.SceneOperation = {}

---@class Engine.Scenes
---@field active Engine.Scene static read-only
---@field open Engine.Scene[] static read-only
---@field Load fun(a: string, b?: Engine.LoadSceneMode): boolean
---@field LoadAsync fun(a: string, b?: Engine.LoadSceneMode): Engine.SceneOperation?
---@field UnloadAsync fun(a: string): Engine.SceneOperation?
Engine.Scenes = {}

---@class Engine.Screen
---@field width integer static read-only
---@field height integer static read-only
---@field dpi number static read-only
---@field orientation Engine.ScreenOrientation static read-only
---@field fullScreen boolean static
---@field brightness number static
---@field SetResolution fun(a: integer, b: integer, c?: boolean)
Engine.Screen = {}

---@class Engine.ScreenPoints
---@field ToWorld fun(a: Engine.Transform, b: Engine.Vector2, c: Engine.Camera?): Engine.Vector3?
---@field ToLocal fun(a: Engine.Transform, b: Engine.Vector2, c: Engine.Camera?): Engine.Vector2?
---@field IsInside fun(a: Engine.RectTransform, b: Engine.Vector2, c: Engine.Camera?): boolean
---@field FromWorld fun(a: Engine.Vector3, b: Engine.Camera?): Engine.Vector2
Engine.ScreenPoints = {}

---@class Engine.ScrollArea : Engine.UIComponent
---@field content Engine.RectTransform?
---@field horizontal boolean
---@field vertical boolean
---@field movementType Engine.ScrollView.MovementType
---@field elasticity number
---@field inertia boolean
---@field decelerationRate number
---@field scrollSensitivity number
---@field velocity Engine.Vector2
---@field onValueChanged (fun(a: Engine.Vector2))?
---@field viewport Engine.RectTransform?
---@field horizontalScrollbar Engine.Scrollbar?
---@field verticalScrollbar Engine.Scrollbar?
---@field horizontalScrollbarVisibility Engine.ScrollView.ScrollbarVisibility
---@field verticalScrollbarVisibility Engine.ScrollView.ScrollbarVisibility
---@field horizontalScrollbarSpacing number
---@field verticalScrollbarSpacing number
---@field horizontalNormalizedPosition number
---@field verticalNormalizedPosition number
---@field normalizedPosition Engine.Vector2
---@field StopMovement fun(self: Engine.ScrollArea)
---@field OnInitializePotentialDrag fun(self: Engine.ScrollArea, a: Engine.PointerEvent)
---@field OnBeginDrag fun(self: Engine.ScrollArea, a: Engine.PointerEvent)
---@field OnDrag fun(self: Engine.ScrollArea, a: Engine.PointerEvent)
---@field OnEndDrag fun(self: Engine.ScrollArea, a: Engine.PointerEvent)
---@field OnScroll fun(self: Engine.ScrollArea, a: Engine.PointerEvent)

---@class Engine.ScrollView : Engine.ScrollArea
Engine.ScrollView = {}

---@class Engine.Scrollbar : Engine.SlidingControl
---@field value number
---@field size number
---@field SetValueWithoutNotify fun(self: Engine.Scrollbar, a: number)
Engine.Scrollbar = {}

---@class Engine.Selectable : Engine.UIComponent
---@field fadeDuration number
---@field interactable boolean
---@field targetGraphic Engine.Graphic?
---@field state Engine.Selectable.State read-only
---@field IsInteractable fun(self: Engine.Selectable): boolean
---@field GetTint fun(self: Engine.Selectable, a: Engine.Selectable.State): Engine.Color
---@field SetTint fun(self: Engine.Selectable, a: Engine.Selectable.State, b: Engine.Color)
---@field Select fun(self: Engine.Selectable)
Engine.Selectable = {}

---@class Engine.SelectionCaret : Engine.OverflowingGraphic

---@class Engine.Sequence : Engine.Tween
---@field New fun(): Engine.Sequence?
---@field Append fun(self: Engine.Sequence, a: Engine.Tween?): Engine.Sequence?
---@field Insert fun(self: Engine.Sequence, a: number, b: Engine.Tween?): Engine.Sequence?
---@field AppendInterval fun(self: Engine.Sequence, a: number): Engine.Sequence?
---@field AppendCallback fun(self: Engine.Sequence, a: (fun())?): Engine.Sequence?
Engine.Sequence = {}

---@class Engine.Shader : Engine.Asset
---@field isSupported boolean read-only
---@field globals Engine.PropertyBlock? static read-only
---@field Find fun(a: string): Engine.Shader?
---@field PropertyToID fun(a: string|integer): string|integer
---@field SetKeyword fun(a: string, b: boolean)
---@field IsKeywordOn fun(a: string): boolean
Engine.Shader = {}

---@class Engine.SkeletonAnimation : Engine.Component
---@field materialOverrideCount integer read-only
---@field SetMaterialOverride fun(self: Engine.SkeletonAnimation, a: Engine.Material?, b: Engine.Material?)
---@field RemoveMaterialOverride fun(self: Engine.SkeletonAnimation, a: Engine.Material?)
---@field GetMaterialOverride fun(self: Engine.SkeletonAnimation, a: Engine.Material?): Engine.Material?
Engine.SkeletonAnimation = {}

---@class Engine.Slider : Engine.SlidingControl
---@field fillRect Engine.RectTransform?
---@field value number
---@field normalizedValue number
---@field minValue number
---@field maxValue number
---@field wholeNumbers boolean
---@field SetValueWithoutNotify fun(self: Engine.Slider, a: number)
Engine.Slider = {}

---@class Engine.SlidingControl : Engine.Selectable
---@field onValueChanged (fun(a: number))?
---@field handleRect Engine.RectTransform?
---@field direction Engine.SlideDirection

---@class Engine.Sprite : Engine.Asset
---@field texture Engine.Texture? read-only
---@field rect Engine.Rect read-only
---@field pivot Engine.Vector2 read-only
---@field pixelsPerUnit number read-only
---@field border Engine.Vector4 read-only
---@field bounds Engine.Bounds read-only
---@field uv Engine.Vector2[] read-only
---@field New fun(a: Engine.Texture?, b?: Engine.Rect?, c?: Engine.Vector2, d?: number, e?: Engine.Vector4): Engine.Sprite?
Engine.Sprite = {}

---@class Engine.SpriteAtlas : Engine.Asset
---@field spriteCount integer read-only
---@field GetSprite fun(self: Engine.SpriteAtlas, a: string): Engine.Sprite?
---@field GetSprites fun(self: Engine.SpriteAtlas): (Engine.Sprite?)[]
Engine.SpriteAtlas = {}

---@class Engine.SpriteRenderer : Engine.Renderer
---@field sprite Engine.Sprite?
---@field color Engine.Color
---@field flipX boolean
---@field flipY boolean
Engine.SpriteRenderer = {}

---@class Engine.SubText : Engine.OverflowingGraphic

---@class Engine.Task
---@field isRunning boolean read-only
---@field isDone boolean read-only
---@field Stop fun(self: Engine.Task)
---@field __eq fun(self: Engine.Task, a: Engine.Task): boolean
Engine.Task = {}

---@class Engine.TextAsset : Engine.Asset
---@field text string read-only
---@field bytes Engine.Bytes|string read-only
Engine.TextAsset = {}

---@class Engine.TextGraphic : Engine.OverflowingGraphic
---@field text string
---@field font Engine.FontAsset?
---@field fontSize number
---@field richText boolean
---@field horizontalAlignment Engine.HorizontalAlignment
---@field verticalAlignment Engine.VerticalAlignment
---@field overflowMode Engine.TextOverflow
---@field wordWrap boolean
---@field margin Engine.Vector4
---@field lineSpacing number
---@field preferredWidth number read-only
---@field preferredHeight number read-only
---@field textInfo Engine.TextInfo? read-only
---@field geometrySorting Engine.GeometrySorting
---@field renders boolean
---@field Regenerate fun(self: Engine.TextGraphic)
Engine.TextGraphic = {}

---@class Engine.TextInfo
---@field characterCount integer read-only
---@field lineCount integer read-only
---@field wordCount integer read-only
---@field bounds Engine.Rect read-only
---@field GetCharacter fun(self: Engine.TextInfo, a: integer): Engine.CharacterInfo?
Engine.TextInfo = {}

---@class Engine.TextSettings : Engine.Asset
---@field defaultFont Engine.FontAsset?
---@field fallbacks (Engine.FontAsset?)[]
---@field active Engine.TextSettings? static read-only
Engine.TextSettings = {}

---@class Engine.Texture : Engine.Asset
---@field width integer read-only
---@field height integer read-only
---@field format Engine.TextureFormat read-only
---@field filterMode Engine.FilterMode
---@field wrapMode Engine.WrapMode
Engine.Texture = {}

---@class Engine.TileBase : Engine.Asset
Engine.TileBase = {}

---@class Engine.Tilemap : Engine.Component
---@field layoutGrid Engine.Grid? read-only
---@field cellBounds Engine.BoundsInt read-only
---@field tileCount integer read-only
---@field HasTile fun(self: Engine.Tilemap, a: Engine.Vector3): boolean
---@field GetTile fun(self: Engine.Tilemap, a: Engine.Vector3): Engine.TileBase?
---@field SetTile fun(self: Engine.Tilemap, a: Engine.Vector3, b: Engine.TileBase?)
---@field RefreshTile fun(self: Engine.Tilemap, a: Engine.Vector3)
---@field GetSprite fun(self: Engine.Tilemap, a: Engine.Vector3): Engine.Sprite?
---@field GetColor fun(self: Engine.Tilemap, a: Engine.Vector3): Engine.Color
---@field WorldToCell fun(self: Engine.Tilemap, a: Engine.Vector3): Engine.Vector3
---@field CellToWorld fun(self: Engine.Tilemap, a: Engine.Vector3): Engine.Vector3
Engine.Tilemap = {}

---@class Engine.Time
---@field delta number static read-only
---@field unscaledDelta number static read-only
---@field fixedDelta number static read-only
---@field now number static read-only
---@field unscaledNow number static read-only
---@field realtime number static read-only
---@field frameCount integer static read-only
---@field scale number static
Engine.Time = {}

---@class Engine.Toggle : Engine.Selectable
---@field onValueChanged (fun(a: boolean))?
---@field isOn boolean
---@field checkMark Engine.Graphic?
---@field SetOnWithoutNotify fun(self: Engine.Toggle, a: boolean)
Engine.Toggle = {}

---@class Engine.Touch
---@field fingerId integer read-only
---@field position Engine.Vector2 read-only
---@field deltaPosition Engine.Vector2 read-only
---@field deltaTime number read-only
---@field tapCount integer read-only
---@field phase Engine.TouchPhase read-only
Engine.Touch = {}

---@class Engine.TrailRenderer : Engine.RibbonRenderer
---@field time number
---@field minPointDistance number
---@field positionCount integer read-only
---@field Clear fun(self: Engine.TrailRenderer)
Engine.TrailRenderer = {}

---@class Engine.Transform : Engine.Component
---@field localPosition Engine.Vector3
---@field localRotation Engine.Quaternion
---@field localEulerAngles Engine.Vector3
---@field localScale Engine.Vector3
---@field position Engine.Vector3
---@field rotation Engine.Quaternion
---@field eulerAngles Engine.Vector3
---@field lossyScale Engine.Vector3 read-only
---@field right Engine.Vector3 read-only
---@field up Engine.Vector3 read-only
---@field forward Engine.Vector3 read-only
---@field localToWorld Engine.Matrix4 read-only
---@field worldToLocal Engine.Matrix4 read-only
---@field parent Engine.Transform? read-only
---@field root Engine.Transform? read-only
---@field childCount integer read-only
---@field path string read-only
---@field siblingIndex integer
---@field position Engine.Vector3
---@field localScale Engine.Vector3
---@field LookAt fun(self: Engine.Transform, a: Engine.Vector3, b?: Engine.Vector3)
---@field TransformPoint fun(self: Engine.Transform, a: Engine.Vector3): Engine.Vector3
---@field InverseTransformPoint fun(self: Engine.Transform, a: Engine.Vector3): Engine.Vector3
---@field SetParent fun(self: Engine.Transform, a: Engine.Transform?, b?: boolean)
---@field IsChildOf fun(self: Engine.Transform, a: Engine.Transform): boolean
---@field GetChild fun(self: Engine.Transform, a: integer): Engine.Transform?
---@field Find fun(self: Engine.Transform, a: string): Engine.Transform?
---@field SetAsFirstSibling fun(self: Engine.Transform)
---@field SetAsLastSibling fun(self: Engine.Transform)
---@field GetTransformPath fun(self: Engine.Transform, a: Engine.Transform?): string
---@field FindByShortName fun(self: Engine.Transform, a: string): Engine.Transform?
---@field GetChildren fun(self: Engine.Transform, a: (Engine.Transform?)[])
---@field GetChildren fun(self: Engine.Transform, a: table<string, Engine.Transform?>, b: boolean)
---@field IsPositionInPolygon fun(self: Engine.Transform, a: Engine.Vector2[]): boolean
---@field IsPositionOnPolygon fun(self: Engine.Transform, a: Engine.Vector2[]): boolean
---@field IsPositionInAnyQuad fun(self: Engine.Transform, a: Engine.Vector2, b: Engine.Vector2, c: Engine.Vector2, d: Engine.Vector2): boolean
---@field IsPositionOnAnyQuad fun(self: Engine.Transform, a: Engine.Vector2, b: Engine.Vector2, c: Engine.Vector2, d: Engine.Vector2): boolean
---@field IsPositionInConvexQuad fun(self: Engine.Transform, a: Engine.Vector2, b: Engine.Vector2, c: Engine.Vector2, d: Engine.Vector2): boolean
---@field IsPositionOnConvexQuad fun(self: Engine.Transform, a: Engine.Vector2, b: Engine.Vector2, c: Engine.Vector2, d: Engine.Vector2): boolean
---@field IsPositionInTriangle fun(self: Engine.Transform, a: Engine.Vector2, b: Engine.Vector2, c: Engine.Vector2): boolean
---@field IsPositionOnTriangle fun(self: Engine.Transform, a: Engine.Vector2, b: Engine.Vector2, c: Engine.Vector2): boolean
---@field IsPositionInSector fun(self: Engine.Transform, a: Engine.Vector3, b: Engine.Vector3, c: number, d: number): boolean
---@field IsPositionOnSector fun(self: Engine.Transform, a: Engine.Vector3, b: Engine.Vector3, c: number, d: number): boolean
---@field IsPositionInRectangle fun(self: Engine.Transform, a: Engine.Vector3, b: Engine.Vector3, c: number, d: number): boolean
---@field IsPositionOnRectangle fun(self: Engine.Transform, a: Engine.Vector3, b: Engine.Vector3, c: number, d: number): boolean
---@field IsPositionInCapsule fun(self: Engine.Transform, a: Engine.Vector3, b: Engine.Vector3, c: number, d: number): boolean
---@field IsPositionOnCapsule fun(self: Engine.Transform, a: Engine.Vector3, b: Engine.Vector3, c: number, d: number): boolean
---@field ResetWorld fun(self: Engine.Transform, a: boolean)
---@field ResetLocal fun(self: Engine.Transform, a: boolean)
---@field GetWorldPosition fun(self: Engine.Transform): number, number, number
---@field GetWorldQuaternion fun(self: Engine.Transform): number, number, number, number
---@field GetWorldEulerAngles fun(self: Engine.Transform): number, number, number
---@field GetWorldScale fun(self: Engine.Transform): number, number, number
---@field GetLocalPosition fun(self: Engine.Transform): number, number, number
---@field GetLocalQuaternion fun(self: Engine.Transform): number, number, number, number
---@field GetLocalEulerAngles fun(self: Engine.Transform): number, number, number
---@field GetLocalScale fun(self: Engine.Transform): number, number, number
---@field SetWorldPosition fun(self: Engine.Transform, a: number, b: number, c: number)
---@field SetWorldQuaternion fun(self: Engine.Transform, a: number, b: number, c: number, d: number)
---@field SetWorldEulerAngles fun(self: Engine.Transform, a: number, b: number, c: number)
---@field SetWorldScale fun(self: Engine.Transform, a: number, b: number, c: number)
---@field SetLocalPosition fun(self: Engine.Transform, a: number, b: number, c: number)
---@field SetLocalQuaternion fun(self: Engine.Transform, a: number, b: number, c: number, d: number)
---@field SetLocalEulerAngles fun(self: Engine.Transform, a: number, b: number, c: number)
---@field SetLocalScale fun(self: Engine.Transform, a: number, b: number, c: number)
---@field SetWorldPositionAndQuaternion fun(self: Engine.Transform, a: number, b: number, c: number, d: number, e: number, f: number, g: number)
---@field SetWorldPositionAndEulerAngles fun(self: Engine.Transform, a: number, b: number, c: number, d: number, e: number, f: number)
---@field SetLocalPositionAndQuaternion fun(self: Engine.Transform, a: number, b: number, c: number, d: number, e: number, f: number, g: number)
---@field SetLocalPositionAndEulerAngle fun(self: Engine.Transform, a: number, b: number, c: number, d: number, e: number, f: number)
Engine.Transform = {}

---@class Engine.Tween
---@field isActive boolean read-only
---@field isPlaying boolean read-only
---@field isComplete boolean read-only
---@field duration number read-only
---@field Float fun(a: number, b: number, c: number, d: (fun(a: number))?): Engine.Tween?
---@field Move fun(a: Engine.Transform, b: Engine.Vector3, c: number): Engine.Tween?
---@field LocalMove fun(a: Engine.Transform, b: Engine.Vector3, c: number): Engine.Tween?
---@field Scale fun(a: Engine.Transform, b: Engine.Vector3, c: number): Engine.Tween?
---@field Scale fun(a: Engine.Transform, b: number, c: number): Engine.Tween?
---@field Fade fun(a: Engine.Component, b: number, c: number): Engine.Tween?
---@field KillAll fun()
---@field SetEase fun(self: Engine.Tween, a: Engine.Ease): Engine.Tween?
---@field SetEase fun(self: Engine.Tween, a: Engine.Curve): Engine.Tween?
---@field SetDelay fun(self: Engine.Tween, a: number): Engine.Tween?
---@field SetUnscaled fun(self: Engine.Tween, a?: boolean): Engine.Tween?
---@field SetAutoKill fun(self: Engine.Tween, a?: boolean): Engine.Tween?
---@field SetTarget fun(self: Engine.Tween, a: Engine.Object): Engine.Tween?
---@field OnUpdate fun(self: Engine.Tween, a: (fun())?): Engine.Tween?
---@field OnComplete fun(self: Engine.Tween, a: (fun())?): Engine.Tween?
---@field Pause fun(self: Engine.Tween)
---@field Play fun(self: Engine.Tween)
---@field Restart fun(self: Engine.Tween)
---@field Kill fun(self: Engine.Tween)
Engine.Tween = {}

---@class Engine.UIComponent : Engine.Component
---@field rectTransform Engine.RectTransform? read-only
---@field IsActive fun(self: Engine.UIComponent): boolean
Engine.UIComponent = {}

---@class Engine.UIImage : Engine.MaskableGraphic
---@field sprite Engine.Sprite?
---@field overrideSprite Engine.Sprite?
---@field type Engine.UIImage.Type
---@field preserveAspect boolean
---@field fillCenter boolean
---@field fillMethod Engine.UIImage.FillMethod
---@field fillOrigin Engine.UIImage.FillOrigin
---@field fillAmount number
---@field fillClockwise boolean
Engine.UIImage = {}

---@class Engine.UIRaycaster : Engine.Raycaster
Engine.UIRaycaster = {}

---@class Engine.UIText : Engine.TextGraphic
---@field materialInstance Engine.Material? read-only
---@field LinkIdAt fun(self: Engine.UIText, a: Engine.Vector2, b?: Engine.Camera?): string?
Engine.UIText = {}

---@class Engine.VerticalLayoutGroup : Engine.LinearLayoutGroup
Engine.VerticalLayoutGroup = {}

---@class Engine.VideoClip : Engine.Asset
---@field bytes Engine.Bytes|string read-only
Engine.VideoClip = {}

---@class Engine.VirtualCamera : Engine.Component
---@field priority integer
---@field orthographicSize number
---@field fieldOfView number
---@field nearClip number
---@field farClip number
---@field live Engine.VirtualCamera? static read-only
Engine.VirtualCamera = {}

---@class Engine.WorldText : Engine.Renderer
---@field text string
---@field font Engine.FontAsset?
---@field fontSize number
---@field richText boolean
---@field horizontalAlignment Engine.HorizontalAlignment
---@field verticalAlignment Engine.VerticalAlignment
---@field overflowMode Engine.TextOverflow
---@field wordWrap boolean
---@field margin Engine.Vector4
---@field lineSpacing number
---@field preferredWidth number read-only
---@field preferredHeight number read-only
---@field textInfo Engine.TextInfo? read-only
---@field color Engine.Color
---@field boxSize Engine.Vector2
---@field Regenerate fun(self: Engine.WorldText)
Engine.WorldText = {}

---@class UITweenAnimator : Engine.Component

XApp = {}
---@class XApp.BuildingClick : Engine.Component
---@field clickStyle XApp.BuildingClick.CTClickStyle
---@field ClickDelegate (fun(a: Engine.SceneObject?))?
---@field clickScaleTime number
---@field clickScaleVal number
---@field clickScaleUp number
---@field ignoreDestance number
---@field isPointDown boolean
---@field Get fun(a: Engine.SceneObject): XApp.BuildingClick?
---@field excuteClick fun(self: XApp.BuildingClick)
---@field OnPointerDown fun(self: XApp.BuildingClick, a: Engine.PointerEvent)
---@field OnPointerUp fun(self: XApp.BuildingClick, a: Engine.PointerEvent)
---@field OnPointerClick fun(self: XApp.BuildingClick, a: Engine.PointerEvent)
---@field OnBeginDrag fun(self: XApp.BuildingClick, a: Engine.PointerEvent)
---@field OnDrag fun(self: XApp.BuildingClick, a: Engine.PointerEvent)
---@field OnEndDrag fun(self: XApp.BuildingClick, a: Engine.PointerEvent)
XApp.BuildingClick = {}

---@class XApp.CallRecord
---@field startTimestamp integer|string read-only
---@field endTimestamp integer|string read-only
---@field nestLevel integer read-only
---@field exclusiveTime integer|string read-only
---@field TotalTime integer|string read-only
---@field TotalTimeMs number read-only
---@field ExclusiveTimeMs number read-only
XApp.CallRecord = {}

---@class XApp.CombinedRaycastDetection : Engine.Component

---@class XApp.DebugCity : Engine.Component

---@class XApp.DebugCity.CircleData
---@field center Engine.Vector3
---@field radius number

---@class XApp.EmptyScope
---@field Instance XApp.EmptyScope? static read-only
---@field Dispose fun(self: XApp.EmptyScope)
XApp.EmptyScope = {}

---@class XApp.ExportConfig
---@field exportToConsole boolean
---@field exportToFile boolean
---@field showInInspector boolean
---@field exportPath string
---@field includeDetailRecords boolean
---@field recentFrameCount integer
---@field New fun(): XApp.ExportConfig?
XApp.ExportConfig = {}

---@class XApp.FrameStats
---@field frameCount integer read-only
---@field frameStartTimestamp integer|string read-only
---@field frameEndTimestamp integer|string read-only
---@field FrameDurationMs number read-only
---@field GetAllTagData fun(self: XApp.FrameStats): table<integer, XApp.TagFrameRecord?>
---@field GetSummary fun(self: XApp.FrameStats): string
XApp.FrameStats = {}

---@class XApp.FxSpriteSettor : Engine.Component
---@field Render Engine.Renderer?
---@field SetSprite fun(self: XApp.FxSpriteSettor, a: Engine.Sprite?)
---@field SetTexture fun(self: XApp.FxSpriteSettor, a: Engine.Texture?, b: Engine.Vector4)
XApp.FxSpriteSettor = {}

---@class XApp.HUD : Engine.Component
---@field Init fun(self: XApp.HUD, a: number, b: number, c?: number, d?: integer, e?: number, f?: integer)
---@field IsStart fun(self: XApp.HUD)
XApp.HUD = {}

---@class XApp.HudFollow : Engine.Component
---@field isUI boolean
---@field mUiCamera Engine.Camera?
---@field mSceneCamera Engine.Camera?
---@field mSceneCameraTrans Engine.Transform?
---@field mFollowPos Engine.Vector3
---@field mFollowType integer
---@field mFollowTrans Engine.Transform?
---@field mEditOrthographicSize number
---@field Init fun(self: XApp.HudFollow, a: Engine.Camera?, b: Engine.Camera)
---@field DoFollowTrans fun(self: XApp.HudFollow, a: Engine.Transform?, b: Engine.Vector3)
---@field DoFollowPos fun(self: XApp.HudFollow, a: Engine.Vector3)
---@field UpdatePos fun(self: XApp.HudFollow, a?: boolean)
---@field ClearFollow fun(self: XApp.HudFollow)
XApp.HudFollow = {}

---@class XApp.HudRoot : Engine.Component
---@field mUiCamera Engine.Camera?
---@field mSceneCamera Engine.Camera?
---@field mSceneCameraTrans Engine.Transform?
---@field Init fun(self: XApp.HudRoot, a: Engine.Camera?, b: Engine.Camera?)
---@field UpdatePos fun(self: XApp.HudRoot, a?: boolean)
---@field ClearFollow fun(self: XApp.HudRoot)
XApp.HudRoot = {}

---@class XApp.ISuperMapTerrainScaler : Engine.Component

---@class XApp.LineRenderCtrl : Engine.Component
---@field SetPos fun(self: XApp.LineRenderCtrl, a: Engine.Vector3, b: Engine.Vector3, c: Engine.Vector3, d: Engine.Transform)
---@field SetLine fun(self: XApp.LineRenderCtrl, a: Engine.LineRenderer?)
---@field SetPoints fun(self: XApp.LineRenderCtrl, a: Engine.Vector3[])
---@field SetPositionCount fun(self: XApp.LineRenderCtrl, a: integer)
---@field SetLineSpeed fun(self: XApp.LineRenderCtrl, a: number)
---@field SetLineColor fun(self: XApp.LineRenderCtrl, a: number, b: number, c: number, d: number)
---@field SetLineColor fun(self: XApp.LineRenderCtrl, a: Engine.Color)
XApp.LineRenderCtrl = {}

---@class XApp.MapCutUVProgressControl : Engine.Component
---@field progress number
---@field SetProgress fun(self: XApp.MapCutUVProgressControl, a: number)
XApp.MapCutUVProgressControl = {}

---@class XApp.MarkerShaderController : Engine.Component

---@class XApp.Move : Engine.Component
---@field pointEnd Engine.Vector3
---@field time number
---@field Init fun(self: XApp.Move, a: Engine.Vector3, b: number)
XApp.Move = {}

---@class XApp.PerformanceMemoryInfo
---@field activeCallStacks integer read-only
---@field frameDataCount integer read-only
---@field queuedFrameCount integer read-only
---@field cachedActiveTagsCapacity integer read-only
---@field cachedFrameStatsCapacity integer read-only
---@field totalBeginCalls integer|string read-only
---@field totalEndCalls integer|string read-only
---@field __tostring fun(self: XApp.PerformanceMemoryInfo): string
---@field ToString fun(self: XApp.PerformanceMemoryInfo): string
XApp.PerformanceMemoryInfo = {}

---@class XApp.PerformanceMonitor
---@field IsEnabled boolean static
---@field ExportConfig XApp.ExportConfig? static read-only
---@field OutputFrequency XApp.OutputFrequency static
---@field Begin fun(a: string?)
---@field End fun(a: string?)
---@field Scope fun(a: string?): XApp.PerformanceScope?
---@field IsTagBeingMonitored fun(a: string?): boolean
---@field GetTagNestLevel fun(a: string?): integer
---@field GetActiveMonitoringTags fun(): string[]?
---@field GetRecentFramesStats fun(a?: integer): (XApp.FrameStats?)[]?
---@field GenerateTagStats fun(a?: integer): table<string, XApp.TagPerformanceSummary?>
---@field GetSummary fun(a?: integer): string
---@field ExportNow fun()
---@field SetExportConfig fun(a: XApp.ExportConfig?)
---@field Clear fun()
---@field ForceCleanupEmptyStacks fun()
---@field GetPerformanceBenchmark fun(a?: integer): XApp.PerformanceMonitor.PerformanceBenchmark
---@field GetMemoryInfo fun(): XApp.PerformanceMemoryInfo
---@field GetMonitorStats fun(): XApp.PerformanceMonitor.MonitorStats
XApp.PerformanceMonitor = {}

---@class XApp.PerformanceMonitor.MonitorStats
---@field beginCalls integer|string read-only
---@field endCalls integer|string read-only
---@field activeStacks integer read-only
---@field frameDataCount integer read-only
XApp.PerformanceMonitor.MonitorStats = {}

---@class XApp.PerformanceMonitor.PerformanceBenchmark
---@field avgBeginTimeNs number read-only
---@field avgEndTimeNs number read-only
XApp.PerformanceMonitor.PerformanceBenchmark = {}

---@class XApp.PerformanceMonitorExample : Engine.GuiComponent

---@class XApp.PerformanceMonitorInspector : Engine.Component

---@class XApp.PerformanceScope
---@field tag string read-only
---@field Dispose fun(self: XApp.PerformanceScope)
XApp.PerformanceScope = {}

---@class XApp.SkeletonClick : Engine.Component
---@field onClick (fun(a: Engine.SceneObject?))?
---@field onClickBegin (fun(a: Engine.SceneObject?))?
---@field onClickEnd (fun(a: Engine.SceneObject?))?
---@field onBeginDrag (fun(a: Engine.PointerEvent?))?
---@field onDrag (fun(a: Engine.PointerEvent?))?
---@field onEndDrag (fun(a: Engine.PointerEvent?))?
---@field isMoving boolean
---@field isUISkeleton boolean
---@field Get fun(a: Engine.SceneObject): XApp.SkeletonClick?
---@field excuteClick fun(self: XApp.SkeletonClick)
---@field OnPointerDown fun(self: XApp.SkeletonClick, a: Engine.PointerEvent)
---@field OnPointerUp fun(self: XApp.SkeletonClick, a: Engine.PointerEvent)
---@field OnPointerClick fun(self: XApp.SkeletonClick, a: Engine.PointerEvent)
---@field OnBeginDrag fun(self: XApp.SkeletonClick, a: Engine.PointerEvent)
---@field OnDrag fun(self: XApp.SkeletonClick, a: Engine.PointerEvent)
---@field OnEndDrag fun(self: XApp.SkeletonClick, a: Engine.PointerEvent)
XApp.SkeletonClick = {}

---@class XApp.SpriteSheetSpawner : Engine.Component

---@class XApp.SquareMarker : Engine.Component

---@class XApp.TagFrameRecord
---@field tagId integer read-only
---@field tagName string read-only
---@field callCount integer read-only
---@field totalTime integer|string read-only
---@field exclusiveTime integer|string read-only
---@field maxNestLevel integer read-only
---@field TotalTimeMs number read-only
---@field ExclusiveTimeMs number read-only
---@field AvgTimeMs number read-only
---@field GetRecords fun(self: XApp.TagFrameRecord): XApp.CallRecord[]
XApp.TagFrameRecord = {}

---@class XApp.TagPerformanceSummary
---@field tagId integer read-only
---@field tagName string read-only
---@field totalCalls integer read-only
---@field totalTime integer|string read-only
---@field exclusiveTime integer|string read-only
---@field minTime integer|string read-only
---@field maxTime integer|string read-only
---@field maxNestLevel integer read-only
---@field frameCount integer read-only
---@field AvgCallsPerFrame number read-only
---@field AvgTimeMs number read-only
---@field TotalTimeMs number read-only
---@field ExclusiveTimeMs number read-only
---@field MinTimeMs number read-only
---@field MaxTimeMs number read-only
XApp.TagPerformanceSummary = {}

---@class XApp.UIAnimatorController : Engine.Component
---@field animator Engine.Animator?
---@field aniName string
---@field spaceTime number
---@field playEveryN integer
---@field Play fun(self: XApp.UIAnimatorController, a: integer, b: boolean)
XApp.UIAnimatorController = {}

---@class XApp.WorldLineCtr : Engine.Component
---@field l_x_scale number
---@field SetXScale fun(self: XApp.WorldLineCtr, a: number)
---@field DrawLine fun(self: XApp.WorldLineCtr, a: Engine.Vector3, b: Engine.Vector3, c: Engine.Color, d: number)
XApp.WorldLineCtr = {}

---@class XApp.WorldLineManager
---@field ColorID integer static read-only
---@field UV2ID integer static read-only
---@field LineRotation Engine.Quaternion static read-only
---@field _mesh Engine.Mesh? static
---@field _material Engine.Material? static
---@field _matResPath string? static
---@field Draw (fun(a: Engine.CommandBuffer?))? static
---@field Init fun()
---@field Uninit fun()
---@field SetLineMatResPath fun(a: string?)
---@field AddLine fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Color, d: number, e: number): integer
---@field SetLine fun(a: integer, b: Engine.Vector3, c: Engine.Vector3, d: Engine.Color, e: number, f: number)
---@field RemoveLine fun(a: integer)
XApp.WorldLineManager = {}

---@class XFrameWork.(anonymous namespace).Placeholder : Engine.Asset

---@class XFrameWork.Authoring.BackGroundData : XFrameWork.Authoring.GridData

---@class XFrameWork.Authoring.BlockTileData : XFrameWork.Authoring.BaseGridTileData

---@class XFrameWork.Authoring.BuildData : XFrameWork.Authoring.BaseGridTileData

---@class XFrameWork.Authoring.ConnectData : XFrameWork.Authoring.GridData

---@class XFrameWork.Authoring.DecorateData : XFrameWork.Authoring.BaseGridTileData

---@class XFrameWork.Authoring.DetailData : XFrameWork.Authoring.BaseGridTileData

---@class XFrameWork.Authoring.EventData : XFrameWork.Authoring.BaseGridTileData

---@class XFrameWork.Authoring.GridData : XFrameWork.Authoring.BaseGridTileData

---@class XFrameWork.Authoring.ObjectData : XFrameWork.Authoring.BaseGridTileData

---@class XFrameWork.Authoring.XSuperMapBaseTile : Engine.Component

---@class XFrameWork.Authoring.XSuperMapBlockTile : XFrameWork.Authoring.XSuperMapBaseTile

---@class XFrameWork.Authoring.XSuperMapChunkTile : Engine.Component

---@class XFrameWork.Authoring.XSuperMapEditMeshRender : Engine.Component

---@class XFrameWork.Authoring.XSuperMapEditorTile : Engine.Component

---@class XFrameWork.Authoring.XSuperMapGridBGConnectTile : XFrameWork.Authoring.XSuperMapBaseTile

---@class XFrameWork.Authoring.XSuperMapGridBackGroundTile : XFrameWork.Authoring.XSuperMapBaseTile

---@class XFrameWork.Authoring.XSuperMapGridBuildTile : XFrameWork.Authoring.XSuperMapBaseTile

---@class XFrameWork.Authoring.XSuperMapGridDecorateTile : XFrameWork.Authoring.XSuperMapBaseTile

---@class XFrameWork.Authoring.XSuperMapGridDetailTile : XFrameWork.Authoring.XSuperMapBaseTile

---@class XFrameWork.Authoring.XSuperMapGridEventTile : XFrameWork.Authoring.XSuperMapBaseTile

---@class XFrameWork.Authoring.XSuperMapGridGroundTile : XFrameWork.Authoring.XSuperMapBaseTile

---@class XFrameWork.Authoring.XSuperMapGridObjectTile : XFrameWork.Authoring.XSuperMapBaseTile

---@class XFrameWork.Authoring.XSuperMapLayerBaseTile : Engine.Component

---@class XFrameWork.Authoring.XSuperMapLayerLevelTile : Engine.Component

---@class XFrameWork.Authoring.XSuperMapLayerTile : Engine.Component

---@class XFrameWork.Authoring.XSuperMapMainCityTile : Engine.Component

---@class XFrameWork.BloodAnimation : Engine.Component
---@field mHeroTrans Engine.Transform?
---@field tween_speed number
---@field Init fun(self: XFrameWork.BloodAnimation, a: integer, b: Engine.Transform?, c: Engine.Camera?, d: Engine.Camera?, e: Engine.Vector3)
---@field InitBlueBloodStick fun(self: XFrameWork.BloodAnimation, a: Engine.Transform?)
---@field InitGreenBloodStick fun(self: XFrameWork.BloodAnimation, a: Engine.Transform?)
---@field SetBloodRate fun(self: XFrameWork.BloodAnimation, a: number)
---@field UpdateBloodRate fun(self: XFrameWork.BloodAnimation, a: number)
---@field UpdateBlueBloodRate fun(self: XFrameWork.BloodAnimation, a: number)
---@field UpdateGreenBloodRate fun(self: XFrameWork.BloodAnimation, a: number)
---@field ClearBlood fun(self: XFrameWork.BloodAnimation)
---@field ComputingTime fun(self: XFrameWork.BloodAnimation, a: boolean, b: number): number

XFrameWork = {}
XFrameWork.Bridge = {}
---@class XFrameWork.Bridge.X3rdBridge
---@field OpenRemoteInspector fun()
---@field CloseRemoteInspector fun()
XFrameWork.Bridge.X3rdBridge = {}

---@class XFrameWork.BrowserZeltoGUI : Engine.Component
---@field OnInitComplete (fun())?
---@field OnBrowserPageLoaded (fun(a: string))?
---@field Width integer
---@field Height integer
---@field InitUrl string
---@field EnableWebRTC boolean
---@field EnableGPU boolean
---@field InputEnable boolean
---@field FrameRate integer
---@field BackgroundColor Engine.Color
---@field BrowserImage Engine.RawImage?
---@field EventCamera Engine.Camera?
---@field LoadUrl fun(self: XFrameWork.BrowserZeltoGUI, a: string)
---@field OnPointerDown fun(self: XFrameWork.BrowserZeltoGUI, a: Engine.PointerEvent)
---@field OnPointerUp fun(self: XFrameWork.BrowserZeltoGUI, a: Engine.PointerEvent)
---@field OnPointerEnter fun(self: XFrameWork.BrowserZeltoGUI, a: Engine.PointerEvent)
---@field OnPointerExit fun(self: XFrameWork.BrowserZeltoGUI, a: Engine.PointerEvent)
XFrameWork.BrowserZeltoGUI = {}

---@class XFrameWork.BubbleAnimation : Engine.Component

---@class XFrameWork.CTStreamReader : XFrameWork.XStream
---@field New fun(a: Engine.Bytes|string?): XFrameWork.CTStreamReader?
XFrameWork.CTStreamReader = {}

---@class XFrameWork.CTStreamWriter : XFrameWork.XStream
---@field New fun(): XFrameWork.CTStreamWriter?
XFrameWork.CTStreamWriter = {}

---@class XFrameWork.ClipRelay : Engine.MaskableGraphic

---@class XFrameWork.ConsoleServer : Engine.Component

---@class XFrameWork.CullingGroupManager : Engine.Component

---@class XFrameWork.EventClip : Engine.TimelineClip

---@class XFrameWork.EventTrack : Engine.TimelineTrack

---@class XFrameWork.FingerPan : Engine.Component

---@class XFrameWork.FrameFirstTiming : Engine.Component

---@class XFrameWork.FrameLastTiming : Engine.Component

---@class XFrameWork.LogicBoundsRaycaster : Engine.Raycaster
---@field EventCamera Engine.Camera?
XFrameWork.LogicBoundsRaycaster = {}

---@class XFrameWork.LuaLooperBehind : Engine.Component

---@class XFrameWork.MapDynamicCamera : XFrameWork.ScrollingCamera

---@class XFrameWork.MapDynamicLayer : XFrameWork.WrappingLayer

---@class XFrameWork.MapFollowLayer : Engine.Component

---@class XFrameWork.MapSetting : XFrameWork.FingerPan

---@class XFrameWork.MapTileController : XFrameWork.XMapCamera
---@field moveType integer
---@field followOffset Engine.Vector3
---@field followTrans Engine.Transform?
---@field followRange number
---@field followSmooth number
---@field mMoveRangeX Engine.Vector2
---@field mMoveRangeY Engine.Vector2
---@field inertia number
---@field velocity Engine.Vector3
---@field StopMove fun(self: XFrameWork.MapTileController)
---@field StartMoveToPos fun(self: XFrameWork.MapTileController, a: Engine.Vector3, b: number)
---@field StartFollow fun(self: XFrameWork.MapTileController, a: Engine.Transform?, b: Engine.Vector3, c: number)
---@field IsMoveMode fun(self: XFrameWork.MapTileController, a: integer): boolean
---@field StartInertia fun(self: XFrameWork.MapTileController, a: Engine.Vector3, b: integer)
---@field SetMapBounds fun(self: XFrameWork.MapTileController, a: Engine.Vector2, b: Engine.Vector2)
---@field ResetAll fun(self: XFrameWork.MapTileController)
XFrameWork.MapTileController = {}

---@class XFrameWork.MapUnlimitedCamera : XFrameWork.ScrollingCamera

---@class XFrameWork.MapUnlimitedLayer : XFrameWork.WrappingLayer

---@class XFrameWork.MoveCamera : XFrameWork.FingerPan

---@class XFrameWork.ParticleSystemSpriteLoader : Engine.Component
---@field SetSprite fun(self: XFrameWork.ParticleSystemSpriteLoader, a: Engine.Sprite?)
XFrameWork.ParticleSystemSpriteLoader = {}

---@class XFrameWork.PostCameraShotBehaviour : Engine.Component

---@class XFrameWork.PostProcess : Engine.Component
---@field postMat Engine.Material?
---@field postCamera Engine.Camera?
---@field filterMode Engine.FilterMode
---@field PostDelayTime number static
---@field NotchAnchorMin Engine.Vector2 static
---@field NotchAnchorMax Engine.Vector2 static
---@field PostScale number static
---@field PostWidth integer static
---@field PostHeight integer static
---@field SceneCamera Engine.Camera? static
---@field UICamera Engine.Camera? static
---@field Get fun(a: Engine.SceneObject, b?: boolean): XFrameWork.PostProcess?
---@field ShowEffectSimple fun(self: XFrameWork.PostProcess, a: string, b: XFrameWork.PostProcessValueGroup, c?: number, d?: number, e?: function?)
---@field ShowEffectBlur fun(self: XFrameWork.PostProcess, a: string, b: XFrameWork.PostProcessValueGroup, c?: number, d?: number, e?: function?)
---@field HidePostEffect fun(self: XFrameWork.PostProcess, a: string, b?: boolean)
---@field BlitSimpleTexture fun(a: string, b: Engine.RenderTexture, c: Engine.RenderTexture?): Engine.RenderTexture?
---@field ReleaseCurrentTexture fun()
---@field ReleaseRenderTexture fun()
---@field ReleaseTemporary fun(a: Engine.RenderTexture?)
---@field SaveRenderTexture fun(a: integer, b: number, c: number)
---@field OnPreRTRender fun(a: integer, b: integer, c: boolean)
---@field OnPostRTRender fun(a: integer, b: boolean)
XFrameWork.PostProcess = {}

---@class XFrameWork.PostProcessBlurLayer : XFrameWork.PostProcessLayer
---@field blurZoom integer
---@field blurStrength number
---@field blurOffer number
---@field blurTimes integer
---@field updateBlurTime number
---@field updateBlurStep number
XFrameWork.PostProcessBlurLayer = {}

---@class XFrameWork.PostProcessLayer : Engine.Component
---@field adjustNotch boolean
---@field cameraType XFrameWork.PostCameraType
---@field CameraCullingMask integer
---@field layer integer
---@field layerColor Engine.Color
---@field fadeTime number
---@field fadeFrom number
---@field isAsyncPost boolean
---@field delayShowTime number
---@field changeLayerNodes (Engine.SceneObject?)[]
---@field changeLayer integer
---@field SetCameraType fun(self: XFrameWork.PostProcessLayer, a: integer)
---@field ResetLayer fun(self: XFrameWork.PostProcessLayer)

---@class XFrameWork.PostProcessSimpleLayer : XFrameWork.PostProcessLayer
---@field postKey string
XFrameWork.PostProcessSimpleLayer = {}

---@class XFrameWork.PostProcessValue
---@field valueType integer
---@field value any
---@field New fun(): XFrameWork.PostProcessValue?
XFrameWork.PostProcessValue = {}

---@class XFrameWork.PostProcessValueGroup
---@field values table<string, XFrameWork.PostProcessValue?>
---@field New fun(): XFrameWork.PostProcessValueGroup?
---@field AddValue fun(self: XFrameWork.PostProcessValueGroup, a: string, b: integer, c: any)
---@field ClearValues fun(self: XFrameWork.PostProcessValueGroup)
XFrameWork.PostProcessValueGroup = {}

---@class XFrameWork.PostUtility
---@field PostShaderTitle string static read-only
---@field PostShaderAsset string static read-only
---@field CreateMaterial fun(a?: string): Engine.Material?
---@field DestroyMaterial fun(a: Engine.Material?)
---@field DestroyMaterial fun(a: string)
---@field NewTempRT fun(a?: string, b?: integer, c?: integer, d?: integer, e?: Engine.TextureFormat, f?: Engine.FilterMode, g?: Engine.WrapMode): Engine.RenderTexture?
---@field FreeTempRT fun(a: Engine.RenderTexture?)
---@field GetTemporary fun(a?: integer, b?: integer, c?: integer): Engine.RenderTexture?
---@field ReleaseTemporary fun(a: Engine.RenderTexture?)
XFrameWork.PostUtility = {}

---@class XFrameWork.ScrollingCamera : Engine.Component

---@class XFrameWork.ShadowProjector : Engine.Component

---@class XFrameWork.SpriteRendererLoader : Engine.Component
XFrameWork.SpriteRendererLoader = {}

---@class XFrameWork.SuperMap.Editor.Data.TerrainBitmapData : XFrameWork.SuperMap.Editor.Data.BitmapData

---@class XFrameWork.SuperMap.Editor.XSuperMapBitmapMesh : XFrameWork.SuperMap.Editor.XSuperMapTextureMesh

---@class XFrameWork.SuperMap.Editor.XSuperMapBorderMesh : Engine.Component

---@class XFrameWork.SuperMap.Editor.XSuperMapTerrainMesh : XFrameWork.SuperMap.Editor.XSuperMapTextureMesh

---@class XFrameWork.SuperMap.Editor.XSuperMapTextureMesh : Engine.Component

---@class XFrameWork.SuperMap.XSuperMapBlockChunkData : XFrameWork.SuperMap.XSuperMapBaseChunkData

---@class XFrameWork.SuperMap.XSuperMapBlockEntityData : XFrameWork.SuperMap.XSuperMapEntityData

---@class XFrameWork.SuperMap.XSuperMapBorder : Engine.Component

---@class XFrameWork.SuperMap.XSuperMapChunkData : XFrameWork.SuperMap.XSuperMapBaseChunkData

---@class XFrameWork.SuperMap.XSuperMapDynamicBlockData : Engine.Asset

---@class XFrameWork.SuperMap.XSuperMapGridEntity : Engine.Component

XFrameWork.SuperMap = {}
---@class XFrameWork.SuperMap.XSuperMapLuaBridge
---@field GetRegionId fun(a: number, b: number): integer
---@field SetRegionColor fun(a: integer, b: Engine.Color)
---@field SLGShowGrid fun(a: boolean)
---@field OrthChange fun(a: number)
---@field SetAOIPaddingSize fun(a: number, b: number)
---@field SetBuildingArea fun(a: integer, b: number, c: number, d: number, e: number)
---@field RemoveBuildingArea fun(a: integer)
---@field CheckBlock fun(a: number, b: number): boolean
---@field SetDynamicBlock fun(a: integer, b?: number, c?: number)
---@field RemoveDynamicBlock fun(a: integer, b?: number, c?: number)
---@field CheckStuckInBlock fun(a: integer, b: Engine.Vector3, c: Engine.Vector3): Engine.Vector3
---@field AddStaticCulling fun(a: Engine.Vector3, b: number, c: function?): integer
---@field RemoveStaticCulling fun(a: integer)
---@field ClearCulling fun()
---@field SetCullingActive fun(a: boolean)
XFrameWork.SuperMap.XSuperMapLuaBridge = {}

---@class XFrameWork.SuperMap.XSuperMapRectGizmos : Engine.Component

---@class XFrameWork.SuperMap.XSuperMapTerrainChunkData : XFrameWork.SuperMap.XSuperMapBaseChunkData

---@class XFrameWork.SuperMap.XSuperMapTerrainEntityData : XFrameWork.SuperMap.XSuperMapEntityData

---@class XFrameWork.SuperMap.XSuperMapThemeChunkData : XFrameWork.SuperMap.XSuperMapChunkData

---@class XFrameWork.TextSelectionEvent
---@field Add fun(self: XFrameWork.TextSelectionEvent, a: (fun(a: string, b: integer, c: integer))?)
---@field Remove fun(self: XFrameWork.TextSelectionEvent, a: (fun(a: string, b: integer, c: integer))?): boolean
---@field Clear fun(self: XFrameWork.TextSelectionEvent)

---@class XFrameWork.TileMapCustomAxis : Engine.Component
---@field mSortMode Engine.Camera.SortMode
---@field mSortAxis Engine.Vector3
---@field bInitialized boolean
---@field mCamera Engine.Camera?
---@field SetCustomAxis fun(self: XFrameWork.TileMapCustomAxis, a: number, b: number, c: number)
---@field SetDefaultAxis fun(self: XFrameWork.TileMapCustomAxis)
XFrameWork.TileMapCustomAxis = {}

---@class XFrameWork.TileMapData : Engine.Component

---@class XFrameWork.TileMapInfo : Engine.Component

---@class XFrameWork.TileMapObject : Engine.Component

---@class XFrameWork.TileMapSpriteTile : Engine.TileBase

---@class XFrameWork.TimeLinePlayer
---@field PlayTimeLine fun(a: Engine.SceneObject, b: Engine.PlayableAsset)
---@field StopTimeLine fun(a: Engine.SceneObject)
---@field DestroyTimeLinePlayer fun(a: Engine.SceneObject)
---@field PauseTimeLineInChild fun(a: Engine.SceneObject?)
---@field ResumeTimeLineInChild fun(a: Engine.SceneObject?)
---@field PlayPlayableDirectorInChild fun(a: Engine.SceneObject?)
---@field GetTimelineInChild fun(a: Engine.SceneObject?): Engine.PlayableDirector?
---@field GetTimelineCurrentTimeInChild fun(a: Engine.SceneObject?): number
---@field EvaluteTimeline fun(a: Engine.PlayableDirector, b: number)
---@field ModifyTimelinePlaySpeed fun(a: Engine.PlayableDirector, b: number)
---@field InitTimelineEvent fun(a: Engine.PlayableDirector, b: integer)
---@field SetTimelineEventCompleted fun(a: Engine.PlayableDirector, b: integer)
XFrameWork.TimeLinePlayer = {}

---@class XFrameWork.WrappingLayer : Engine.Component

---@class XFrameWork.X2DCameraAdapter : Engine.Component

---@class XFrameWork.X2DCameraController : Engine.Component
---@field SceneCamera Engine.Camera?
---@field designType XFrameWork.X2DCameraController.CTI2DCameraScaleMode
---@field designWidth integer
---@field designHeight integer
---@field mapWidth integer
---@field mapHeight integer
---@field pixelsUnit number
---@field touchMove boolean
---@field touchColliderNotUI boolean
---@field touchMoveType XFrameWork.X2DCameraController.X2DCameraControllerMoveType
---@field touchMoveRate number
---@field touchInertiaDrag boolean
---@field touchInertiaTime number
---@field touchInertiaValue number
---@field reboundOffset Engine.Vector2
---@field reboundBlock number
---@field reboundSpeed number
---@field LineK number
---@field LineB number
---@field Cam Engine.Camera? read-only
---@field CameraPos Engine.Vector3 read-only
---@field InitCamera fun(self: XFrameWork.X2DCameraController)
---@field IsTouchMoving fun(self: XFrameWork.X2DCameraController): boolean
---@field IsInertiaMoving fun(self: XFrameWork.X2DCameraController): boolean
---@field AddMoveRangeX fun(self: XFrameWork.X2DCameraController, a: Engine.Vector2, b: boolean)
---@field GetOrthographicScale fun(self: XFrameWork.X2DCameraController): number
---@field GetOrthographicLess fun(self: XFrameWork.X2DCameraController): number
---@field ListenLockMove fun(self: XFrameWork.X2DCameraController, a: boolean, b: (fun(a: Engine.Vector3))?, c: boolean)
---@field LockMoveStatic fun(self: XFrameWork.X2DCameraController, a: boolean)
---@field LockMove fun(self: XFrameWork.X2DCameraController, a: boolean)
---@field MoveTo fun(self: XFrameWork.X2DCameraController, a: Engine.Vector3, b: number, c: (fun(a: Engine.Vector3))?, d?: boolean)
---@field StopTo fun(self: XFrameWork.X2DCameraController, a: Engine.Vector3, b: number, c: (fun())?)
---@field ScaleTo fun(self: XFrameWork.X2DCameraController, a: number, b: number, c: (fun())?)
---@field LockTouch fun(self: XFrameWork.X2DCameraController)
---@field UnLockTouch fun(self: XFrameWork.X2DCameraController)
---@field ClearLockTouch fun(self: XFrameWork.X2DCameraController)
---@field EnableTouchMove fun(self: XFrameWork.X2DCameraController, a: boolean)
XFrameWork.X2DCameraController = {}

---@class XFrameWork.X2DLayerController : Engine.Component

---@class XFrameWork.X2DLayerObject : Engine.Component

---@class XFrameWork.X2DMapNode : Engine.Component

---@class XFrameWork.X2DObjectMover : Engine.Component
---@field AddPathPoint fun(self: XFrameWork.X2DObjectMover, a: Engine.Vector3, b: boolean)
---@field StartPathMove fun(self: XFrameWork.X2DObjectMover, a: number)
---@field SetSpeed fun(self: XFrameWork.X2DObjectMover, a: number)
---@field PauseMove fun(self: XFrameWork.X2DObjectMover, a: boolean)
---@field IsMoving fun(self: XFrameWork.X2DObjectMover): boolean
---@field GetCurrentIndex fun(self: XFrameWork.X2DObjectMover): integer
---@field StopMove fun(self: XFrameWork.X2DObjectMover, a: boolean)
---@field UpdatePos fun(self: XFrameWork.X2DObjectMover)
XFrameWork.X2DObjectMover = {}

---@class XFrameWork.X2DObjectScaler : Engine.Component
---@field fromZ number
---@field toZ number
---@field fromScale number
---@field toScale number
XFrameWork.X2DObjectScaler = {}

---@class XFrameWork.XAStarHelper : Engine.Component
---@field startTrans Engine.Transform?
---@field endTrans Engine.Transform?
---@field moveTrans Engine.Transform?
---@field hitTrans Engine.Transform?
---@field dotTrans Engine.Transform?
---@field map Engine.Tilemap?
---@field staticMap table<integer, integer[]>
---@field minX integer
---@field maxX integer
---@field minY integer
---@field maxY integer
---@field cellX number
---@field cellY number
---@field startPos Engine.Vector3
---@field endPos Engine.Vector3
---@field hitPos Engine.Vector3
---@field dotPos Engine.Vector3
---@field isDirty boolean
---@field isHit boolean
XFrameWork.XAStarHelper = {}

---@class XFrameWork.XAniHelper
---@field PlayAni fun(a: Engine.Animator?, b: string, c?: string, d?: integer, e?: (fun())?)
---@field CoPlayAni fun(a: Engine.Animator?, b: string, c: string, d: integer, e: (fun())?): Engine.Task
---@field GetAniTime fun(a: Engine.Animator?, b: string): number
---@field GetAniNames fun(a: Engine.Animator?, b: boolean): string[]
---@field GetAniStateNames fun(a: Engine.Animator?, b: integer, c: boolean): string[]
---@field RefreshDatabase fun()
XFrameWork.XAniHelper = {}

---@class XFrameWork.XAppConst
---@field ResMode integer static
---@field DebugMode boolean static
---@field EnableLog boolean static
---@field GameFrameRate integer static
---@field UseSpriteAtlasType boolean static read-only
---@field UseSpriteAtlasV2Type boolean static read-only
---@field UseBuildBundleName boolean static read-only
---@field LuaBuildBundleRule boolean static read-only
---@field ResBuildBundleRule boolean static read-only
---@field ScreenDesignWidth integer static read-only
---@field ScreenDesignHeight integer static read-only
---@field AppName string static read-only
---@field RootName string static read-only
---@field RootMedia string static read-only
---@field RootDevice string static read-only
---@field Layer_UI string static read-only
---@field OS_UNKNOWN string static read-only
---@field OS_ALL string static read-only
---@field OS_WIN string static read-only
---@field OS_ANDROID string static read-only
---@field OS_IOS string static read-only
---@field ARCH_32 string static read-only
---@field ARCH_64 string static read-only
---@field CacheDirName string static read-only
---@field DotCacheDirName string static read-only
---@field SymbolDirName string static read-only
---@field SVN_MASTER string static read-only
---@field SVN_BRANCH string static read-only
---@field LocalRootToAssetsDepth string static read-only
---@field LocalSimulatorToAssetsDepth string static read-only
---@field LocalIgnorePrefix string static read-only
---@field LocalFolderEditor string static read-only
---@field LocalFolderSkeleton string static read-only
---@field LocalCmdErrKeyword string static read-only
---@field LocalUserPathOSX string static read-only
---@field LocalLogDirName string static read-only
---@field LocalSysPrefix string static read-only
---@field LocalDevPrefix string static read-only
---@field LocalAppProjectDirName string static read-only
---@field LocalBundlesRoot string static read-only
---@field LocalAssetsDirName string static read-only
---@field LocalAssetsBinDirName string static read-only
---@field LocalPartsRootName string static read-only
---@field LocalAssetsBuildDirName string static read-only
---@field LocalPartPrefix string static read-only
---@field LocalSymDirName string static read-only
---@field LocalAssetDirName string static read-only
---@field LocalAssetResDirName string static read-only
---@field LocalAssetResDirPath string static read-only
---@field LocalResMapDir string static read-only
---@field LocalPrefabDir string static read-only
---@field LocalUITitle string static read-only
---@field LocalSpriteAtlasTitle string static read-only
---@field LocalUIWndTitle string static read-only
---@field LocalAtlasTextureDir string static read-only
---@field LocalUIAtlasTitle string static read-only
---@field LocalUISpriteAtlasTitle string static read-only
---@field LocalBuiltinRoot string static read-only
---@field LocalBuiltinTitle string static read-only
---@field LocalBuiltinSpriteTitle string static read-only
---@field LocalMapTitle string static read-only
---@field LocalMapSprite2DTitle string static read-only
---@field LocalMapAtlasTitle string static read-only
---@field LocalMapSpriteAtlasTitle string static read-only
---@field LocalMapPrefabTitle string static read-only
---@field LocalEffectTitle string static read-only
---@field LocalEffectAtlasTitle string static read-only
---@field LocalEffectSpriteAtlasTitle string static read-only
---@field LocalEffectMeshTitle string static read-only
---@field LocalTexSpriteTitle string static read-only
---@field LocalTexDefaultTitle string static read-only
---@field LocalUIAtlasBundleTitle string static read-only
---@field LocalMapAtlasBundleTitle string static read-only
---@field LocalSuperMapAtlasBundleTitle string static read-only
---@field LocaEffectAtlasBundleTitle string static read-only
---@field LocalUIAtlasSingle string static read-only
---@field DataSetupFullName string static read-only
---@field DataExtractFullName string static read-only
---@field DataJsonFullName string static read-only
---@field UpdateAppVerFullName string static read-only
---@field UpdateDirName string static read-only
---@field UpdateWinDirName string static read-only
---@field UpdateCacheDirName string static read-only
---@field UpdateCacheFileExt string static read-only
---@field ResDirLuaName string static read-only
---@field ResDirResName string static read-only
---@field ResDependSpriteAtlasName string static read-only
---@field BundleDataDirName string static read-only
---@field Streamingassets string static read-only
---@field GameDataDirName string static read-only
---@field DataEtcDirName string static read-only
---@field DataAndroidBin string static read-only
---@field GameBootJsonName string static read-only
---@field AndroidApkKeyPath string static read-only
---@field AndroidApkKeyHead string static read-only
---@field DATA_PARTID_FULL integer static read-only
---@field DATA_PARTID_FIRST integer static read-only
---@field DataPartDefaultKeyword string[] static read-only
---@field SpriteAtlasExt string static read-only
---@field PrefabExt string static read-only
---@field BundleExt string static read-only
---@field PngExt string static read-only
---@field MatExt string static read-only
---@field ShaderExt string static read-only
---@field CgincExt string static read-only
---@field IgnoreExt string[] static read-only
---@field IgnoreFolder string[] static read-only
---@field CodePath_Root string static read-only
---@field LuaRootPath string static read-only
---@field CodePath_Lua string static read-only
---@field CodePath_Lua_Bind string static read-only
---@field ResPath_Lua string static read-only
---@field CodePath_XLua string static read-only
---@field CodePath_XLua_Bind string static read-only
---@field PATTERN_RES_FILETITLE string static read-only
---@field PATTERN_UNICODE string static read-only
---@field LuaBundleSingle table<string, string> static read-only
XFrameWork.XAppConst = {}

---@class XFrameWork.XAppVariant
---@field ResMode XFrameWork.XResMode static
---@field AutoUpdate integer static
---@field OSId integer static read-only
---@field OSName string static read-only
---@field LocalRootPath string static read-only
---@field LocalDataPath string static read-only
---@field LocalSymPath string static read-only
---@field LocalLogPath string static read-only
---@field AppContentPath string static read-only
---@field AppCurrentWorkPath string static read-only
---@field LocalSysRoot string static
---@field LocalAssetsPartsRootPath string static
---@field LocalAssetsPath string static
---@field LocalAssetsDataPath string static
---@field LocalAssetsDataEtcPath string static
---@field LocalPartsRoot string static
---@field LocalBundlesRoot string static
---@field AppAssetPath string static
---@field AppDataPath string static
---@field AppDataEtcPath string static
---@field AppDocumentPath string static
---@field AppUpdateAssetPath string static
---@field AppUpdateDataPath string static
---@field AppUpdateDataEtcPath string static
---@field AppUpdateCachePath string static
---@field AppCachePath string static
---@field IsDevelopMode fun(): boolean
XFrameWork.XAppVariant = {}

---@class XFrameWork.XAtlasManager : XFrameWork.XUManager

---@class XFrameWork.XAudioManager : XFrameWork.XUManager
---@field DEFAULT_SOUND_NUM integer static
---@field DEFAULT_SINGLE_SOUND_NUM integer static
---@field ENUM_SOUND integer static
---@field ENUM_SINGLESOUND integer static
---@field Instance XFrameWork.XAudioManager? static read-only
---@field DoInit fun(self: XFrameWork.XAudioManager): boolean
---@field ReCreateSoundAsList fun(a: integer, b: integer)
---@field CreateSoundAudioSource fun(a: string, b: Engine.SceneObject?): Engine.AudioSource?
---@field CreateMusicAudioSource fun(a: string, b: Engine.SceneObject?): Engine.AudioSource?
---@field CleanAllSoundASList fun(a?: boolean)
---@field ClearAudioSourceList fun(a: (Engine.AudioSource?)[]?, b?: boolean)
---@field ClearAudioSource fun(a: Engine.AudioSource?, b?: boolean)
---@field PlaySound fun(a: Engine.AudioClip?, b: integer, c: integer, d?: number): boolean
---@field SetSoundVolume fun(a: number)
---@field SetSoundVolumeOrderFactor fun(a: number[])
---@field SetSoundMute fun(a: boolean)
---@field PauseSound fun(a?: boolean)
---@field StopSound fun()
---@field GetFreeSoundAudioSourceIndex fun(): integer
---@field GetFreeSoundAudioSource fun(a?: integer): Engine.AudioSource?
---@field GetSoundGroupTopOrderIndex fun(a: integer): integer
---@field SortSoundAudioSourceOrder fun()
---@field PlaySingleSound fun(a: Engine.AudioClip?, b?: boolean, c?: number): boolean
---@field GetFreeSingleSoundAudioSource fun(): Engine.AudioSource?
---@field IsSingleSoundPlaying fun(): boolean
---@field SetSingleSoundMute fun(a: boolean)
---@field SetSingleSoundVolume fun(a: number)
---@field PauseSingleSound fun(a?: boolean)
---@field StopSingleSound fun()
---@field CreateNewMusic fun(a: string): Engine.AudioSource?
---@field RemoveMusic fun(a: Engine.AudioSource?): boolean
---@field ClearMusic fun()
---@field IsMusicPlaying fun(): boolean
---@field SetMusicMute fun(a: boolean)
---@field SetMusicVolume fun(a: number)
---@field PauseMusic fun(a?: boolean)
---@field StopMusic fun()
XFrameWork.XAudioManager = {}

---@class XFrameWork.XBezier
---@field null_v Engine.Vector3 static
---@field New fun(): XFrameWork.XBezier?
---@field New fun(a: Engine.Vector3, b: Engine.Vector3, c: number): XFrameWork.XBezier?
---@field New fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Vector3, d: number): XFrameWork.XBezier?
---@field New fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Vector3, d: Engine.Vector3, e: number): XFrameWork.XBezier?
---@field SetCurve fun(self: XFrameWork.XBezier, a: Engine.Curve?)
---@field SetCurve fun(self: XFrameWork.XBezier, a: number[])
---@field NextPos fun(self: XFrameWork.XBezier): Engine.Vector3
---@field NextPos fun(self: XFrameWork.XBezier, a: number): Engine.Vector3
---@field GetVerTexArr fun(self: XFrameWork.XBezier): Engine.Vector3[]
---@field GetPoint fun(a: Engine.Vector3, b: Engine.Vector3, c: number): Engine.Vector3
---@field GetPoint fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Vector3, d: number): Engine.Vector3
---@field GetPoint fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Vector3, d: Engine.Vector3, e: number): Engine.Vector3
---@field GetFirstDerivative fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Vector3, d: Engine.Vector3, e: number): Engine.Vector3
---@field EvalAll fun(a: Engine.Vector3, b: Engine.Vector3, c: integer): Engine.Vector3[]
---@field EvalAll fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Vector3, d: integer): Engine.Vector3[]
---@field EvalAll fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Vector3, d: Engine.Vector3, e: integer): Engine.Vector3[]
---@field ArrayToCurve fun(a?: number[]): Engine.Curve
XFrameWork.XBezier = {}

---@class XFrameWork.XBridgeManager : XFrameWork.XUManager
---@field Instance XFrameWork.XBridgeManager? static read-only
---@field SDK_DEV string? static
---@field SDK_SAMPLE string? static
---@field mCurrentSdk string? static
---@field mSDKAge string? static
---@field mSDKSex string? static
---@field mSDKGuid string? static
---@field mBridgeVer integer static
---@field mRegionBridgeVer integer static
---@field BindLua_LBridgeManager fun(a: table?, b: string?)
---@field DoEnableLogCallback fun(a: boolean)
---@field IsNowSdkDev fun(): boolean
---@field ReportLog fun(a: string?, b: string?)
---@field SetUserId fun(a: string?)
---@field DoEnableExceptionLogger fun(a: boolean, b: boolean)
---@field SetLuaBridgeTable fun(self: XFrameWork.XBridgeManager, a: table?, b: string?)
---@field ClearLuaBindTable fun(self: XFrameWork.XBridgeManager)
---@field EnableLogCallback fun(self: XFrameWork.XBridgeManager, a: boolean)
---@field OnBridgeMessage fun(self: XFrameWork.XBridgeManager, a?: string)
XFrameWork.XBridgeManager = {}

---@class XFrameWork.XCameraBrainEvent : Engine.Component
---@field AddCutEvent fun(self: XFrameWork.XCameraBrainEvent, a: (fun(a: Engine.CameraBrain?))?)
---@field RemoveCutEvent fun(self: XFrameWork.XCameraBrainEvent, a: (fun(a: Engine.CameraBrain?))?)
---@field AddActivatedEvent fun(self: XFrameWork.XCameraBrainEvent, a: (fun(a: Engine.VirtualCamera?, b: Engine.VirtualCamera?))?)
---@field RemoveActivatedEvent fun(self: XFrameWork.XCameraBrainEvent, a: (fun(a: Engine.VirtualCamera?, b: Engine.VirtualCamera?))?)
---@field RemoveAllListeners fun(self: XFrameWork.XCameraBrainEvent)
XFrameWork.XCameraBrainEvent = {}

---@class XFrameWork.XDataJson
---@field isLoad boolean static
---@field jsonStr string static
---@field appVer string static
---@field resVer string static
---@field resKey string static
---@field resTime string static
---@field restart integer static
---@field fileCount integer static
---@field firstCount integer static
---@field dataTotalSize integer static
---@field partId integer static
---@field partValue integer static
---@field targetValue integer static
---@field updateType integer static
---@field zips (XFrameWork.XDataJsonZipInfo?)[] static
---@field zipMap table<string, XFrameWork.XDataJsonZipInfo?> static
---@field files (XFrameWork.XDataJsonFileInfo?)[] static
---@field extracts (XFrameWork.XDataJsonFileInfo?)[] static
---@field fileMap table<string, XFrameWork.XDataJsonFileInfo?> static
---@field localFileMap table<string, XFrameWork.XDataJsonFileInfo?> static
---@field localFilePathMap table<string, (XFrameWork.XDataJsonFileInfo?)[]?> static
---@field New fun(): XFrameWork.XDataJson?
---@field LoadFromString fun(a: string)
---@field Clear fun()
---@field SaveToFile fun(a: string)
---@field IsFileExist fun(a: string): boolean
---@field IsZipExist fun(a: string): boolean
---@field GetFileInfo fun(a: string): XFrameWork.XDataJsonFileInfo?
---@field IsResExist fun(a: string): boolean
---@field IsBundleExist fun(a: string): boolean
---@field IsFileExtractSize fun(a: string, b: integer): boolean
---@field GetSubPathFileInfos fun(a: string): (XFrameWork.XDataJsonFileInfo?)[]?
---@field IsLocalFileExist fun(a: string): boolean
---@field IsLocalResExist fun(a: string): boolean
---@field IsLocalBundleExist fun(a: string): boolean
---@field IsFileDataMatch fun(a: string, b?: string, c?: string): boolean
---@field LoadExtractString fun(a?: string)
---@field SetExtractFileInfo fun(a: string, b?: string, c?: integer, d?: string, e?: string, f?: integer, g?: integer, h?: integer): XFrameWork.XDataJsonFileInfo?
XFrameWork.XDataJson = {}

---@class XFrameWork.XDataJsonFileInfo
---@field name string
---@field data string
---@field hash string
---@field size integer
---@field lang string
---@field partId integer
---@field partValue integer
---@field groupId integer
---@field New fun(): XFrameWork.XDataJsonFileInfo?
XFrameWork.XDataJsonFileInfo = {}

---@class XFrameWork.XDataJsonFileUpdateInfo
---@field file string
---@field name string
---@field data string
---@field hash string
---@field size integer

---@class XFrameWork.XDataJsonHead
---@field appVer string
---@field resVer string
---@field resKey string
---@field resTime string
---@field restart integer
---@field fileCount integer
---@field firstCount integer
---@field dataTotalSize integer

---@class XFrameWork.XDataJsonInfo : XFrameWork.XDataJsonHead
---@field partId integer
---@field partValue integer
---@field targetValue integer
---@field updateType integer
---@field zips (XFrameWork.XDataJsonZipInfo?)[]
---@field files (XFrameWork.XDataJsonFileInfo?)[]
---@field extracts (XFrameWork.XDataJsonFileInfo?)[]

---@class XFrameWork.XDataJsonUpdateInfo : XFrameWork.XDataJsonHead
---@field files (XFrameWork.XDataJsonFileUpdateInfo?)[]

---@class XFrameWork.XDataJsonZipInfo
---@field name string
---@field data string
---@field size integer
---@field lang string
---@field partId integer
---@field partValue integer
---@field fileCount integer
---@field New fun(): XFrameWork.XDataJsonZipInfo?
XFrameWork.XDataJsonZipInfo = {}

---@class XFrameWork.XDebugManager : XFrameWork.XUManager
---@field gInstance XFrameWork.XDebugManager? static
---@field Instance XFrameWork.XDebugManager? static read-only
---@field DebugAutoUpdate integer static
---@field DebugLanguage string? static
---@field DebugWorkPath string? static
---@field DebugResPath string? static
---@field DebugPakPath string? static
---@field DebugConfPath string? static
---@field DebugLuaFiles boolean static
---@field SetOnUpdate fun(a: (fun())?)
---@field SetOnDeviceStatus fun(a: (fun(a: number))?)
---@field SetOnGizmos fun(a: (fun())?)
---@field GizmosSphere fun(a: boolean, b: Engine.Vector3, c: number)
---@field CrashSelf fun()
XFrameWork.XDebugManager = {}

---@class XFrameWork.XDeviceFps : Engine.Component
---@field fpsAverageLast integer
---@field EnableFps fun(a: (fun(a: integer, b: integer, c: integer))?, b?: integer, c?: number)
---@field StartFps fun(self: XFrameWork.XDeviceFps, a: (fun(a: integer, b: integer, c: integer))?, b?: integer, c?: number)
XFrameWork.XDeviceFps = {}

---@class XFrameWork.XDeviceInfo : Engine.GuiComponent

---@class XFrameWork.XDeviceShake : Engine.Component
---@field SetShakeShake fun(a: (fun(a: integer))?, b?: number, c?: number)
---@field DoShakeBegin fun(self: XFrameWork.XDeviceShake, a: (fun(a: integer))?, b?: number, c?: number)
XFrameWork.XDeviceShake = {}

---@class XFrameWork.XDisplayFps : Engine.GuiComponent

---@class XFrameWork.XEnvironmentSetting : Engine.Component

---@class XFrameWork.XFileUtil
---@field StringListEmpty string[] static
---@field FileWriteText fun(a: string, b: string, c: boolean): boolean
---@field FileWriteUnicode fun(a: string, b: string): boolean
---@field FileAppendText fun(a: string, b: string, c: boolean): boolean
---@field FileWriteBytes fun(a: string, b: Engine.Bytes|string): boolean
---@field FileCopy fun(a: string, b: string, c: boolean): boolean
---@field FileMove fun(a: string, b: string): boolean
---@field FileDelete fun(a: string)
---@field DirectoryCreate fun(a: string)
---@field FileReadText fun(a: string): string
---@field FileReadBytes fun(a: string): Engine.Bytes|string?
---@field FileExists fun(a: string): boolean
---@field DirectoryExists fun(a: string): boolean
---@field GetFileSize fun(a: string): integer|string
---@field DirectoryDelete fun(a: string, b: boolean)
---@field FolderCopy fun(a: string, b: string, c: boolean, d: string[]?, e: string[]?, f: string[]?, g: string[]?, h: string[]?, i: string[]?): boolean
---@field FileFind fun(a: string, b: string, c: XFrameWork.SearchOption): string[]
---@field DirectoryTopFileList fun(a: string, b: boolean): string[]
---@field SortStringName fun(a: string, b: string): integer
---@field SortStringLength fun(a: string, b: string): integer
---@field FileCollectList fun(a: string[], b: string, c: string[]?, d: string[]?, e: string[]?, f: string[]?, g: string[]?, h: string[]?): integer
---@field FileCollectDict fun(a: table<string, string>, b: string, c: string[]?, d: string[]?, e: string[]?, f: string[]?, g: string[]?, h: string[]?): integer
---@field FileCollect fun(a: string[], b: table<string, string>, c: string, d: boolean, e: string[]?, f: string[]?, g: string[]?, h: string[]?, i: string[]?, j: string[]?): integer
---@field PathHavDirSeparator fun(a: string): boolean
---@field PathAddDirSeparator fun(a: string): string
---@field PathDelDirSeparator fun(a: string): string
---@field PathConcat fun(a: string, b: string): string
---@field PathDelLastDirSeparator fun(a: string): string
---@field PathDelLastDirSection fun(a: string): string
---@field PathGetFirstDirSection fun(a: string): string
---@field PathGetLastDirSection fun(a: string?): string
---@field PathToFolderAndFile fun(a: string): string, string
---@field SaveRenderTextureToPNG fun(a: Engine.RenderTexture, b: string): boolean
XFrameWork.XFileUtil = {}

---@class XFrameWork.XFinger
---@field fingerIndex integer
---@field touchCount integer
---@field startPosition Engine.Vector2
---@field complexStartPosition Engine.Vector2
---@field position Engine.Vector2
---@field deltaPosition Engine.Vector2
---@field oldPosition Engine.Vector2
---@field tapCount integer
---@field deltaTime number
---@field phase Engine.TouchPhase
---@field gesture XFrameWork.XSimpleTouch.GestureType
---@field pickedObject Engine.SceneObject?
---@field New fun(): XFrameWork.XFinger?
---@field Reset fun(self: XFrameWork.XFinger)
XFrameWork.XFinger = {}

---@class XFrameWork.XFollowObject : Engine.Component
---@field minLimit Engine.Vector3
---@field maxLimit Engine.Vector3
---@field isLimitBounds boolean
---@field Target Engine.Transform?
---@field OffsetPos Engine.Vector3
---@field SetEnableFollow fun(self: XFrameWork.XFollowObject, a: boolean)
---@field SetLimit fun(self: XFrameWork.XFollowObject, a: boolean, b: Engine.Vector3, c: Engine.Vector3)
---@field SetFollow fun(self: XFrameWork.XFollowObject, a: Engine.Transform?, b: Engine.Vector3)
---@field SetUIFollow fun(self: XFrameWork.XFollowObject, a: Engine.Transform?, b: Engine.Camera?, c: Engine.Vector3, d: Engine.RectTransform?, e: Engine.Camera?, f: Engine.Vector3)
---@field SetMapFollow fun(self: XFrameWork.XFollowObject, a: string, b: Engine.Vector3)
---@field ResetMapFollow fun(self: XFrameWork.XFollowObject)
XFrameWork.XFollowObject = {}

---@class XFrameWork.XGPUInstAtlas : Engine.Asset

---@class XFrameWork.XGPUInstConfig : Engine.Asset

---@class XFrameWork.XGPUInstLuaBridge
---@field RegRender fun(a: integer, b: (fun(a: boolean, b: integer))?)
---@field UnRegRender fun(a: integer)
---@field Create fun(a: integer): integer
---@field Remove fun(a: integer, b: integer)
---@field SetSprite fun(a: integer, b: integer, c: integer, d: string)
---@field SetPos fun(a: integer, b: integer, c: integer, d: number, e: number, f: number)
---@field SetRot fun(a: integer, b: integer, c: integer, d: number, e: number, f: number, g: number)
---@field SetRotEuler fun(a: integer, b: integer, c: integer, d: number, e: number, f: number)
---@field SetScale fun(a: integer, b: integer, c: integer, d: number, e: number, f: number)
---@field SetUniformScale fun(a: integer, b: integer, c: integer, d: number)
---@field SetTransform fun(a: integer, b: integer, c: integer, d: Engine.Vector3, e: Engine.Quaternion, f: Engine.Vector3)
---@field SetFloat fun(a: integer, b: integer, c: integer, d: number)
---@field SetUniformVector4 fun(a: integer, b: integer, c: integer, d: number)
---@field SetVector4 fun(a: integer, b: integer, c: integer, d: number, e: number, f: number, g: number)
---@field SetMatFloat fun(a: integer, b: integer, c: number)
---@field SetMatVec4 fun(a: integer, b: integer, c: number, d: number, e: number, f: number)
---@field SetMatMatrix fun(a: integer, b: integer, c: Engine.Matrix4)
---@field SetMatBuffer fun(a: integer, b: integer, c: Engine.DataBuffer?)
---@field SetMatTexture fun(a: integer, b: integer, c: Engine.Texture?)
XFrameWork.XGPUInstLuaBridge = {}

---@class XFrameWork.XGPUInstManager : Engine.Component

---@class XFrameWork.XGPUInstRenderFeature : Engine.RenderFeature

---@class XFrameWork.XGPUInstSetting : Engine.Asset

---@class XFrameWork.XGameBridge
---@field GameMemoryString string? static
---@field sysMemTotal integer static
---@field sysMemLeft integer static
---@field sysMemNeedHold integer static
---@field sysMemApp integer static
---@field zeltoMemReserved integer static
---@field zeltoMemAllocated integer static
---@field zeltoMemReservedUnused integer static
---@field zeltoManagedHeap integer static
---@field zeltoManagedHeapUsed integer static
---@field zeltoGfxAllocatedMen integer static
---@field GetUUID fun(): string?
---@field GetPfTitle fun(): string?
---@field GetDeviceInfo fun(): string?
---@field GetPreferredLanguage fun(): string?
---@field GetCurrentApiVersion fun(): integer
---@field ReportUserData fun(a: string?, b: string?)
---@field MessageBox fun(a: string?, b: string?, c: boolean, d: boolean)
---@field GetMemoryStatus fun()
---@field OnBackPressed fun()
---@field ShowSplash fun(a: integer)
---@field GetDeviceDisplayRect fun(): string?
---@field GetZeltoPlayerViewHeight fun(): integer
---@field GetImei fun(): string?
---@field GetNetworkState fun(): integer
---@field GetAppName fun(): string?
---@field GetVersionCode fun(): integer
---@field GetVersionName fun(): string?
---@field GetPackageName fun(): string?
---@field ShowToast fun(a: string?)
---@field IsAssetFileExist fun(a: string?): boolean
---@field SetLocalNotification fun(a: integer, b: string?, c: string?, d: integer)
---@field SetRepeatLocalNotification fun(a: integer, b: string?, c: string?, d: integer, e: integer)
---@field RemoveLocalNotification fun(a: integer)
---@field RemoveAllLocalNotifications fun()
---@field SavePngToPhoto fun(a: string?, b: string?, c: string?)
---@field SaveVideoToPhoto fun(a: string?, b: string?, c: string?)
---@field CheckPermissionCode fun(a: integer): boolean
---@field CheckPermission fun(a: string?): boolean
---@field WebViewSetVisibility fun(a: boolean)
---@field WebViewSetMargins fun(a: integer, b: integer, c: integer, d: integer)
---@field WebViewLoadUrl fun(a: string?)
---@field WebViewDestroy fun()
---@field NotchFit fun(a: string?)
---@field NotchFitUnUse fun()
---@field OpenAppStore fun(a: string?, b: string?): boolean
---@field GetDiskSpaceFreeSize fun(a: string?): string?
---@field GetMacAddress fun(): string?
---@field WebViewCreate fun()
---@field OutputDebugString fun(a: string?)
---@field CallSdkStatic fun(a: string?, b: string?)
---@field CallIntSdkStatic fun(a: string?, b: string?): integer
---@field CallBoolSdkStatic fun(a: string?, b: string?): boolean
---@field CallStringSdkStatic fun(a: string?, b: string?): string?
---@field CheckProfileMemory fun()
---@field Vibrate fun()
XFrameWork.XGameBridge = {}

---@class XFrameWork.XGameSettings : Engine.Asset

---@class XFrameWork.XGesture
---@field fingerIndex integer
---@field touchCount integer
---@field startPosition Engine.Vector2
---@field position Engine.Vector2
---@field deltaPosition Engine.Vector2
---@field actionTime number
---@field deltaTime number
---@field swipe XFrameWork.XSimpleTouch.SwipeType
---@field swipeLength number
---@field swipeVector Engine.Vector2
---@field deltaPinch number
---@field twistAngle number
---@field pickObject Engine.SceneObject?
---@field otherReceiver Engine.SceneObject?
---@field New fun(): XFrameWork.XGesture?
---@field Reset fun(self: XFrameWork.XGesture)
---@field GetTouchToWordlPoint fun(self: XFrameWork.XGesture, a: Engine.Camera, b: number): Engine.Vector3
---@field GetSwipeOrDragAngle fun(self: XFrameWork.XGesture): number
---@field IsInRect fun(self: XFrameWork.XGesture, a: Engine.Rect): boolean
XFrameWork.XGesture = {}

---@class XFrameWork.XHitLine
---@field x1 number
---@field y1 number
---@field x2 number
---@field y2 number
---@field cx integer
---@field cy integer
---@field hitX number
---@field hitY number
---@field New fun(): XFrameWork.XHitLine?
XFrameWork.XHitLine = {}

---@class XFrameWork.XHttpBase
---@field HttpConnectTimeout integer
---@field HttpRequestTimeout integer
---@field HttpDownFileTimeout integer
---@field HttpRetryCountMax integer
---@field HttpRetryDelayTime number
---@field HttpNeedProgress boolean
---@field HttpStreamFragSize integer
---@field WWWDownFileTimeout integer static
---@field HttpFixTimestampField string static
---@field UpdateStreamHeadTimeout integer static
---@field UpdateStreamIndexTimeout integer static
---@field UpdateStreamBlockTimeout integer static
---@field New fun(): XFrameWork.XHttpBase?
---@field StartWebCoroutine fun(a: Engine.Task)
---@field FixUrlTimestamp fun(a: string): string
---@field WWWLoadFile fun(a: string, b: (fun(a: string, b: integer, c: string, d: Engine.Bytes|string?))?)
---@field WWWLoadFileAsync fun(a: string, b: (fun(a: string, b: integer, c: string, d: Engine.Bytes|string?))?): Engine.Task
---@field MergeHttpStreamFrag fun(a: (Engine.Bytes|string?)[]?): Engine.Bytes|string?
---@field SaveHttpCacheFile fun(a: string, b: (Engine.Bytes|string?)[]?, c: integer): integer
---@field UrlToCacheFilePath fun(a: string): string
XFrameWork.XHttpBase = {}

---@class XFrameWork.XHttpDelegate
---@field OnHttpGetUrl fun(a: function?): function?
---@field OnHttpPostUrl fun(a: function?): function?
---@field OnHttpDownFile fun(a: function?): function?
---@field OnHttpDownStream fun(a: function?): function?
---@field OnWWWLoadFile fun(a: function?): function?
XFrameWork.XHttpDelegate = {}

---@class XFrameWork.XHttpHeaderData
---@field mHeaderDic table<string, string>? read-only
---@field New fun(): XFrameWork.XHttpHeaderData?
---@field AddHeader fun(self: XFrameWork.XHttpHeaderData, a: string, b: string)
---@field GetHeaderDic fun(self: XFrameWork.XHttpHeaderData): table<string, string>?
XFrameWork.XHttpHeaderData = {}

---@class XFrameWork.XHttpWWW : XFrameWork.XHttpBase
---@field New fun(): XFrameWork.XHttpWWW?
---@field DoHttpGetUrl fun(self: XFrameWork.XHttpWWW, a: string, b: boolean, c: (fun(a: string, b: integer, c: string))?, d: string?, e: string?)
---@field DoHttpPostUrl fun(self: XFrameWork.XHttpWWW, a: string, b: boolean, c: (fun(a: string, b: integer, c: string))?, d: string?, e: string?)
---@field DoHttpSignPost fun(self: XFrameWork.XHttpWWW, a: string, b: string, c: XFrameWork.XHttpHeaderData?, d: (fun(a: string, b: integer, c: string))?)
---@field DoHttpDownFile fun(self: XFrameWork.XHttpWWW, a: string, b: boolean, c: (fun(a: string, b: integer, c: string, d: number, e: Engine.Bytes|string?))?)
---@field DoHttpDownStream fun(self: XFrameWork.XHttpWWW, a: string, b: integer|string, c: integer|string, d: integer, e: (fun(a: string, b: integer, c: string, d: Engine.Bytes|string?))?)
XFrameWork.XHttpWWW = {}

---@class XFrameWork.XLog
---@field CTLOG_TAG_NORMAL string static
---@field CTLOG_TAG_WARNING string static
---@field CTLOG_TAG_ERROR string static
---@field Log fun(...: any)
---@field LogWarning fun(...: any)
---@field LogError fun(...: any)
---@field IsLogOpen fun(): boolean
XFrameWork.XLog = {}

---@class XFrameWork.XLuaBehaviour : Engine.Component
---@field BindLua_LWnd fun(a: Engine.SceneObject, b: table?)
XFrameWork.XLuaBehaviour = {}

---@class XFrameWork.XLuaBundleRule
---@field IgnoreFileLikes string[] static
---@field BuildRules table<string, XFrameWork.XLuaBundleBuildType> static
---@field ClearBuildRule fun()
---@field SetBuildRule fun(a: string, b: XFrameWork.XLuaBundleBuildType)
---@field GetBundleName fun(a: string): string, string
XFrameWork.XLuaBundleRule = {}

---@class XFrameWork.XLuaManager : XFrameWork.XUManager
---@field Instance XFrameWork.XLuaManager? static read-only
---@field EmptyStringArray string[] static
---@field mGameLuaTable table? static
---@field DoInit fun(self: XFrameWork.XLuaManager): boolean
---@field DoFile fun(self: XFrameWork.XLuaManager, a: string)
---@field LuaGC fun(self: XFrameWork.XLuaManager)
---@field GetLuaState fun(): Engine.LuaState?
---@field BindLua_LGameInterface fun(a: table?)
---@field OnZeltoSceneLoaded fun(a: any, b: integer)
---@field OnZeltoTimelineEventCall fun(a: integer, b: integer)
---@field OnZeltoTimelineEventFuncCall fun(a: integer, b: string)
---@field BigWorldObjMoveUpdate fun(a: integer)
---@field BigWorldObjMoveEnd fun(a: integer)
---@field GetLateUpdateFunc fun(self: XFrameWork.XLuaManager): function?
---@field SetKeepBundle fun(self: XFrameWork.XLuaManager, a: boolean)
---@field ClearAllBundle fun(self: XFrameWork.XLuaManager, a: boolean)
---@field ReloadLuaBundle fun(self: XFrameWork.XLuaManager, a: string, b: (fun(a: integer, b: string))?)
---@field GetAllLuaPathInBundle fun(self: XFrameWork.XLuaManager, a: string): string[]
---@field GetLuaBundleCount fun(self: XFrameWork.XLuaManager): integer
XFrameWork.XLuaManager = {}

---@class XFrameWork.XMain : Engine.Component
---@field gInstance XFrameWork.XMain? static
---@field IsGameStart boolean static
---@field platformDev boolean static
---@field platformErr boolean static
---@field RootDevice Engine.SceneObject? static
---@field IsInitialize boolean static
---@field IsCheckResize boolean static
---@field isPrintBundleLog boolean
---@field Instance XFrameWork.XMain? static read-only
---@field IsPrintBundleLog boolean static
---@field RebootGame fun(): boolean
---@field DoRebootGame fun(self: XFrameWork.XMain): boolean
---@field QuitGame fun()
---@field PauseGame fun(a: boolean)
---@field ShowFPS fun(a: boolean, b: integer)
---@field DoShowFPS fun(self: XFrameWork.XMain, a: boolean, b: integer)
---@field DoSetScreenResolution fun(a: integer, b: integer, c: boolean)
---@field SetScreenResolution fun(self: XFrameWork.XMain, a: integer, b: integer, c: boolean)
---@field CoSetScreenResolution fun(self: XFrameWork.XMain, a: integer, b: integer, c: boolean): Engine.Task
---@field ShowConsole fun()
---@field AddDebugManager fun()
---@field GetSystemLanguage fun(): string
XFrameWork.XMain = {}

---@class XFrameWork.XMapCamera : Engine.Component
---@field mState integer
---@field mNextState integer
---@field mFollowTarget Engine.Transform?
---@field mFollowOffset Engine.Vector3
---@field mVelocity Engine.Vector3
---@field cameraTrans Engine.Transform?
---@field mCamera Engine.Camera?
---@field mShakePos Engine.Vector3
---@field mShakeTime number
---@field mShakeIntensityX number
---@field mShakeIntensityY number
---@field mShakeCount number
---@field mShakeDuration number
---@field isShake boolean
---@field isPosDirty boolean
---@field mRangeMin Engine.Vector2
---@field mRangeMax Engine.Vector2
---@field mSmoothTime number
---@field mSmoothRatio number
---@field DoInit fun(self: XFrameWork.XMapCamera)
---@field UpdateCamera fun(self: XFrameWork.XMapCamera)
---@field ResetCameraPos fun(self: XFrameWork.XMapCamera)
---@field SetCameraPos fun(self: XFrameWork.XMapCamera, a: Engine.Vector3, b: number)
---@field GetCameraPos fun(self: XFrameWork.XMapCamera): Engine.Vector3
---@field SetPosDirty fun(self: XFrameWork.XMapCamera, a: boolean)
---@field UpdateShake fun(self: XFrameWork.XMapCamera)
---@field StartShake fun(self: XFrameWork.XMapCamera, a: number, b: number, c: number, d: number)
---@field StartFollowState fun(self: XFrameWork.XMapCamera, a: Engine.Transform, b: Engine.Vector3, c: number)
---@field StartNormal fun(self: XFrameWork.XMapCamera, a: Engine.Vector3, b: number)
---@field StartDrag fun(self: XFrameWork.XMapCamera)
---@field EndDrag fun(self: XFrameWork.XMapCamera)
---@field NomalUpdate fun(self: XFrameWork.XMapCamera)
---@field ChangeCameraPos fun(self: XFrameWork.XMapCamera, a: Engine.Vector3)
---@field SetRange fun(self: XFrameWork.XMapCamera, a: Engine.Vector2, b: Engine.Vector2)
XFrameWork.XMapCamera = {}

---@class XFrameWork.XMaskWordHelper
---@field Load fun()
---@field Clear fun()
XFrameWork.XMaskWordHelper = {}

---@class XFrameWork.XMath
---@field Float45dot fun(a: number, b: integer): number
---@field CalPlaneLineIntersectPoint fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Vector3, d: Engine.Vector3): Engine.Vector3
XFrameWork.XMath = {}

---@class XFrameWork.XMd5
---@field md5FromString fun(a: string): string
---@field md5FromBytes fun(a: Engine.Bytes|string): string
---@field md5FromBytesToBytes fun(a: Engine.Bytes|string): Engine.Bytes|string
---@field md5FromFile fun(a: string): string
---@field md5FromFileToBytes fun(a: string): Engine.Bytes|string
---@field md5Format fun(a: Engine.Bytes|string): string
---@field md5StringToBytes fun(a: string): Engine.Bytes|string
---@field md5Compare fun(a: Engine.Bytes|string?, b: Engine.Bytes|string?): boolean
---@field md5Compare fun(a: string?, b: string?): boolean
XFrameWork.XMd5 = {}

---@class XFrameWork.XMethodWatcher
---@field New fun(): XFrameWork.XMethodWatcher?
---@field WatchMethodTimeUsed fun(a: string, b: string?)
---@field PrintWatchMsg fun(a: string)
---@field DestroyWatcher fun(a: string?)
---@field SortWatchMs fun(a: XFrameWork.XMethodWatcher.METHOD_WATCH_MSG, b: XFrameWork.XMethodWatcher.METHOD_WATCH_MSG): integer
XFrameWork.XMethodWatcher = {}

---@class XFrameWork.XMethodWatcher.METHOD_WATCH_MSG
---@field ms integer|string
---@field tips string
---@field New fun(): XFrameWork.XMethodWatcher.METHOD_WATCH_MSG?
XFrameWork.XMethodWatcher.METHOD_WATCH_MSG = {}

---@class XFrameWork.XNetRet
---@field OnConnectException integer static read-only
---@field ConnectFailed integer static read-only
---@field ConnectTimeout integer static read-only
---@field ConnectException integer static read-only
---@field HostInvalid integer static read-only
---@field DoDisConnect integer static read-only
---@field OnWriteException integer static read-only
---@field WriteException integer static read-only
---@field ReadWrongSize integer static read-only
---@field OnReadException integer static read-only
---@field ReadException integer static read-only
---@field Error integer static read-only
---@field ok integer static read-only
---@field Connected integer static read-only
---@field Message integer static read-only
XFrameWork.XNetRet = {}

---@class XFrameWork.XNetworkManager : XFrameWork.XUManager
---@field Instance XFrameWork.XNetworkManager? static read-only
---@field NewGameSocket fun(a: integer, b: integer, c: integer): integer
---@field BindLua_Tcp fun(a: integer, b: table?): XFrameWork.XSocketClient?
---@field TcpConnect fun(a: integer, b: string, c: integer): boolean
---@field TcpDisconnect fun(a: integer)
---@field TcpDestroy fun(a: integer)
---@field TcpSend fun(a: integer, b: XFrameWork.XProtoBufWriter?)
---@field GetIPAddress fun(): string
---@field DoInit fun(self: XFrameWork.XNetworkManager): boolean
---@field CreateTcpClient fun(self: XFrameWork.XNetworkManager, a: integer, b: integer, c: integer): integer
---@field DoFindTcpClient fun(self: XFrameWork.XNetworkManager, a: integer): XFrameWork.XSocketClient?
---@field DoBindLua_Tcp fun(self: XFrameWork.XNetworkManager, a: integer, b: table?): XFrameWork.XSocketClient?
---@field DoConnect fun(self: XFrameWork.XNetworkManager, a: integer, b: string, c: integer): boolean
---@field DoDisconnect fun(self: XFrameWork.XNetworkManager, a: integer)
XFrameWork.XNetworkManager = {}

---@class XFrameWork.XOpRet
---@field TimeOut integer static read-only
---@field Error integer static read-only
---@field ok integer static read-only
---@field Executed integer static read-only
---@field Progress integer static read-only
XFrameWork.XOpRet = {}

---@class XFrameWork.XProtoBufReader : XFrameWork.CTStreamReader
---@field New fun(a: Engine.Bytes|string?): XFrameWork.XProtoBufReader?
---@field GetMsgId fun(self: XFrameWork.XProtoBufReader): integer
---@field SetMsgId fun(self: XFrameWork.XProtoBufReader, a: integer)
---@field GetMsgIdStr fun(self: XFrameWork.XProtoBufReader): string
---@field SetMsgIdStr fun(self: XFrameWork.XProtoBufReader, a: string)
---@field GetNetRet fun(self: XFrameWork.XProtoBufReader): integer
---@field SetNetRet fun(self: XFrameWork.XProtoBufReader, a: integer)
---@field AsLuaByteBuffer fun(self: XFrameWork.XProtoBufReader, a: Engine.Bytes|string?): string
XFrameWork.XProtoBufReader = {}

---@class XFrameWork.XProtoBufWriter : XFrameWork.CTStreamWriter
---@field New fun(): XFrameWork.XProtoBufWriter?
---@field GetMsgId fun(self: XFrameWork.XProtoBufWriter): integer
---@field SetMsgId fun(self: XFrameWork.XProtoBufWriter, a: integer)
---@field GetMsgIdStr fun(self: XFrameWork.XProtoBufWriter): string
---@field SetMsgIdStr fun(self: XFrameWork.XProtoBufWriter, a: string)
---@field WriteLuaByteBuffer fun(self: XFrameWork.XProtoBufWriter, a: Engine.Bytes|string)
XFrameWork.XProtoBufWriter = {}

---@class XFrameWork.XRenderAgentFeature : Engine.RenderFeature

---@class XFrameWork.XRenderColorOutlineFeature : Engine.RenderFeature

---@class XFrameWork.XRenderFogFeature : Engine.RenderFeature

---@class XFrameWork.XRenderManager : XFrameWork.XUManager
---@field Instance XFrameWork.XRenderManager? static read-only
---@field pipelineAsset Engine.PipelineAsset?
---@field UpdatePipeline fun(self: XFrameWork.XRenderManager)
---@field ResetPipeline fun(self: XFrameWork.XRenderManager)
---@field SetRendererFeatureActive fun(self: XFrameWork.XRenderManager, a: string, b: boolean)
---@field SetUberPostShader fun(self: XFrameWork.XRenderManager, a: string)
---@field ResetUberPostMaterial fun(self: XFrameWork.XRenderManager)
---@field SetQuality fun(self: XFrameWork.XRenderManager, a: integer)
---@field SetEnvironmentColor fun(self: XFrameWork.XRenderManager, a: Engine.Color, b: Engine.Color, c: Engine.Color)
---@field SetToonShadowColor fun(self: XFrameWork.XRenderManager, a: Engine.Color)
---@field SetToonShadowY fun(self: XFrameWork.XRenderManager, a: number, b: number)
---@field SetToonShadowLightOffset fun(self: XFrameWork.XRenderManager, a: Engine.Vector3)
---@field ScreenLightMask_SetMaskColor fun(self: XFrameWork.XRenderManager, a: string, b: Engine.Color)
---@field ScreenLightMask_SetMaskIntensity fun(self: XFrameWork.XRenderManager, a: string, b: number)
---@field ScreenLightMask_AddLight fun(self: XFrameWork.XRenderManager, a: string, b: string, c: number, d: number, e: number, f: number): integer
---@field ScreenLightMask_AddLight fun(self: XFrameWork.XRenderManager, a: string, b: string, c: number, d: number, e: number, f: number, g: number, h: number): integer
---@field ScreenLightMask_RemoveLight fun(self: XFrameWork.XRenderManager, a: string, b: string)
---@field ScreenLightMask_ClearLight fun(self: XFrameWork.XRenderManager, a: string)
---@field ScreenLightMask_SetLightPos fun(self: XFrameWork.XRenderManager, a: string, b: string, c: number, d: number)
---@field ScreenLightMask_SetLightRange fun(self: XFrameWork.XRenderManager, a: string, b: string, c: number, d: number, e: number)
---@field ScreenLightMask_HasLight fun(self: XFrameWork.XRenderManager, a: string, b: string): boolean
---@field ScreenLightMask_GetAllLightInfo fun(self: XFrameWork.XRenderManager, a: string): string
---@field ScreenFog_SetConst fun(self: XFrameWork.XRenderManager, a: string, b: Engine.Texture?)
---@field ScreenFog_SetClip fun(self: XFrameWork.XRenderManager, a: string, b: number)
---@field ScreenFog_SetFog fun(self: XFrameWork.XRenderManager, a: string, b: number, c: Engine.Color, d: Engine.Vector4, e: Engine.Vector4)
---@field ScreenFog_SetEmission fun(self: XFrameWork.XRenderManager, a: string, b: Engine.Color, c: number)
---@field ScreenFog_SetFogWeatherIntensity fun(self: XFrameWork.XRenderManager, a: string, b: number)
---@field ScreenFog_SetMask fun(self: XFrameWork.XRenderManager, a: string, b: Engine.Texture?, c: Engine.Vector3)
---@field ScreenFog_SetMaskChannel fun(self: XFrameWork.XRenderManager, a: string, b: Engine.Vector3)
---@field SetScreenTopFogColor fun(self: XFrameWork.XRenderManager, a: string, b: Engine.Color)
---@field SetScreenTopFogIntensity fun(self: XFrameWork.XRenderManager, a: string, b: number, c: number, d: number)
---@field ShowScreenTopFog fun(self: XFrameWork.XRenderManager, a: string, b: Engine.Color, c: number, d: number, e: number, f: number, g: (fun())?)
XFrameWork.XRenderManager = {}

---@class XFrameWork.XRenderPipelineController : Engine.Component

---@class XFrameWork.XRenderScreenFogFeature : Engine.RenderFeature

---@class XFrameWork.XRenderScreenLightMaskFeature : Engine.RenderFeature

---@class XFrameWork.XRenderScreenTopFogFeature : Engine.RenderFeature

---@class XFrameWork.XRenderToonOutlineFeature : Engine.RenderFeature

---@class XFrameWork.XRenderToonShadowFeature : Engine.RenderFeature

---@class XFrameWork.XRendererLayer : Engine.Component
---@field sortingLayerName string
---@field sortingOrder integer
---@field position Engine.Vector2
---@field bounds Engine.Bounds
---@field isDirty boolean
---@field InitRenderers fun(self: XFrameWork.XRendererLayer)
---@field UpdateRenderersLayer fun(self: XFrameWork.XRendererLayer)
---@field UpdateRenderersOrder fun(self: XFrameWork.XRendererLayer)
---@field SetRendererOrder fun(self: XFrameWork.XRendererLayer, a: integer)
---@field SetDirty fun(self: XFrameWork.XRendererLayer)
---@field UpdateLayer fun(self: XFrameWork.XRendererLayer)
XFrameWork.XRendererLayer = {}

---@class XFrameWork.XResTag
---@field RES_TAG_NONE string static read-only
---@field RES_TAG_PERSISTENT string static read-only
---@field RES_TAG_UI string static read-only
---@field RES_TAG_SCENE string static read-only
---@field RES_TAG_PRELOAD string static read-only
---@field New fun(): XFrameWork.XResTag?
XFrameWork.XResTag = {}

---@class XFrameWork.XResourceBundleRule
---@field New fun(): XFrameWork.XResourceBundleRule?
XFrameWork.XResourceBundleRule = {}

---@class XFrameWork.XResourceFinder
---@field Sync_FindTextAsset fun(a: string, b?: string, c?: string): Engine.Object?
---@field Sync_FindFontAsset fun(a: string, b?: string, c?: string): Engine.Object?
---@field Sync_FindTextSettings fun(a: string, b?: string, c?: string): Engine.Object?
---@field Sync_FindMaterial fun(a: string, b?: string, c?: string): Engine.Object?
---@field Sync_FindAudio fun(a: string, b?: string, c?: string): Engine.Object?
---@field Sync_FindVideo fun(a: string, b?: string, c?: string): Engine.Object?
---@field Sync_FindPrefab fun(a: string, b?: string, c?: string): Engine.Object?
---@field Sync_FindAsset fun(a: string, b?: string, c?: string): Engine.Object?
---@field Sync_FindTexture fun(a: string, b?: string, c?: string): Engine.Object?
---@field Sync_FindPlayableAsset fun(a: string, b?: string, c?: string): Engine.Object?
---@field Sync_FindShader fun(a: string, b?: string, c?: string): Engine.Object?
---@field Sync_FindSceneRes fun(a: string, b?: string, c?: string): Engine.Object?
---@field Async_FindTextAsset fun(a: string, b?: string, c?: function?, d?: function?, e?: string, f?: integer, g?: (fun(a: Engine.Object?, b: string))?)
---@field Async_FindFontAsset fun(a: string, b?: string, c?: function?, d?: function?, e?: string, f?: integer)
---@field Async_FindMaterial fun(a: string, b?: string, c?: function?, d?: function?, e?: string, f?: integer, g?: (fun(a: Engine.Object?, b: string))?)
---@field Async_FindAudio fun(a: string, b?: string, c?: function?, d?: function?, e?: string, f?: integer)
---@field Async_FindVideo fun(a: string, b?: string, c?: function?, d?: function?, e?: string, f?: integer)
---@field Async_FindPrefab fun(a: string, b?: string, c?: function?, d?: function?, e?: string, f?: integer)
---@field Async_FindPrefab fun(a: string, b: string, c: (fun(a: Engine.Object?, b: string))?, d: string?, e: integer)
---@field Async_FindAsset fun(a: string, b?: string, c?: function?, d?: function?, e?: string, f?: integer, g?: (fun(a: Engine.Object?, b: string))?)
---@field Async_FindTexture fun(a: string, b?: string, c?: function?, d?: function?, e?: string, f?: integer, g?: (fun(a: Engine.Object?, b: string))?)
---@field Async_FindPlayableAsset fun(a: string, b?: string, c?: function?, d?: function?, e?: string, f?: integer)
---@field ASync_FindShader fun(a: string, b?: string, c?: function?, d?: function?, e?: string, f?: integer)
---@field Async_FindSceneRes fun(a: string, b?: string, c?: function?, d?: function?, e?: string, f?: integer)
---@field Async_FindScenePreload fun(a: string, b?: string, c?: function?, d?: function?, e?: string, f?: integer)
---@field Sync_FindSpriteAtlas fun(a: string, b?: string, c?: string): Engine.Object?
---@field Async_FindSpriteAtlas fun(a: string, b?: string, c?: function?, d?: function?, e?: string, f?: integer, g?: (fun(a: Engine.Object?, b: string))?)
---@field Sync_FindSpriteInSpriteAtlas fun(a: string, b?: string, c?: string): Engine.Object?
---@field Async_FindSpriteInSpriteAtlas fun(a: string, b?: string, c?: function?, d?: function?, e?: string, f?: integer, g?: (fun(a: Engine.Object?, b: string))?)
---@field IsAudioAnyWhere fun(a: string, b?: string): boolean
---@field CheckAssetExist fun(a: string): boolean
---@field NewGameObjectAsync fun(a: Engine.SceneObject?, b: function?)
XFrameWork.XResourceFinder = {}

---@class XFrameWork.XResourceGroup
---@field New fun(a?: string): XFrameWork.XResourceGroup?
---@field GetResTag fun(self: XFrameWork.XResourceGroup): string
---@field Clear fun(self: XFrameWork.XResourceGroup)
XFrameWork.XResourceGroup = {}

---@class XFrameWork.XResourceManager : XFrameWork.XUManager
---@field Instance XFrameWork.XResourceManager? static read-only
---@field UndefObject Engine.Object? static read-only
---@field RES_MANIFEST Engine.BundleManifest? static
---@field DoInit fun(self: XFrameWork.XResourceManager): boolean
---@field LoadSetupInfo fun(self: XFrameWork.XResourceManager): boolean
---@field DoFormatBundlesStatus fun(a?: string): string
---@field DoGetResLoaderCount fun(): integer
---@field DoGetResTagList fun(): string[]
---@field DoClearBundle fun(a: XFrameWork.XResClearMode, b: string, c: boolean): boolean
---@field DoClearBundlesGroup fun(a: XFrameWork.XResClearMode, b?: string, c?: boolean): integer
---@field DoClearResourcesUnused fun(a: function?)
---@field DoAddPreloadBundleName fun(a: string)
---@field DoSetAutoGC fun(a: boolean, b: integer)
---@field DoClearGC fun(a: boolean, b: function?)
---@field IsExtractResource fun(self: XFrameWork.XResourceManager): boolean
---@field BreakExtractResource fun(self: XFrameWork.XResourceManager, a: boolean)
---@field SetSplitType fun(self: XFrameWork.XResourceManager, a: integer, b?: string)
---@field SetExtractRes fun(self: XFrameWork.XResourceManager, a: boolean)
---@field ExtractResource fun(self: XFrameWork.XResourceManager, a: (fun(a: integer, b: integer, c: string))?, b: (fun(a: string))?, c: boolean)
---@field IsDataExtract fun(self: XFrameWork.XResourceManager, a: string): boolean
---@field AddDataExtract fun(self: XFrameWork.XResourceManager, a: string, b?: string, c?: integer, d?: string, e?: string, f?: integer, g?: integer, h?: integer)
---@field DoAddDataExtract fun(a: string, b?: string, c?: integer, d?: string, e?: string, f?: integer, g?: integer, h?: integer)
---@field BreakExtractZipFile fun(self: XFrameWork.XResourceManager)
---@field ExtractZipFile fun(self: XFrameWork.XResourceManager, a: string, b: string, c: boolean, d: (fun(a: string))?, e: (fun(a: string, b: boolean))?)
XFrameWork.XResourceManager = {}

---@class XFrameWork.XResourceUtil
---@field EmptyStringArray string[] static
---@field FormatBundleNameByPath fun(a: string, b?: string, c?: boolean): string
---@field OnLostBundleLocation fun(a?: string)
---@field GetBundleAllDependCount fun(a?: string[]): integer
---@field ReloadBundle fun(a?: string, b?: function?, c?: (fun(a: integer, b: string))?)
---@field GetAllLuaPathInBundle fun(a?: string): string[]
---@field SetSplitType fun(a: integer, b?: string)
---@field LoadTextFile fun(a: string): string?
---@field CopyFromAppToLocal fun(a: string, b: string): boolean
---@field IsResMode fun(a: XFrameWork.XResMode): boolean
---@field GetBundleDependList fun(a: string): string[]
---@field ReloadResManifest fun(): boolean
---@field IsInPreloadBundleList fun(a: string): boolean
---@field IsInLoaderList fun(a: string): boolean
---@field ClearLuaBundle fun(a: boolean, b: boolean)
---@field ClearAllBundle fun(a: boolean, b: function?)
---@field ExtractResource fun(a: function?, b: function?, c: boolean): boolean
---@field BreakExtractResource fun(a: boolean)
---@field ExtractZipFile fun(a: string, b: string, c: boolean, d: (fun(a: string))?, e: (fun(a: string, b: boolean))?)
---@field BreakExtractZipFile fun()
---@field IsExtractResource fun(): boolean
---@field SetExtractRes fun(a: boolean)
---@field InitTextSettings fun()
---@field ResetFontEngine fun()
XFrameWork.XResourceUtil = {}

---@class XFrameWork.XSceneLightMaskSetting : Engine.Component
---@field testUpdate boolean
---@field MaskIntensity number
---@field MaskColor Engine.Color
---@field AddLight fun(self: XFrameWork.XSceneLightMaskSetting, a: string, b: number, c: number, d: number, e: number): integer
---@field AddLight fun(self: XFrameWork.XSceneLightMaskSetting, a: string, b: number, c: number, d: number, e: number, f: number, g: number): integer
---@field RemoveLight fun(self: XFrameWork.XSceneLightMaskSetting, a: string)
---@field ClearLight fun(self: XFrameWork.XSceneLightMaskSetting)
---@field SetLightPos fun(self: XFrameWork.XSceneLightMaskSetting, a: string, b: number, c: number)
---@field SetLightRange fun(self: XFrameWork.XSceneLightMaskSetting, a: string, b: number, c: number)
---@field SetMaskColor fun(self: XFrameWork.XSceneLightMaskSetting, a: Engine.Color)
---@field SetMaskIntensity fun(self: XFrameWork.XSceneLightMaskSetting, a: number)
---@field PlayLightMask fun(self: XFrameWork.XSceneLightMaskSetting, a: Engine.Color, b: Engine.Color, c: number, d: number, e: number, f: (fun())?)
XFrameWork.XSceneLightMaskSetting = {}

---@class XFrameWork.XSceneLightObject : Engine.Component
---@field updatePosition boolean
---@field updateRange boolean
---@field nearRangeOrXLen number
---@field farRangeOrZLen number
---@field smooth number
---@field type XFrameWork.XSceneLightObject.LightType
---@field lightKey string
XFrameWork.XSceneLightObject = {}

---@class XFrameWork.XSceneManager : XFrameWork.XUManager
---@field Instance XFrameWork.XSceneManager? static read-only
---@field curSuperScene XFrameWork.XSuperScene?
---@field IsSceneUnloading boolean static
---@field LoadSceneRef integer static
---@field DoInit fun(self: XFrameWork.XSceneManager): boolean
---@field AddLoadSceneRef fun(): integer
---@field DelLoadSceneRef fun(): integer
---@field GetLoadSceneRef fun(): integer
---@field DoOpenSuperScene fun(a: string?): XFrameWork.XSuperScene?
---@field OpenSuperScene fun(self: XFrameWork.XSceneManager, a: string?): XFrameWork.XSuperScene?
---@field IsSceneInBuildList fun(a: string): boolean
---@field LoadScene fun(a: string, b?: Engine.LoadSceneMode)
---@field LoadSceneAsync fun(a: string, b?: Engine.LoadSceneMode)
---@field DoLoadSceneAsync fun(self: XFrameWork.XSceneManager, a: string, b: Engine.LoadSceneMode)
---@field UnLoadSceneAsync fun(a: string, b: function?)
---@field DoUnLoadSceneAsync fun(self: XFrameWork.XSceneManager, a: string, b: function?)
XFrameWork.XSceneManager = {}

---@class XFrameWork.XSceneMaterialBatchSetting : Engine.Component
---@field materialItems (XFrameWork.XSceneMaterialBatchSetting.XSceneMaterialMaterialItem?)[]
---@field needUpdate boolean
---@field SetMaterialValue fun(self: XFrameWork.XSceneMaterialBatchSetting, a: integer, b: string, c: Engine.Color, d: Engine.Vector4, e: number)
XFrameWork.XSceneMaterialBatchSetting = {}

---@class XFrameWork.XSceneMaterialBatchSetting.XSceneMaterialMaterialItem
---@field group integer
---@field material Engine.Material?
---@field propertyItems (XFrameWork.XSceneMaterialBatchSetting.XSceneMaterialPropertyItem?)[]

---@class XFrameWork.XSceneMaterialBatchSetting.XSceneMaterialPropertyItem
---@field propertyName string
---@field valueType integer
---@field floatValue number
---@field colorValue Engine.Color
---@field vector4Value Engine.Vector4

---@class XFrameWork.XScrollRect : Engine.ScrollArea
---@field minWidth number read-only
---@field preferredWidth number read-only
---@field flexibleWidth number read-only
---@field minHeight number read-only
---@field preferredHeight number read-only
---@field flexibleHeight number read-only
---@field layoutPriority integer read-only
---@field m_Velocity Engine.Vector2
---@field stopThreshold number
---@field speedScale number
---@field velocityScale number
---@field CalculateLayoutInputHorizontal fun(self: XFrameWork.XScrollRect)
---@field CalculateLayoutInputVertical fun(self: XFrameWork.XScrollRect)
---@field SetLayoutHorizontal fun(self: XFrameWork.XScrollRect)
---@field SetLayoutVertical fun(self: XFrameWork.XScrollRect)
---@field Rebuild fun(self: XFrameWork.XScrollRect, a: Engine.CanvasStage)
---@field LayoutComplete fun(self: XFrameWork.XScrollRect)
---@field GraphicUpdateComplete fun(self: XFrameWork.XScrollRect)
---@field EnsureLayoutHasRebuilt fun(self: XFrameWork.XScrollRect)
XFrameWork.XScrollRect = {}

---@class XFrameWork.XScrollbar : Engine.Scrollbar
XFrameWork.XScrollbar = {}

---@class XFrameWork.XSheetAnimator : Engine.Component
---@field Rows integer
---@field Columns integer
---@field Animations XFrameWork.XSheetAnimator.Animation[]
---@field InitialAnimation string
---@field PlayAnimation fun(self: XFrameWork.XSheetAnimator, a: string): boolean
XFrameWork.XSheetAnimator = {}

---@class XFrameWork.XSheetAnimator.Animation
---@field Name string
---@field StartIndex integer
---@field EndIndex integer
---@field FramesPerSecond integer
---@field IsLooping boolean
---@field New fun(): XFrameWork.XSheetAnimator.Animation?
XFrameWork.XSheetAnimator.Animation = {}

---@class XFrameWork.XSimplePool : Engine.Component
---@field glowUpMode XFrameWork.XSimplePool.GlowUpMode
---@field itemTemplate Engine.SceneObject?
---@field poolMaxSize integer
---@field poolInitSize integer
---@field glowUpCustom integer
---@field objectStack (Engine.SceneObject?)[]
---@field objectOutCount integer
---@field IsValid fun(self: XFrameWork.XSimplePool): boolean
---@field InitPool fun(self: XFrameWork.XSimplePool)
---@field GlowUp fun(self: XFrameWork.XSimplePool, a: integer)
---@field InsertObjectToPool fun(self: XFrameWork.XSimplePool, a: Engine.SceneObject)
---@field GetPoolChildCount fun(self: XFrameWork.XSimplePool): integer
---@field GetObjectFromPool fun(self: XFrameWork.XSimplePool, a: boolean): Engine.SceneObject?
---@field ReturnObjectToPool fun(self: XFrameWork.XSimplePool, a: Engine.Transform)
---@field ClearPool fun(self: XFrameWork.XSimplePool)
XFrameWork.XSimplePool = {}

---@class XFrameWork.XSimpleTouch : Engine.Component
---@field instance XFrameWork.XSimpleTouch? static
---@field _mainCam Engine.Camera?
---@field enable boolean
---@field enableRemote boolean
---@field useBroadcastMessage boolean
---@field joystickAddon boolean
---@field enable2FingersGesture boolean
---@field enableTwist boolean
---@field enablePinch boolean
---@field autoSelect boolean
---@field pickableLayers integer
---@field StationnaryTolerance number
---@field longTapTime number
---@field swipeTolerance number
---@field minPinchLength number
---@field minTwistAngle number
---@field On_Cancel (fun(a: XFrameWork.XGesture?))?
---@field On_Cancel2Fingers (fun(a: XFrameWork.XGesture?))?
---@field On_TouchStart (fun(a: XFrameWork.XGesture?))?
---@field On_TouchDown (fun(a: XFrameWork.XGesture?))?
---@field On_TouchUp (fun(a: XFrameWork.XGesture?))?
---@field On_SimpleTap (fun(a: XFrameWork.XGesture?))?
---@field On_DoubleTap (fun(a: XFrameWork.XGesture?))?
---@field On_LongTapStart (fun(a: XFrameWork.XGesture?))?
---@field On_LongTap (fun(a: XFrameWork.XGesture?))?
---@field On_LongTapEnd (fun(a: XFrameWork.XGesture?))?
---@field On_DragStart (fun(a: XFrameWork.XGesture?))?
---@field On_Drag (fun(a: XFrameWork.XGesture?))?
---@field On_DragEnd (fun(a: XFrameWork.XGesture?))?
---@field On_SwipeStart (fun(a: XFrameWork.XGesture?))?
---@field On_Swipe (fun(a: XFrameWork.XGesture?))?
---@field On_SwipeEnd (fun(a: XFrameWork.XGesture?))?
---@field On_TouchStart2Fingers (fun(a: XFrameWork.XGesture?))?
---@field On_TouchDown2Fingers (fun(a: XFrameWork.XGesture?))?
---@field On_TouchUp2Fingers (fun(a: XFrameWork.XGesture?))?
---@field On_SimpleTap2Fingers (fun(a: XFrameWork.XGesture?))?
---@field On_DoubleTap2Fingers (fun(a: XFrameWork.XGesture?))?
---@field On_LongTapStart2Fingers (fun(a: XFrameWork.XGesture?))?
---@field On_LongTap2Fingers (fun(a: XFrameWork.XGesture?))?
---@field On_LongTapEnd2Fingers (fun(a: XFrameWork.XGesture?))?
---@field On_Twist (fun(a: XFrameWork.XGesture?))?
---@field On_TwistEnd (fun(a: XFrameWork.XGesture?))?
---@field On_PinchIn (fun(a: XFrameWork.XGesture?))?
---@field On_PinchOut (fun(a: XFrameWork.XGesture?))?
---@field On_PinchEnd (fun(a: XFrameWork.XGesture?))?
---@field On_DragStart2Fingers (fun(a: XFrameWork.XGesture?))?
---@field On_Drag2Fingers (fun(a: XFrameWork.XGesture?))?
---@field On_DragEnd2Fingers (fun(a: XFrameWork.XGesture?))?
---@field On_SwipeStart2Fingers (fun(a: XFrameWork.XGesture?))?
---@field On_Swipe2Fingers (fun(a: XFrameWork.XGesture?))?
---@field On_SwipeEnd2Fingers (fun(a: XFrameWork.XGesture?))?
---@field GetTouchCount fun(): integer
---@field GetCamera fun(): Engine.Camera?
---@field GetCurrentPickedObject fun(a: integer): Engine.SceneObject?
---@field IsRectUnderTouch fun(a: Engine.Rect): boolean
---@field SetEnabled fun(a: boolean)
---@field GetEnabled fun(): boolean
---@field SetEnable2FingersGesture fun(a: boolean)
---@field GetEnable2FingersGesture fun(): boolean
---@field SetEnableTwist fun(a: boolean)
---@field GetEnableTwist fun(): boolean
---@field SetEnablePinch fun(a: boolean)
---@field GetEnablePinch fun(): boolean
---@field SetEnableAutoSelect fun(a: boolean)
---@field GetEnableAutoSelect fun(): boolean
---@field SetOtherReceiverObject fun(a: Engine.SceneObject?)
---@field GetOtherReceiverObject fun(): Engine.SceneObject?
---@field SetStationnaryTolerance fun(a: number)
---@field GetStationnaryTolerance fun(): number
---@field SetlongTapTime fun(a: number)
---@field GetlongTapTime fun(): number
---@field SetSwipeTolerance fun(a: number)
---@field GetSwipeTolerance fun(): number
---@field SetMinPinchLength fun(a: number)
---@field GetMinPinchLength fun(): number
---@field SetMinTwistAngle fun(a: number)
---@field GetMinTwistAngle fun(): number
XFrameWork.XSimpleTouch = {}

---@class XFrameWork.XSimpleTouchInput
---@field New fun(): XFrameWork.XSimpleTouchInput?
---@field TouchCount fun(self: XFrameWork.XSimpleTouchInput): integer
---@field GetMouseTouch fun(self: XFrameWork.XSimpleTouchInput, a: integer, b: XFrameWork.XFinger?): XFrameWork.XFinger?
---@field GetSecondFingerPosition fun(self: XFrameWork.XSimpleTouchInput): Engine.Vector2
XFrameWork.XSimpleTouchInput = {}

---@class XFrameWork.XSkeletonObject : Engine.Component
---@field DefaultFillColor Engine.Color
---@field DefaultFillPhase number
---@field DefaultSkinPhase number
---@field SetSkeletonMaterial fun(self: XFrameWork.XSkeletonObject, a: Engine.Material?, b?: number)
---@field SetDefaultMaterial fun(self: XFrameWork.XSkeletonObject, a?: number)
---@field SetSkinColor fun(self: XFrameWork.XSkeletonObject, a: Engine.Color, b: number, c: number, d: number, e?: number, f?: boolean)
---@field ClearMatValue fun(self: XFrameWork.XSkeletonObject)
---@field ApplyMatValue fun(self: XFrameWork.XSkeletonObject)
---@field SetMatIntValue fun(self: XFrameWork.XSkeletonObject, a: string, b: integer)
---@field SetMatFloatValue fun(self: XFrameWork.XSkeletonObject, a: string, b: integer)
---@field SetMatColorValue fun(self: XFrameWork.XSkeletonObject, a: string, b: Engine.Color)
---@field SetMatVector4Value fun(self: XFrameWork.XSkeletonObject, a: string, b: Engine.Vector4)
XFrameWork.XSkeletonObject = {}

---@class XFrameWork.XSocket
---@field New fun(a: integer): XFrameWork.XSocket?
---@field Connect fun(self: XFrameWork.XSocket, a: string, b: integer, c: integer)
---@field Disconnect fun(self: XFrameWork.XSocket, a: string, b: integer)
---@field Destroy fun(self: XFrameWork.XSocket)
---@field OnDisconnect fun(self: XFrameWork.XSocket)
---@field OnConnect fun(self: XFrameWork.XSocket)
---@field OnNetNotify fun(self: XFrameWork.XSocket, a: integer, b: XFrameWork.XProtoBufReader?)
---@field SocketWrite fun(self: XFrameWork.XSocket, a: integer, b: Engine.Bytes|string)
---@field GetSocketKey fun(self: XFrameWork.XSocket): integer
---@field IsIpv6 fun(self: XFrameWork.XSocket): boolean
XFrameWork.XSocket = {}

---@class XFrameWork.XSocketClient : XFrameWork.XSocket
---@field New fun(a: integer): XFrameWork.XSocketClient?
---@field OnNetworkUpdate fun(self: XFrameWork.XSocketClient)
---@field BindLua_Tcp fun(self: XFrameWork.XSocketClient, a: table?)
---@field Send fun(self: XFrameWork.XSocketClient, a: XFrameWork.XProtoBufWriter?)
---@field SetMaxSendCount fun(self: XFrameWork.XSocketClient, a: integer)
---@field SetMaxRecvCount fun(self: XFrameWork.XSocketClient, a: integer)
XFrameWork.XSocketClient = {}

---@class XFrameWork.XSprite3DSetting : Engine.Component

---@class XFrameWork.XStream
---@field IntToSeekOrigin fun(self: XFrameWork.XStream, a: integer): XFrameWork.SeekOrigin
---@field Dispose fun(self: XFrameWork.XStream)
---@field GetLength fun(self: XFrameWork.XStream): integer|string
---@field GetPosition fun(self: XFrameWork.XStream): integer|string
---@field GetLeftReadLength fun(self: XFrameWork.XStream): integer|string
---@field Seek fun(self: XFrameWork.XStream, a: integer|string, b: XFrameWork.SeekOrigin)
---@field SeekToBegin fun(self: XFrameWork.XStream, a: integer)
---@field SeekToEnd fun(self: XFrameWork.XStream, a: integer)
---@field StreamToBytes fun(self: XFrameWork.XStream): Engine.Bytes|string?
---@field Flush fun(self: XFrameWork.XStream)
---@field ReadToEnd fun(self: XFrameWork.XStream): Engine.Bytes|string?
---@field ReadByte fun(self: XFrameWork.XStream): integer
---@field ReadBytes fun(self: XFrameWork.XStream, a: integer): Engine.Bytes|string?
---@field ReadChar fun(self: XFrameWork.XStream): integer
---@field ReadChars fun(self: XFrameWork.XStream, a: integer): integer[]?
---@field ReadInt32 fun(self: XFrameWork.XStream): integer
---@field ReadUInt32 fun(self: XFrameWork.XStream): integer
---@field ReadInt64 fun(self: XFrameWork.XStream): integer|string
---@field ReadUInt64 fun(self: XFrameWork.XStream): integer|string
---@field ReadString fun(self: XFrameWork.XStream): string?
---@field WriteByte fun(self: XFrameWork.XStream, a: integer)
---@field WriteBytes fun(self: XFrameWork.XStream, a: Engine.Bytes|string)
---@field WriteChar fun(self: XFrameWork.XStream, a: integer)
---@field WriteChars fun(self: XFrameWork.XStream, a: integer[])
---@field WriteChars fun(self: XFrameWork.XStream, a: string)
---@field WriteInt32 fun(self: XFrameWork.XStream, a: integer)
---@field WriteUInt32 fun(self: XFrameWork.XStream, a: integer)
---@field WriteInt64 fun(self: XFrameWork.XStream, a: integer|string)
---@field WriteUInt64 fun(self: XFrameWork.XStream, a: integer|string)
---@field WriteString fun(self: XFrameWork.XStream, a: string)
XFrameWork.XStream = {}

---@class XFrameWork.XSuperMapController : Engine.Component
---@field mapName string
---@field followTrans Engine.Transform?
---@field cam Engine.Camera?
---@field virtualCam Engine.VirtualCamera?
---@field GetSuperMap fun(self: XFrameWork.XSuperMapController): XFrameWork.SuperMap.XSuperMap?
---@field SetFollowTransform fun(self: XFrameWork.XSuperMapController, a: Engine.Transform?, b: Engine.Vector3)
---@field SetRun fun(self: XFrameWork.XSuperMapController, a: boolean)
---@field SetLoadCallback fun(self: XFrameWork.XSuperMapController, a: (fun())?)
---@field SetThemeCallback fun(self: XFrameWork.XSuperMapController, a: (fun(a: integer, b: integer, c: integer))?)
---@field SetInitPos fun(self: XFrameWork.XSuperMapController, a: Engine.Vector3)
---@field ShowViewAtPos fun(self: XFrameWork.XSuperMapController, a: Engine.Vector3)
---@field Exit fun(self: XFrameWork.XSuperMapController)
XFrameWork.XSuperMapController = {}

---@class XFrameWork.XSuperMapDetailData : XFrameWork.XSuperMapDecorationData

---@class XFrameWork.XSuperScene
---@field name string
---@field superMap XFrameWork.SuperMap.XSuperMap?
---@field camera Engine.Camera?
---@field virtualCamera Engine.VirtualCamera?
---@field followTransform Engine.Transform?
---@field New fun(a: string): XFrameWork.XSuperScene?
---@field OnUpdate fun(self: XFrameWork.XSuperScene)
---@field NewSuperMap fun(self: XFrameWork.XSuperScene, a: string, b: Engine.Transform?): XFrameWork.SuperMap.XSuperMap?
---@field SetFollowTransform fun(self: XFrameWork.XSuperScene, a: Engine.Transform?, b: Engine.Vector3)
---@field InitScene fun(self: XFrameWork.XSuperScene)
XFrameWork.XSuperScene = {}

---@class XFrameWork.XTime
---@field GetTimestamp fun(): integer
---@field GetMilliTimestamp fun(): integer|string
---@field GetMilliTimestampStr fun(): string
---@field TimestampToLocalDateTime fun(a: integer): Engine.DateTime
---@field TimestampFormatLocal fun(a: integer, b: string): string
---@field GetTimestampLogFormat fun(): string
---@field SetupTimeSpanPoint fun()
---@field GetMillisecondSinceSetup fun(): number
XFrameWork.XTime = {}

---@class XFrameWork.XToonFogSetting : Engine.Component
---@field testFog boolean
---@field fogTexture Engine.Texture?
---@field fogSize integer
---@field fogStartX integer
---@field fogStartY integer
---@field mainColor Engine.Color
---@field mainTiling Engine.Vector4
---@field mainSpeed Engine.Vector4
---@field fogIntensity number
---@field fogWeatherIntensity number
---@field emissionColor Engine.Color
---@field emissionIntensity number
---@field maskColor Engine.Color
---@field maskChannel Engine.Vector3
---@field maskPowValue number
---@field autoMaskTextureSize integer
---@field autoMaskTextureFormat Engine.TextureFormat
---@field SetMaskColor fun(self: XFrameWork.XToonFogSetting, a: Engine.Color)
---@field ClearMaskAll fun(self: XFrameWork.XToonFogSetting)
---@field SetMaskChannel fun(self: XFrameWork.XToonFogSetting, a: Engine.Vector3)
---@field UpdateMask fun(self: XFrameWork.XToonFogSetting)
---@field UpdateMain fun(self: XFrameWork.XToonFogSetting)
---@field UpdateEmission fun(self: XFrameWork.XToonFogSetting)
---@field UpdateFogWeatherIntensity fun(self: XFrameWork.XToonFogSetting)
---@field SetMaskCircle fun(self: XFrameWork.XToonFogSetting, a: Engine.Vector2, b: number, c?: number, d?: boolean)
---@field SetMaskRange fun(self: XFrameWork.XToonFogSetting, a: Engine.Vector2[]?, b?: number, c?: boolean, d?: number)
---@field PlayMainFog fun(self: XFrameWork.XToonFogSetting, a: Engine.Color, b: number, c: Engine.Color, d: number, e?: number, f?: (fun())?)
---@field PlayWeatherFog fun(self: XFrameWork.XToonFogSetting, a: number, b: number, c?: number, d?: (fun())?)
XFrameWork.XToonFogSetting = {}

---@class XFrameWork.XToonPropertySetting : Engine.Component
---@field followNode Engine.Transform?
---@field coverMap Engine.Texture?
---@field coverValue number
---@field intensity number
---@field outlineScale number
---@field HasCorverMat fun(self: XFrameWork.XToonPropertySetting, a: string): boolean
---@field HasAnyCorverMat fun(self: XFrameWork.XToonPropertySetting): boolean
---@field AddCorverMat fun(self: XFrameWork.XToonPropertySetting, a: string, b: Engine.Material?, c: number)
---@field RemoveCorverMat fun(self: XFrameWork.XToonPropertySetting, a: string)
---@field ClearCorverMat fun(self: XFrameWork.XToonPropertySetting)
---@field SetCorverMap fun(self: XFrameWork.XToonPropertySetting, a: Engine.Texture?, b: number)
XFrameWork.XToonPropertySetting = {}

---@class XFrameWork.XToonShaderSetting : Engine.Component
---@field basePowValue number
---@field initOutline boolean
---@field initOutlineWidth number
---@field initOutlineColor Engine.Color
---@field addMaterialList (XFrameWork.XToonShaderSetting.XToonShaderMaterialSetting?)[]
---@field SetBaseColor fun(self: XFrameWork.XToonShaderSetting, a: Engine.Color, b: number, c: number)
---@field AddCoverColor fun(self: XFrameWork.XToonShaderSetting, a: Engine.Color, b: number, c: number, d: number)
---@field SetOutlineColor fun(self: XFrameWork.XToonShaderSetting, a: Engine.Color)
---@field SetOutlineWidth fun(self: XFrameWork.XToonShaderSetting, a: number)
---@field AddMaterialGroup fun(self: XFrameWork.XToonShaderSetting, a: string)
---@field ClearAddMaterials fun(self: XFrameWork.XToonShaderSetting)
XFrameWork.XToonShaderSetting = {}

---@class XFrameWork.XToonShaderSetting.XToonShaderMaterialSetting
---@field key string
---@field material Engine.Material?

---@class XFrameWork.XTouchBoxData : Engine.Component
---@field operateTp integer
---@field cid integer
---@field index integer
---@field fVal number
---@field oriData string?
---@field boxCollider Engine.BoxCollider?
---@field OnCreate fun(self: XFrameWork.XTouchBoxData)
---@field SetSize fun(self: XFrameWork.XTouchBoxData, a: Engine.Vector3)
---@field SetCenter fun(self: XFrameWork.XTouchBoxData, a: Engine.Vector3)
XFrameWork.XTouchBoxData = {}

---@class XFrameWork.XTouchManager : XFrameWork.XUManager
---@field Instance XFrameWork.XTouchManager? static read-only
---@field mSimpleTouch XFrameWork.XSimpleTouch?
---@field DoInit fun(self: XFrameWork.XTouchManager): boolean
---@field OnEnableSimpleTouch fun(self: XFrameWork.XTouchManager, a: boolean)
---@field EnableSimpleTouch fun(a: boolean)
---@field GetSimpleTouch fun(): XFrameWork.XSimpleTouch?
---@field EventSystemRaycastAll fun(a: Engine.Vector2): Engine.RaycastResult[]
---@field TouchAllHitUI fun(a: Engine.Vector2): Engine.RaycastResult[]
---@field EventSystemRaycastGameObject fun(a: Engine.Vector2): Engine.SceneObject?
---@field IsPointerOverGameObject fun(a: boolean, b?: integer): boolean
---@field GetCurrentSelectedGameObject fun(): Engine.SceneObject?
---@field GetCurrentSelectedGameObjectTag fun(): string?
---@field TouchHitIgnoreUI fun(a: Engine.Vector2, b?: integer): Engine.RaycastHit
---@field TouchAllHitIgnoreUI fun(a: Engine.Vector2, b?: integer): Engine.RaycastHit[]
---@field TouchRaycastHit fun(a: Engine.Vector2, b: integer): Engine.RaycastHit
---@field TouchRaycastHits fun(a: Engine.Vector2, b: integer): Engine.RaycastHit[]?
---@field TouchHitObject fun(a: Engine.Vector2, b: integer): Engine.SceneObject?
---@field TouchHitObjects fun(a: Engine.Vector2, b: boolean, c?: integer): (Engine.SceneObject?)[]
---@field TouchHitRays fun(a: Engine.Vector2, b: integer, c: boolean): Engine.RaycastHit[]?
---@field GetTouchScreenKeyboradArea fun(): Engine.Rect
XFrameWork.XTouchManager = {}

---@class XFrameWork.XTweenUtil
---@field New fun(): XFrameWork.XTweenUtil?
---@field Nest fun(a: Engine.Sequence, b: number, c: (fun(a: number))?, d: any)
---@field To fun(a: Engine.Sequence, b: number, c: number, d: number, e: (fun(a: number))?, f: any)
---@field NumberTo fun(a: number, b: number, c: number, d: (fun(a: number))?): Engine.Tween?
---@field Curve fun(a: Engine.Sequence, b: any, c: (fun(a: number))?)
---@field CurveTime fun(a: any): number
XFrameWork.XTweenUtil = {}

---@class XFrameWork.XUIBlurBg : Engine.Component

---@class XFrameWork.XUIButton : Engine.Component
---@field uiText XFrameWork.XUIText?
---@field uiTexts (XFrameWork.XUIText?)[]
---@field ignoreTimeScale boolean
---@field effectType XFrameWork.XUIButtonEffectType
---@field effectTime number
---@field resetScale number
---@field upScale number
---@field downScale number
---@field customZoom boolean
---@field mUITextList (XFrameWork.XUIText?)[]
---@field OnEffectHandler (fun(a: Engine.SceneObject?, b: boolean))?
---@field OnDownHandler (fun(a: Engine.SceneObject?, b: Engine.PointerEvent?))?
---@field OnEnterHandler (fun(a: Engine.SceneObject?, b: Engine.PointerEvent?))?
---@field OnMoveHandler (fun(a: Engine.SceneObject?, b: Engine.PointerEvent?))?
---@field OnUpHandler (fun(a: Engine.SceneObject?, b: Engine.PointerEvent?))?
---@field OnClickHandler (fun(a: Engine.SceneObject?, b: Engine.PointerEvent?))?
---@field OnExitHandler (fun(a: Engine.SceneObject?, b: Engine.PointerEvent?))?
---@field OnPressHandler (fun(a: Engine.SceneObject?, b: Engine.PointerEvent?))?
---@field pressInterval number
---@field pressTriggerTime number
---@field pressLoop integer
---@field text string
---@field isPress boolean
---@field buttonState integer
---@field Get fun(a: Engine.SceneObject): XFrameWork.XUIButton?
---@field ExecuteClick fun(self: XFrameWork.XUIButton, a: Engine.PointerEvent?)
---@field SetText fun(self: XFrameWork.XUIButton, a: string)
---@field SetUIText fun(self: XFrameWork.XUIButton, a: XFrameWork.XUIText?)
---@field AddUIText fun(self: XFrameWork.XUIButton, a: XFrameWork.XUIText?)
---@field SetEffectType fun(self: XFrameWork.XUIButton, a: XFrameWork.XUIButtonEffectType)
XFrameWork.XUIButton = {}

---@class XFrameWork.XUICircleScroll : Engine.ScrollView
---@field ITEM_NAME string static
---@field ITEM_TEMPLATE_NAME string static
---@field HIDE_TEMPLATE_NAME string static
---@field ITEM_POOL_NAME string static
---@field ITEM_ROOT_NAME string static
---@field itemTemplate Engine.SceneObject?
---@field hideTemplate Engine.SceneObject?
---@field itemRoot Engine.SceneObject?
---@field csItemPool XFrameWork.XSimplePool?
---@field layoutH Engine.HorizontalLayoutGroup?
---@field dataTotalCount integer
---@field circleCnt integer
---@field defaultIndex integer
---@field onItemDraw (fun(a: Engine.RectTransform?, b: integer))?
---@field onItemReturn (fun(a: Engine.RectTransform?, b: integer))?
---@field onCenter (fun(a: Engine.RectTransform?, b: integer))?
---@field Initialize fun(self: XFrameWork.XUICircleScroll, a: integer)
---@field InitItemList fun(self: XFrameWork.XUICircleScroll)
---@field SetMoveType fun(self: XFrameWork.XUICircleScroll, a: XFrameWork.XUICircleScroll.MoveType, b: number)
---@field SetClickStatus fun(self: XFrameWork.XUICircleScroll, a: boolean)
---@field StartMove fun(self: XFrameWork.XUICircleScroll, a: boolean, b: boolean)
---@field MoveOneStep fun(self: XFrameWork.XUICircleScroll, a: boolean)
---@field MoveToCenter fun(self: XFrameWork.XUICircleScroll, a: integer)
---@field OnClickItem fun(self: XFrameWork.XUICircleScroll, a: integer)
---@field OnMoveToCenter fun(self: XFrameWork.XUICircleScroll, a: integer)
---@field GetDestination fun(self: XFrameWork.XUICircleScroll, a: integer): Engine.Vector2
---@field GetNearestIndex fun(self: XFrameWork.XUICircleScroll, a: Engine.Vector2): integer
---@field ResetItemPosIndex fun(self: XFrameWork.XUICircleScroll)
---@field MakeNewItem fun(self: XFrameWork.XUICircleScroll, a: integer): Engine.RectTransform?
---@field DoDrawItem fun(self: XFrameWork.XUICircleScroll, a: Engine.RectTransform, b: integer)
---@field ReturnUnusedItem fun(self: XFrameWork.XUICircleScroll, a: Engine.RectTransform, b: integer)
---@field InsertAtHead fun(self: XFrameWork.XUICircleScroll): boolean
---@field InsertAtTail fun(self: XFrameWork.XUICircleScroll): boolean
---@field RemoveFromHead fun(self: XFrameWork.XUICircleScroll): boolean
---@field RemoveFormTail fun(self: XFrameWork.XUICircleScroll): boolean
---@field UpdateItems fun(self: XFrameWork.XUICircleScroll, a: Engine.Bounds, b: Engine.Bounds): boolean
---@field UpdateBounds fun(self: XFrameWork.XUICircleScroll, a: boolean)
---@field GetItemSize fun(self: XFrameWork.XUICircleScroll): number
---@field GetConstrainCount fun(self: XFrameWork.XUICircleScroll): integer
---@field UpdateChildLayer fun(self: XFrameWork.XUICircleScroll, a: Engine.Transform, b: integer)
XFrameWork.XUICircleScroll = {}

---@class XFrameWork.XUICircleScrollItem : Engine.Component
---@field scrollRect XFrameWork.XUICircleScroll?
---@field dataIndex integer
---@field posIndex integer
---@field onClick (fun(a: integer))?
---@field OnPointerClick fun(self: XFrameWork.XUICircleScrollItem, a: Engine.PointerEvent)
XFrameWork.XUICircleScrollItem = {}

---@class XFrameWork.XUIClickListener : Engine.Component
---@field onClick (fun(a: Engine.SceneObject?))?
---@field onPointerUp (fun(a: Engine.SceneObject?))?
---@field onPointerDown (fun(a: Engine.SceneObject?))?
---@field onLongClick (fun(a: Engine.SceneObject?))?
---@field longPressRepeat boolean
---@field longPressThreshold number
---@field clickDisLimit number
---@field Get fun(a: Engine.SceneObject): XFrameWork.XUIClickListener?
---@field CheckValid fun(self: XFrameWork.XUIClickListener): boolean
---@field CheckDistance fun(self: XFrameWork.XUIClickListener, a: number, b: number): boolean
---@field ExecuteClick fun(self: XFrameWork.XUIClickListener, a: Engine.PointerEvent?)
---@field OnPointerClick fun(self: XFrameWork.XUIClickListener, a: Engine.PointerEvent)
---@field OnPointerDown fun(self: XFrameWork.XUIClickListener, a: Engine.PointerEvent)
---@field OnPointerUp fun(self: XFrameWork.XUIClickListener, a: Engine.PointerEvent)
---@field OnPointerExit fun(self: XFrameWork.XUIClickListener, a: Engine.PointerEvent)
XFrameWork.XUIClickListener = {}

---@class XFrameWork.XUIClickPassThrough : Engine.Graphic

---@class XFrameWork.XUIClickScale : Engine.Component
---@field clickScaleTime number
---@field clickScaleDown number
---@field clickScaleUp number
---@field seqUpTween Engine.Tween?
---@field downTween Engine.Tween?
---@field Get fun(a: Engine.SceneObject): XFrameWork.XUIClickScale?
---@field SetOriginScaleX fun(self: XFrameWork.XUIClickScale, a: boolean, b: number)
---@field CheckValid fun(self: XFrameWork.XUIClickScale): boolean
---@field OnPointerDown fun(self: XFrameWork.XUIClickScale, a: Engine.PointerEvent)
---@field OnPointerUp fun(self: XFrameWork.XUIClickScale, a: Engine.PointerEvent)
XFrameWork.XUIClickScale = {}

---@class XFrameWork.XUIDissolveFromPoint : Engine.Component

---@class XFrameWork.XUIDrag : Engine.Component
---@field onInitializePotentialDrag (fun(a: Engine.PointerEvent))?
---@field onBeginDrag (fun(a: Engine.PointerEvent))?
---@field onDrag (fun(a: Engine.PointerEvent))?
---@field onEndDrag (fun(a: Engine.PointerEvent))?
---@field rootParent Engine.SceneObject?
---@field dragMode XFrameWork.XUIDrag.DragMode
---@field resetChildPivot boolean
---@field restriction XFrameWork.XUIDrag.Restriction
---@field dragRoot Engine.SceneObject?
---@field dragOrigin Engine.RectTransform?
---@field dragTrans Engine.RectTransform?
---@field isDraging boolean
---@field follow boolean
---@field OnInitializePotentialDrag fun(self: XFrameWork.XUIDrag, a: Engine.PointerEvent)
---@field OnBeginDrag fun(self: XFrameWork.XUIDrag, a: Engine.PointerEvent)
---@field OnEndDrag fun(self: XFrameWork.XUIDrag, a: Engine.PointerEvent)
---@field OnDrag fun(self: XFrameWork.XUIDrag, a: Engine.PointerEvent)
XFrameWork.XUIDrag = {}

---@class XFrameWork.XUIDragHandler : Engine.Component
---@field OnDragHandler (fun(a: Engine.SceneObject?, b: Engine.PointerEvent))?
---@field OnBeginHandler (fun(a: Engine.SceneObject?, b: Engine.PointerEvent))?
---@field OnEndDragHandler (fun(a: Engine.SceneObject?, b: Engine.PointerEvent))?
---@field OnInitializePotentialDragHandler (fun(a: Engine.SceneObject?, b: Engine.PointerEvent))?
---@field isDraging boolean
---@field OnDrag fun(self: XFrameWork.XUIDragHandler, a: Engine.PointerEvent)
---@field OnBeginDrag fun(self: XFrameWork.XUIDragHandler, a: Engine.PointerEvent)
---@field OnEndDrag fun(self: XFrameWork.XUIDragHandler, a: Engine.PointerEvent)
---@field OnInitializePotentialDrag fun(self: XFrameWork.XUIDragHandler, a: Engine.PointerEvent)
XFrameWork.XUIDragHandler = {}

---@class XFrameWork.XUIDropdown : Engine.Dropdown
---@field AddOption fun(self: XFrameWork.XUIDropdown, a: string)
---@field OnPointerClick fun(self: XFrameWork.XUIDropdown, a: Engine.PointerEvent)
---@field OnSubmit fun(self: XFrameWork.XUIDropdown, a: Engine.EventData)
XFrameWork.XUIDropdown = {}

---@class XFrameWork.XUIEditPlayGame : Engine.Component

---@class XFrameWork.XUIEditRemoveObject : Engine.Component

---@class XFrameWork.XUIEditUnResetText : Engine.Component

---@class XFrameWork.XUIEditUnpackPrefab : Engine.Component

---@class XFrameWork.XUIElement : Engine.Component
---@field mUseObjName boolean
---@field mName string
---@field mComp string
---@field mDesc string
---@field mOutputClipBoard boolean
---@field mIsNewAdd boolean
XFrameWork.XUIElement = {}

---@class XFrameWork.XUIElementRoot : Engine.Component
---@field isFullUI boolean
---@field varDatas XFrameWork.XUIVarData[]
---@field subDatas XFrameWork.XUISubData[]
---@field atlas string[]
---@field GetVarArray fun(self: XFrameWork.XUIElementRoot): XFrameWork.XUIVarData[]
---@field GetSubArray fun(self: XFrameWork.XUIElementRoot): XFrameWork.XUISubData[]
---@field GetAtlasList fun(self: XFrameWork.XUIElementRoot): string[]
XFrameWork.XUIElementRoot = {}

---@class XFrameWork.XUIElementSubRoot : Engine.Component
---@field mIsSplitSubLua boolean
---@field mUseObjName boolean
---@field mName string
---@field mFolderName string
---@field mDesc string
---@field mComp string
---@field mOutputClipBoard boolean
---@field mIsNewAdd boolean
---@field varDatas XFrameWork.XUIVarData[]
---@field GetVarArray fun(self: XFrameWork.XUIElementSubRoot): XFrameWork.XUIVarData[]
XFrameWork.XUIElementSubRoot = {}

---@class XFrameWork.XUIEventListener : Engine.EventTrigger
---@field onBeginDrag (fun(a: Engine.SceneObject?, b: Engine.PointerEvent))?
---@field onCancel (fun(a: Engine.SceneObject?, b: Engine.EventData))?
---@field onDeselect (fun(a: Engine.SceneObject?, b: Engine.EventData))?
---@field onDrag (fun(a: Engine.SceneObject?, b: Engine.PointerEvent))?
---@field onDrop (fun(a: Engine.SceneObject?, b: Engine.PointerEvent))?
---@field onEndDrag (fun(a: Engine.SceneObject?, b: Engine.PointerEvent))?
---@field onInitializePotentialDrag (fun(a: Engine.SceneObject?, b: Engine.PointerEvent))?
---@field onMove (fun(a: Engine.SceneObject?, b: Engine.AxisEvent))?
---@field onSelect (fun(a: Engine.SceneObject?, b: Engine.EventData))?
---@field onSubmit (fun(a: Engine.SceneObject?, b: Engine.EventData))?
---@field Get fun(a: Engine.SceneObject): XFrameWork.XUIEventListener?
---@field OnBeginDrag fun(self: XFrameWork.XUIEventListener, a: Engine.PointerEvent)
---@field OnDrag fun(self: XFrameWork.XUIEventListener, a: Engine.PointerEvent)
---@field OnEndDrag fun(self: XFrameWork.XUIEventListener, a: Engine.PointerEvent)
---@field OnInitializePotentialDrag fun(self: XFrameWork.XUIEventListener, a: Engine.PointerEvent)
---@field OnDrop fun(self: XFrameWork.XUIEventListener, a: Engine.PointerEvent)
---@field OnSelect fun(self: XFrameWork.XUIEventListener, a: Engine.EventData)
---@field OnDeselect fun(self: XFrameWork.XUIEventListener, a: Engine.EventData)
---@field OnMove fun(self: XFrameWork.XUIEventListener, a: Engine.AxisEvent)
---@field OnSubmit fun(self: XFrameWork.XUIEventListener, a: Engine.EventData)
---@field OnCancel fun(self: XFrameWork.XUIEventListener, a: Engine.EventData)
XFrameWork.XUIEventListener = {}

---@class XFrameWork.XUIFollow : Engine.Component
---@field m_target Engine.Transform?
---@field m_offset Engine.Vector3
---@field SetFollow fun(self: XFrameWork.XUIFollow, a: Engine.Transform?, b: Engine.Vector3)
XFrameWork.XUIFollow = {}

---@class XFrameWork.XUIHollowGraphic : Engine.Graphic

---@class XFrameWork.XUIHollowImage : Engine.Component
---@field m_Target Engine.RectTransform?
---@field m_Canvas Engine.Transform?
---@field OnCreate fun(self: XFrameWork.XUIHollowImage)
---@field GetTargetRect fun(self: XFrameWork.XUIHollowImage, a: Engine.RectTransform?): Engine.Vector4
XFrameWork.XUIHollowImage = {}

---@class XFrameWork.XUIHyper : Engine.Component
---@field OnCreate fun(self: XFrameWork.XUIHyper)
---@field OnPointerClick fun(self: XFrameWork.XUIHyper, a: Engine.PointerEvent)
---@field Init fun(self: XFrameWork.XUIHyper)
---@field SetCamera fun(self: XFrameWork.XUIHyper, a: Engine.Camera?)
---@field SetHyperCb fun(self: XFrameWork.XUIHyper, a: (fun(a: string))?)
XFrameWork.XUIHyper = {}

---@class XFrameWork.XUIImageMat : Engine.Component
---@field materialArr (Engine.Material?)[]
---@field Get fun(a: Engine.SceneObject): XFrameWork.XUIImageMat?
---@field OnSetFloatVlaue fun(self: XFrameWork.XUIImageMat, a: string, b: number)
---@field OnSetLerpVlaue fun(self: XFrameWork.XUIImageMat, a: string, b: number, c: number, d: number)
---@field OnSkipVlaue fun(self: XFrameWork.XUIImageMat, a: number)
---@field CutIndexMaterial fun(self: XFrameWork.XUIImageMat, a: integer)
---@field UpdateMove fun(self: XFrameWork.XUIImageMat, a: integer, b: integer)
XFrameWork.XUIImageMat = {}

---@class XFrameWork.XUIImageStateList : Engine.Component
---@field m_stateList (Engine.Sprite?)[]
---@field m_state integer
---@field m_target Engine.Component?
---@field OnStart fun(self: XFrameWork.XUIImageStateList)
---@field SetState fun(self: XFrameWork.XUIImageStateList, a: integer)
---@field SetComponent fun(self: XFrameWork.XUIImageStateList, a: Engine.Component?, b: Engine.Sprite?)
XFrameWork.XUIImageStateList = {}

---@class XFrameWork.XUIInputField : XUIInputFieldBase
---@field SetOnChangeEvent fun(self: XFrameWork.XUIInputField, a: (fun(a: string))?)
---@field SetOnEndEditEvent fun(self: XFrameWork.XUIInputField, a: (fun(a: string))?)
---@field SetPlaceHolderText fun(self: XFrameWork.XUIInputField, a: string)
XFrameWork.XUIInputField = {}

---@class XFrameWork.XUIListLayout : Engine.UIComponent

---@class XFrameWork.XUILoadImage : Engine.Component
---@field pngPath string
---@field image Engine.UIImage?
---@field imgType Engine.UIImage.Type
---@field fullTop boolean
---@field bImageNativeSize boolean
---@field bImageColor boolean
---@field timeOut integer
---@field LoadFile fun(self: XFrameWork.XUILoadImage, a: function?)
---@field FillImage fun(self: XFrameWork.XUILoadImage, a: Engine.Bytes|string?)
---@field FillImageStr fun(self: XFrameWork.XUILoadImage, a: string)
XFrameWork.XUILoadImage = {}

---@class XFrameWork.XUIMeshText : Engine.WorldText
XFrameWork.XUIMeshText = {}

---@class XFrameWork.XUIParticleMask : Engine.Component
---@field tickRefreshTime number
---@field MaskRenderRect fun(self: XFrameWork.XUIParticleMask)
---@field AddParticleMask fun(a: Engine.SceneObject?)
---@field ChangeAllRect fun(a: Engine.SceneObject?)
XFrameWork.XUIParticleMask = {}

---@class XFrameWork.XUIParticleMaskRect : Engine.Component

---@class XFrameWork.XUIParticleSort : Engine.Component
---@field initOrder integer
---@field sortLayerName string
---@field internalInitSorting boolean
---@field particleMask boolean
---@field SetLayerName fun(self: XFrameWork.XUIParticleSort, a: string)
---@field SetParentOrder fun(self: XFrameWork.XUIParticleSort, a: integer)
---@field SetInitOrder fun(self: XFrameWork.XUIParticleSort, a: integer)
---@field SetCheckInitValue fun(self: XFrameWork.XUIParticleSort, a: boolean)
---@field UpdateSorting fun(self: XFrameWork.XUIParticleSort)
XFrameWork.XUIParticleSort = {}

---@class XFrameWork.XUIPointUtil
---@field convertedPos Engine.Vector2 static
---@field New fun(): XFrameWork.XUIPointUtil?
---@field GetScreenPoint fun(a: Engine.Canvas, b: Engine.Transform): Engine.Vector2
---@field InverseScreenPoint fun(a: Engine.Canvas, b: Engine.Vector2, c: Engine.Camera?): Engine.Vector2
---@field GetColliderSize fun(a: Engine.Camera?, b: Engine.Transform): Engine.Vector2
---@field GetColliderCenter fun(a: Engine.Camera?, b: Engine.Transform): Engine.Vector2
XFrameWork.XUIPointUtil = {}

---@class XFrameWork.XUIPolygonImage : Engine.UIImage

---@class XFrameWork.XUIPreAsset : Engine.Component
---@field matNameList string[]
---@field matList (Engine.Material?)[]
---@field pipelineAssetList (Engine.PipelineAsset?)[]
---@field Clear fun(self: XFrameWork.XUIPreAsset)
---@field AddMaterial fun(self: XFrameWork.XUIPreAsset, a: string, b: Engine.Material?)
---@field FindMaterial fun(self: XFrameWork.XUIPreAsset, a: string): Engine.Material?
XFrameWork.XUIPreAsset = {}

---@class XFrameWork.XUIRectMaxSize : Engine.UIComponent

---@class XFrameWork.XUIScreenShot : Engine.Component
---@field mWXShareOK integer static
---@field mIOSDingYue integer static
---@field mShotCamera Engine.Camera?
---@field mIsShot boolean
---@field CaptureScreen fun(self: XFrameWork.XUIScreenShot, a: Engine.Rect, b: boolean, c: string, d: function?)
XFrameWork.XUIScreenShot = {}

---@class XFrameWork.XUIScrollBar : XFrameWork.XScrollbar
---@field OnPointerDown fun(self: XFrameWork.XUIScrollBar, a: Engine.PointerEvent)
XFrameWork.XUIScrollBar = {}

---@class XFrameWork.XUIScrollItem : Engine.Component
---@field scrollRect XFrameWork.XUIScrollRect?
---@field IsValidScrollRect fun(self: XFrameWork.XUIScrollItem): boolean
---@field OnBeginDrag fun(self: XFrameWork.XUIScrollItem, a: Engine.PointerEvent)
---@field OnDrag fun(self: XFrameWork.XUIScrollItem, a: Engine.PointerEvent)
---@field OnEndDrag fun(self: XFrameWork.XUIScrollItem, a: Engine.PointerEvent)
---@field OnScroll fun(self: XFrameWork.XUIScrollItem, a: Engine.PointerEvent)
XFrameWork.XUIScrollItem = {}

---@class XFrameWork.XUIScrollRect : XFrameWork.XScrollRect
---@field ITEM_NAME string static
---@field ITEM_TEMPLATE_NAME string static
---@field HIDE_TEMPLATE_NAME string static
---@field ITEM_POOL_NAME string static
---@field ITEM_ROOT_NAME string static
---@field TEST_TEMPLATE_NAME string static
---@field TEST_HIDE_TEMPLATE_NAME string static
---@field onItemDraw (fun(a: Engine.RectTransform?, b: integer, c: XFrameWork.XUIScrollRect.FromHeadTail, d: boolean))?
---@field onItemReturn (fun(a: Engine.RectTransform?, b: integer))?
---@field onItemReachHead (fun(a: boolean))?
---@field onItemReachTail (fun(a: boolean))?
---@field onCenterModeLateUpdate (fun(a: Engine.RectTransform?, b: integer, c: number))?
---@field onCenterModeSelChange (fun(a: Engine.RectTransform?, b: integer))?
---@field testTemplate Engine.SceneObject?
---@field testHideTemplate Engine.SceneObject?
---@field itemTemplate Engine.SceneObject?
---@field hideTemplate Engine.SceneObject?
---@field itemRoot Engine.SceneObject?
---@field csItemPool XFrameWork.XSimplePool?
---@field layoutGrid Engine.GridLayoutGroup?
---@field layoutH Engine.HorizontalLayoutGroup?
---@field layoutV Engine.VerticalLayoutGroup?
---@field enableLoadAnimation boolean
---@field loadAnimationTime number
---@field loadCountOnce integer
---@field dataTotalCount integer
---@field elasticDragRange number
---@field itemOverflowRange number
---@field refreshMode XFrameWork.XUIScrollRect.RefreshTo
---@field refreshScrollMode XFrameWork.XUIScrollRect.ScrollTo
---@field refreshCustom integer
---@field scrollMode XFrameWork.XUIScrollRect.ScrollTo
---@field scrollCustom integer
---@field scrollSpeed number
---@field scrollElasticStop number
---@field centerDragEndOffset number
---@field IsHorizontal boolean
---@field testMode boolean
---@field _centerMode boolean
---@field _disableHV boolean
---@field _button1 boolean
---@field bWaringFirstMoveType boolean
---@field scrolling boolean
---@field scrollToPos integer
---@field _isReachEnd boolean
---@field _centerDragEndTime number
---@field _centerDataPos integer
---@field _spacing Engine.Vector2
---@field isDragged boolean
---@field isReachEnd boolean read-only
---@field _refreshCoroutine Engine.Task read-only
---@field _dataPosHead integer read-only
---@field _dataPosTail integer read-only
---@field _padding Engine.Padding? read-only
---@field _isAsyncLoadingItem boolean read-only
---@field dataPosHead integer
---@field dataPosTail integer
---@field disableHV boolean
---@field centerMode boolean
---@field Initialize fun(self: XFrameWork.XUIScrollRect, a: integer)
---@field CheckUpdateIsHorizontal fun(self: XFrameWork.XUIScrollRect)
---@field CheckUpdateHV fun(self: XFrameWork.XUIScrollRect)
---@field DoDisableHV fun(self: XFrameWork.XUIScrollRect)
---@field GetConstrainCount fun(self: XFrameWork.XUIScrollRect): integer
---@field IsValidContentAnchorPivot fun(self: XFrameWork.XUIScrollRect): boolean
---@field UpdateChildLayer fun(self: XFrameWork.XUIScrollRect, a: Engine.Transform, b: integer)
---@field GetPaddingSize fun(self: XFrameWork.XUIScrollRect): number
---@field GetSpacing fun(self: XFrameWork.XUIScrollRect): number
---@field GetItemByPos fun(self: XFrameWork.XUIScrollRect, a: integer): Engine.RectTransform?
---@field GetDataPosByItemName fun(self: XFrameWork.XUIScrollRect, a: string): integer
---@field GetDataPosOfFirstCol fun(self: XFrameWork.XUIScrollRect, a: integer, b: integer): integer
---@field GetDataPosOfLastCol fun(self: XFrameWork.XUIScrollRect, a: integer, b: integer): integer
---@field MakeNewItem fun(self: XFrameWork.XUIScrollRect, a: integer, b: XFrameWork.XUIScrollRect.FromHeadTail): Engine.RectTransform?
---@field DoDrawItem fun(self: XFrameWork.XUIScrollRect, a: Engine.RectTransform, b: integer, c: XFrameWork.XUIScrollRect.FromHeadTail, d: boolean)
---@field ReturnUnusedItem fun(self: XFrameWork.XUIScrollRect, a: Engine.RectTransform, b: integer)
---@field GetItemRange fun(self: XFrameWork.XUIScrollRect, a: Engine.RectTransform?, b: integer, c: boolean): number
---@field GetItemSpacing fun(self: XFrameWork.XUIScrollRect): number
---@field GetItemOffset fun(self: XFrameWork.XUIScrollRect, a: number): Engine.Vector2
---@field GetItemBounds fun(self: XFrameWork.XUIScrollRect, a: integer): Engine.Bounds
---@field IsItemInViewBounds fun(self: XFrameWork.XUIScrollRect, a: integer): boolean
---@field InsertItemLineToTail fun(self: XFrameWork.XUIScrollRect): number
---@field InsertItemLineToHead fun(self: XFrameWork.XUIScrollRect): number
---@field RemoveItemLineFromHead fun(self: XFrameWork.XUIScrollRect): number
---@field RemoveItemLineFromTail fun(self: XFrameWork.XUIScrollRect): number
---@field UpdateItemOverflowRange fun(self: XFrameWork.XUIScrollRect, a: number)
---@field UpdateItems fun(self: XFrameWork.XUIScrollRect, a: Engine.Bounds, b: Engine.Bounds): boolean
---@field UpdateItemsV fun(self: XFrameWork.XUIScrollRect, a: Engine.Bounds, b: Engine.Bounds): boolean
---@field UpdateItemsH fun(self: XFrameWork.XUIScrollRect, a: Engine.Bounds, b: Engine.Bounds): boolean
---@field GetElasticDragRange fun(self: XFrameWork.XUIScrollRect): number
---@field OnElasticLateUpdate fun(self: XFrameWork.XUIScrollRect, a: number): boolean
---@field OnUpdateBounds fun(self: XFrameWork.XUIScrollRect): boolean
---@field DoRefreshToTarget fun(self: XFrameWork.XUIScrollRect, a: XFrameWork.XUIScrollRect.RefreshTo, b?: integer, c?: XFrameWork.XUIScrollRect.ScrollTo)
---@field DoScrollToTarget fun(self: XFrameWork.XUIScrollRect, a: XFrameWork.XUIScrollRect.ScrollTo, b?: integer)
---@field RefreshToTarget fun(self: XFrameWork.XUIScrollRect)
---@field SyncRefreshToTarget fun(self: XFrameWork.XUIScrollRect, a: XFrameWork.XUIScrollRect.RefreshTo, b: integer, c: XFrameWork.XUIScrollRect.ScrollTo)
---@field AsyncRefreshToTarget fun(self: XFrameWork.XUIScrollRect, a: XFrameWork.XUIScrollRect.RefreshTo, b: integer, c: XFrameWork.XUIScrollRect.ScrollTo): Engine.Task
---@field ScrollToTarget fun(self: XFrameWork.XUIScrollRect)
---@field CoScrollToTarget fun(self: XFrameWork.XUIScrollRect, a: XFrameWork.XUIScrollRect.ScrollTo, b: integer): Engine.Task
---@field RefreshSimpleScroll fun(self: XFrameWork.XUIScrollRect, a: XFrameWork.XUIScrollRect.RefreshTo)
---@field InitFormFirst fun(self: XFrameWork.XUIScrollRect)
---@field InitFromLast fun(self: XFrameWork.XUIScrollRect)
---@field DelayResetPos fun(self: XFrameWork.XUIScrollRect): Engine.Task
---@field ResetPos fun(self: XFrameWork.XUIScrollRect)
---@field GetDataPosOnCurrentFirst fun(self: XFrameWork.XUIScrollRect): integer
---@field GetDataPosOnLastPageFirst fun(self: XFrameWork.XUIScrollRect): integer
---@field GetDataPosOnFirstPageFirst fun(self: XFrameWork.XUIScrollRect): integer
---@field ClearItemList fun(self: XFrameWork.XUIScrollRect)
---@field DrawItemByPos fun(self: XFrameWork.XUIScrollRect, a: integer)
---@field DrawItemAll fun(self: XFrameWork.XUIScrollRect)
---@field AddItemByDataPos fun(self: XFrameWork.XUIScrollRect, a: integer)
---@field RemoveItemByDataPos fun(self: XFrameWork.XUIScrollRect, a: integer)
---@field SetNormalizedPosition fun(self: XFrameWork.XUIScrollRect, a: number, b: integer)
---@field UpdateScrollbars fun(self: XFrameWork.XUIScrollRect, a: Engine.Vector2)
---@field GetHorizontalNormalizedPosition fun(self: XFrameWork.XUIScrollRect): number
---@field GetVerticalNormalizedPosition fun(self: XFrameWork.XUIScrollRect): number
---@field GetItemBoundsCenterOffset fun(self: XFrameWork.XUIScrollRect, a: integer): number
---@field GetDataPosOfCenterNearest fun(self: XFrameWork.XUIScrollRect): integer
---@field CenterMode_OnLateUpdate fun(self: XFrameWork.XUIScrollRect)
---@field CenterMode_OnEndDrag fun(self: XFrameWork.XUIScrollRect)
---@field TestMode fun(self: XFrameWork.XUIScrollRect)
---@field TestCreateTemplate fun(self: XFrameWork.XUIScrollRect)
---@field TestAddChildItem fun(self: XFrameWork.XUIScrollRect, a: Engine.Transform, b: integer): Engine.RectTransform?
---@field TestAddRectTransformAnchorTopLeft fun(self: XFrameWork.XUIScrollRect, a: Engine.SceneObject): Engine.RectTransform?
---@field TestAddRectTransformAnchorStretch fun(self: XFrameWork.XUIScrollRect, a: Engine.SceneObject): Engine.RectTransform?
---@field TestOnDrawItem fun(self: XFrameWork.XUIScrollRect, a: Engine.RectTransform, b: integer)
XFrameWork.XUIScrollRect = {}

---@class XFrameWork.XUIScrollRectForwardMover : Engine.Component
---@field mFilterValue number
---@field mClickSpeed number
---@field mMoveDis number
---@field mFilterMinV number
---@field mVelocity Engine.Vector2
---@field mSmoothTime number
---@field MoveForwardIndex fun(self: XFrameWork.XUIScrollRectForwardMover, a: integer)
---@field StopMove fun(self: XFrameWork.XUIScrollRectForwardMover)
XFrameWork.XUIScrollRectForwardMover = {}

---@class XFrameWork.XUIScrollVCheck : Engine.Component
---@field mCheckVeclocity number
---@field mOnStartScroll (fun())?
---@field mOnEndScroll (fun())?
XFrameWork.XUIScrollVCheck = {}

---@class XFrameWork.XUISkewImage : Engine.UIImage

---@class XFrameWork.XUISlider : Engine.Component
---@field onValueChanged (fun(a: number))?
---@field OnCreate fun(self: XFrameWork.XUISlider)
---@field OnValueChanged fun(self: XFrameWork.XUISlider, a: number)
XFrameWork.XUISlider = {}

---@class XFrameWork.XUISpriteRenderHeight : Engine.Component
---@field Type integer
XFrameWork.XUISpriteRenderHeight = {}

---@class XFrameWork.XUISubData
---@field name string
---@field folder string
---@field objValue Engine.Object?
---@field New fun(): XFrameWork.XUISubData?
XFrameWork.XUISubData = {}

---@class XFrameWork.XUIText : Engine.UIText
---@field mUseNewOutline boolean
---@field x_outlineColor Engine.Color
---@field x_outlineWidth number
---@field OnPreRenderText (fun(a: Engine.TextInfo?))?
---@field GetScaleRatio fun(self: XFrameWork.XUIText): number
---@field SetOutlineColor fun(self: XFrameWork.XUIText, a: Engine.Color)
---@field GetOutlineColor fun(self: XFrameWork.XUIText): Engine.Color
---@field SetGrayColor fun(self: XFrameWork.XUIText, a: boolean, b?: boolean)
---@field UpdateTextGray fun(self: XFrameWork.XUIText)
---@field SetOverflowMode fun(self: XFrameWork.XUIText, a: Engine.TextOverflow)
---@field SetUIText fun(self: XFrameWork.XUIText, a?: string, b?: boolean, c?: boolean): number
---@field UpdateMeshPadding fun(self: XFrameWork.XUIText)
XFrameWork.XUIText = {}

---@class XFrameWork.XUITextClick : Engine.Component
---@field OnCreate fun(self: XFrameWork.XUITextClick)
---@field Init fun(self: XFrameWork.XUITextClick)
---@field SetCamera fun(self: XFrameWork.XUITextClick, a: Engine.Camera?)
---@field SetCallBack fun(self: XFrameWork.XUITextClick, a: (fun())?)
XFrameWork.XUITextClick = {}

---@class XFrameWork.XUIToggle : Engine.Toggle
---@field OnClickHandler (fun(a: Engine.SceneObject?, b: Engine.PointerEvent))?
---@field OnPointerClick fun(self: XFrameWork.XUIToggle, a: Engine.PointerEvent)
XFrameWork.XUIToggle = {}

---@class XFrameWork.XUITouchEffect : Engine.Component
---@field uiCamera Engine.Camera?
---@field effectWaitTime number
---@field isDragActive boolean
---@field TouchDelegate (fun())?
---@field effectPool XFrameWork.XSimplePool?
---@field Instance XFrameWork.XUITouchEffect? static read-only
---@field enableTouchEffect boolean
---@field dragObject Engine.SceneObject?
---@field enableDrag boolean
---@field DoPlayTouchEffect fun()
---@field PlayTouchEffect fun(self: XFrameWork.XUITouchEffect, a: Engine.Vector3)
---@field ShowTouchEffect fun(self: XFrameWork.XUITouchEffect, a: boolean)
---@field StartDragEffect fun(self: XFrameWork.XUITouchEffect, a: Engine.Vector3)
---@field MoveDragEffect fun(self: XFrameWork.XUITouchEffect, a: Engine.Vector3)
---@field UpdateDragTrailList fun(self: XFrameWork.XUITouchEffect)
---@field ClearDragTail fun(self: XFrameWork.XUITouchEffect)
---@field CancelDragEffect fun(self: XFrameWork.XUITouchEffect, a: Engine.Vector3?)
XFrameWork.XUITouchEffect = {}

---@class XFrameWork.XUITraceItem : Engine.Component
---@field traceScroll XFrameWork.XUITraceScroll?
---@field dataPos integer
---@field IsValidtraceScroll fun(self: XFrameWork.XUITraceItem): boolean
---@field OnBeginDrag fun(self: XFrameWork.XUITraceItem, a: Engine.PointerEvent)
---@field OnDrag fun(self: XFrameWork.XUITraceItem, a: Engine.PointerEvent)
---@field OnEndDrag fun(self: XFrameWork.XUITraceItem, a: Engine.PointerEvent)
XFrameWork.XUITraceItem = {}

---@class XFrameWork.XUITraceScroll : Engine.UIComponent
---@field m_currentPos Engine.Vector2
---@field m_size Engine.Vector2
---@field IsHorizontal boolean
---@field m_Velocity Engine.Vector2
---@field refreshMode integer
---@field refreshCustom integer
---@field viewport Engine.RectTransform?
---@field viewRect Engine.RectTransform? read-only
---@field inertia boolean
---@field decelerationRate number
---@field velocity Engine.Vector2
---@field stopThreshold number
---@field speedScale number
---@field velocityScale number
---@field ContentView XFrameWork.XUITraceView?
---@field BackgroundView XFrameWork.XUITraceView?
---@field OnInitializePotentialDrag fun(self: XFrameWork.XUITraceScroll, a: Engine.PointerEvent)
---@field OnBeginDrag fun(self: XFrameWork.XUITraceScroll, a: Engine.PointerEvent)
---@field OnEndDrag fun(self: XFrameWork.XUITraceScroll, a: Engine.PointerEvent)
---@field OnDrag fun(self: XFrameWork.XUITraceScroll, a: Engine.PointerEvent)
---@field EnsureInRectangle fun(self: XFrameWork.XUITraceScroll, a: Engine.Vector2): Engine.Vector2
---@field Rebuild fun(self: XFrameWork.XUITraceScroll, a: Engine.CanvasStage)
---@field LayoutComplete fun(self: XFrameWork.XUITraceScroll)
---@field GraphicUpdateComplete fun(self: XFrameWork.XUITraceScroll)
---@field StopMovement fun(self: XFrameWork.XUITraceScroll)
---@field CurrentPosition fun(self: XFrameWork.XUITraceScroll): Engine.Vector2
---@field RefreshToTarget fun(self: XFrameWork.XUITraceScroll)
---@field DoRefreshToTarget fun(self: XFrameWork.XUITraceScroll, a: integer, b: integer)
---@field GetConstrainCount fun(self: XFrameWork.XUITraceScroll): integer
XFrameWork.XUITraceScroll = {}

---@class XFrameWork.XUITraceView : Engine.Component
---@field ITEM_TEMPLATE_NAME string static
---@field ITEM_ROOT_NAME string static
---@field ITEM_POOL_NAME string static
---@field traceScroll XFrameWork.XUITraceScroll?
---@field mItemWidth integer
---@field mItemHeight integer
---@field mItemSpace integer
---@field bEnableSpeedRate boolean
---@field mSpeedRate number
---@field mCurrentPos Engine.Vector2
---@field uiTraceDirection XFrameWork.UITraceDirection
---@field onItemDraw (fun(a: Engine.RectTransform?, b: integer, c: integer, d: boolean))?
---@field DataCount integer
---@field IsViewValid fun(self: XFrameWork.XUITraceView): boolean
---@field UpdateView fun(self: XFrameWork.XUITraceView)
---@field SetItemPos fun(self: XFrameWork.XUITraceView, a: Engine.RectTransform, b: integer)
---@field InsertLineFromTail fun(self: XFrameWork.XUITraceView): boolean
---@field RemoveLineFromTail fun(self: XFrameWork.XUITraceView): boolean
---@field InsertLineFromHead fun(self: XFrameWork.XUITraceView): boolean
---@field RemoveLineFromHead fun(self: XFrameWork.XUITraceView): boolean
---@field CalcVisibleItem fun(self: XFrameWork.XUITraceView): integer, integer
---@field GetItemViewPos fun(self: XFrameWork.XUITraceView, a: integer): Engine.Vector2
---@field CalcLimitSize fun(self: XFrameWork.XUITraceView): Engine.Vector2
---@field GetItemByDataPos fun(self: XFrameWork.XUITraceView, a: integer): Engine.RectTransform?
---@field DrawAllItems fun(self: XFrameWork.XUITraceView)
---@field DrawItemByDataPos fun(self: XFrameWork.XUITraceView, a: integer)
XFrameWork.XUITraceView = {}

---@class XFrameWork.XUIVarData
---@field name string
---@field objValue Engine.Object?
---@field New fun(): XFrameWork.XUIVarData?
XFrameWork.XUIVarData = {}

---@class XFrameWork.XUIWebImage : Engine.UIImage
---@field isNativeSize boolean
---@field isColorReset boolean
---@field viewTextureName string
---@field LoadImageFromUrl fun(self: XFrameWork.XUIWebImage, a: string, b?: (fun())?, c?: boolean)
---@field LoadImageFromBase64 fun(self: XFrameWork.XUIWebImage, a: string)
---@field LoadImageFromBytes fun(self: XFrameWork.XUIWebImage, a: Engine.Bytes|string?)
---@field DoRequestReadBytes fun(self: XFrameWork.XUIWebImage, a: string): Engine.Task
---@field IsInAndroidApkPath fun(self: XFrameWork.XUIWebImage, a: string): boolean
---@field IsVirtualStreamassetPath fun(self: XFrameWork.XUIWebImage): boolean
XFrameWork.XUIWebImage = {}

---@class XFrameWork.XUIWndAnimationRoot : Engine.Component
---@field ctrlNodes (Engine.Transform?)[]
---@field SetNodesActive fun(self: XFrameWork.XUIWndAnimationRoot, a: boolean)
XFrameWork.XUIWndAnimationRoot = {}

---@class XFrameWork.XUManager : Engine.Component

---@class XFrameWork.XUtility
---@field StringListEmpty string[] static
---@field EmojiPatterns string[] static
---@field New fun(): XFrameWork.XUtility?
---@field NewGameObject fun(a: string, b: Engine.SceneObject?): Engine.SceneObject?
---@field NewGameObject fun(a: string, b: Engine.Transform): Engine.SceneObject?
---@field CloneGameObject fun(a: Engine.SceneObject?, b: Engine.SceneObject?): Engine.SceneObject?
---@field CloneGameObject fun(a: Engine.SceneObject?, b: Engine.Transform): Engine.SceneObject?
---@field Destroy fun(a: Engine.Object?)
---@field DestroyImmediate fun(a: Engine.Object?)
---@field DestroyAllChild fun(a: Engine.SceneObject, b: boolean)
---@field DestroyAllChildImmediate fun(a: Engine.SceneObject)
---@field GetRealtimeSinceStartup fun(): number
---@field LogTimeBegin fun(): number
---@field LogTimeEnd fun(a: number, b?: string, c?: string)
---@field RandomTime fun(): string
---@field GetTime fun(): integer|string
---@field GetTimeSeconds fun(): number
---@field Random fun(a: integer, b: integer): integer
---@field Random fun(a: number, b: number): number
---@field InitRandom fun(a: integer)
---@field GetCryptRandomString fun(): string
---@field FormatBytesToString fun(a: integer|string): string
---@field FilterEmoji fun(a: string?, b: string?): string?
---@field MakeKey32 fun(a: integer, b: integer): integer
---@field GetKey32First fun(a: integer): integer
---@field GetKey32Next fun(a: integer): integer
---@field GetKey32 fun(a: integer): integer, integer
---@field MakeKey64 fun(a: integer, b: integer): integer|string
---@field GetKey64First fun(a: integer|string): integer
---@field GetKey64Next fun(a: integer|string): integer
---@field GetKey64 fun(a: integer|string): integer, integer
---@field IsInAndroidApkPath fun(a: string): boolean
---@field IsVirtualStreamassetPath fun(): boolean
---@field IsChannelPublicEditor fun(): boolean
---@field ClearConsole fun()
---@field AssetDatabaseRefresh fun()
---@field Editor_GetSelectFiles fun(a: string?, b: boolean): string[]
---@field AsLuaByteBuffer fun(a: Engine.Bytes|string?): string
---@field Base64Encode fun(a: string): string
---@field Base64Decode fun(a: string): string
---@field XOREncode fun(a: string, b?: string): Engine.Bytes|string
---@field XORDecode fun(a: Engine.Bytes|string?, b?: string): string
---@field WriteFileWithEndocde fun(a: string, b: string, c: integer, d: string?): boolean
---@field ReadFileWithEndocde fun(a: string, b: integer, c: string?): boolean, string
---@field DecodeCryptKeyword fun(a: Engine.Bytes|string?, b: string?, c: boolean, d: boolean): boolean, string
---@field ReadCryptKeyWordFile fun(a: string, b: string?, c: boolean, d: boolean): boolean, string
---@field Sha256HMAC fun(a: string, b: string): string
---@field GetSha256Sign fun(a: string, b: string, c: string, d: string, e: integer, f: integer|string): string
---@field UDrawRay fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Color, d?: number)
---@field UDrawLine fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Color, d?: number)
---@field UDrawRectByPosHoldY fun(a: Engine.Vector3, b: number, c: Engine.Color, d?: number)
---@field UDrawRect fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Vector3, d: Engine.Vector3, e: Engine.Color, f?: number)
---@field UDrawGrid fun(a: number, b: Engine.Vector3, c: Engine.Vector3, d: Engine.Vector3, e: Engine.Vector3, f: Engine.Color, g?: number)
---@field GizmosDrawWireSphere fun(a: Engine.Vector3, b: number, c: Engine.Color, d?: number)
---@field GizmosDrawWireCube fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Color, d?: number)
---@field GizmosDrawRect fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Vector3, d: Engine.Vector3, e: Engine.Color, f?: number)
---@field GizmosDrawLabel fun(...: any)
---@field GizmosDrawGrid fun(...: any)
---@field HierarchySelect fun(...: any)
---@field SetParticleStartColorByColor fun(a: Engine.ParticleSystem, b: Engine.Color)
---@field SetParticleObjColor fun(a: Engine.SceneObject?, b: Engine.Color)
---@field FindTimelineTransform fun(a: Engine.Transform): Engine.Transform?
---@field GetPlayableDirector fun(a: Engine.Transform): Engine.PlayableDirector?
---@field GetTimelineBindingKeys fun(a: Engine.Transform): string[]
---@field FindTimelineBindingObj fun(a: Engine.Transform, b: string): Engine.Transform?
---@field ReplaceTimelineBindingObj fun(a: Engine.Transform, b: string, c: Engine.Transform, d: boolean)
---@field SetTimelineBindingObjAnimatorEnable fun(a: Engine.Transform, b: string, c: boolean)
---@field RebuildTimeline fun(a: Engine.Transform, b: boolean)
---@field PauseTimeline fun(a: Engine.Transform, b: boolean)
---@field ResumeTimeline fun(a: Engine.Transform)
---@field SetTimlinePlaySpeed fun(a: Engine.Transform, b: number)
---@field IsAnimatorPlayingClip fun(a: Engine.Transform, b: string, c: integer): boolean
---@field IsAnimatorPlayingClip fun(a: Engine.Animator?, b: string, c: integer): boolean
---@field IsUITextureFormatETC fun(a: Engine.UIImage?): boolean
---@field CopyStrToSystemClipboard fun(a: string?): boolean
---@field GetFormationPos fun(a: Engine.Camera, b: Engine.Vector2): Engine.Vector3
---@field GetMapPos fun(a: Engine.Camera, b: Engine.Vector2): Engine.Vector3
---@field SetTestTransform fun(a: Engine.Transform)
XFrameWork.XUtility = {}

---@class XFrameWork.XWebManager : XFrameWork.XUManager
---@field Instance XFrameWork.XWebManager? static read-only
---@field WebLoader XFrameWork.XHttpWWW? static
---@field UpdateLoader XFrameWork.XHttpWWW? static
---@field HttpGetUrl fun(a: string, b: boolean, c: (fun(a: string, b: integer, c: string))?, d: string?, e: string?)
---@field HttpPostUrl fun(a: string, b: boolean, c: (fun(a: string, b: integer, c: string))?, d: string?, e: string?)
---@field HttpSignPost fun(a: string, b: string, c: XFrameWork.XHttpHeaderData?, d: (fun(a: string, b: integer, c: string))?)
---@field HttpDownFile fun(a: string, b: boolean, c: (fun(a: string, b: integer, c: string, d: number, e: Engine.Bytes|string?))?)
---@field UpdateDownStream fun(a: string, b: integer|string, c: integer|string, d: integer, e: (fun(a: string, b: integer, c: string, d: Engine.Bytes|string?))?)
XFrameWork.XWebManager = {}

---@class XFrameWork.XWebRet
---@field HighVersion integer static read-only
---@field LowVersion integer static read-only
---@field FileException integer static read-only
---@field Timeout integer static read-only
---@field Error integer static read-only
---@field ok integer static read-only
---@field Loading integer static read-only
---@field PakVersionFull integer static read-only
---@field PakForceUpdate integer static read-only
XFrameWork.XWebRet = {}

---@class XFrameWork.XWinAspectRatio : Engine.Component
---@field resolutionChangedEvent (fun(a: integer, b: integer, c: boolean))?

---@class XFrameWork.XWorldDebug : Engine.Component
---@field raidus number
---@field posX integer
---@field posZ integer
---@field SetViewReq fun(self: XFrameWork.XWorldDebug, a: number, b: integer, c: integer)
XFrameWork.XWorldDebug = {}

---@class XFrameWork.XWorldMover
---@field Ins XFrameWork.XWorldMover? static read-only
---@field CreateMoveTrans fun(self: XFrameWork.XWorldMover, a: Engine.Transform?, b: number, c: number, d: number)
---@field RemoveMoveTrans fun(self: XFrameWork.XWorldMover, a: integer)
---@field RemoveAllMover fun(self: XFrameWork.XWorldMover)
XFrameWork.XWorldMover = {}

---@class XFrameWork.XWorldRegionItem : Engine.Component
---@field SetColor fun(self: XFrameWork.XWorldRegionItem, a: Engine.Color, b: integer)
XFrameWork.XWorldRegionItem = {}

---@class XFrameWork.XWorldTxtNumber : Engine.Component
---@field renders (Engine.SpriteRenderer?)[]
---@field sprites (Engine.Sprite?)[]
---@field SetNum fun(self: XFrameWork.XWorldTxtNumber, a: integer)
XFrameWork.XWorldTxtNumber = {}

---@class XFrameWork.XXml
---@field XML_VAL_FIELD_NAME string static
---@field XML_NAME_FIELD_SPLIT string static
---@field XML_NAME_FIELD_DEFAULT string static
---@field XmlOpen fun(a: string?, b: boolean): XFrameWork.XmlNode?
---@field XmlSave fun(a: XFrameWork.XmlNode, b: string, c: boolean)
---@field CreateElement fun(a: XFrameWork.XmlNode, b: XFrameWork.XmlNode, c: string): XFrameWork.XmlNode?
---@field XmlGetNodeList fun(a: XFrameWork.XmlNode, b: string): (XFrameWork.XmlNode?)[]
---@field XmlGetSingleNode fun(a: XFrameWork.XmlNode, b: string): XFrameWork.XmlNode?
---@field XmlNodeHasAttrib fun(a: XFrameWork.XmlNode, b: string): boolean
---@field XmlGetNodeAttribString fun(a: XFrameWork.XmlNode, b: string, c: string?): string?
---@field XmlGetNodeAttribInt fun(a: XFrameWork.XmlNode, b: string, c: integer): integer
---@field ReadXmlGroup fun(a: (XFrameWork.XXmlGroup?)[], b: XFrameWork.XmlNode, c: string, d: integer)
---@field ReadXmlMultiGroup fun(a: (XFrameWork.XXmlGroup?)[], b: XFrameWork.XmlNode, c: string, d: boolean)
---@field ReadMultiGroup fun(a: (XFrameWork.XXmlGroup?)[], b: XFrameWork.XmlNode, c: string, d: XFrameWork.XmlNode, e: boolean)
XFrameWork.XXml = {}

---@class XFrameWork.XXmlGroup
---@field xpath string read-only
---@field strName string read-only
---@field strKey string? read-only
---@field strVal string? read-only
---@field childGroup (XFrameWork.XXmlGroup?)[]? read-only
---@field isDefault boolean read-only

---@class XFrameWork.XZlib
---@field XZlib_Compress fun(a: Engine.Bytes|string, b: integer): Engine.Bytes|string
---@field XZlib_Decompress fun(a: Engine.Bytes|string, b: integer): Engine.Bytes|string
XFrameWork.XZlib = {}

---@class XFrameWork.ZeltoTiming : Engine.Component

---@class XUIClipProxy : XFrameWork.ClipRelay

---@class XUIInputFieldBase : Engine.Selectable
---@field textViewport Engine.RectTransform?
---@field placeholder Engine.Graphic?
---@field onFocusSelectAll boolean
---@field resetOnDeActivation boolean
---@field restoreOriginalTextOnEscape boolean
---@field isRichTextEditingAllowed boolean
---@field readOnly boolean
---@field textComponent Engine.UIText?
---@field verticalScrollbar Engine.Scrollbar?
---@field caretBlinkRate number
---@field characterLimit integer
---@field lineLimit integer
---@field pointSize number
---@field fontAsset Engine.FontAsset?
---@field richText boolean
---@field contentType XUIInputFieldBase.ContentType
---@field lineType XUIInputFieldBase.LineType
---@field asteriskChar integer
---@field caretWidth integer
---@field scrollSensitivity number
---@field customCaretColor boolean
---@field selectionColor Engine.Color
---@field caretColor Engine.Color
---@field inputType XUIInputFieldBase.InputType
---@field keyboardType Engine.SoftKeyboardLayout
---@field characterValidation XUIInputFieldBase.CharacterValidation
---@field inputValidator XUIInputFieldBase.InputValidator?
---@field shouldHideMobileInput boolean
---@field shouldHideSoftKeyboard boolean
---@field onEndEdit XUIInputFieldBase.SubmitEvent?
---@field onSubmit XUIInputFieldBase.SubmitEvent?
---@field onSelect XUIInputFieldBase.SelectionEvent?
---@field onDeselect XUIInputFieldBase.SelectionEvent?
---@field onTextSelection XFrameWork.TextSelectionEvent?
---@field onEndTextSelection XFrameWork.TextSelectionEvent?
---@field onValueChanged XUIInputFieldBase.OnChangeEvent?
---@field onTouchScreenKeyboardStatusChanged XUIInputFieldBase.TouchScreenKeyboardEvent?
---@field onValidateInput (fun(a: string, b: integer, c: integer): integer)?
---@field text string
---@field isFocused boolean read-only
---@field multiLine boolean read-only
---@field wasCanceled boolean read-only
---@field caretPosition integer
---@field selectionAnchorPosition integer
---@field selectionFocusPosition integer
---@field stringPosition integer
---@field selectionStringAnchorPosition integer
---@field selectionStringFocusPosition integer
---@field minWidth number read-only
---@field preferredWidth number read-only
---@field flexibleWidth number read-only
---@field minHeight number read-only
---@field preferredHeight number read-only
---@field flexibleHeight number read-only
---@field layoutPriority integer read-only
---@field SetTextWithoutNotify fun(self: XUIInputFieldBase, a: string?)
---@field DeactivateInputField fun(self: XUIInputFieldBase, a?: boolean)
---@field MoveTextEnd fun(self: XUIInputFieldBase, a: boolean)
---@field MoveTextStart fun(self: XUIInputFieldBase, a: boolean)
---@field MoveToEndOfLine fun(self: XUIInputFieldBase, a: boolean, b: boolean)
---@field MoveToStartOfLine fun(self: XUIInputFieldBase, a: boolean, b: boolean)
---@field OnBeginDrag fun(self: XUIInputFieldBase, a: Engine.PointerEvent)
---@field OnDrag fun(self: XUIInputFieldBase, a: Engine.PointerEvent)
---@field OnEndDrag fun(self: XUIInputFieldBase, a: Engine.PointerEvent)
---@field OnPointerDown fun(self: XUIInputFieldBase, a: Engine.PointerEvent)
---@field ProcessEvent fun(self: XUIInputFieldBase, a: Engine.KeyEvent)
---@field OnUpdateSelected fun(self: XUIInputFieldBase, a: Engine.EventData)
---@field OnScroll fun(self: XUIInputFieldBase, a: Engine.PointerEvent)
---@field ForceLabelUpdate fun(self: XUIInputFieldBase)
---@field Rebuild fun(self: XUIInputFieldBase, a: Engine.CanvasStage)
---@field LayoutComplete fun(self: XUIInputFieldBase)
---@field GraphicUpdateComplete fun(self: XUIInputFieldBase)
---@field ActivateInputField fun(self: XUIInputFieldBase)
---@field OnSelect fun(self: XUIInputFieldBase, a: Engine.EventData)
---@field OnPointerClick fun(self: XUIInputFieldBase, a: Engine.PointerEvent)
---@field ReleaseSelection fun(self: XUIInputFieldBase)
---@field OnDeselect fun(self: XUIInputFieldBase, a: Engine.EventData)
---@field OnSubmit fun(self: XUIInputFieldBase, a: Engine.EventData)
---@field SetGlobalPointSize fun(self: XUIInputFieldBase, a: number)
---@field SetGlobalFontAsset fun(self: XUIInputFieldBase, a: Engine.FontAsset?)
---@field OnControlClick fun(self: XUIInputFieldBase)
---@field CalculateLayoutInputHorizontal fun(self: XUIInputFieldBase)
---@field CalculateLayoutInputVertical fun(self: XUIInputFieldBase)
XUIInputFieldBase = {}

---@class XUIInputFieldBase.InputValidator
---@field New fun(a: function?): XUIInputFieldBase.InputValidator?
XUIInputFieldBase.InputValidator = {}

---@class XUIInputFieldBase.OnChangeEvent
---@field New fun(): XUIInputFieldBase.OnChangeEvent?
---@field Add fun(self: XUIInputFieldBase.OnChangeEvent, a: (fun(a: string))?)
---@field Remove fun(self: XUIInputFieldBase.OnChangeEvent, a: (fun(a: string))?): boolean
---@field Clear fun(self: XUIInputFieldBase.OnChangeEvent)
XUIInputFieldBase.OnChangeEvent = {}

---@class XUIInputFieldBase.OnValidateInput
---@field New fun(a: (fun(a: string, b: integer, c: integer): integer)?): (fun(a: string, b: integer, c: integer): integer)?
XUIInputFieldBase.OnValidateInput = {}

---@class XUIInputFieldBase.SelectionEvent
---@field New fun(): XUIInputFieldBase.SelectionEvent?
---@field Add fun(self: XUIInputFieldBase.SelectionEvent, a: (fun(a: string))?)
---@field Remove fun(self: XUIInputFieldBase.SelectionEvent, a: (fun(a: string))?): boolean
---@field Clear fun(self: XUIInputFieldBase.SelectionEvent)
XUIInputFieldBase.SelectionEvent = {}

---@class XUIInputFieldBase.SubmitEvent
---@field New fun(): XUIInputFieldBase.SubmitEvent?
---@field Add fun(self: XUIInputFieldBase.SubmitEvent, a: (fun(a: string))?)
---@field Remove fun(self: XUIInputFieldBase.SubmitEvent, a: (fun(a: string))?): boolean
---@field Clear fun(self: XUIInputFieldBase.SubmitEvent)
XUIInputFieldBase.SubmitEvent = {}

---@class XUIInputFieldBase.TouchScreenKeyboardEvent
---@field New fun(): XUIInputFieldBase.TouchScreenKeyboardEvent?
---@field Add fun(self: XUIInputFieldBase.TouchScreenKeyboardEvent, a: (fun(a: Engine.SoftKeyboardStatus))?)
---@field Remove fun(self: XUIInputFieldBase.TouchScreenKeyboardEvent, a: (fun(a: Engine.SoftKeyboardStatus))?): boolean
---@field Clear fun(self: XUIInputFieldBase.TouchScreenKeyboardEvent)
XUIInputFieldBase.TouchScreenKeyboardEvent = {}

---@class XUIMaskAgent : XFrameWork.ClipRelay

---@class ZeltoExtensions
---@field AddUniqueComponent fun(a: Engine.SceneObject, b: Engine.ClassOrName): Engine.Component?
---@field AddUniqueComponent fun(a: Engine.Component, b: Engine.ClassOrName): Engine.Component?
---@field GetComponentInPath fun(a: Engine.SceneObject, b: string, c: string): Engine.Component?
---@field GetComponentInPath fun(a: Engine.Component, b: string, c: string): Engine.Component?
---@field SetLayer fun(a: Engine.SceneObject, b: integer, c: boolean)
---@field GetTransformPath fun(a: Engine.Transform, b: Engine.Transform?): string
---@field FindByShortName fun(a: Engine.Transform, b: string): Engine.Transform?
---@field GetChildren fun(a: Engine.Transform, b: (Engine.Transform?)[])
---@field GetChildren fun(a: Engine.Transform, b: table<string, Engine.Transform?>, c: boolean)
---@field GetRoot fun(a: Engine.Transform?): Engine.Transform?
---@field PositionPolygonRelation fun(a: Engine.Vector3, b: Engine.Vector2[]): integer
---@field IsPositionInPolygon fun(a: Engine.Vector3, b: Engine.Vector2[]): boolean
---@field IsPositionInPolygon fun(a: Engine.Transform, b: Engine.Vector2[]): boolean
---@field IsPositionOnPolygon fun(a: Engine.Vector3, b: Engine.Vector2[]): boolean
---@field IsPositionOnPolygon fun(a: Engine.Transform, b: Engine.Vector2[]): boolean
---@field IsPositionInAnyQuad fun(a: Engine.Vector3, b: Engine.Vector2, c: Engine.Vector2, d: Engine.Vector2, e: Engine.Vector2): boolean
---@field IsPositionInAnyQuad fun(a: Engine.Transform, b: Engine.Vector2, c: Engine.Vector2, d: Engine.Vector2, e: Engine.Vector2): boolean
---@field IsPositionOnAnyQuad fun(a: Engine.Vector3, b: Engine.Vector2, c: Engine.Vector2, d: Engine.Vector2, e: Engine.Vector2): boolean
---@field IsPositionOnAnyQuad fun(a: Engine.Transform, b: Engine.Vector2, c: Engine.Vector2, d: Engine.Vector2, e: Engine.Vector2): boolean
---@field IsPositionInConvexQuad fun(a: Engine.Vector3, b: Engine.Vector2, c: Engine.Vector2, d: Engine.Vector2, e: Engine.Vector2): boolean
---@field IsPositionInConvexQuad fun(a: Engine.Transform, b: Engine.Vector2, c: Engine.Vector2, d: Engine.Vector2, e: Engine.Vector2): boolean
---@field IsPositionOnConvexQuad fun(a: Engine.Vector3, b: Engine.Vector2, c: Engine.Vector2, d: Engine.Vector2, e: Engine.Vector2): boolean
---@field IsPositionOnConvexQuad fun(a: Engine.Transform, b: Engine.Vector2, c: Engine.Vector2, d: Engine.Vector2, e: Engine.Vector2): boolean
---@field IsPositionInTriangle fun(a: Engine.Vector3, b: Engine.Vector2, c: Engine.Vector2, d: Engine.Vector2): boolean
---@field IsPositionInTriangle fun(a: Engine.Transform, b: Engine.Vector2, c: Engine.Vector2, d: Engine.Vector2): boolean
---@field IsPositionOnTriangle fun(a: Engine.Vector3, b: Engine.Vector2, c: Engine.Vector2, d: Engine.Vector2): boolean
---@field IsPositionOnTriangle fun(a: Engine.Transform, b: Engine.Vector2, c: Engine.Vector2, d: Engine.Vector2): boolean
---@field IsPositionInSector fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Vector3, d: number, e: number): boolean
---@field IsPositionInSector fun(a: Engine.Transform, b: Engine.Vector3, c: Engine.Vector3, d: number, e: number): boolean
---@field IsPositionOnSector fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Vector3, d: number, e: number): boolean
---@field IsPositionOnSector fun(a: Engine.Transform, b: Engine.Vector3, c: Engine.Vector3, d: number, e: number): boolean
---@field IsPositionInRectangle fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Vector3, d: number, e: number): boolean
---@field IsPositionInRectangle fun(a: Engine.Transform, b: Engine.Vector3, c: Engine.Vector3, d: number, e: number): boolean
---@field IsPositionOnRectangle fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Vector3, d: number, e: number): boolean
---@field IsPositionOnRectangle fun(a: Engine.Transform, b: Engine.Vector3, c: Engine.Vector3, d: number, e: number): boolean
---@field IsPositionInCapsule fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Vector3, d: number, e: number): boolean
---@field IsPositionInCapsule fun(a: Engine.Transform, b: Engine.Vector3, c: Engine.Vector3, d: number, e: number): boolean
---@field IsPositionOnCapsule fun(a: Engine.Vector3, b: Engine.Vector3, c: Engine.Vector3, d: number, e: number): boolean
---@field IsPositionOnCapsule fun(a: Engine.Transform, b: Engine.Vector3, c: Engine.Vector3, d: number, e: number): boolean
---@field ResetWorld fun(a: Engine.Transform, b: boolean)
---@field ResetLocal fun(a: Engine.Transform, b: boolean)
---@field GetWorldPosition fun(a: Engine.Transform): number, number, number
---@field GetWorldQuaternion fun(a: Engine.Transform): number, number, number, number
---@field GetWorldEulerAngles fun(a: Engine.Transform): number, number, number
---@field GetWorldScale fun(a: Engine.Transform): number, number, number
---@field GetLocalPosition fun(a: Engine.Transform): number, number, number
---@field GetLocalQuaternion fun(a: Engine.Transform): number, number, number, number
---@field GetLocalEulerAngles fun(a: Engine.Transform): number, number, number
---@field GetLocalScale fun(a: Engine.Transform): number, number, number
---@field SetWorldPosition fun(a: Engine.Transform, b: number, c: number, d: number)
---@field SetWorldQuaternion fun(a: Engine.Transform, b: number, c: number, d: number, e: number)
---@field SetWorldEulerAngles fun(a: Engine.Transform, b: number, c: number, d: number)
---@field SetWorldScale fun(a: Engine.Transform, b: number, c: number, d: number)
---@field SetLocalPosition fun(a: Engine.Transform, b: number, c: number, d: number)
---@field SetLocalQuaternion fun(a: Engine.Transform, b: number, c: number, d: number, e: number)
---@field SetLocalEulerAngles fun(a: Engine.Transform, b: number, c: number, d: number)
---@field SetLocalScale fun(a: Engine.Transform, b: number, c: number, d: number)
---@field SetWorldPositionAndQuaternion fun(a: Engine.Transform, b: number, c: number, d: number, e: number, f: number, g: number, h: number)
---@field SetWorldPositionAndEulerAngles fun(a: Engine.Transform, b: number, c: number, d: number, e: number, f: number, g: number)
---@field SetLocalPositionAndQuaternion fun(a: Engine.Transform, b: number, c: number, d: number, e: number, f: number, g: number, h: number)
---@field SetLocalPositionAndEulerAngle fun(a: Engine.Transform, b: number, c: number, d: number, e: number, f: number, g: number)
ZeltoExtensions = {}

---@enum Engine.Alignment
Engine.Alignment = { UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5, LowerLeft = 6, LowerCenter = 7, LowerRight = 8, }

---@enum Engine.Camera.ClearMode
Engine.Camera.ClearMode = { SolidColor = 0, DepthOnly = 1, Nothing = 2, }

---@enum Engine.Camera.RenderType
Engine.Camera.RenderType = { Base = 0, Overlay = 1, }

---@enum Engine.Camera.SortMode
Engine.Camera.SortMode = { Default = 0, Perspective = 1, Orthographic = 2, CustomAxis = 3, }

---@enum Engine.Canvas.RenderMode
Engine.Canvas.RenderMode = { Overlay = 0, Camera = 1, World = 2, }

---@enum Engine.CanvasScaler.MatchMode
Engine.CanvasScaler.MatchMode = { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2, }

---@enum Engine.CanvasStage
Engine.CanvasStage = { PreLayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4, }

---@enum Engine.ContentSizeFitter.FitMode
Engine.ContentSizeFitter.FitMode = { Unconstrained = 0, MinSize = 1, PreferredSize = 2, }

---@enum Engine.Ease
Engine.Ease = { Linear = 0, InSine = 1, OutSine = 2, InOutSine = 3, InQuad = 4, OutQuad = 5, InOutQuad = 6, InCubic = 7, OutCubic = 8, InOutCubic = 9, InQuart = 10, OutQuart = 11, InOutQuart = 12, InQuint = 13, OutQuint = 14, InOutQuint = 15, InExpo = 16, OutExpo = 17, InOutExpo = 18, InCirc = 19, OutCirc = 20, InOutCirc = 21, InElastic = 22, OutElastic = 23, InOutElastic = 24, InBack = 25, OutBack = 26, InOutBack = 27, InBounce = 28, OutBounce = 29, InOutBounce = 30, }

---@enum Engine.EventTrigger.Kind
Engine.EventTrigger.Kind = { PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4, InitializePotentialDrag = 5, BeginDrag = 6, EndDrag = 7, Drag = 8, Drop = 9, Scroll = 10, Select = 11, Deselect = 12, UpdateSelected = 13, Move = 14, Submit = 15, Cancel = 16, }

---@enum Engine.FilterMode
Engine.FilterMode = { Point = 0, Bilinear = 1, }

---@enum Engine.FogMode
Engine.FogMode = { Linear = 1, Exponential = 2, ExponentialSquared = 3, }

---@enum Engine.GeometrySorting
Engine.GeometrySorting = { Normal = 0, Reverse = 1, }

---@enum Engine.Grid.Layout
Engine.Grid.Layout = { Rectangle = 0, Isometric = 1, }

---@enum Engine.GridLayoutGroup.Constraint
Engine.GridLayoutGroup.Constraint = { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2, }

---@enum Engine.GridLayoutGroup.StartAxis
Engine.GridLayoutGroup.StartAxis = { Horizontal = 0, Vertical = 1, }

---@enum Engine.HorizontalAlignment
Engine.HorizontalAlignment = { Left = 0, Center = 1, Right = 2, }

---@enum Engine.Key
Engine.Key = { None = 0, Backspace = 1, Tab = 2, Return = 3, Escape = 4, Space = 5, Delete = 6, Insert = 7, KeypadEnter = 8, Home = 9, End = 10, PageUp = 11, PageDown = 12, LeftArrow = 13, RightArrow = 14, UpArrow = 15, DownArrow = 16, Digit0 = 17, Digit1 = 18, Digit2 = 19, Digit3 = 20, Digit4 = 21, Digit5 = 22, Digit6 = 23, Digit7 = 24, Digit8 = 25, Digit9 = 26, A = 27, B = 28, C = 29, D = 30, E = 31, F = 32, G = 33, H = 34, I = 35, J = 36, K = 37, L = 38, M = 39, N = 40, O = 41, P = 42, Q = 43, R = 44, S = 45, T = 46, U = 47, V = 48, W = 49, X = 50, Y = 51, Z = 52, F1 = 53, F2 = 54, F3 = 55, F4 = 56, F5 = 57, F6 = 58, F7 = 59, F8 = 60, F9 = 61, F10 = 62, F11 = 63, F12 = 64, LeftShift = 65, RightShift = 66, LeftControl = 67, RightControl = 68, LeftAlt = 69, RightAlt = 70, LeftCommand = 71, RightCommand = 72, }

---@enum Engine.Layer
Engine.Layer = { Default = 0, IgnoreRaycast = 2, UI = 5, Map = 8, }

---@enum Engine.LoadSceneMode
Engine.LoadSceneMode = { Single = 0, Additive = 1, }

---@enum Engine.LogType
Engine.LogType = { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4, }

---@enum Engine.MouseButton
Engine.MouseButton = { Left = 0, Right = 1, Middle = 2, }

---@enum Engine.MoveDirection
Engine.MoveDirection = { Left = 0, Up = 1, Right = 2, Down = 3, None = 4, }

---@enum Engine.ParticleSystem.Shape
Engine.ParticleSystem.Shape = { Circle = 0, Sphere = 1, Cone = 2, }

---@enum Engine.Platform
Engine.Platform = { Desktop = 0, Android = 1, Ios = 2, Editor = 3, Other = 4, }

---@enum Engine.ScreenOrientation
Engine.ScreenOrientation = { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, }

---@enum Engine.ScrollView.MovementType
Engine.ScrollView.MovementType = { Unrestricted = 0, Elastic = 1, Clamped = 2, }

---@enum Engine.ScrollView.ScrollbarVisibility
Engine.ScrollView.ScrollbarVisibility = { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2, }

---@enum Engine.Selectable.State
Engine.Selectable.State = { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4, }

---@enum Engine.SimulationMode
Engine.SimulationMode = { FixedUpdate = 0, Update = 1, Script = 2, }

---@enum Engine.SlideDirection
Engine.SlideDirection = { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3, }

---@enum Engine.SoftKeyboardLayout
Engine.SoftKeyboardLayout = { Default = 0, ASCIICapable = 1, NumbersAndPunctuation = 2, URL = 3, NumberPad = 4, PhonePad = 5, NamePhonePad = 6, EmailAddress = 7, }

---@enum Engine.SoftKeyboardStatus
Engine.SoftKeyboardStatus = { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3, }

---@enum Engine.TextOverflow
Engine.TextOverflow = { Overflow = 0, Ellipsis = 1, Masking = 2, Truncate = 3, }

---@enum Engine.TextureFormat
Engine.TextureFormat = { R8 = 0, RGB24 = 1, RGBA32 = 2, EtcRgb4 = 3, }

---@enum Engine.TouchPhase
Engine.TouchPhase = { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4, }

---@enum Engine.UIImage.FillMethod
Engine.UIImage.FillMethod = { Horizontal = 0, Vertical = 1, Radial = 2, }

---@enum Engine.UIImage.FillOrigin
Engine.UIImage.FillOrigin = { Bottom = 0, Right = 1, Top = 2, Left = 3, }

---@enum Engine.UIImage.Type
Engine.UIImage.Type = { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3, }

---@enum Engine.VerticalAlignment
Engine.VerticalAlignment = { Top = 0, Middle = 1, Bottom = 2, Baseline = 3, Capline = 4, Geometry = 5, }

---@enum Engine.WrapMode
Engine.WrapMode = { Repeat = 0, Clamp = 1, }

---@enum XApp.BuildingClick.CTClickStyle
XApp.BuildingClick.CTClickStyle = { None = 0, ScaleInOut = 1, }

---@enum XApp.HUD.FontType
XApp.HUD.FontType = { Hurt = 0, Crit = 1, Heal = 2, Buff = 3, }

---@enum XApp.OutputFrequency
XApp.OutputFrequency = { Manual = 0, RealTime = 1, PerFrame = 2, Per10Frames = 3, Per60Frames = 4, Per300Frames = 5, }

---@enum XFrameWork.CFollowObjectMode
XFrameWork.CFollowObjectMode = { None = 0, Normal = 1, UI = 2, Map = 3, }

---@enum XFrameWork.PostCameraType
XFrameWork.PostCameraType = { Cache = 0, Scene = 1, UI = 2, }

---@enum XFrameWork.SearchOption
XFrameWork.SearchOption = { TopDirectoryOnly = 0, AllDirectories = 1, }

---@enum XFrameWork.SeekOrigin
XFrameWork.SeekOrigin = { Begin = 0, Current = 1, End = 2, }

---@enum XFrameWork.UITraceDirection
XFrameWork.UITraceDirection = { TOPORRIGHT = 0, LEFTORBOTTOM = 1, }

---@enum XFrameWork.X2DCameraController.CTI2DCameraScaleMode
XFrameWork.X2DCameraController.CTI2DCameraScaleMode = { None = 0, Width = 1, Height = 2, AutoLarge = 3, AutoSmall = 4, }

---@enum XFrameWork.X2DCameraController.X2DCameraControllerMoveType
XFrameWork.X2DCameraController.X2DCameraControllerMoveType = { Both = 0, X = 1, Y = 2, }

---@enum XFrameWork.XLuaBundleBuildType
XFrameWork.XLuaBundleBuildType = { Folder = 0, File = 1, Key = 2, Child = 3, Like1 = 4, Like3 = 5, Like5 = 6, }

---@enum XFrameWork.XResClearMode
XFrameWork.XResClearMode = { Error = -1, ForceClear = 0, SceneClear = 1, FreeClear = 2, }

---@enum XFrameWork.XResMode
XFrameWork.XResMode = { undefined = 0, Editor = 1, Res = 2, Data = 3, }

---@enum XFrameWork.XSceneLightObject.LightType
XFrameWork.XSceneLightObject.LightType = { Circle = 0, Rect = 1, }

---@enum XFrameWork.XScrollRect.MovementType
XFrameWork.XScrollRect.MovementType = { Unrestricted = 0, Elastic = 1, Clamped = 2, }

---@enum XFrameWork.XScrollRect.ScrollbarVisibility
XFrameWork.XScrollRect.ScrollbarVisibility = { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2, }

---@enum XFrameWork.XSimplePool.GlowUpMode
XFrameWork.XSimplePool.GlowUpMode = { Increment = 0, Double = 1, Custom = 2, }

---@enum XFrameWork.XSimpleTouch.EventName
XFrameWork.XSimpleTouch.EventName = { None = 0, On_Cancel = 1, On_Cancel2Fingers = 2, On_TouchStart = 3, On_TouchDown = 4, On_TouchUp = 5, On_SimpleTap = 6, On_DoubleTap = 7, On_LongTapStart = 8, On_LongTap = 9, On_LongTapEnd = 10, On_DragStart = 11, On_Drag = 12, On_DragEnd = 13, On_SwipeStart = 14, On_Swipe = 15, On_SwipeEnd = 16, On_TouchStart2Fingers = 17, On_TouchDown2Fingers = 18, On_TouchUp2Fingers = 19, On_SimpleTap2Fingers = 20, On_DoubleTap2Fingers = 21, On_LongTapStart2Fingers = 22, On_LongTap2Fingers = 23, On_LongTapEnd2Fingers = 24, On_Twist = 25, On_TwistEnd = 26, On_PinchIn = 27, On_PinchOut = 28, On_PinchEnd = 29, On_DragStart2Fingers = 30, On_Drag2Fingers = 31, On_DragEnd2Fingers = 32, On_SwipeStart2Fingers = 33, On_Swipe2Fingers = 34, On_SwipeEnd2Fingers = 35, }

---@enum XFrameWork.XSimpleTouch.GestureType
XFrameWork.XSimpleTouch.GestureType = { Tap = 0, Drag = 1, Swipe = 2, None = 3, LongTap = 4, Pinch = 5, Twist = 6, Cancel = 7, Acquisition = 8, }

---@enum XFrameWork.XSimpleTouch.SwipeType
XFrameWork.XSimpleTouch.SwipeType = { None = 0, Left = 1, Right = 2, Up = 3, Down = 4, Other = 5, }

---@enum XFrameWork.XUIButtonEffectType
XFrameWork.XUIButtonEffectType = { None = 0, Scale = 1, Custom = 2, }

---@enum XFrameWork.XUICircleScroll.MoveType
XFrameWork.XUICircleScroll.MoveType = { Normal = 1, Auto = 2, }

---@enum XFrameWork.XUIDrag.DragMode
XFrameWork.XUIDrag.DragMode = { DragClone = 0, DragCloneHideOrigin = 1, DragOrigin = 2, DragNothing = 3, }

---@enum XFrameWork.XUIDrag.Restriction
XFrameWork.XUIDrag.Restriction = { None = 0, Horizontal = 1, Vertical = 2, }

---@enum XFrameWork.XUIScrollRect.FromHeadTail
XFrameWork.XUIScrollRect.FromHeadTail = { None = 0, Head = 1, Tail = 2, }

---@enum XFrameWork.XUIScrollRect.RefreshTo
XFrameWork.XUIScrollRect.RefreshTo = { Top = 0, Bottom = 1, Custom = 2, Solid = 3, }

---@enum XFrameWork.XUIScrollRect.ScrollTo
XFrameWork.XUIScrollRect.ScrollTo = { None = 0, Top = 1, Bottom = 2, Line = 3, AnchorTop = 4, AnchorCenter = 5, AnchorBottom = 6, }

---@enum XUIInputFieldBase.CharacterValidation
XUIInputFieldBase.CharacterValidation = { None = 0, Digit = 1, Integer = 2, Decimal = 3, Alphanumeric = 4, Name = 5, Regex = 6, EmailAddress = 7, CustomValidator = 8, }

---@enum XUIInputFieldBase.ContentType
XUIInputFieldBase.ContentType = { Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4, Name = 5, EmailAddress = 6, Password = 7, Pin = 8, Custom = 9, }

---@enum XUIInputFieldBase.InputType
XUIInputFieldBase.InputType = { Standard = 0, AutoCorrect = 1, Password = 2, }

---@enum XUIInputFieldBase.LineType
XUIInputFieldBase.LineType = { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2, }
