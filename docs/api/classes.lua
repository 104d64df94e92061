---@meta
-- Made by tolvo-reference from the class descriptions; scripts/reference.sh renews it.
-- Parameters have the names of the C++ declarations. What Lua itself defines is in builtins.lua.

---@class Action_Float_UObject_String_String_Wrap
---@field __call fun(table: table?, leading: number, asset?: Engine.Object?, name?: string?, bundleName?: string?)
Action_Float_UObject_String_String_Wrap = {}

---@class Action_UObject_String_String_Wrap
---@field __call fun(table?: table?, asset?: Engine.Object?, name?: string?, bundleName?: string?)
Action_UObject_String_String_Wrap = {}

---@class Engine
---@field IsValid fun(object?: any): boolean
---@field Destroy fun(object?: Engine.Object?)
---@field DestroyNow fun(object?: Engine.Object?)
---@field Instantiate fun(original: Engine.SceneObject, parent?: Engine.Transform?): Engine.SceneObject?
Engine = {}

---@class Engine.AnimationClip : Engine.Asset
---@field loop boolean read-only
---@field length number read-only
Engine.AnimationClip = {}

---@class Engine.Animator : Engine.Component
---@field controller Engine.AnimatorController?
---@field Play fun(self: Engine.Animator, stateName: string, layer?: integer, normalizedTime?: number)
---@field IsInState fun(self: Engine.Animator, stateName: string, layer?: integer): boolean
---@field GetStateLength fun(self: Engine.Animator, layer?: integer): number
---@field GetNormalizedTime fun(self: Engine.Animator, layer?: integer): number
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

---@class Engine.Bounds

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
---@field GetAllDependencies fun(self: Engine.BundleManifest, bundleName: string): string[]
Engine.BundleManifest = {}

---@class Engine.Bytes
---@field New fun(count: integer): Engine.Bytes|string
---@field New fun(bytes: Engine.Bytes|string): Engine.Bytes|string
---@field ToString fun(bytes: Engine.Bytes|string): string
---@field __len fun(bytes: Engine.Bytes|string, ...: boolean): integer|string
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
---@field CopyFrom fun(self: Engine.Camera, other: Engine.Camera)
---@field Render fun(self: Engine.Camera)
---@field WorldToScreenPoint fun(self: Engine.Camera, world: Engine.Vector3): Engine.Vector3
---@field ScreenToWorldPoint fun(self: Engine.Camera, screen: Engine.Vector3): Engine.Vector3
---@field WorldToViewportPoint fun(self: Engine.Camera, world: Engine.Vector3): Engine.Vector3
---@field ViewportToWorldPoint fun(self: Engine.Camera, point: Engine.Vector3): Engine.Vector3
---@field ScreenPointToRay fun(self: Engine.Camera, screen: Engine.Vector2): Engine.Ray
Engine.Camera = {}

---@class Engine.CameraBrain : Engine.Component
---@field cameraCut (fun(cameraBrain: Engine.CameraBrain?))?
---@field cameraActivated (fun(incoming: Engine.VirtualCamera?, outgoing: Engine.VirtualCamera?))?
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
---@field OverlapPoint fun(self: Engine.Collider2D, world: Engine.Vector2): boolean
Engine.Collider2D = {}

---@class Engine.CommandBuffer
---@field name string
---@field New fun(bufferName?: string): Engine.CommandBuffer?
---@field Clear fun(self: Engine.CommandBuffer)
---@field SetRenderTarget fun(self: Engine.CommandBuffer, target?: Engine.RenderTexture?)
---@field SetViewProjection fun(self: Engine.CommandBuffer, view: Engine.Matrix4, projection: Engine.Matrix4)
---@field ClearRenderTarget fun(self: Engine.CommandBuffer, depth?: boolean, color?: boolean, background?: Engine.Color)
---@field DrawMesh fun(self: Engine.CommandBuffer, mesh: Engine.Mesh, model: Engine.Matrix4, material: Engine.Material, submesh?: integer, pass?: integer)
---@field DrawRenderer fun(self: Engine.CommandBuffer, renderer: Engine.Renderer, material: Engine.Material, pass?: integer)
---@field Blit fun(self: Engine.CommandBuffer, source?: Engine.Texture?, destination?: Engine.RenderTexture?, material?: Engine.Material?, pass?: integer)
Engine.CommandBuffer = {}

---@class Engine.Component : Engine.Object
---@field enabled boolean
---@field isActiveAndEnabled boolean read-only
---@field sceneObject Engine.SceneObject? read-only
---@field transform Engine.Transform? read-only
---@field GetComponent fun(self: Engine.Component, type: Engine.ClassOrName): Engine.Component?
---@field StartTask fun(self: Engine.Component, task: Engine.Task): Engine.Task
---@field StopAllTasks fun(self: Engine.Component)
---@field AddUniqueComponent fun(self: Engine.Component, holder: Engine.ClassOrName): Engine.Component?
---@field GetComponentInPath fun(self: Engine.Component, holder: string, path: string): Engine.Component?
Engine.Component = {}

---@class Engine.ContentSizeFitter : Engine.UIComponent
---@field horizontalFit Engine.ContentSizeFitter.FitMode
---@field verticalFit Engine.ContentSizeFitter.FitMode
Engine.ContentSizeFitter = {}

---@class Engine.Curve
---@field New fun(): Engine.Curve?
---@field Linear fun(startTime: number, startValue: number, endTime: number, endValue: number): Engine.Curve
---@field EaseInOut fun(startTime: number, startValue: number, endTime: number, endValue: number): Engine.Curve
---@field AddKey fun(self: Engine.Curve, time: number, value: number, inTangent?: number, outTangent?: number)
---@field Evaluate fun(self: Engine.Curve, time: number): number
Engine.Curve = {}

---@class Engine.DataBuffer : Engine.Asset
---@field New fun(): Engine.DataBuffer?
---@field SetData fun(self: Engine.DataBuffer, values: number[])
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
---@field Format fun(self: Engine.DateTime, pattern: string): string
---@field __tostring fun(self: Engine.DateTime): string

---@class Engine.Dropdown : Engine.Selectable
---@field captionText Engine.UIText?
---@field template Engine.RectTransform?
---@field onValueChanged (fun(index: integer))?
---@field options string[]
---@field value integer
---@field isExpanded boolean read-only
---@field SetValueWithoutNotify fun(self: Engine.Dropdown, value: integer)
---@field RefreshShownValue fun(self: Engine.Dropdown)
---@field Show fun(self: Engine.Dropdown)
---@field Hide fun(self: Engine.Dropdown)
Engine.Dropdown = {}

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
---@field RaycastAll fun(self: Engine.EventSystem, event: Engine.PointerEvent): Engine.RaycastResult[]
---@field IsPointerOverObject fun(self: Engine.EventSystem, pointerId?: integer): boolean
Engine.EventSystem = {}

---@class Engine.EventTrigger : Engine.Component
---@field AddListener fun(self: Engine.EventTrigger, kind: Engine.EventTrigger.Kind, listener?: (fun(eventData: Engine.EventData))?)
---@field RemoveListener fun(self: Engine.EventTrigger, kind: Engine.EventTrigger.Kind, listener?: (fun(eventData: Engine.EventData))?)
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
---@field CrossFadeColor fun(self: Engine.Graphic, target: Engine.Color, seconds: number)
---@field CrossFadeAlpha fun(self: Engine.Graphic, target: number, seconds: number)
Engine.Graphic = {}

---@class Engine.Graphics
---@field Execute fun(buffer: Engine.CommandBuffer)
---@field Blit fun(source?: Engine.Texture?, destination?: Engine.RenderTexture?, material?: Engine.Material?, pass?: integer)
---@field CaptureScreen fun(): Engine.ImageTexture?
Engine.Graphics = {}

---@class Engine.Grid : Engine.Component
---@field cellSize Engine.Vector3
---@field cellLayout Engine.Grid.Layout
---@field LocalToCell fun(self: Engine.Grid, local_: Engine.Vector3): Engine.Vector3
---@field CellToLocal fun(self: Engine.Grid, cell: Engine.Vector3): Engine.Vector3
Engine.Grid = {}

---@class Engine.GridLayoutGroup : Engine.LayoutGroup
---@field cellSize Engine.Vector2
---@field spacing Engine.Vector2
---@field startAxis Engine.GridLayoutGroup.StartAxis
---@field constraint Engine.GridLayoutGroup.Constraint
---@field constraintCount integer
Engine.GridLayoutGroup = {}

---@class Engine.HorizontalLayoutGroup : Engine.LinearLayoutGroup
Engine.HorizontalLayoutGroup = {}

---@class Engine.ImageTexture : Engine.Texture
---@field white Engine.ImageTexture? static read-only
---@field New fun(width: integer, height: integer, format?: Engine.TextureFormat): Engine.ImageTexture?
---@field Decode fun(file: Engine.Bytes|string): Engine.ImageTexture?
---@field GetPixel fun(self: Engine.ImageTexture, x: integer, y: integer): Engine.Color
---@field SetPixel fun(self: Engine.ImageTexture, x: integer, y: integer, color: Engine.Color)
---@field EncodePng fun(self: Engine.ImageTexture): Engine.Bytes|string
---@field EncodeJpg fun(self: Engine.ImageTexture, quality?: integer): Engine.Bytes|string
Engine.ImageTexture = {}

---@class Engine.Input
---@field touchCount integer static read-only
---@field mousePosition Engine.Vector2 static read-only
---@field scrollDelta Engine.Vector2 static read-only
---@field acceleration Engine.Vector3 static read-only
---@field clipboard string static
---@field GetTouch fun(index: integer): Engine.Touch
---@field IsButtonHeld fun(button: Engine.MouseButton): boolean
---@field WasButtonPressed fun(button: Engine.MouseButton): boolean
---@field WasButtonReleased fun(button: Engine.MouseButton): boolean
---@field IsKeyHeld fun(key: Engine.Key): boolean
---@field WasKeyPressed fun(key: Engine.Key): boolean
---@field WasKeyReleased fun(key: Engine.Key): boolean
Engine.Input = {}

---@class Engine.KeyEvent
---@field key Engine.Key
---@field character integer 0 to 65535
---@field shift boolean
---@field control boolean
---@field alt boolean
---@field New fun(): Engine.KeyEvent?
Engine.KeyEvent = {}

---@class Engine.Layout
---@field GetPreferredWidth fun(rect: Engine.RectTransform): number
---@field GetPreferredHeight fun(rect: Engine.RectTransform): number
---@field MarkForRebuild fun(rect: Engine.RectTransform)
---@field RebuildNow fun(rect: Engine.RectTransform)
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
---@field GetPosition fun(self: Engine.LineRenderer, index: integer): Engine.Vector3
---@field SetPosition fun(self: Engine.LineRenderer, index: integer, position: Engine.Vector3)
---@field SetPositions fun(self: Engine.LineRenderer, positions: Engine.Vector3[])
Engine.LineRenderer = {}

---@class Engine.LinearLayoutGroup : Engine.LayoutGroup
---@field spacing number
---@field controlChildWidth boolean
---@field controlChildHeight boolean
---@field expandChildWidth boolean
---@field expandChildHeight boolean

---@class Engine.MaskableGraphic : Engine.Graphic
---@field maskable boolean
Engine.MaskableGraphic = {}

---@class Engine.Material : Engine.Asset
---@field shader Engine.Shader?
---@field renderQueue integer
---@field color Engine.Color
---@field mainTexture Engine.Texture?
---@field enableInstancing boolean
---@field New fun(shader?: Engine.Shader?): Engine.Material?
---@field Copy fun(self: Engine.Material): Engine.Material?
---@field HasProperty fun(self: Engine.Material, id: string|integer): boolean
---@field GetTextureScale fun(self: Engine.Material, texture: string|integer): Engine.Vector2
---@field GetTextureOffset fun(self: Engine.Material, texture: string|integer): Engine.Vector2
---@field SetTextureScale fun(self: Engine.Material, texture: string|integer, scale: Engine.Vector2)
---@field SetTextureOffset fun(self: Engine.Material, texture: string|integer, offset: Engine.Vector2)
---@field SetInt fun(self: Engine.Material, id: string|integer, value: integer)
---@field SetFloat fun(self: Engine.Material, id: string|integer, value: number)
---@field SetColor fun(self: Engine.Material, id: string|integer, value: Engine.Color)
---@field SetVector fun(self: Engine.Material, id: string|integer, value: Engine.Vector4)
---@field SetMatrix fun(self: Engine.Material, id: string|integer, value: Engine.Matrix4)
---@field SetTexture fun(self: Engine.Material, id: string|integer, value?: Engine.Texture?)
---@field SetBuffer fun(self: Engine.Material, id: string|integer, value?: Engine.DataBuffer?)
---@field GetInt fun(self: Engine.Material, id: string|integer): integer
---@field GetFloat fun(self: Engine.Material, id: string|integer): number
---@field GetColor fun(self: Engine.Material, id: string|integer): Engine.Color
---@field GetVector fun(self: Engine.Material, id: string|integer): Engine.Vector4
---@field GetMatrix fun(self: Engine.Material, id: string|integer): Engine.Matrix4
---@field GetTexture fun(self: Engine.Material, id: string|integer): Engine.Texture?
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
---@field SetPositions fun(self: Engine.Mesh, positions: Engine.Vector3[])
---@field SetColors fun(self: Engine.Mesh, colors: Engine.Color[])
---@field SetNormals fun(self: Engine.Mesh, normals: Engine.Vector3[])
---@field SetUVs fun(self: Engine.Mesh, channel: integer, uvs: Engine.Vector2[])
---@field SetTriangles fun(self: Engine.Mesh, indices: integer[], submesh?: integer)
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
---@field IsA fun(self: Engine.Object, type: Engine.ClassOrName): boolean
Engine.Object = {}

---@class Engine.OverflowingGraphic : Engine.MaskableGraphic

---@class Engine.Padding
---@field left integer
---@field right integer
---@field top integer
---@field bottom integer
---@field New fun(leftEdge?: integer, rightEdge?: integer, topEdge?: integer, bottomEdge?: integer): Engine.Padding?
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
---@field Emit fun(self: Engine.ParticleSystem, count: integer)
---@field GetSprite fun(self: Engine.ParticleSystem, index: integer): Engine.Sprite?
---@field SetSprite fun(self: Engine.ParticleSystem, index: integer, sprite?: Engine.Sprite?)
Engine.ParticleSystem = {}

---@class Engine.Physics
---@field DefaultLayers integer static read-only
---@field simulationMode Engine.SimulationMode static
---@field Raycast fun(ray: Engine.Ray, maxDistance?: number, layers?: integer): Engine.RaycastHit?
---@field RaycastAll fun(ray: Engine.Ray, maxDistance?: number, layers?: integer): Engine.RaycastHit[]
Engine.Physics = {}

---@class Engine.Physics2D
---@field Raycast fun(origin: Engine.Vector2, direction: Engine.Vector2, maxDistance?: number, layers?: integer): Engine.RaycastHit2D?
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
---@field New fun(at?: Engine.Vector2): Engine.PointerEvent?
Engine.PointerEvent = {}

---@class Engine.PolygonCollider2D : Engine.Collider2D
---@field points Engine.Vector2[]
Engine.PolygonCollider2D = {}

---@class Engine.PropertyBlock
---@field isEmpty boolean read-only
---@field New fun(): Engine.PropertyBlock?
---@field Clear fun(self: Engine.PropertyBlock)
---@field SetInt fun(self: Engine.PropertyBlock, id: string|integer, value: integer)
---@field SetFloat fun(self: Engine.PropertyBlock, id: string|integer, value: number)
---@field SetColor fun(self: Engine.PropertyBlock, id: string|integer, value: Engine.Color)
---@field SetVector fun(self: Engine.PropertyBlock, id: string|integer, value: Engine.Vector4)
---@field SetMatrix fun(self: Engine.PropertyBlock, id: string|integer, value: Engine.Matrix4)
---@field SetTexture fun(self: Engine.PropertyBlock, id: string|integer, value?: Engine.Texture?)
---@field SetBuffer fun(self: Engine.PropertyBlock, id: string|integer, value?: Engine.DataBuffer?)
---@field GetInt fun(self: Engine.PropertyBlock, id: string|integer): integer
---@field GetFloat fun(self: Engine.PropertyBlock, id: string|integer): number
---@field GetColor fun(self: Engine.PropertyBlock, id: string|integer): Engine.Color
---@field GetVector fun(self: Engine.PropertyBlock, id: string|integer): Engine.Vector4
---@field GetMatrix fun(self: Engine.PropertyBlock, id: string|integer): Engine.Matrix4
---@field GetTexture fun(self: Engine.PropertyBlock, id: string|integer): Engine.Texture?
Engine.PropertyBlock = {}

---@class Engine.Quaternion
---@field Euler fun(degrees: Engine.Vector3): Engine.Quaternion
---@field Euler fun(x: number, y: number, z: number): Engine.Quaternion
---@field ToEuler fun(self: Engine.Quaternion): Engine.Vector3
---@field AngleAxis fun(degrees: number, axis: Engine.Vector3): Engine.Quaternion
---@field LookRotation fun(forward: Engine.Vector3, up?: Engine.Vector3): Engine.Quaternion
---@field Inverse fun(self: Engine.Quaternion): Engine.Quaternion
---@field Multiply fun(self: Engine.Quaternion, q: Engine.Quaternion): Engine.Quaternion
---@field Multiply fun(self: Engine.Quaternion, v: Engine.Vector3): Engine.Vector3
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
---@field New fun(name?: string, parent?: Engine.Transform?): Engine.RectTransform?
---@field SetWidth fun(self: Engine.RectTransform, width: number)
---@field SetHeight fun(self: Engine.RectTransform, height: number)
---@field FillParent fun(self: Engine.RectTransform)
---@field GetWorldCorners fun(self: Engine.RectTransform): Engine.Vector3[]
---@field GetSubtreeBoundsIn fun(self: Engine.RectTransform, space: Engine.Transform): Engine.Bounds
Engine.RectTransform = {}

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
---@field New fun(width: integer, height: integer, depthBits?: integer, format?: Engine.TextureFormat): Engine.RenderTexture?
---@field GetTemporary fun(width: integer, height: integer, depthBits?: integer, format?: Engine.TextureFormat): Engine.RenderTexture?
---@field ReleaseTemporary fun(texture?: Engine.RenderTexture?)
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
---@field SetPropertyBlock fun(self: Engine.Renderer, block?: Engine.PropertyBlock?)
Engine.Renderer = {}

---@class Engine.RibbonRenderer : Engine.EffectRenderer
---@field startWidth number
---@field endWidth number
---@field startColor Engine.Color
---@field endColor Engine.Color

---@class Engine.Scene
---@field name string read-only
---@field buildIndex integer read-only
---@field __eq fun(self: Engine.Scene, b: Engine.Scene): boolean
Engine.Scene = {}

---@class Engine.SceneAsset : Engine.Asset
Engine.SceneAsset = {}

---@class Engine.SceneObject : Engine.Object
---@field transform Engine.Transform? read-only
---@field tag string
---@field layer integer
---@field activeSelf boolean read-only
---@field activeInHierarchy boolean read-only
---@field New fun(name?: string, parent?: Engine.Transform?): Engine.SceneObject?
---@field Find fun(name: string): Engine.SceneObject?
---@field SetActive fun(self: Engine.SceneObject, active?: boolean)
---@field KeepAcrossScenes fun(self: Engine.SceneObject)
---@field AddComponent fun(self: Engine.SceneObject, type: Engine.ClassOrName): Engine.Component?
---@field GetComponent fun(self: Engine.SceneObject, type: Engine.ClassOrName): Engine.Component?
---@field GetComponents fun(self: Engine.SceneObject, type: Engine.ClassOrName): (Engine.Component?)[]
---@field GetComponentInParent fun(self: Engine.SceneObject, type: Engine.ClassOrName, includeInactive?: boolean): Engine.Component?
---@field GetComponentInChildren fun(self: Engine.SceneObject, type: Engine.ClassOrName, includeInactive?: boolean): Engine.Component?
---@field GetComponentsInChildren fun(self: Engine.SceneObject, type: Engine.ClassOrName, includeInactive?: boolean): (Engine.Component?)[]
---@field SendMessage fun(self: Engine.SceneObject, method: string, text?: string?)
---@field AddUniqueComponent fun(self: Engine.SceneObject, holder: Engine.ClassOrName): Engine.Component?
---@field GetComponentInPath fun(self: Engine.SceneObject, holder: string, path: string): Engine.Component?
---@field SetLayer fun(self: Engine.SceneObject, layer: integer, isIncludeChildren?: boolean)
Engine.SceneObject = {}

---@class Engine.SceneOperation : Engine.AsyncOperation
---@field allowSceneActivation boolean
Engine.SceneOperation = {}

---@class Engine.Scenes
---@field active Engine.Scene static read-only
---@field open Engine.Scene[] static read-only
---@field Load fun(name: string, mode?: Engine.LoadSceneMode): boolean
---@field LoadAsync fun(name: string, mode?: Engine.LoadSceneMode): Engine.SceneOperation?
---@field UnloadAsync fun(name: string): Engine.SceneOperation?
Engine.Scenes = {}

---@class Engine.Screen
---@field width integer static read-only
---@field height integer static read-only
---@field dpi number static read-only
---@field orientation Engine.ScreenOrientation static read-only
---@field fullScreen boolean static
---@field brightness number static
---@field SetResolution fun(width: integer, height: integer, fullScreen?: boolean)
Engine.Screen = {}

---@class Engine.ScreenPoints
---@field ToWorld fun(rect: Engine.Transform, screenPoint: Engine.Vector2, camera?: Engine.Camera?): Engine.Vector3?
---@field ToLocal fun(rect: Engine.Transform, screenPoint: Engine.Vector2, camera?: Engine.Camera?): Engine.Vector2?
---@field IsInside fun(rect: Engine.RectTransform, screenPoint: Engine.Vector2, camera?: Engine.Camera?): boolean
---@field FromWorld fun(worldPoint: Engine.Vector3, camera?: Engine.Camera?): Engine.Vector2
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
---@field onValueChanged (fun(position: Engine.Vector2))?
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
---@field OnInitializePotentialDrag fun(self: Engine.ScrollArea, event: Engine.PointerEvent)
---@field OnBeginDrag fun(self: Engine.ScrollArea, event: Engine.PointerEvent)
---@field OnDrag fun(self: Engine.ScrollArea, event: Engine.PointerEvent)
---@field OnEndDrag fun(self: Engine.ScrollArea, event: Engine.PointerEvent)
---@field OnScroll fun(self: Engine.ScrollArea, event: Engine.PointerEvent)

---@class Engine.ScrollView : Engine.ScrollArea
Engine.ScrollView = {}

---@class Engine.Scrollbar : Engine.SlidingControl
---@field value number
---@field size number
---@field SetValueWithoutNotify fun(self: Engine.Scrollbar, value: number)
Engine.Scrollbar = {}

---@class Engine.Selectable : Engine.UIComponent
---@field fadeDuration number
---@field interactable boolean
---@field targetGraphic Engine.Graphic?
---@field state Engine.Selectable.State read-only
---@field IsInteractable fun(self: Engine.Selectable): boolean
---@field GetTint fun(self: Engine.Selectable, state: Engine.Selectable.State): Engine.Color
---@field SetTint fun(self: Engine.Selectable, state: Engine.Selectable.State, tint: Engine.Color)
---@field Select fun(self: Engine.Selectable)
Engine.Selectable = {}

---@class Engine.Sequence : Engine.Tween
---@field New fun(): Engine.Sequence?
---@field Append fun(self: Engine.Sequence, tween?: Engine.Tween?): Engine.Sequence?
---@field Insert fun(self: Engine.Sequence, time: number, tween?: Engine.Tween?): Engine.Sequence?
---@field AppendInterval fun(self: Engine.Sequence, seconds: number): Engine.Sequence?
---@field AppendCallback fun(self: Engine.Sequence, callback?: (fun())?): Engine.Sequence?
Engine.Sequence = {}

---@class Engine.Shader : Engine.Asset
---@field isSupported boolean read-only
---@field globals Engine.PropertyBlock? static read-only
---@field Find fun(name: string): Engine.Shader?
---@field PropertyToID fun(id: string|integer): integer
---@field SetKeyword fun(keyword: string, on?: boolean)
---@field IsKeywordOn fun(keyword: string): boolean
Engine.Shader = {}

---@class Engine.SkeletonAnimation : Engine.Component
---@field materialOverrideCount integer read-only
---@field SetMaterialOverride fun(self: Engine.SkeletonAnimation, original?: Engine.Material?, replacement?: Engine.Material?)
---@field RemoveMaterialOverride fun(self: Engine.SkeletonAnimation, original?: Engine.Material?)
---@field GetMaterialOverride fun(self: Engine.SkeletonAnimation, original?: Engine.Material?): Engine.Material?
Engine.SkeletonAnimation = {}

---@class Engine.Slider : Engine.SlidingControl
---@field fillRect Engine.RectTransform?
---@field value number
---@field normalizedValue number
---@field minValue number
---@field maxValue number
---@field wholeNumbers boolean
---@field SetValueWithoutNotify fun(self: Engine.Slider, value: number)
Engine.Slider = {}

---@class Engine.SlidingControl : Engine.Selectable
---@field onValueChanged (fun(value: number))?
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
---@field New fun(texture?: Engine.Texture?, rect?: Engine.Rect?, pivot?: Engine.Vector2, pixelsPerUnit?: number, border?: Engine.Vector4): Engine.Sprite?
Engine.Sprite = {}

---@class Engine.SpriteAtlas : Engine.Asset
---@field spriteCount integer read-only
---@field GetSprite fun(self: Engine.SpriteAtlas, name: string): Engine.Sprite?
---@field GetSprites fun(self: Engine.SpriteAtlas): (Engine.Sprite?)[]
Engine.SpriteAtlas = {}

---@class Engine.SpriteRenderer : Engine.Renderer
---@field sprite Engine.Sprite?
---@field color Engine.Color
---@field flipX boolean
---@field flipY boolean
Engine.SpriteRenderer = {}

---@class Engine.Task
---@field isRunning boolean read-only
---@field isDone boolean read-only
---@field Stop fun(self: Engine.Task)
---@field __eq fun(self: Engine.Task, b: Engine.Task): boolean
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
---@field GetCharacter fun(self: Engine.TextInfo, slot: integer): Engine.CharacterInfo?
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
---@field HasTile fun(self: Engine.Tilemap, position: Engine.Vector3): boolean
---@field GetTile fun(self: Engine.Tilemap, position: Engine.Vector3): Engine.TileBase?
---@field SetTile fun(self: Engine.Tilemap, position: Engine.Vector3, tile?: Engine.TileBase?)
---@field RefreshTile fun(self: Engine.Tilemap, position: Engine.Vector3)
---@field GetSprite fun(self: Engine.Tilemap, position: Engine.Vector3): Engine.Sprite?
---@field GetColor fun(self: Engine.Tilemap, position: Engine.Vector3): Engine.Color
---@field WorldToCell fun(self: Engine.Tilemap, world: Engine.Vector3): Engine.Vector3
---@field CellToWorld fun(self: Engine.Tilemap, cell: Engine.Vector3): Engine.Vector3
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
---@field onValueChanged (fun(isOn: boolean))?
---@field isOn boolean
---@field checkMark Engine.Graphic?
---@field SetOnWithoutNotify fun(self: Engine.Toggle, on?: boolean)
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
---@field LookAt fun(self: Engine.Transform, point: Engine.Vector3, up?: Engine.Vector3)
---@field TransformPoint fun(self: Engine.Transform, local_: Engine.Vector3): Engine.Vector3
---@field InverseTransformPoint fun(self: Engine.Transform, world: Engine.Vector3): Engine.Vector3
---@field SetParent fun(self: Engine.Transform, parent?: Engine.Transform?, keepWorld?: boolean)
---@field IsChildOf fun(self: Engine.Transform, ancestor: Engine.Transform): boolean
---@field GetChild fun(self: Engine.Transform, index: integer): Engine.Transform?
---@field Find fun(self: Engine.Transform, path: string): Engine.Transform?
---@field SetAsFirstSibling fun(self: Engine.Transform)
---@field SetAsLastSibling fun(self: Engine.Transform)
---@field GetTransformPath fun(self: Engine.Transform, root?: Engine.Transform?): string
---@field FindByShortName fun(self: Engine.Transform, shortName: string): Engine.Transform?
---@field GetChildren fun(self: Engine.Transform, children: (Engine.Transform?)[])
---@field GetChildren fun(self: Engine.Transform, transform: table<string, Engine.Transform?>, children?: boolean)
---@field IsPositionInPolygon fun(self: Engine.Transform, polygon: Engine.Vector2[]): boolean
---@field IsPositionOnPolygon fun(self: Engine.Transform, polygon: Engine.Vector2[]): boolean
---@field IsPositionInAnyQuad fun(self: Engine.Transform, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2, v3: Engine.Vector2): boolean
---@field IsPositionOnAnyQuad fun(self: Engine.Transform, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2, v3: Engine.Vector2): boolean
---@field IsPositionInConvexQuad fun(self: Engine.Transform, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2, v3: Engine.Vector2): boolean
---@field IsPositionOnConvexQuad fun(self: Engine.Transform, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2, v3: Engine.Vector2): boolean
---@field IsPositionInTriangle fun(self: Engine.Transform, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2): boolean
---@field IsPositionOnTriangle fun(self: Engine.Transform, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2): boolean
---@field IsPositionInSector fun(self: Engine.Transform, center: Engine.Vector3, forward: Engine.Vector3, radius: number, angle: number): boolean
---@field IsPositionOnSector fun(self: Engine.Transform, center: Engine.Vector3, forward: Engine.Vector3, radius: number, angle: number): boolean
---@field IsPositionInRectangle fun(self: Engine.Transform, center: Engine.Vector3, forward: Engine.Vector3, length: number, width: number): boolean
---@field IsPositionOnRectangle fun(self: Engine.Transform, center: Engine.Vector3, forward: Engine.Vector3, length: number, width: number): boolean
---@field IsPositionInCapsule fun(self: Engine.Transform, center: Engine.Vector3, forward: Engine.Vector3, radius: number, length: number): boolean
---@field IsPositionOnCapsule fun(self: Engine.Transform, center: Engine.Vector3, forward: Engine.Vector3, radius: number, length: number): boolean
---@field ResetWorld fun(self: Engine.Transform, isSetScale?: boolean)
---@field ResetLocal fun(self: Engine.Transform, isSetScale?: boolean)
---@field GetWorldPosition fun(self: Engine.Transform): number, number, number
---@field GetWorldQuaternion fun(self: Engine.Transform): number, number, number, number
---@field GetWorldEulerAngles fun(self: Engine.Transform): number, number, number
---@field GetWorldScale fun(self: Engine.Transform): number, number, number
---@field GetLocalPosition fun(self: Engine.Transform): number, number, number
---@field GetLocalQuaternion fun(self: Engine.Transform): number, number, number, number
---@field GetLocalEulerAngles fun(self: Engine.Transform): number, number, number
---@field GetLocalScale fun(self: Engine.Transform): number, number, number
---@field SetWorldPosition fun(self: Engine.Transform, x: number, y: number, z: number)
---@field SetWorldQuaternion fun(self: Engine.Transform, x: number, y: number, z: number, w: number)
---@field SetWorldEulerAngles fun(self: Engine.Transform, x: number, y: number, z: number)
---@field SetWorldScale fun(self: Engine.Transform, x: number, y: number, z: number)
---@field SetLocalPosition fun(self: Engine.Transform, x: number, y: number, z: number)
---@field SetLocalQuaternion fun(self: Engine.Transform, x: number, y: number, z: number, w: number)
---@field SetLocalEulerAngles fun(self: Engine.Transform, x: number, y: number, z: number)
---@field SetLocalScale fun(self: Engine.Transform, x: number, y: number, z: number)
---@field SetWorldPositionAndQuaternion fun(self: Engine.Transform, x: number, y: number, z: number, qx: number, qy: number, qz: number, qw: number)
---@field SetWorldPositionAndEulerAngles fun(self: Engine.Transform, x: number, y: number, z: number, ex: number, ey: number, ez: number)
---@field SetLocalPositionAndQuaternion fun(self: Engine.Transform, x: number, y: number, z: number, qx: number, qy: number, qz: number, qw: number)
---@field SetLocalPositionAndEulerAngle fun(self: Engine.Transform, x: number, y: number, z: number, ex: number, ey: number, ez: number)
Engine.Transform = {}

---@class Engine.Tween
---@field isActive boolean read-only
---@field isPlaying boolean read-only
---@field isComplete boolean read-only
---@field duration number read-only
---@field Float fun(from: number, to: number, duration: number, set?: (fun(value: number))?): Engine.Tween?
---@field Move fun(transform: Engine.Transform, to: Engine.Vector3, duration: number): Engine.Tween?
---@field LocalMove fun(transform: Engine.Transform, to: Engine.Vector3, duration: number): Engine.Tween?
---@field Scale fun(transform: Engine.Transform, to: Engine.Vector3, duration: number): Engine.Tween?
---@field Scale fun(transform: Engine.Transform, to: number, duration: number): Engine.Tween?
---@field Fade fun(target: Engine.Component, to: number, duration: number): Engine.Tween?
---@field KillAll fun()
---@field SetEase fun(self: Engine.Tween, ease: Engine.Ease): Engine.Tween?
---@field SetEase fun(self: Engine.Tween, curve: Engine.Curve): Engine.Tween?
---@field SetDelay fun(self: Engine.Tween, seconds: number): Engine.Tween?
---@field SetUnscaled fun(self: Engine.Tween, ignoresTimeScale?: boolean): Engine.Tween?
---@field SetAutoKill fun(self: Engine.Tween, killsAtEnd?: boolean): Engine.Tween?
---@field SetTarget fun(self: Engine.Tween, target: Engine.Object): Engine.Tween?
---@field OnUpdate fun(self: Engine.Tween, callback?: (fun())?): Engine.Tween?
---@field OnComplete fun(self: Engine.Tween, callback?: (fun())?): Engine.Tween?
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
---@field LinkIdAt fun(self: Engine.UIText, screenPoint: Engine.Vector2, camera?: Engine.Camera?): string?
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

XApp = {}
---@class XApp.BuildingClick : Engine.Component
---@field clickStyle XApp.BuildingClick.CTClickStyle
---@field ClickDelegate (fun(sceneObject: Engine.SceneObject?))?
---@field clickScaleTime number
---@field clickScaleVal number
---@field clickScaleUp number
---@field ignoreDestance number
---@field isPointDown boolean
---@field Get fun(go: Engine.SceneObject): XApp.BuildingClick?
---@field excuteClick fun(self: XApp.BuildingClick)
---@field OnPointerDown fun(self: XApp.BuildingClick, event: Engine.PointerEvent)
---@field OnPointerUp fun(self: XApp.BuildingClick, event: Engine.PointerEvent)
---@field OnPointerClick fun(self: XApp.BuildingClick, event: Engine.PointerEvent)
---@field OnBeginDrag fun(self: XApp.BuildingClick, event: Engine.PointerEvent)
---@field OnDrag fun(self: XApp.BuildingClick, event: Engine.PointerEvent)
---@field OnEndDrag fun(self: XApp.BuildingClick, event: Engine.PointerEvent)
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
---@field SetSprite fun(self: XApp.FxSpriteSettor, sprite?: Engine.Sprite?)
---@field SetTexture fun(self: XApp.FxSpriteSettor, texture: Engine.Texture?, ST: Engine.Vector4)
XApp.FxSpriteSettor = {}

---@class XApp.HUD : Engine.Component
---@field Init fun(self: XApp.HUD, Speed: number, Time: number, DelayTime?: number, fontType?: integer, FontSize?: number, HUDType?: integer)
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
---@field Init fun(self: XApp.HudFollow, uiCamera: Engine.Camera?, sceneCamera: Engine.Camera)
---@field DoFollowTrans fun(self: XApp.HudFollow, followTrans: Engine.Transform?, followPos: Engine.Vector3)
---@field DoFollowPos fun(self: XApp.HudFollow, followPos: Engine.Vector3)
---@field UpdatePos fun(self: XApp.HudFollow, forceUpdate?: boolean)
---@field ClearFollow fun(self: XApp.HudFollow)
XApp.HudFollow = {}

---@class XApp.HudRoot : Engine.Component
---@field mUiCamera Engine.Camera?
---@field mSceneCamera Engine.Camera?
---@field mSceneCameraTrans Engine.Transform?
---@field Init fun(self: XApp.HudRoot, uiCamera?: Engine.Camera?, sceneCamera?: Engine.Camera?)
---@field UpdatePos fun(self: XApp.HudRoot, forceUpdate?: boolean)
---@field ClearFollow fun(self: XApp.HudRoot)
XApp.HudRoot = {}

---@class XApp.LineRenderCtrl : Engine.Component
---@field SetPos fun(self: XApp.LineRenderCtrl, start: Engine.Vector3, end_: Engine.Vector3, topPos: Engine.Vector3, tran: Engine.Transform)
---@field SetLine fun(self: XApp.LineRenderCtrl, target?: Engine.LineRenderer?)
---@field SetPoints fun(self: XApp.LineRenderCtrl, points: Engine.Vector3[])
---@field SetPositionCount fun(self: XApp.LineRenderCtrl, count: integer)
---@field SetLineSpeed fun(self: XApp.LineRenderCtrl, speed: number)
---@field SetLineColor fun(self: XApp.LineRenderCtrl, r: number, g: number, b: number, a: number)
---@field SetLineColor fun(self: XApp.LineRenderCtrl, col: Engine.Color)
XApp.LineRenderCtrl = {}

---@class XApp.MapCutUVProgressControl : Engine.Component
---@field progress number
---@field SetProgress fun(self: XApp.MapCutUVProgressControl, newProgress: number)
XApp.MapCutUVProgressControl = {}

---@class XApp.Move : Engine.Component
---@field pointEnd Engine.Vector3
---@field time number
---@field Init fun(self: XApp.Move, PointEnd: Engine.Vector3, Time: number)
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
---@field Begin fun(tag?: string?)
---@field End fun(tag?: string?)
---@field Scope fun(tag?: string?): XApp.PerformanceScope?
---@field IsTagBeingMonitored fun(tag?: string?): boolean
---@field GetTagNestLevel fun(tag?: string?): integer
---@field GetActiveMonitoringTags fun(): string[]?
---@field GetRecentFramesStats fun(frameCount?: integer): (XApp.FrameStats?)[]?
---@field GenerateTagStats fun(frameCount?: integer): table<string, XApp.TagPerformanceSummary?>
---@field GetSummary fun(frameCount?: integer): string
---@field ExportNow fun()
---@field SetExportConfig fun(config?: XApp.ExportConfig?)
---@field Clear fun()
---@field ForceCleanupEmptyStacks fun()
---@field GetPerformanceBenchmark fun(iterations?: integer): XApp.PerformanceMonitor.PerformanceBenchmark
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

---@class XApp.PerformanceScope
---@field tag string read-only
---@field Dispose fun(self: XApp.PerformanceScope)
XApp.PerformanceScope = {}

---@class XApp.SkeletonClick : Engine.Component
---@field onClick (fun(sceneObject: Engine.SceneObject?))?
---@field onClickBegin (fun(sceneObject: Engine.SceneObject?))?
---@field onClickEnd (fun(sceneObject: Engine.SceneObject?))?
---@field onBeginDrag (fun(pointerEvent: Engine.PointerEvent?))?
---@field onDrag (fun(pointerEvent: Engine.PointerEvent?))?
---@field onEndDrag (fun(pointerEvent: Engine.PointerEvent?))?
---@field isMoving boolean
---@field isUISkeleton boolean
---@field Get fun(go: Engine.SceneObject): XApp.SkeletonClick?
---@field excuteClick fun(self: XApp.SkeletonClick)
---@field OnPointerDown fun(self: XApp.SkeletonClick, event: Engine.PointerEvent)
---@field OnPointerUp fun(self: XApp.SkeletonClick, event: Engine.PointerEvent)
---@field OnPointerClick fun(self: XApp.SkeletonClick, event: Engine.PointerEvent)
---@field OnBeginDrag fun(self: XApp.SkeletonClick, event: Engine.PointerEvent)
---@field OnDrag fun(self: XApp.SkeletonClick, event: Engine.PointerEvent)
---@field OnEndDrag fun(self: XApp.SkeletonClick, event: Engine.PointerEvent)
XApp.SkeletonClick = {}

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
---@field Play fun(self: XApp.UIAnimatorController, idx: integer, init?: boolean)
XApp.UIAnimatorController = {}

---@class XApp.WorldLineCtr : Engine.Component
---@field l_x_scale number
---@field SetXScale fun(self: XApp.WorldLineCtr, xScale: number)
---@field DrawLine fun(self: XApp.WorldLineCtr, start: Engine.Vector3, end_: Engine.Vector3, color: Engine.Color, speed: number)
XApp.WorldLineCtr = {}

---@class XApp.WorldLineManager
---@field ColorID integer static read-only
---@field UV2ID integer static read-only
---@field LineRotation Engine.Quaternion static read-only
---@field _mesh Engine.Mesh? static
---@field _material Engine.Material? static
---@field _matResPath string? static
---@field Draw (fun(commandBuffer: Engine.CommandBuffer?))? static
---@field Init fun()
---@field Uninit fun()
---@field SetLineMatResPath fun(resPath?: string?)
---@field AddLine fun(start: Engine.Vector3, end_: Engine.Vector3, color: Engine.Color, speed: number, xScale: number): integer
---@field SetLine fun(id: integer, start: Engine.Vector3, end_: Engine.Vector3, color: Engine.Color, speed: number, xScale: number)
---@field RemoveLine fun(id: integer)
XApp.WorldLineManager = {}

---@class XFrameWork.BloodAnimation : Engine.Component
---@field mHeroTrans Engine.Transform?
---@field tween_speed number
---@field Init fun(self: XFrameWork.BloodAnimation, barType: integer, hero: Engine.Transform?, uiCamera: Engine.Camera?, sceneCamera: Engine.Camera?, deviationPos: Engine.Vector3)
---@field InitBlueBloodStick fun(self: XFrameWork.BloodAnimation, root?: Engine.Transform?)
---@field InitGreenBloodStick fun(self: XFrameWork.BloodAnimation, root?: Engine.Transform?)
---@field SetBloodRate fun(self: XFrameWork.BloodAnimation, rate: number)
---@field UpdateBloodRate fun(self: XFrameWork.BloodAnimation, rate: number)
---@field UpdateBlueBloodRate fun(self: XFrameWork.BloodAnimation, rate: number)
---@field UpdateGreenBloodRate fun(self: XFrameWork.BloodAnimation, rate: number)
---@field ClearBlood fun(self: XFrameWork.BloodAnimation)
---@field ComputingTime fun(self: XFrameWork.BloodAnimation, isAnimation: boolean, timeCount: number): number

XFrameWork = {}
XFrameWork.Bridge = {}
---@class XFrameWork.Bridge.X3rdBridge
---@field OpenRemoteInspector fun()
---@field CloseRemoteInspector fun()
XFrameWork.Bridge.X3rdBridge = {}

---@class XFrameWork.BrowserZeltoGUI : Engine.Component
---@field OnInitComplete (fun())?
---@field OnBrowserPageLoaded (fun(url: string))?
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
---@field LoadUrl fun(self: XFrameWork.BrowserZeltoGUI, url: string)
---@field OnPointerDown fun(self: XFrameWork.BrowserZeltoGUI, event: Engine.PointerEvent)
---@field OnPointerUp fun(self: XFrameWork.BrowserZeltoGUI, event: Engine.PointerEvent)
---@field OnPointerEnter fun(self: XFrameWork.BrowserZeltoGUI, event: Engine.PointerEvent)
---@field OnPointerExit fun(self: XFrameWork.BrowserZeltoGUI, event: Engine.PointerEvent)
XFrameWork.BrowserZeltoGUI = {}

---@class XFrameWork.CTStreamReader : XFrameWork.XStream
---@field New fun(buffer?: Engine.Bytes|string?): XFrameWork.CTStreamReader?
XFrameWork.CTStreamReader = {}

---@class XFrameWork.CTStreamWriter : XFrameWork.XStream
---@field New fun(): XFrameWork.CTStreamWriter?
XFrameWork.CTStreamWriter = {}

---@class XFrameWork.LogicBoundsRaycaster : Engine.Raycaster
---@field EventCamera Engine.Camera?
XFrameWork.LogicBoundsRaycaster = {}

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
---@field StartMoveToPos fun(self: XFrameWork.MapTileController, pos: Engine.Vector3, time: number)
---@field StartFollow fun(self: XFrameWork.MapTileController, trans: Engine.Transform?, offset: Engine.Vector3, range: number)
---@field IsMoveMode fun(self: XFrameWork.MapTileController, mode: integer): boolean
---@field StartInertia fun(self: XFrameWork.MapTileController, velocityPos: Engine.Vector3, delta: integer)
---@field SetMapBounds fun(self: XFrameWork.MapTileController, rangeX: Engine.Vector2, rangeY: Engine.Vector2)
---@field ResetAll fun(self: XFrameWork.MapTileController)
XFrameWork.MapTileController = {}

---@class XFrameWork.ParticleSystemSpriteLoader : Engine.Component
---@field SetSprite fun(self: XFrameWork.ParticleSystemSpriteLoader, sprite?: Engine.Sprite?)
XFrameWork.ParticleSystemSpriteLoader = {}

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
---@field Get fun(go: Engine.SceneObject, bAutoCreate?: boolean): XFrameWork.PostProcess?
---@field ShowEffectSimple fun(self: XFrameWork.PostProcess, effKey: string, valueGroup: XFrameWork.PostProcessValueGroup, postTime?: number, reverseTime?: number, callback?: function?)
---@field ShowEffectBlur fun(self: XFrameWork.PostProcess, effKey: string, valueGroup: XFrameWork.PostProcessValueGroup, postTime?: number, reverseTime?: number, callback?: function?)
---@field HidePostEffect fun(self: XFrameWork.PostProcess, effKey: string, bRemvePost?: boolean)
---@field BlitSimpleTexture fun(effKey: string, srcRT: Engine.RenderTexture, desRT?: Engine.RenderTexture?): Engine.RenderTexture?
---@field ReleaseCurrentTexture fun()
---@field ReleaseRenderTexture fun()
---@field ReleaseTemporary fun(rt?: Engine.RenderTexture?)
---@field SaveRenderTexture fun(iCamType: integer, blurZoom: number, blurStrength: number)
---@field OnPreRTRender fun(camType: integer, cullingMask: integer, bOrthographicScale?: boolean)
---@field OnPostRTRender fun(camType: integer, bOrthographicScale?: boolean)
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
---@field SetCameraType fun(self: XFrameWork.PostProcessLayer, iType: integer)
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
---@field AddValue fun(self: XFrameWork.PostProcessValueGroup, key: string, valueType: integer, value?: any)
---@field ClearValues fun(self: XFrameWork.PostProcessValueGroup)
XFrameWork.PostProcessValueGroup = {}

---@class XFrameWork.PostUtility
---@field PostShaderTitle string static read-only
---@field PostShaderAsset string static read-only
---@field CreateMaterial fun(key?: string): Engine.Material?
---@field DestroyMaterial fun(mat?: Engine.Material?)
---@field DestroyMaterial fun(key: string)
---@field NewTempRT fun(title?: string, width?: integer, height?: integer, depth?: integer, format?: Engine.TextureFormat, filterMode?: Engine.FilterMode, wrapMode?: Engine.WrapMode): Engine.RenderTexture?
---@field FreeTempRT fun(rt?: Engine.RenderTexture?)
---@field GetTemporary fun(width?: integer, height?: integer, depth?: integer): Engine.RenderTexture?
---@field ReleaseTemporary fun(rt?: Engine.RenderTexture?)
XFrameWork.PostUtility = {}

---@class XFrameWork.SpriteRendererLoader : Engine.Component
XFrameWork.SpriteRendererLoader = {}

XFrameWork.SuperMap = {}
---@class XFrameWork.SuperMap.XSuperMapLuaBridge
---@field GetRegionId fun(x: number, z: number): integer
---@field SetRegionColor fun(regionId: integer, color: Engine.Color)
---@field SLGShowGrid fun(isShow?: boolean)
---@field OrthChange fun(orthSize: number)
---@field SetAOIPaddingSize fun(width: number, height: number)
---@field SetBuildingArea fun(rectId: integer, x: number, z: number, width: number, height: number)
---@field RemoveBuildingArea fun(rectId: integer)
---@field CheckBlock fun(x: number, z: number): boolean
---@field SetDynamicBlock fun(blockId: integer, x?: number, z?: number)
---@field RemoveDynamicBlock fun(blockId: integer, x?: number, z?: number)
---@field CheckStuckInBlock fun(blockId: integer, pos: Engine.Vector3, dir: Engine.Vector3): Engine.Vector3
---@field AddStaticCulling fun(position: Engine.Vector3, range: number, onStateChanged?: function?): integer
---@field RemoveStaticCulling fun(id: integer)
---@field ClearCulling fun()
---@field SetCullingActive fun(active?: boolean)
XFrameWork.SuperMap.XSuperMapLuaBridge = {}

---@class XFrameWork.TextSelectionEvent
---@field Add fun(self: XFrameWork.TextSelectionEvent, handler?: (fun(text: string, anchor: integer, focus: integer))?)
---@field Remove fun(self: XFrameWork.TextSelectionEvent, handler?: (fun(text: string, anchor: integer, focus: integer))?): boolean
---@field Clear fun(self: XFrameWork.TextSelectionEvent)

---@class XFrameWork.TileMapCustomAxis : Engine.Component
---@field mSortMode Engine.Camera.SortMode
---@field mSortAxis Engine.Vector3
---@field bInitialized boolean
---@field mCamera Engine.Camera?
---@field SetCustomAxis fun(self: XFrameWork.TileMapCustomAxis, x: number, y: number, z: number)
---@field SetDefaultAxis fun(self: XFrameWork.TileMapCustomAxis)
XFrameWork.TileMapCustomAxis = {}

---@class XFrameWork.TimeLinePlayer
---@field PlayTimeLine fun(target: Engine.SceneObject, playableAsset: Engine.PlayableAsset)
---@field StopTimeLine fun(target: Engine.SceneObject)
---@field DestroyTimeLinePlayer fun(target: Engine.SceneObject)
---@field PauseTimeLineInChild fun(target?: Engine.SceneObject?)
---@field ResumeTimeLineInChild fun(target?: Engine.SceneObject?)
---@field PlayPlayableDirectorInChild fun(target?: Engine.SceneObject?)
---@field GetTimelineInChild fun(target?: Engine.SceneObject?): Engine.PlayableDirector?
---@field GetTimelineCurrentTimeInChild fun(target?: Engine.SceneObject?): number
---@field EvaluteTimeline fun(director: Engine.PlayableDirector, time: number)
---@field ModifyTimelinePlaySpeed fun(director: Engine.PlayableDirector, speed: number)
---@field InitTimelineEvent fun(director: Engine.PlayableDirector, storyId: integer)
---@field SetTimelineEventCompleted fun(director: Engine.PlayableDirector, eventId: integer)
XFrameWork.TimeLinePlayer = {}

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
---@field AddMoveRangeX fun(self: XFrameWork.X2DCameraController, offset: Engine.Vector2, bAdjustPos?: boolean)
---@field GetOrthographicScale fun(self: XFrameWork.X2DCameraController): number
---@field GetOrthographicLess fun(self: XFrameWork.X2DCameraController): number
---@field ListenLockMove fun(self: XFrameWork.X2DCameraController, bListen?: boolean, listenCall?: (fun(position: Engine.Vector3))?, killLockMove?: boolean)
---@field LockMoveStatic fun(self: XFrameWork.X2DCameraController, bLock?: boolean)
---@field LockMove fun(self: XFrameWork.X2DCameraController, bLock?: boolean)
---@field MoveTo fun(self: XFrameWork.X2DCameraController, pos: Engine.Vector3, duration: number, func?: (fun(position: Engine.Vector3))?, isForbidden?: boolean)
---@field StopTo fun(self: XFrameWork.X2DCameraController, pos: Engine.Vector3, duration: number, func?: (fun())?)
---@field ScaleTo fun(self: XFrameWork.X2DCameraController, scale: number, duration: number, call?: (fun())?)
---@field LockTouch fun(self: XFrameWork.X2DCameraController)
---@field UnLockTouch fun(self: XFrameWork.X2DCameraController)
---@field ClearLockTouch fun(self: XFrameWork.X2DCameraController)
---@field EnableTouchMove fun(self: XFrameWork.X2DCameraController, bEnable?: boolean)
XFrameWork.X2DCameraController = {}

---@class XFrameWork.X2DObjectMover : Engine.Component
---@field AddPathPoint fun(self: XFrameWork.X2DObjectMover, point: Engine.Vector3, bClear?: boolean)
---@field StartPathMove fun(self: XFrameWork.X2DObjectMover, speed: number)
---@field SetSpeed fun(self: XFrameWork.X2DObjectMover, speed: number)
---@field PauseMove fun(self: XFrameWork.X2DObjectMover, bPause?: boolean)
---@field IsMoving fun(self: XFrameWork.X2DObjectMover): boolean
---@field GetCurrentIndex fun(self: XFrameWork.X2DObjectMover): integer
---@field StopMove fun(self: XFrameWork.X2DObjectMover, bEnd?: boolean)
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
---@field PlayAni fun(animator: Engine.Animator?, aniName: string, nextAniName?: string, aniLayaIdx?: integer, onCompleted?: (fun())?)
---@field CoPlayAni fun(animator: Engine.Animator?, aniName: string, nextAniName: string, aniLayaIdx: integer, onCompleted?: (fun())?): Engine.Task
---@field GetAniTime fun(animator: Engine.Animator?, aniName: string): number
---@field GetAniNames fun(animator?: Engine.Animator?, bSort?: boolean): string[]
---@field GetAniStateNames fun(animator: Engine.Animator?, layerIdx: integer, bSort?: boolean): string[]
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

---@class XFrameWork.XAudioManager : XFrameWork.XUManager
---@field DEFAULT_SOUND_NUM integer static
---@field DEFAULT_SINGLE_SOUND_NUM integer static
---@field ENUM_SOUND integer static
---@field ENUM_SINGLESOUND integer static
---@field Instance XFrameWork.XAudioManager? static read-only
---@field DoInit fun(self: XFrameWork.XAudioManager): boolean
---@field ReCreateSoundAsList fun(audioType: integer, num: integer)
---@field CreateSoundAudioSource fun(asName: string, parent?: Engine.SceneObject?): Engine.AudioSource?
---@field CreateMusicAudioSource fun(asName: string, parent?: Engine.SceneObject?): Engine.AudioSource?
---@field CleanAllSoundASList fun(bIgnorePlaying?: boolean)
---@field ClearAudioSourceList fun(asList?: (Engine.AudioSource?)[]?, bIgnorePlaying?: boolean)
---@field ClearAudioSource fun(csAudioSource?: Engine.AudioSource?, bIgnorePlaying?: boolean)
---@field PlaySound fun(audioClip: Engine.AudioClip?, group: integer, order: integer, pitch?: number): boolean
---@field SetSoundVolume fun(vol: number)
---@field SetSoundVolumeOrderFactor fun(factor: number[])
---@field SetSoundMute fun(bMute?: boolean)
---@field PauseSound fun(bPause?: boolean)
---@field StopSound fun()
---@field GetFreeSoundAudioSourceIndex fun(): integer
---@field GetFreeSoundAudioSource fun(index?: integer): Engine.AudioSource?
---@field GetSoundGroupTopOrderIndex fun(group: integer): integer
---@field SortSoundAudioSourceOrder fun()
---@field PlaySingleSound fun(audioClip?: Engine.AudioClip?, bSingle?: boolean, pitch?: number): boolean
---@field GetFreeSingleSoundAudioSource fun(): Engine.AudioSource?
---@field IsSingleSoundPlaying fun(): boolean
---@field SetSingleSoundMute fun(bMute?: boolean)
---@field SetSingleSoundVolume fun(vol: number)
---@field PauseSingleSound fun(bPause?: boolean)
---@field StopSingleSound fun()
---@field CreateNewMusic fun(name: string): Engine.AudioSource?
---@field RemoveMusic fun(audioSource?: Engine.AudioSource?): boolean
---@field ClearMusic fun()
---@field IsMusicPlaying fun(): boolean
---@field SetMusicMute fun(b?: boolean)
---@field SetMusicVolume fun(vol: number)
---@field PauseMusic fun(bPause?: boolean)
---@field StopMusic fun()
XFrameWork.XAudioManager = {}

---@class XFrameWork.XBezier
---@field null_v Engine.Vector3 static
---@field New fun(): XFrameWork.XBezier?
---@field New fun(start: Engine.Vector3, end_: Engine.Vector3, vertexCount: number): XFrameWork.XBezier?
---@field New fun(start: Engine.Vector3, end_: Engine.Vector3, p1: Engine.Vector3, vertexCount: number): XFrameWork.XBezier?
---@field New fun(start: Engine.Vector3, end_: Engine.Vector3, p1: Engine.Vector3, p2: Engine.Vector3, vertexCount: number): XFrameWork.XBezier?
---@field SetCurve fun(self: XFrameWork.XBezier, easing?: Engine.Curve?)
---@field SetCurve fun(self: XFrameWork.XBezier, data: number[])
---@field NextPos fun(self: XFrameWork.XBezier): Engine.Vector3
---@field NextPos fun(self: XFrameWork.XBezier, p: number): Engine.Vector3
---@field GetVerTexArr fun(self: XFrameWork.XBezier): Engine.Vector3[]
---@field GetPoint fun(p0: Engine.Vector3, p1: Engine.Vector3, t: number): Engine.Vector3
---@field GetPoint fun(p0: Engine.Vector3, p1: Engine.Vector3, p2: Engine.Vector3, t: number): Engine.Vector3
---@field GetPoint fun(p0: Engine.Vector3, p1: Engine.Vector3, p2: Engine.Vector3, p3: Engine.Vector3, t: number): Engine.Vector3
---@field GetFirstDerivative fun(p0: Engine.Vector3, p1: Engine.Vector3, p2: Engine.Vector3, p3: Engine.Vector3, t: number): Engine.Vector3
---@field EvalAll fun(start: Engine.Vector3, end_: Engine.Vector3, count: integer): Engine.Vector3[]
---@field EvalAll fun(start: Engine.Vector3, end_: Engine.Vector3, p1: Engine.Vector3, count: integer): Engine.Vector3[]
---@field EvalAll fun(start: Engine.Vector3, end_: Engine.Vector3, p1: Engine.Vector3, p2: Engine.Vector3, count: integer): Engine.Vector3[]
---@field ArrayToCurve fun(arr?: number[]): Engine.Curve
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
---@field BindLua_LBridgeManager fun(luaTable?: table?, sSdktitle?: string?)
---@field DoEnableLogCallback fun(isEnable?: boolean)
---@field IsNowSdkDev fun(): boolean
---@field ReportLog fun(key?: string?, val?: string?)
---@field SetUserId fun(s?: string?)
---@field DoEnableExceptionLogger fun(bInitId?: boolean, bDebug?: boolean)
---@field SetLuaBridgeTable fun(self: XFrameWork.XBridgeManager, luaTable?: table?, sSdktitle?: string?)
---@field ClearLuaBindTable fun(self: XFrameWork.XBridgeManager)
---@field EnableLogCallback fun(self: XFrameWork.XBridgeManager, isEnable?: boolean)
---@field OnBridgeMessage fun(self: XFrameWork.XBridgeManager, sMessage?: string)
XFrameWork.XBridgeManager = {}

---@class XFrameWork.XCameraBrainEvent : Engine.Component
---@field AddCutEvent fun(self: XFrameWork.XCameraBrainEvent, callback?: (fun(cameraBrain: Engine.CameraBrain?))?)
---@field RemoveCutEvent fun(self: XFrameWork.XCameraBrainEvent, callback?: (fun(cameraBrain: Engine.CameraBrain?))?)
---@field AddActivatedEvent fun(self: XFrameWork.XCameraBrainEvent, callback?: (fun(incoming: Engine.VirtualCamera?, outgoing: Engine.VirtualCamera?))?)
---@field RemoveActivatedEvent fun(self: XFrameWork.XCameraBrainEvent, callback?: (fun(incoming: Engine.VirtualCamera?, outgoing: Engine.VirtualCamera?))?)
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
---@field LoadFromString fun(str: string)
---@field Clear fun()
---@field SaveToFile fun(filepath: string)
---@field IsFileExist fun(dataName: string): boolean
---@field IsZipExist fun(zipName: string): boolean
---@field GetFileInfo fun(dataName: string): XFrameWork.XDataJsonFileInfo?
---@field IsResExist fun(resName: string): boolean
---@field IsBundleExist fun(bundleName: string): boolean
---@field IsFileExtractSize fun(dataName: string, size: integer): boolean
---@field GetSubPathFileInfos fun(pathTitle: string): (XFrameWork.XDataJsonFileInfo?)[]?
---@field IsLocalFileExist fun(dataName: string): boolean
---@field IsLocalResExist fun(resName: string): boolean
---@field IsLocalBundleExist fun(bundleName: string): boolean
---@field IsFileDataMatch fun(dataName: string, dataHash?: string, dataMd5?: string): boolean
---@field LoadExtractString fun(localStr?: string)
---@field SetExtractFileInfo fun(name: string, hash?: string, size?: integer, data?: string, lang?: string, partId?: integer, partValue?: integer, groupId?: integer): XFrameWork.XDataJsonFileInfo?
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
---@field SetOnUpdate fun(func?: (fun())?)
---@field SetOnDeviceStatus fun(func?: (fun(status: number))?)
---@field SetOnGizmos fun(func?: (fun())?)
---@field GizmosSphere fun(bDraw: boolean, center: Engine.Vector3, radius: number)
---@field CrashSelf fun()
XFrameWork.XDebugManager = {}

---@class XFrameWork.XDeviceFps : Engine.Component
---@field fpsAverageLast integer
---@field EnableFps fun(func?: (fun(fpsAverage: integer, sampleCnt: integer, useTime: integer))?, sampleCnt?: integer, interval?: number)
---@field StartFps fun(self: XFrameWork.XDeviceFps, func?: (fun(fpsAverage: integer, sampleCnt: integer, useTime: integer))?, sampleCnt?: integer, interval?: number)
XFrameWork.XDeviceFps = {}

---@class XFrameWork.XDeviceShake : Engine.Component
---@field SetShakeShake fun(func?: (fun(opRet: integer))?, timeout?: number, factor?: number)
---@field DoShakeBegin fun(self: XFrameWork.XDeviceShake, func?: (fun(opRet: integer))?, timeout?: number, factor?: number)
XFrameWork.XDeviceShake = {}

---@class XFrameWork.XFileUtil
---@field StringListEmpty string[] static
---@field FileWriteText fun(filepath: string, contents: string, bBom?: boolean): boolean
---@field FileWriteUnicode fun(filepath: string, contents: string): boolean
---@field FileAppendText fun(filepath: string, contents: string, bBom?: boolean): boolean
---@field FileWriteBytes fun(filepath: string, bytes: Engine.Bytes|string): boolean
---@field FileCopy fun(srcPath: string, destPath: string, bOverWrite?: boolean): boolean
---@field FileMove fun(s1: string, s2: string): boolean
---@field FileDelete fun(filePath: string)
---@field DirectoryCreate fun(dirPath: string)
---@field FileReadText fun(filepath: string): string
---@field FileReadBytes fun(filepath: string): Engine.Bytes|string?
---@field FileExists fun(filePath: string): boolean
---@field DirectoryExists fun(path: string): boolean
---@field GetFileSize fun(filePath: string): integer|string
---@field DirectoryDelete fun(dirPath: string, bExceptTop?: boolean)
---@field FolderCopy fun(srcPath: string, destPath: string, bClearDest?: boolean, ignoreExt?: string[]?, targetExt?: string[]?, ignoreFileTitle?: string[]?, targetFileTitle?: string[]?, ignoreFolder?: string[]?, targetFolder?: string[]?): boolean
---@field FileFind fun(path: string, filter: string, searchOp: XFrameWork.SearchOption): string[]
---@field DirectoryTopFileList fun(dirPath: string, bSortByName?: boolean): string[]
---@field SortStringName fun(s1: string, s2: string): integer
---@field SortStringLength fun(s1: string, s2: string): integer
---@field FileCollectList fun(fileList: string[], path: string, ignoreExt?: string[]?, ignoreFolder?: string[]?, targetExt?: string[]?, targetFolder?: string[]?, ignoreFileTitle?: string[]?, targetFileTitle?: string[]?): integer
---@field FileCollectDict fun(fileDict: table<string, string>, path: string, filters1?: string[]?, filters2?: string[]?, filters3?: string[]?, filters4?: string[]?, filters5?: string[]?, filters6?: string[]?): integer
---@field FileCollect fun(fileList: string[], fileDict: table<string, string>, path: string, bList?: boolean, filters1?: string[]?, filters2?: string[]?, filters3?: string[]?, filters4?: string[]?, filters5?: string[]?, filters6?: string[]?): integer
---@field PathHavDirSeparator fun(path: string): boolean
---@field PathAddDirSeparator fun(path: string): string
---@field PathDelDirSeparator fun(path: string): string
---@field PathConcat fun(path: string, next: string): string
---@field PathDelLastDirSeparator fun(path: string): string
---@field PathDelLastDirSection fun(path: string): string
---@field PathGetFirstDirSection fun(path: string): string
---@field PathGetLastDirSection fun(path?: string?): string
---@field PathToFolderAndFile fun(fullPath: string): string, string
---@field SaveRenderTextureToPNG fun(rt: Engine.RenderTexture, filePath: string): boolean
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
---@field SetEnableFollow fun(self: XFrameWork.XFollowObject, bEnable?: boolean)
---@field SetLimit fun(self: XFrameWork.XFollowObject, bLimit: boolean, minPos: Engine.Vector3, maxPos: Engine.Vector3)
---@field SetFollow fun(self: XFrameWork.XFollowObject, target: Engine.Transform?, offsetPos: Engine.Vector3)
---@field SetUIFollow fun(self: XFrameWork.XFollowObject, target: Engine.Transform?, sceneCam: Engine.Camera?, offsetPos: Engine.Vector3, uiRect: Engine.RectTransform?, uiCam: Engine.Camera?, uiOffsetPos: Engine.Vector3)
---@field SetMapFollow fun(self: XFrameWork.XFollowObject, groundName: string, offsetPos: Engine.Vector3)
---@field ResetMapFollow fun(self: XFrameWork.XFollowObject)
XFrameWork.XFollowObject = {}

---@class XFrameWork.XGPUInstLuaBridge
---@field RegRender fun(renderId: integer, callback?: (fun(success: boolean, renderId: integer))?)
---@field UnRegRender fun(renderId: integer)
---@field Create fun(renderId: integer): integer
---@field Remove fun(renderId: integer, eid: integer)
---@field SetSprite fun(renderId: integer, propIndex: integer, eid: integer, sprite: string)
---@field SetPos fun(renderId: integer, propIndex: integer, eid: integer, x: number, y: number, z: number)
---@field SetRot fun(renderId: integer, propIndex: integer, eid: integer, x: number, y: number, z: number, w: number)
---@field SetRotEuler fun(renderId: integer, propIndex: integer, eid: integer, x: number, y: number, z: number)
---@field SetScale fun(renderId: integer, propIndex: integer, eid: integer, x: number, y: number, z: number)
---@field SetUniformScale fun(renderId: integer, propIndex: integer, eid: integer, scale: number)
---@field SetTransform fun(renderId: integer, propIndex: integer, eid: integer, pos: Engine.Vector3, rot: Engine.Quaternion, scale: Engine.Vector3)
---@field SetFloat fun(renderId: integer, propIndex: integer, eid: integer, value: number)
---@field SetUniformVector4 fun(renderId: integer, propIndex: integer, eid: integer, v4: number)
---@field SetVector4 fun(renderId: integer, propIndex: integer, eid: integer, x: number, y: number, z: number, w: number)
---@field SetMatFloat fun(renderId: integer, nameId: integer, value: number)
---@field SetMatVec4 fun(renderId: integer, nameId: integer, x: number, y: number, z: number, w: number)
---@field SetMatMatrix fun(renderId: integer, nameId: integer, matrix: Engine.Matrix4)
---@field SetMatBuffer fun(renderId: integer, nameId: integer, buffer?: Engine.DataBuffer?)
---@field SetMatTexture fun(renderId: integer, nameId: integer, texture?: Engine.Texture?)
XFrameWork.XGPUInstLuaBridge = {}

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
---@field ReportUserData fun(sKey?: string?, sVal?: string?)
---@field MessageBox fun(sMessage?: string?, sTitle?: string?, bFadeOut?: boolean, bLog?: boolean)
---@field GetMemoryStatus fun()
---@field OnBackPressed fun()
---@field ShowSplash fun(splashType: integer)
---@field GetDeviceDisplayRect fun(): string?
---@field GetZeltoPlayerViewHeight fun(): integer
---@field GetImei fun(): string?
---@field GetNetworkState fun(): integer
---@field GetAppName fun(): string?
---@field GetVersionCode fun(): integer
---@field GetVersionName fun(): string?
---@field GetPackageName fun(): string?
---@field ShowToast fun(str?: string?)
---@field IsAssetFileExist fun(str?: string?): boolean
---@field SetLocalNotification fun(index: integer, title: string?, msg: string?, time: integer)
---@field SetRepeatLocalNotification fun(index: integer, title: string?, msg: string?, time: integer, repeatTime: integer)
---@field RemoveLocalNotification fun(index: integer)
---@field RemoveAllLocalNotifications fun()
---@field SavePngToPhoto fun(scrPath?: string?, destPath?: string?, showStr?: string?)
---@field SaveVideoToPhoto fun(srcPath?: string?, destPath?: string?, showStr?: string?)
---@field CheckPermissionCode fun(permissionCode: integer): boolean
---@field CheckPermission fun(permission?: string?): boolean
---@field WebViewSetVisibility fun(bVisi?: boolean)
---@field WebViewSetMargins fun(left: integer, top: integer, right: integer, bottom: integer)
---@field WebViewLoadUrl fun(url?: string?)
---@field WebViewDestroy fun()
---@field NotchFit fun(strNotchScreenType?: string?)
---@field NotchFitUnUse fun()
---@field OpenAppStore fun(packageName?: string?, storeName?: string?): boolean
---@field GetDiskSpaceFreeSize fun(path?: string?): string?
---@field GetMacAddress fun(): string?
---@field WebViewCreate fun()
---@field OutputDebugString fun(msg?: string?)
---@field CallSdkStatic fun(sMethod?: string?, sArgs?: string?)
---@field CallIntSdkStatic fun(sMethod?: string?, sArgs?: string?): integer
---@field CallBoolSdkStatic fun(sMethod?: string?, sArgs?: string?): boolean
---@field CallStringSdkStatic fun(sMethod?: string?, sArgs?: string?): string?
---@field CheckProfileMemory fun()
---@field Vibrate fun()
XFrameWork.XGameBridge = {}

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
---@field GetTouchToWordlPoint fun(self: XFrameWork.XGesture, camera: Engine.Camera, z: number): Engine.Vector3
---@field GetSwipeOrDragAngle fun(self: XFrameWork.XGesture): number
---@field IsInRect fun(self: XFrameWork.XGesture, rect: Engine.Rect): boolean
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
---@field StartWebCoroutine fun(routine: Engine.Task)
---@field FixUrlTimestamp fun(url: string): string
---@field WWWLoadFile fun(url: string, csFunc?: (fun(url: string, webRet: integer, result: string, bytes: Engine.Bytes|string?))?)
---@field WWWLoadFileAsync fun(url: string, csFunc?: (fun(url: string, webRet: integer, result: string, bytes: Engine.Bytes|string?))?): Engine.Task
---@field MergeHttpStreamFrag fun(fragments?: (Engine.Bytes|string?)[]?): Engine.Bytes|string?
---@field SaveHttpCacheFile fun(cacheFilePath: string, fragments: (Engine.Bytes|string?)[]?, writeCnt: integer): integer
---@field UrlToCacheFilePath fun(url: string): string
XFrameWork.XHttpBase = {}

---@class XFrameWork.XHttpDelegate
---@field OnHttpGetUrl fun(function_?: function?): function?
---@field OnHttpPostUrl fun(function_?: function?): function?
---@field OnHttpDownFile fun(function_?: function?): function?
---@field OnHttpDownStream fun(function_?: function?): function?
---@field OnWWWLoadFile fun(function_?: function?): function?
XFrameWork.XHttpDelegate = {}

---@class XFrameWork.XHttpHeaderData
---@field mHeaderDic table<string, string>? read-only
---@field New fun(): XFrameWork.XHttpHeaderData?
---@field AddHeader fun(self: XFrameWork.XHttpHeaderData, key: string, value: string)
---@field GetHeaderDic fun(self: XFrameWork.XHttpHeaderData): table<string, string>?
XFrameWork.XHttpHeaderData = {}

---@class XFrameWork.XHttpWWW : XFrameWork.XHttpBase
---@field New fun(): XFrameWork.XHttpWWW?
---@field DoHttpGetUrl fun(self: XFrameWork.XHttpWWW, url: string, bFixTimestamp?: boolean, onHttpGetUrl?: (fun(url: string, webRet: integer, result: string))?, headers?: string?, contentType?: string?)
---@field DoHttpPostUrl fun(self: XFrameWork.XHttpWWW, url: string, bFixTimestamp?: boolean, onHttpPostUrl?: (fun(url: string, webRet: integer, result: string))?, headers?: string?, contentType?: string?)
---@field DoHttpSignPost fun(self: XFrameWork.XHttpWWW, url: string, content: string, headerData?: XFrameWork.XHttpHeaderData?, onHttpPostUrl?: (fun(url: string, webRet: integer, result: string))?)
---@field DoHttpDownFile fun(self: XFrameWork.XHttpWWW, fileUrl: string, bFixTimestamp?: boolean, onHttpDownFile?: (fun(url: string, webRet: integer, result: string, progress: number, bytes: Engine.Bytes|string?))?)
---@field DoHttpDownStream fun(self: XFrameWork.XHttpWWW, fileUrl: string, offset: integer|string, length: integer|string, timeout: integer, onHttpDownStream?: (fun(url: string, webRet: integer, result: string, bytes: Engine.Bytes|string?))?) offset: 64-bit, or "#" and its digits, length: 64-bit, or "#" and its digits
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
---@field BindLua_LWnd fun(object: Engine.SceneObject, table?: table?)
XFrameWork.XLuaBehaviour = {}

---@class XFrameWork.XLuaBundleRule
---@field IgnoreFileLikes string[] static
---@field BuildRules table<string, XFrameWork.XLuaBundleBuildType> static
---@field ClearBuildRule fun()
---@field SetBuildRule fun(key: string, iType: XFrameWork.XLuaBundleBuildType)
---@field GetBundleName fun(fileName: string): string, string
XFrameWork.XLuaBundleRule = {}

---@class XFrameWork.XLuaManager : XFrameWork.XUManager
---@field Instance XFrameWork.XLuaManager? static read-only
---@field EmptyStringArray string[] static
---@field mGameLuaTable table? static
---@field DoInit fun(self: XFrameWork.XLuaManager): boolean
---@field DoFile fun(self: XFrameWork.XLuaManager, filename: string)
---@field LuaGC fun(self: XFrameWork.XLuaManager)
---@field GetLuaState fun(): Engine.LuaState?
---@field BindLua_LGameInterface fun(table?: table?)
---@field OnZeltoSceneLoaded fun(scene: any, mode: integer)
---@field OnZeltoTimelineEventCall fun(storyId: integer, eventId: integer)
---@field OnZeltoTimelineEventFuncCall fun(storyId: integer, funcName: string)
---@field BigWorldObjMoveUpdate fun(instId: integer)
---@field BigWorldObjMoveEnd fun(instId: integer)
---@field GetLateUpdateFunc fun(self: XFrameWork.XLuaManager): function?
---@field SetKeepBundle fun(self: XFrameWork.XLuaManager, keep?: boolean)
---@field ClearAllBundle fun(self: XFrameWork.XLuaManager, bUnloadAllObjects?: boolean)
---@field ReloadLuaBundle fun(self: XFrameWork.XLuaManager, bundleName: string, callback?: (fun(result: integer, bundleName: string))?)
---@field GetAllLuaPathInBundle fun(self: XFrameWork.XLuaManager, bundleName: string): string[]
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
---@field PauseGame fun(pause?: boolean)
---@field ShowFPS fun(bShow: boolean, frame: integer)
---@field DoShowFPS fun(self: XFrameWork.XMain, bShow: boolean, frame: integer)
---@field DoSetScreenResolution fun(width: integer, height: integer, bFull?: boolean)
---@field SetScreenResolution fun(self: XFrameWork.XMain, width: integer, height: integer, bFull?: boolean)
---@field CoSetScreenResolution fun(self: XFrameWork.XMain, width: integer, height: integer, bFull?: boolean): Engine.Task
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
---@field SetCameraPos fun(self: XFrameWork.XMapCamera, pos: Engine.Vector3, aniTime: number)
---@field GetCameraPos fun(self: XFrameWork.XMapCamera): Engine.Vector3
---@field SetPosDirty fun(self: XFrameWork.XMapCamera, bDirty?: boolean)
---@field UpdateShake fun(self: XFrameWork.XMapCamera)
---@field StartShake fun(self: XFrameWork.XMapCamera, duration: number, shakeIntensityX: number, shakeIntensityY: number, shakeCount: number)
---@field StartFollowState fun(self: XFrameWork.XMapCamera, target: Engine.Transform, offset: Engine.Vector3, changeTime: number)
---@field StartNormal fun(self: XFrameWork.XMapCamera, pos: Engine.Vector3, changeTime: number)
---@field StartDrag fun(self: XFrameWork.XMapCamera)
---@field EndDrag fun(self: XFrameWork.XMapCamera)
---@field NomalUpdate fun(self: XFrameWork.XMapCamera)
---@field ChangeCameraPos fun(self: XFrameWork.XMapCamera, pos: Engine.Vector3)
---@field SetRange fun(self: XFrameWork.XMapCamera, min: Engine.Vector2, max: Engine.Vector2)
XFrameWork.XMapCamera = {}

---@class XFrameWork.XMaskWordHelper
---@field Load fun()
---@field Clear fun()
XFrameWork.XMaskWordHelper = {}

---@class XFrameWork.XMath
---@field Float45dot fun(f: number, dotCnt: integer): number
---@field CalPlaneLineIntersectPoint fun(planeNormal: Engine.Vector3, planePoint: Engine.Vector3, lineDirection: Engine.Vector3, linePoint: Engine.Vector3): Engine.Vector3
XFrameWork.XMath = {}

---@class XFrameWork.XMd5
---@field md5FromString fun(source: string): string
---@field md5FromBytes fun(bytes: Engine.Bytes|string): string
---@field md5FromBytesToBytes fun(bytes: Engine.Bytes|string): Engine.Bytes|string
---@field md5FromFile fun(file: string): string
---@field md5FromFileToBytes fun(file: string): Engine.Bytes|string
---@field md5Format fun(md5Bytes: Engine.Bytes|string): string
---@field md5StringToBytes fun(sMd5: string): Engine.Bytes|string
---@field md5Compare fun(b1?: Engine.Bytes|string?, b2?: Engine.Bytes|string?): boolean
---@field md5Compare fun(b1?: string?, b2?: string?): boolean
XFrameWork.XMd5 = {}

---@class XFrameWork.XMethodWatcher
---@field New fun(): XFrameWork.XMethodWatcher?
---@field WatchMethodTimeUsed fun(tag: string, tips?: string?)
---@field PrintWatchMsg fun(tag: string)
---@field DestroyWatcher fun(tag?: string?)
---@field SortWatchMs fun(s1: XFrameWork.XMethodWatcher.METHOD_WATCH_MSG, s2: XFrameWork.XMethodWatcher.METHOD_WATCH_MSG): integer
XFrameWork.XMethodWatcher = {}

---@class XFrameWork.XMethodWatcher.METHOD_WATCH_MSG
---@field ms integer|string 64-bit, or "#" and its digits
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
---@field NewGameSocket fun(socketKey: integer, maxSendOnFrame: integer, maxRecvOnFrame: integer): integer
---@field BindLua_Tcp fun(socketKey: integer, luaTable?: table?): XFrameWork.XSocketClient?
---@field TcpConnect fun(socketKey: integer, sAddress: string, port: integer): boolean
---@field TcpDisconnect fun(socketKey: integer)
---@field TcpDestroy fun(socketKey: integer)
---@field TcpSend fun(socketKey: integer, tcpWriter?: XFrameWork.XProtoBufWriter?)
---@field GetIPAddress fun(): string
---@field DoInit fun(self: XFrameWork.XNetworkManager): boolean
---@field CreateTcpClient fun(self: XFrameWork.XNetworkManager, socketKey: integer, maxSendOnFrame: integer, maxRecvOnFrame: integer): integer
---@field DoFindTcpClient fun(self: XFrameWork.XNetworkManager, socketKey: integer): XFrameWork.XSocketClient?
---@field DoBindLua_Tcp fun(self: XFrameWork.XNetworkManager, socketKey: integer, luaTable?: table?): XFrameWork.XSocketClient?
---@field DoConnect fun(self: XFrameWork.XNetworkManager, socketKey: integer, sAddress: string, port: integer): boolean
---@field DoDisconnect fun(self: XFrameWork.XNetworkManager, socketKey: integer)
XFrameWork.XNetworkManager = {}

---@class XFrameWork.XOpRet
---@field TimeOut integer static read-only
---@field Error integer static read-only
---@field ok integer static read-only
---@field Executed integer static read-only
---@field Progress integer static read-only
XFrameWork.XOpRet = {}

---@class XFrameWork.XProtoBufReader : XFrameWork.CTStreamReader
---@field New fun(buffer?: Engine.Bytes|string?): XFrameWork.XProtoBufReader?
---@field GetMsgId fun(self: XFrameWork.XProtoBufReader): integer
---@field SetMsgId fun(self: XFrameWork.XProtoBufReader, msgId: integer)
---@field GetMsgIdStr fun(self: XFrameWork.XProtoBufReader): string
---@field SetMsgIdStr fun(self: XFrameWork.XProtoBufReader, msgIdStr: string)
---@field GetNetRet fun(self: XFrameWork.XProtoBufReader): integer
---@field SetNetRet fun(self: XFrameWork.XProtoBufReader, netRet: integer)
---@field AsLuaByteBuffer fun(self: XFrameWork.XProtoBufReader, buffer?: Engine.Bytes|string?): string
XFrameWork.XProtoBufReader = {}

---@class XFrameWork.XProtoBufWriter : XFrameWork.CTStreamWriter
---@field New fun(): XFrameWork.XProtoBufWriter?
---@field GetMsgId fun(self: XFrameWork.XProtoBufWriter): integer
---@field SetMsgId fun(self: XFrameWork.XProtoBufWriter, msgId: integer)
---@field GetMsgIdStr fun(self: XFrameWork.XProtoBufWriter): string
---@field SetMsgIdStr fun(self: XFrameWork.XProtoBufWriter, msgIdStr: string)
---@field WriteLuaByteBuffer fun(self: XFrameWork.XProtoBufWriter, luaBuffer: Engine.Bytes|string)
XFrameWork.XProtoBufWriter = {}

---@class XFrameWork.XRenderManager : XFrameWork.XUManager
---@field Instance XFrameWork.XRenderManager? static read-only
---@field pipelineAsset Engine.PipelineAsset?
---@field UpdatePipeline fun(self: XFrameWork.XRenderManager)
---@field ResetPipeline fun(self: XFrameWork.XRenderManager)
---@field SetRendererFeatureActive fun(self: XFrameWork.XRenderManager, name: string, bActive?: boolean)
---@field SetUberPostShader fun(self: XFrameWork.XRenderManager, shaderName: string)
---@field ResetUberPostMaterial fun(self: XFrameWork.XRenderManager)
---@field SetQuality fun(self: XFrameWork.XRenderManager, quality: integer)
---@field SetEnvironmentColor fun(self: XFrameWork.XRenderManager, skyColor: Engine.Color, equatorColor: Engine.Color, groundColor: Engine.Color)
---@field SetToonShadowColor fun(self: XFrameWork.XRenderManager, color: Engine.Color)
---@field SetToonShadowY fun(self: XFrameWork.XRenderManager, shadowY: number, worldY: number)
---@field SetToonShadowLightOffset fun(self: XFrameWork.XRenderManager, offset: Engine.Vector3)
---@field ScreenLightMask_SetMaskColor fun(self: XFrameWork.XRenderManager, name: string, color: Engine.Color)
---@field ScreenLightMask_SetMaskIntensity fun(self: XFrameWork.XRenderManager, name: string, intensity: number)
---@field ScreenLightMask_AddLight fun(self: XFrameWork.XRenderManager, name: string, key: string, posX: number, posZ: number, nearRange: number, farRange: number): integer
---@field ScreenLightMask_AddLight fun(self: XFrameWork.XRenderManager, name: string, key: string, posX: number, posZ: number, xLength: number, zLength: number, smooth: number, rotate: number): integer
---@field ScreenLightMask_RemoveLight fun(self: XFrameWork.XRenderManager, name: string, key: string)
---@field ScreenLightMask_ClearLight fun(self: XFrameWork.XRenderManager, name: string)
---@field ScreenLightMask_SetLightPos fun(self: XFrameWork.XRenderManager, name: string, key: string, posX: number, posZ: number)
---@field ScreenLightMask_SetLightRange fun(self: XFrameWork.XRenderManager, name: string, key: string, nearRange: number, farRange: number, smooth: number)
---@field ScreenLightMask_HasLight fun(self: XFrameWork.XRenderManager, name: string, key: string): boolean
---@field ScreenLightMask_GetAllLightInfo fun(self: XFrameWork.XRenderManager, name: string): string
---@field ScreenFog_SetConst fun(self: XFrameWork.XRenderManager, name: string, fogTexture?: Engine.Texture?)
---@field ScreenFog_SetClip fun(self: XFrameWork.XRenderManager, name: string, fogClipAlpha: number)
---@field ScreenFog_SetFog fun(self: XFrameWork.XRenderManager, name: string, intensity: number, color: Engine.Color, tiling: Engine.Vector4, speed: Engine.Vector4)
---@field ScreenFog_SetEmission fun(self: XFrameWork.XRenderManager, name: string, emissionColor: Engine.Color, emissionIntensity: number)
---@field ScreenFog_SetFogWeatherIntensity fun(self: XFrameWork.XRenderManager, name: string, intensity: number)
---@field ScreenFog_SetMask fun(self: XFrameWork.XRenderManager, name: string, maskTexture: Engine.Texture?, maskChannel: Engine.Vector3)
---@field ScreenFog_SetMaskChannel fun(self: XFrameWork.XRenderManager, name: string, maskChannel: Engine.Vector3)
---@field SetScreenTopFogColor fun(self: XFrameWork.XRenderManager, name: string, color: Engine.Color)
---@field SetScreenTopFogIntensity fun(self: XFrameWork.XRenderManager, name: string, fogStart: number, fogEnd: number, fogIntensity: number)
---@field ShowScreenTopFog fun(self: XFrameWork.XRenderManager, name: string, color: Engine.Color, fogStart: number, fogEnd: number, fogIntensity: number, duration: number, endCall?: (fun())?)
XFrameWork.XRenderManager = {}

---@class XFrameWork.XRendererLayer : Engine.Component
---@field sortingLayerName string
---@field sortingOrder integer
---@field position Engine.Vector2
---@field bounds Engine.Bounds
---@field isDirty boolean
---@field InitRenderers fun(self: XFrameWork.XRendererLayer)
---@field UpdateRenderersLayer fun(self: XFrameWork.XRendererLayer)
---@field UpdateRenderersOrder fun(self: XFrameWork.XRendererLayer)
---@field SetRendererOrder fun(self: XFrameWork.XRendererLayer, order: integer)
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
---@field Sync_FindTextAsset fun(path: string, name?: string, tag?: string): Engine.Object?
---@field Sync_FindFontAsset fun(path: string, name?: string, tag?: string): Engine.Object?
---@field Sync_FindTextSettings fun(path: string, name?: string, tag?: string): Engine.Object?
---@field Sync_FindMaterial fun(path: string, name?: string, tag?: string): Engine.Object?
---@field Sync_FindAudio fun(path: string, name?: string, tag?: string): Engine.Object?
---@field Sync_FindVideo fun(path: string, name?: string, tag?: string): Engine.Object?
---@field Sync_FindPrefab fun(path: string, name?: string, tag?: string): Engine.Object?
---@field Sync_FindAsset fun(path: string, name?: string, tag?: string): Engine.Object?
---@field Sync_FindTexture fun(path: string, name?: string, tag?: string): Engine.Object?
---@field Sync_FindPlayableAsset fun(path: string, name?: string, tag?: string): Engine.Object?
---@field Sync_FindShader fun(path: string, name?: string, tag?: string): Engine.Object?
---@field Sync_FindSceneRes fun(path: string, name?: string, tag?: string): Engine.Object?
---@field Async_FindTextAsset fun(path: string, name?: string, func?: function?, extra?: function?, tag?: string, batch?: integer, callback?: (fun(asset: Engine.Object?, assetName: string))?)
---@field Async_FindFontAsset fun(path: string, name?: string, func?: function?, extra?: function?, tag?: string, batch?: integer)
---@field Async_FindMaterial fun(path: string, name?: string, func?: function?, extra?: function?, tag?: string, batch?: integer, callback?: (fun(asset: Engine.Object?, assetName: string))?)
---@field Async_FindAudio fun(path: string, name?: string, func?: function?, extra?: function?, tag?: string, batch?: integer)
---@field Async_FindVideo fun(path: string, name?: string, func?: function?, extra?: function?, tag?: string, batch?: integer)
---@field Async_FindPrefab fun(path: string, name?: string, func?: function?, extra?: function?, tag?: string, batch?: integer)
---@field Async_FindPrefab fun(path: string, name: string, callback: (fun(asset: Engine.Object?, assetName: string))?, tag: string?, batch: integer)
---@field Async_FindAsset fun(path: string, name?: string, func?: function?, extra?: function?, tag?: string, batch?: integer, callback?: (fun(asset: Engine.Object?, assetName: string))?)
---@field Async_FindTexture fun(path: string, name?: string, func?: function?, extra?: function?, tag?: string, batch?: integer, callback?: (fun(asset: Engine.Object?, assetName: string))?)
---@field Async_FindPlayableAsset fun(path: string, name?: string, func?: function?, extra?: function?, tag?: string, batch?: integer)
---@field ASync_FindShader fun(path: string, name?: string, func?: function?, extra?: function?, tag?: string, batch?: integer)
---@field Async_FindSceneRes fun(path: string, name?: string, func?: function?, extra?: function?, tag?: string, batch?: integer)
---@field Async_FindScenePreload fun(path: string, name?: string, func?: function?, extra?: function?, tag?: string, batch?: integer)
---@field Sync_FindSpriteAtlas fun(path: string, name?: string, tag?: string): Engine.Object?
---@field Async_FindSpriteAtlas fun(path: string, name?: string, func?: function?, extra?: function?, tag?: string, batch?: integer, callback?: (fun(asset: Engine.Object?, assetName: string))?)
---@field Sync_FindSpriteInSpriteAtlas fun(path: string, name?: string, tag?: string): Engine.Object?
---@field Async_FindSpriteInSpriteAtlas fun(path: string, name?: string, func?: function?, extra?: function?, tag?: string, batch?: integer, callback?: (fun(asset: Engine.Object?, assetName: string))?)
---@field IsAudioAnyWhere fun(path: string, name?: string): boolean
---@field CheckAssetExist fun(assetPath: string): boolean
---@field NewGameObjectAsync fun(original?: Engine.SceneObject?, luaFunc?: function?)
XFrameWork.XResourceFinder = {}

---@class XFrameWork.XResourceGroup
---@field New fun(tag?: string): XFrameWork.XResourceGroup?
---@field GetResTag fun(self: XFrameWork.XResourceGroup): string
---@field Clear fun(self: XFrameWork.XResourceGroup)
XFrameWork.XResourceGroup = {}

---@class XFrameWork.XResourceManager : XFrameWork.XUManager
---@field Instance XFrameWork.XResourceManager? static read-only
---@field UndefObject Engine.Object? static read-only
---@field RES_MANIFEST Engine.BundleManifest? static
---@field DoInit fun(self: XFrameWork.XResourceManager): boolean
---@field LoadSetupInfo fun(self: XFrameWork.XResourceManager): boolean
---@field DoFormatBundlesStatus fun(tips?: string): string
---@field DoGetResLoaderCount fun(): integer
---@field DoGetResTagList fun(): string[]
---@field DoClearBundle fun(clearMode: XFrameWork.XResClearMode, bundleName: string, bUnloadAllObject?: boolean): boolean
---@field DoClearBundlesGroup fun(clearMode: XFrameWork.XResClearMode, resourceTag?: string, bUnloadAllObject?: boolean): integer
---@field DoClearResourcesUnused fun(luaFunc?: function?)
---@field DoAddPreloadBundleName fun(bundleName: string)
---@field DoSetAutoGC fun(bAuto: boolean, iGCNum: integer)
---@field DoClearGC fun(bOnceGC?: boolean, luaFunc?: function?)
---@field IsExtractResource fun(self: XFrameWork.XResourceManager): boolean
---@field BreakExtractResource fun(self: XFrameWork.XResourceManager, isClearDir?: boolean)
---@field SetSplitType fun(self: XFrameWork.XResourceManager, splitType: integer, subPakName?: string)
---@field SetExtractRes fun(self: XFrameWork.XResourceManager, bExtract?: boolean)
---@field ExtractResource fun(self: XFrameWork.XResourceManager, onExtractCall?: (fun(current: integer, total: integer, info: string))?, onExtractEndCall?: (fun(info: string))?, extractAll?: boolean)
---@field IsDataExtract fun(self: XFrameWork.XResourceManager, dataName: string): boolean
---@field AddDataExtract fun(self: XFrameWork.XResourceManager, name: string, hash?: string, size?: integer, data?: string, lang?: string, partId?: integer, partValue?: integer, groupId?: integer)
---@field DoAddDataExtract fun(name: string, hash?: string, size?: integer, data?: string, lang?: string, partId?: integer, partValue?: integer, groupId?: integer)
---@field BreakExtractZipFile fun(self: XFrameWork.XResourceManager)
---@field ExtractZipFile fun(self: XFrameWork.XResourceManager, zipPath: string, desPath: string, bOverwrite?: boolean, onExtractFile?: (fun(name: string))?, endCallback?: (fun(zipPath: string, success: boolean))?)
XFrameWork.XResourceManager = {}

---@class XFrameWork.XResourceUtil
---@field EmptyStringArray string[] static
---@field FormatBundleNameByPath fun(bundlePath: string, assetName?: string, bWithExt?: boolean): string
---@field OnLostBundleLocation fun(bundleName?: string)
---@field GetBundleAllDependCount fun(bundleNameList?: string[]): integer
---@field ReloadBundle fun(bundleName?: string, luaFunc?: function?, hostFunc?: (fun(result: integer, bundleName: string))?)
---@field GetAllLuaPathInBundle fun(bundleName?: string): string[]
---@field SetSplitType fun(splitType: integer, subPakName?: string)
---@field LoadTextFile fun(filePath: string): string?
---@field CopyFromAppToLocal fun(appFilePath: string, localFilePath: string): boolean
---@field IsResMode fun(resMode: XFrameWork.XResMode): boolean
---@field GetBundleDependList fun(bundleName: string): string[]
---@field ReloadResManifest fun(): boolean
---@field IsInPreloadBundleList fun(bundleName: string): boolean
---@field IsInLoaderList fun(bundleName: string): boolean
---@field ClearLuaBundle fun(bUnloadAllObjects?: boolean, bKeepLuaBundle?: boolean)
---@field ClearAllBundle fun(bUnloadAllObjects?: boolean, luaFunc?: function?)
---@field ExtractResource fun(luaFunc?: function?, extractEnd?: function?, extractAll?: boolean): boolean
---@field BreakExtractResource fun(isClearDir?: boolean)
---@field ExtractZipFile fun(zipPath: string, desPath: string, bOverwrite?: boolean, onExtractFile?: (fun(name: string))?, endCallback?: (fun(zipPath: string, success: boolean))?)
---@field BreakExtractZipFile fun()
---@field IsExtractResource fun(): boolean
---@field SetExtractRes fun(bExtract?: boolean)
---@field InitTextSettings fun()
---@field ResetFontEngine fun()
XFrameWork.XResourceUtil = {}

---@class XFrameWork.XSceneLightMaskSetting : Engine.Component
---@field testUpdate boolean
---@field MaskIntensity number
---@field MaskColor Engine.Color
---@field AddLight fun(self: XFrameWork.XSceneLightMaskSetting, key: string, posX: number, posZ: number, nearRange: number, farRange: number): integer
---@field AddLight fun(self: XFrameWork.XSceneLightMaskSetting, key: string, posX: number, posZ: number, xLength: number, zLength: number, smooth: number, rotate: number): integer
---@field RemoveLight fun(self: XFrameWork.XSceneLightMaskSetting, key: string)
---@field ClearLight fun(self: XFrameWork.XSceneLightMaskSetting)
---@field SetLightPos fun(self: XFrameWork.XSceneLightMaskSetting, key: string, posX: number, posZ: number)
---@field SetLightRange fun(self: XFrameWork.XSceneLightMaskSetting, key: string, nearRange: number, farRange: number)
---@field SetMaskColor fun(self: XFrameWork.XSceneLightMaskSetting, color: Engine.Color)
---@field SetMaskIntensity fun(self: XFrameWork.XSceneLightMaskSetting, intensity: number)
---@field PlayLightMask fun(self: XFrameWork.XSceneLightMaskSetting, fromColor: Engine.Color, toColor: Engine.Color, formIntensity: number, toIntensity: number, duration: number, endCall?: (fun())?)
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
---@field DoOpenSuperScene fun(sceneName?: string?): XFrameWork.XSuperScene?
---@field OpenSuperScene fun(self: XFrameWork.XSceneManager, name?: string?): XFrameWork.XSuperScene?
---@field IsSceneInBuildList fun(sceneName: string): boolean
---@field LoadScene fun(sceneName: string, mode?: Engine.LoadSceneMode)
---@field LoadSceneAsync fun(sceneName: string, mode?: Engine.LoadSceneMode)
---@field DoLoadSceneAsync fun(self: XFrameWork.XSceneManager, sceneName: string, mode: Engine.LoadSceneMode)
---@field UnLoadSceneAsync fun(sceneName: string, luaFunc?: function?)
---@field DoUnLoadSceneAsync fun(self: XFrameWork.XSceneManager, sceneName: string, luaFunc?: function?)
XFrameWork.XSceneManager = {}

---@class XFrameWork.XSceneMaterialBatchSetting : Engine.Component
---@field materialItems (XFrameWork.XSceneMaterialBatchSetting.XSceneMaterialMaterialItem?)[]
---@field needUpdate boolean
---@field SetMaterialValue fun(self: XFrameWork.XSceneMaterialBatchSetting, group: integer, propertyName: string, colorValue: Engine.Color, vector4Value: Engine.Vector4, floatValue: number)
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
---@field Rebuild fun(self: XFrameWork.XScrollRect, stage: Engine.CanvasStage)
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
---@field PlayAnimation fun(self: XFrameWork.XSheetAnimator, animName: string): boolean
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
---@field GlowUp fun(self: XFrameWork.XSimplePool, addCount: integer)
---@field InsertObjectToPool fun(self: XFrameWork.XSimplePool, object: Engine.SceneObject)
---@field GetPoolChildCount fun(self: XFrameWork.XSimplePool): integer
---@field GetObjectFromPool fun(self: XFrameWork.XSimplePool, bAutoActive?: boolean): Engine.SceneObject?
---@field ReturnObjectToPool fun(self: XFrameWork.XSimplePool, transform: Engine.Transform)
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
---@field On_Cancel (fun(xGesture: XFrameWork.XGesture?))?
---@field On_Cancel2Fingers (fun(xGesture: XFrameWork.XGesture?))?
---@field On_TouchStart (fun(xGesture: XFrameWork.XGesture?))?
---@field On_TouchDown (fun(xGesture: XFrameWork.XGesture?))?
---@field On_TouchUp (fun(xGesture: XFrameWork.XGesture?))?
---@field On_SimpleTap (fun(xGesture: XFrameWork.XGesture?))?
---@field On_DoubleTap (fun(xGesture: XFrameWork.XGesture?))?
---@field On_LongTapStart (fun(xGesture: XFrameWork.XGesture?))?
---@field On_LongTap (fun(xGesture: XFrameWork.XGesture?))?
---@field On_LongTapEnd (fun(xGesture: XFrameWork.XGesture?))?
---@field On_DragStart (fun(xGesture: XFrameWork.XGesture?))?
---@field On_Drag (fun(xGesture: XFrameWork.XGesture?))?
---@field On_DragEnd (fun(xGesture: XFrameWork.XGesture?))?
---@field On_SwipeStart (fun(xGesture: XFrameWork.XGesture?))?
---@field On_Swipe (fun(xGesture: XFrameWork.XGesture?))?
---@field On_SwipeEnd (fun(xGesture: XFrameWork.XGesture?))?
---@field On_TouchStart2Fingers (fun(xGesture: XFrameWork.XGesture?))?
---@field On_TouchDown2Fingers (fun(xGesture: XFrameWork.XGesture?))?
---@field On_TouchUp2Fingers (fun(xGesture: XFrameWork.XGesture?))?
---@field On_SimpleTap2Fingers (fun(xGesture: XFrameWork.XGesture?))?
---@field On_DoubleTap2Fingers (fun(xGesture: XFrameWork.XGesture?))?
---@field On_LongTapStart2Fingers (fun(xGesture: XFrameWork.XGesture?))?
---@field On_LongTap2Fingers (fun(xGesture: XFrameWork.XGesture?))?
---@field On_LongTapEnd2Fingers (fun(xGesture: XFrameWork.XGesture?))?
---@field On_Twist (fun(xGesture: XFrameWork.XGesture?))?
---@field On_TwistEnd (fun(xGesture: XFrameWork.XGesture?))?
---@field On_PinchIn (fun(xGesture: XFrameWork.XGesture?))?
---@field On_PinchOut (fun(xGesture: XFrameWork.XGesture?))?
---@field On_PinchEnd (fun(xGesture: XFrameWork.XGesture?))?
---@field On_DragStart2Fingers (fun(xGesture: XFrameWork.XGesture?))?
---@field On_Drag2Fingers (fun(xGesture: XFrameWork.XGesture?))?
---@field On_DragEnd2Fingers (fun(xGesture: XFrameWork.XGesture?))?
---@field On_SwipeStart2Fingers (fun(xGesture: XFrameWork.XGesture?))?
---@field On_Swipe2Fingers (fun(xGesture: XFrameWork.XGesture?))?
---@field On_SwipeEnd2Fingers (fun(xGesture: XFrameWork.XGesture?))?
---@field GetTouchCount fun(): integer
---@field GetCamera fun(): Engine.Camera?
---@field GetCurrentPickedObject fun(fingerIndex: integer): Engine.SceneObject?
---@field IsRectUnderTouch fun(rect: Engine.Rect): boolean
---@field SetEnabled fun(value?: boolean)
---@field GetEnabled fun(): boolean
---@field SetEnable2FingersGesture fun(value?: boolean)
---@field GetEnable2FingersGesture fun(): boolean
---@field SetEnableTwist fun(value?: boolean)
---@field GetEnableTwist fun(): boolean
---@field SetEnablePinch fun(value?: boolean)
---@field GetEnablePinch fun(): boolean
---@field SetEnableAutoSelect fun(value?: boolean)
---@field GetEnableAutoSelect fun(): boolean
---@field SetOtherReceiverObject fun(value?: Engine.SceneObject?)
---@field GetOtherReceiverObject fun(): Engine.SceneObject?
---@field SetStationnaryTolerance fun(value: number)
---@field GetStationnaryTolerance fun(): number
---@field SetlongTapTime fun(value: number)
---@field GetlongTapTime fun(): number
---@field SetSwipeTolerance fun(value: number)
---@field GetSwipeTolerance fun(): number
---@field SetMinPinchLength fun(value: number)
---@field GetMinPinchLength fun(): number
---@field SetMinTwistAngle fun(value: number)
---@field GetMinTwistAngle fun(): number
XFrameWork.XSimpleTouch = {}

---@class XFrameWork.XSimpleTouchInput
---@field New fun(): XFrameWork.XSimpleTouchInput?
---@field TouchCount fun(self: XFrameWork.XSimpleTouchInput): integer
---@field GetMouseTouch fun(self: XFrameWork.XSimpleTouchInput, fingerIndex: integer, myFinger?: XFrameWork.XFinger?): XFrameWork.XFinger?
---@field GetSecondFingerPosition fun(self: XFrameWork.XSimpleTouchInput): Engine.Vector2
XFrameWork.XSimpleTouchInput = {}

---@class XFrameWork.XSkeletonObject : Engine.Component
---@field DefaultFillColor Engine.Color
---@field DefaultFillPhase number
---@field DefaultSkinPhase number
---@field SetSkeletonMaterial fun(self: XFrameWork.XSkeletonObject, mat?: Engine.Material?, aniTime?: number)
---@field SetDefaultMaterial fun(self: XFrameWork.XSkeletonObject, aniTime?: number)
---@field SetSkinColor fun(self: XFrameWork.XSkeletonObject, color: Engine.Color, fillValue: number, skinValue: number, time: number, aniTime?: number, bSetDefault?: boolean)
---@field ClearMatValue fun(self: XFrameWork.XSkeletonObject)
---@field ApplyMatValue fun(self: XFrameWork.XSkeletonObject)
---@field SetMatIntValue fun(self: XFrameWork.XSkeletonObject, key: string, val: integer)
---@field SetMatFloatValue fun(self: XFrameWork.XSkeletonObject, key: string, val: integer)
---@field SetMatColorValue fun(self: XFrameWork.XSkeletonObject, key: string, color: Engine.Color)
---@field SetMatVector4Value fun(self: XFrameWork.XSkeletonObject, key: string, value: Engine.Vector4)
XFrameWork.XSkeletonObject = {}

---@class XFrameWork.XSocket
---@field New fun(socketKey: integer): XFrameWork.XSocket?
---@field Connect fun(self: XFrameWork.XSocket, sAddress: string, port: integer, timeout: integer)
---@field Disconnect fun(self: XFrameWork.XSocket, sTips: string, ret: integer)
---@field Destroy fun(self: XFrameWork.XSocket)
---@field OnDisconnect fun(self: XFrameWork.XSocket)
---@field OnConnect fun(self: XFrameWork.XSocket)
---@field OnNetNotify fun(self: XFrameWork.XSocket, netRet: integer, tcpReader?: XFrameWork.XProtoBufReader?)
---@field SocketWrite fun(self: XFrameWork.XSocket, msgid: integer, dataBytes: Engine.Bytes|string)
---@field GetSocketKey fun(self: XFrameWork.XSocket): integer
---@field IsIpv6 fun(self: XFrameWork.XSocket): boolean
XFrameWork.XSocket = {}

---@class XFrameWork.XSocketClient : XFrameWork.XSocket
---@field New fun(socketKey: integer): XFrameWork.XSocketClient?
---@field OnNetworkUpdate fun(self: XFrameWork.XSocketClient)
---@field BindLua_Tcp fun(self: XFrameWork.XSocketClient, luaTable?: table?)
---@field Send fun(self: XFrameWork.XSocketClient, tcpWriter?: XFrameWork.XProtoBufWriter?)
---@field SetMaxSendCount fun(self: XFrameWork.XSocketClient, maxSendCnt: integer)
---@field SetMaxRecvCount fun(self: XFrameWork.XSocketClient, maxRecvCnt: integer)
XFrameWork.XSocketClient = {}

---@class XFrameWork.XStream
---@field IntToSeekOrigin fun(self: XFrameWork.XStream, seekFrom: integer): XFrameWork.SeekOrigin
---@field Dispose fun(self: XFrameWork.XStream)
---@field GetLength fun(self: XFrameWork.XStream): integer|string
---@field GetPosition fun(self: XFrameWork.XStream): integer|string
---@field GetLeftReadLength fun(self: XFrameWork.XStream): integer|string
---@field Seek fun(self: XFrameWork.XStream, offset: integer|string, so: XFrameWork.SeekOrigin) offset: 64-bit, or "#" and its digits
---@field SeekToBegin fun(self: XFrameWork.XStream, offset: integer)
---@field SeekToEnd fun(self: XFrameWork.XStream, offset: integer)
---@field StreamToBytes fun(self: XFrameWork.XStream): Engine.Bytes|string?
---@field Flush fun(self: XFrameWork.XStream)
---@field ReadToEnd fun(self: XFrameWork.XStream): Engine.Bytes|string?
---@field ReadByte fun(self: XFrameWork.XStream): integer
---@field ReadBytes fun(self: XFrameWork.XStream, len: integer): Engine.Bytes|string?
---@field ReadChar fun(self: XFrameWork.XStream): integer
---@field ReadChars fun(self: XFrameWork.XStream, len: integer): integer[]?
---@field ReadInt32 fun(self: XFrameWork.XStream): integer
---@field ReadUInt32 fun(self: XFrameWork.XStream): integer
---@field ReadInt64 fun(self: XFrameWork.XStream): integer|string
---@field ReadUInt64 fun(self: XFrameWork.XStream): integer|string
---@field ReadString fun(self: XFrameWork.XStream): string?
---@field WriteByte fun(self: XFrameWork.XStream, v: integer) v: 0 to 255
---@field WriteBytes fun(self: XFrameWork.XStream, v: Engine.Bytes|string)
---@field WriteChar fun(self: XFrameWork.XStream, v: integer) v: 0 to 65535
---@field WriteChars fun(self: XFrameWork.XStream, units: integer[])
---@field WriteChars fun(self: XFrameWork.XStream, text: string)
---@field WriteInt32 fun(self: XFrameWork.XStream, v: integer)
---@field WriteUInt32 fun(self: XFrameWork.XStream, v: integer)
---@field WriteInt64 fun(self: XFrameWork.XStream, v: integer|string) v: 64-bit, or "#" and its digits
---@field WriteUInt64 fun(self: XFrameWork.XStream, v: integer|string) v: 64-bit, or "#" and its digits
---@field WriteString fun(self: XFrameWork.XStream, v: string)
XFrameWork.XStream = {}

---@class XFrameWork.XSuperMapController : Engine.Component
---@field mapName string
---@field followTrans Engine.Transform?
---@field cam Engine.Camera?
---@field virtualCam Engine.VirtualCamera?
---@field GetSuperMap fun(self: XFrameWork.XSuperMapController): XFrameWork.SuperMap.XSuperMap?
---@field SetFollowTransform fun(self: XFrameWork.XSuperMapController, trans: Engine.Transform?, offset: Engine.Vector3)
---@field SetRun fun(self: XFrameWork.XSuperMapController, bRun?: boolean)
---@field SetLoadCallback fun(self: XFrameWork.XSuperMapController, callback?: (fun())?)
---@field SetThemeCallback fun(self: XFrameWork.XSuperMapController, callback?: (fun(isEnter: integer, themeId: integer, chunkId: integer))?)
---@field SetInitPos fun(self: XFrameWork.XSuperMapController, pos: Engine.Vector3)
---@field ShowViewAtPos fun(self: XFrameWork.XSuperMapController, pos: Engine.Vector3)
---@field Exit fun(self: XFrameWork.XSuperMapController)
XFrameWork.XSuperMapController = {}

---@class XFrameWork.XSuperScene
---@field name string
---@field superMap XFrameWork.SuperMap.XSuperMap?
---@field camera Engine.Camera?
---@field virtualCamera Engine.VirtualCamera?
---@field followTransform Engine.Transform?
---@field New fun(sceneName: string): XFrameWork.XSuperScene?
---@field OnUpdate fun(self: XFrameWork.XSuperScene)
---@field NewSuperMap fun(self: XFrameWork.XSuperScene, mapName: string, mapRoot?: Engine.Transform?): XFrameWork.SuperMap.XSuperMap?
---@field SetFollowTransform fun(self: XFrameWork.XSuperScene, trans: Engine.Transform?, offset: Engine.Vector3)
---@field InitScene fun(self: XFrameWork.XSuperScene)
XFrameWork.XSuperScene = {}

---@class XFrameWork.XTime
---@field GetTimestamp fun(): integer
---@field GetMilliTimestamp fun(): integer|string
---@field GetMilliTimestampStr fun(): string
---@field TimestampToLocalDateTime fun(timestamp: integer): Engine.DateTime
---@field TimestampFormatLocal fun(timestamp: integer, format: string): string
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
---@field SetMaskColor fun(self: XFrameWork.XToonFogSetting, col: Engine.Color)
---@field ClearMaskAll fun(self: XFrameWork.XToonFogSetting)
---@field SetMaskChannel fun(self: XFrameWork.XToonFogSetting, vec3: Engine.Vector3)
---@field UpdateMask fun(self: XFrameWork.XToonFogSetting)
---@field UpdateMain fun(self: XFrameWork.XToonFogSetting)
---@field UpdateEmission fun(self: XFrameWork.XToonFogSetting)
---@field UpdateFogWeatherIntensity fun(self: XFrameWork.XToonFogSetting)
---@field SetMaskCircle fun(self: XFrameWork.XToonFogSetting, orgPoint: Engine.Vector2, radius: number, maskIntensity?: number, isClearRange?: boolean)
---@field SetMaskRange fun(self: XFrameWork.XToonFogSetting, posList?: Engine.Vector2[]?, maskIntensity?: number, isClearRange?: boolean, duration?: number)
---@field PlayMainFog fun(self: XFrameWork.XToonFogSetting, fogCol: Engine.Color, fogVal: number, emissionCol: Engine.Color, emissionVal: number, duration?: number, endCall?: (fun())?)
---@field PlayWeatherFog fun(self: XFrameWork.XToonFogSetting, fromIntensity: number, toIntensity: number, duration?: number, endCall?: (fun())?)
XFrameWork.XToonFogSetting = {}

---@class XFrameWork.XToonPropertySetting : Engine.Component
---@field followNode Engine.Transform?
---@field coverMap Engine.Texture?
---@field coverValue number
---@field intensity number
---@field outlineScale number
---@field HasCorverMat fun(self: XFrameWork.XToonPropertySetting, key: string): boolean
---@field HasAnyCorverMat fun(self: XFrameWork.XToonPropertySetting): boolean
---@field AddCorverMat fun(self: XFrameWork.XToonPropertySetting, key: string, mat: Engine.Material?, coverVal: number)
---@field RemoveCorverMat fun(self: XFrameWork.XToonPropertySetting, key: string)
---@field ClearCorverMat fun(self: XFrameWork.XToonPropertySetting)
---@field SetCorverMap fun(self: XFrameWork.XToonPropertySetting, coverTex: Engine.Texture?, coverVal: number)
XFrameWork.XToonPropertySetting = {}

---@class XFrameWork.XToonShaderSetting : Engine.Component
---@field basePowValue number
---@field initOutline boolean
---@field initOutlineWidth number
---@field initOutlineColor Engine.Color
---@field addMaterialList (XFrameWork.XToonShaderSetting.XToonShaderMaterialSetting?)[]
---@field SetBaseColor fun(self: XFrameWork.XToonShaderSetting, color: Engine.Color, value: number, duration: number)
---@field AddCoverColor fun(self: XFrameWork.XToonShaderSetting, color: Engine.Color, coverVal: number, powVal: number, time: number)
---@field SetOutlineColor fun(self: XFrameWork.XToonShaderSetting, color: Engine.Color)
---@field SetOutlineWidth fun(self: XFrameWork.XToonShaderSetting, width: number)
---@field AddMaterialGroup fun(self: XFrameWork.XToonShaderSetting, key: string)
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
---@field SetSize fun(self: XFrameWork.XTouchBoxData, size: Engine.Vector3)
---@field SetCenter fun(self: XFrameWork.XTouchBoxData, center: Engine.Vector3)
XFrameWork.XTouchBoxData = {}

---@class XFrameWork.XTouchManager : XFrameWork.XUManager
---@field Instance XFrameWork.XTouchManager? static read-only
---@field mSimpleTouch XFrameWork.XSimpleTouch?
---@field DoInit fun(self: XFrameWork.XTouchManager): boolean
---@field OnEnableSimpleTouch fun(self: XFrameWork.XTouchManager, bEnable?: boolean)
---@field EnableSimpleTouch fun(bEnable?: boolean)
---@field GetSimpleTouch fun(): XFrameWork.XSimpleTouch?
---@field EventSystemRaycastAll fun(pos: Engine.Vector2): Engine.RaycastResult[]
---@field TouchAllHitUI fun(pos: Engine.Vector2): Engine.RaycastResult[]
---@field EventSystemRaycastGameObject fun(pos: Engine.Vector2): Engine.SceneObject?
---@field IsPointerOverGameObject fun(bCheckFinger?: boolean, fingerId?: integer): boolean
---@field GetCurrentSelectedGameObject fun(): Engine.SceneObject?
---@field GetCurrentSelectedGameObjectTag fun(): string?
---@field TouchHitIgnoreUI fun(screenPos: Engine.Vector2, fingerId?: integer): Engine.RaycastHit
---@field TouchAllHitIgnoreUI fun(screenPos: Engine.Vector2, fingerId?: integer): Engine.RaycastHit[]
---@field TouchRaycastHit fun(screenPos: Engine.Vector2, fingerId: integer): Engine.RaycastHit
---@field TouchRaycastHits fun(screenPos: Engine.Vector2, fingerId: integer): Engine.RaycastHit[]?
---@field TouchHitObject fun(screenPos: Engine.Vector2, fingerId: integer): Engine.SceneObject?
---@field TouchHitObjects fun(screenPos: Engine.Vector2, ignoreUI?: boolean, fingerId?: integer): (Engine.SceneObject?)[]
---@field TouchHitRays fun(screenPos: Engine.Vector2, fingerId: integer, hitAll?: boolean): Engine.RaycastHit[]?
---@field GetTouchScreenKeyboradArea fun(): Engine.Rect
XFrameWork.XTouchManager = {}

---@class XFrameWork.XTweenUtil
---@field New fun(): XFrameWork.XTweenUtil?
---@field Nest fun(sequence: Engine.Sequence, seconds: number, callback?: (fun(value: number))?, curveData?: any)
---@field To fun(sequence: Engine.Sequence, from: number, to: number, duration: number, func?: (fun(value: number))?, curveData?: any)
---@field NumberTo fun(from: number, to: number, duration: number, func?: (fun(value: number))?): Engine.Tween?
---@field Curve fun(sequence: Engine.Sequence, curveData?: any, func?: (fun(value: number))?)
---@field CurveTime fun(data?: any): number
XFrameWork.XTweenUtil = {}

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
---@field OnEffectHandler (fun(sceneObject: Engine.SceneObject?, released: boolean))?
---@field OnDownHandler (fun(sceneObject: Engine.SceneObject?, pointerEvent: Engine.PointerEvent?))?
---@field OnEnterHandler (fun(sceneObject: Engine.SceneObject?, pointerEvent: Engine.PointerEvent?))?
---@field OnMoveHandler (fun(sceneObject: Engine.SceneObject?, pointerEvent: Engine.PointerEvent?))?
---@field OnUpHandler (fun(sceneObject: Engine.SceneObject?, pointerEvent: Engine.PointerEvent?))?
---@field OnClickHandler (fun(sceneObject: Engine.SceneObject?, pointerEvent: Engine.PointerEvent?))?
---@field OnExitHandler (fun(sceneObject: Engine.SceneObject?, pointerEvent: Engine.PointerEvent?))?
---@field OnPressHandler (fun(sceneObject: Engine.SceneObject?, pointerEvent: Engine.PointerEvent?))?
---@field pressInterval number
---@field pressTriggerTime number
---@field pressLoop integer
---@field text string
---@field isPress boolean
---@field buttonState integer
---@field Get fun(object: Engine.SceneObject): XFrameWork.XUIButton?
---@field ExecuteClick fun(self: XFrameWork.XUIButton, eventData?: Engine.PointerEvent?)
---@field SetText fun(self: XFrameWork.XUIButton, text: string)
---@field SetUIText fun(self: XFrameWork.XUIButton, label?: XFrameWork.XUIText?)
---@field AddUIText fun(self: XFrameWork.XUIButton, label?: XFrameWork.XUIText?)
---@field SetEffectType fun(self: XFrameWork.XUIButton, type: XFrameWork.XUIButtonEffectType)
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
---@field onItemDraw (fun(item: Engine.RectTransform?, dataPos: integer))?
---@field onItemReturn (fun(item: Engine.RectTransform?, dataPos: integer))?
---@field onCenter (fun(item: Engine.RectTransform?, dataPos: integer))?
---@field Initialize fun(self: XFrameWork.XUICircleScroll, poolSize: integer)
---@field InitItemList fun(self: XFrameWork.XUICircleScroll)
---@field SetMoveType fun(self: XFrameWork.XUICircleScroll, moveType: XFrameWork.XUICircleScroll.MoveType, speed: number)
---@field SetClickStatus fun(self: XFrameWork.XUICircleScroll, click?: boolean)
---@field StartMove fun(self: XFrameWork.XUICircleScroll, isStop?: boolean, isLeft?: boolean)
---@field MoveOneStep fun(self: XFrameWork.XUICircleScroll, isLeft?: boolean)
---@field MoveToCenter fun(self: XFrameWork.XUICircleScroll, index: integer)
---@field OnClickItem fun(self: XFrameWork.XUICircleScroll, index: integer)
---@field OnMoveToCenter fun(self: XFrameWork.XUICircleScroll, index: integer)
---@field GetDestination fun(self: XFrameWork.XUICircleScroll, index: integer): Engine.Vector2
---@field GetNearestIndex fun(self: XFrameWork.XUICircleScroll, position: Engine.Vector2): integer
---@field ResetItemPosIndex fun(self: XFrameWork.XUICircleScroll)
---@field MakeNewItem fun(self: XFrameWork.XUICircleScroll, index: integer): Engine.RectTransform?
---@field DoDrawItem fun(self: XFrameWork.XUICircleScroll, item: Engine.RectTransform, index: integer)
---@field ReturnUnusedItem fun(self: XFrameWork.XUICircleScroll, item: Engine.RectTransform, dataIndex: integer)
---@field InsertAtHead fun(self: XFrameWork.XUICircleScroll): boolean
---@field InsertAtTail fun(self: XFrameWork.XUICircleScroll): boolean
---@field RemoveFromHead fun(self: XFrameWork.XUICircleScroll): boolean
---@field RemoveFormTail fun(self: XFrameWork.XUICircleScroll): boolean
---@field UpdateItems fun(self: XFrameWork.XUICircleScroll, viewBounds: Engine.Bounds, contentBounds: Engine.Bounds): boolean
---@field UpdateBounds fun(self: XFrameWork.XUICircleScroll, updateItems?: boolean)
---@field GetItemSize fun(self: XFrameWork.XUICircleScroll): number
---@field GetConstrainCount fun(self: XFrameWork.XUICircleScroll): integer
---@field UpdateChildLayer fun(self: XFrameWork.XUICircleScroll, parent: Engine.Transform, layer: integer)
XFrameWork.XUICircleScroll = {}

---@class XFrameWork.XUICircleScrollItem : Engine.Component
---@field scrollRect XFrameWork.XUICircleScroll?
---@field dataIndex integer
---@field posIndex integer
---@field onClick (fun(dataPos: integer))?
---@field OnPointerClick fun(self: XFrameWork.XUICircleScrollItem, event: Engine.PointerEvent)
XFrameWork.XUICircleScrollItem = {}

---@class XFrameWork.XUIClickListener : Engine.Component
---@field onClick (fun(sceneObject: Engine.SceneObject?))?
---@field onPointerUp (fun(sceneObject: Engine.SceneObject?))?
---@field onPointerDown (fun(sceneObject: Engine.SceneObject?))?
---@field onLongClick (fun(sceneObject: Engine.SceneObject?))?
---@field longPressRepeat boolean
---@field longPressThreshold number
---@field clickDisLimit number
---@field Get fun(object: Engine.SceneObject): XFrameWork.XUIClickListener?
---@field CheckValid fun(self: XFrameWork.XUIClickListener): boolean
---@field CheckDistance fun(self: XFrameWork.XUIClickListener, x: number, y: number): boolean
---@field ExecuteClick fun(self: XFrameWork.XUIClickListener, eventData?: Engine.PointerEvent?)
---@field OnPointerClick fun(self: XFrameWork.XUIClickListener, eventData: Engine.PointerEvent)
---@field OnPointerDown fun(self: XFrameWork.XUIClickListener, eventData: Engine.PointerEvent)
---@field OnPointerUp fun(self: XFrameWork.XUIClickListener, eventData: Engine.PointerEvent)
---@field OnPointerExit fun(self: XFrameWork.XUIClickListener, eventData: Engine.PointerEvent)
XFrameWork.XUIClickListener = {}

---@class XFrameWork.XUIClickScale : Engine.Component
---@field clickScaleTime number
---@field clickScaleDown number
---@field clickScaleUp number
---@field seqUpTween Engine.Tween?
---@field downTween Engine.Tween?
---@field Get fun(object: Engine.SceneObject): XFrameWork.XUIClickScale?
---@field SetOriginScaleX fun(self: XFrameWork.XUIClickScale, bSet: boolean, scaleX: number)
---@field CheckValid fun(self: XFrameWork.XUIClickScale): boolean
---@field OnPointerDown fun(self: XFrameWork.XUIClickScale, eventData: Engine.PointerEvent)
---@field OnPointerUp fun(self: XFrameWork.XUIClickScale, eventData: Engine.PointerEvent)
XFrameWork.XUIClickScale = {}

---@class XFrameWork.XUIDrag : Engine.Component
---@field onInitializePotentialDrag (fun(pointerEvent: Engine.PointerEvent))?
---@field onBeginDrag (fun(pointerEvent: Engine.PointerEvent))?
---@field onDrag (fun(pointerEvent: Engine.PointerEvent))?
---@field onEndDrag (fun(pointerEvent: Engine.PointerEvent))?
---@field rootParent Engine.SceneObject?
---@field dragMode XFrameWork.XUIDrag.DragMode
---@field resetChildPivot boolean
---@field restriction XFrameWork.XUIDrag.Restriction
---@field dragRoot Engine.SceneObject?
---@field dragOrigin Engine.RectTransform?
---@field dragTrans Engine.RectTransform?
---@field isDraging boolean
---@field follow boolean
---@field OnInitializePotentialDrag fun(self: XFrameWork.XUIDrag, eventData: Engine.PointerEvent)
---@field OnBeginDrag fun(self: XFrameWork.XUIDrag, eventData: Engine.PointerEvent)
---@field OnEndDrag fun(self: XFrameWork.XUIDrag, eventData: Engine.PointerEvent)
---@field OnDrag fun(self: XFrameWork.XUIDrag, eventData: Engine.PointerEvent)
XFrameWork.XUIDrag = {}

---@class XFrameWork.XUIDragHandler : Engine.Component
---@field OnDragHandler (fun(sceneObject: Engine.SceneObject?, pointerEvent: Engine.PointerEvent))?
---@field OnBeginHandler (fun(sceneObject: Engine.SceneObject?, pointerEvent: Engine.PointerEvent))?
---@field OnEndDragHandler (fun(sceneObject: Engine.SceneObject?, pointerEvent: Engine.PointerEvent))?
---@field OnInitializePotentialDragHandler (fun(sceneObject: Engine.SceneObject?, pointerEvent: Engine.PointerEvent))?
---@field isDraging boolean
---@field OnDrag fun(self: XFrameWork.XUIDragHandler, eventData: Engine.PointerEvent)
---@field OnBeginDrag fun(self: XFrameWork.XUIDragHandler, eventData: Engine.PointerEvent)
---@field OnEndDrag fun(self: XFrameWork.XUIDragHandler, eventData: Engine.PointerEvent)
---@field OnInitializePotentialDrag fun(self: XFrameWork.XUIDragHandler, eventData: Engine.PointerEvent)
XFrameWork.XUIDragHandler = {}

---@class XFrameWork.XUIDropdown : Engine.Dropdown
---@field AddOption fun(self: XFrameWork.XUIDropdown, option: string)
---@field OnPointerClick fun(self: XFrameWork.XUIDropdown, eventData: Engine.PointerEvent)
---@field OnSubmit fun(self: XFrameWork.XUIDropdown, eventData: Engine.EventData)
XFrameWork.XUIDropdown = {}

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
---@field onBeginDrag (fun(sceneObject: Engine.SceneObject?, pointerEvent: Engine.PointerEvent))?
---@field onCancel (fun(sceneObject: Engine.SceneObject?, eventData: Engine.EventData))?
---@field onDeselect (fun(sceneObject: Engine.SceneObject?, eventData: Engine.EventData))?
---@field onDrag (fun(sceneObject: Engine.SceneObject?, pointerEvent: Engine.PointerEvent))?
---@field onDrop (fun(sceneObject: Engine.SceneObject?, pointerEvent: Engine.PointerEvent))?
---@field onEndDrag (fun(sceneObject: Engine.SceneObject?, pointerEvent: Engine.PointerEvent))?
---@field onInitializePotentialDrag (fun(sceneObject: Engine.SceneObject?, pointerEvent: Engine.PointerEvent))?
---@field onMove (fun(sceneObject: Engine.SceneObject?, axisEvent: Engine.AxisEvent))?
---@field onSelect (fun(sceneObject: Engine.SceneObject?, eventData: Engine.EventData))?
---@field onSubmit (fun(sceneObject: Engine.SceneObject?, eventData: Engine.EventData))?
---@field Get fun(object: Engine.SceneObject): XFrameWork.XUIEventListener?
---@field OnBeginDrag fun(self: XFrameWork.XUIEventListener, eventData: Engine.PointerEvent)
---@field OnDrag fun(self: XFrameWork.XUIEventListener, eventData: Engine.PointerEvent)
---@field OnEndDrag fun(self: XFrameWork.XUIEventListener, eventData: Engine.PointerEvent)
---@field OnInitializePotentialDrag fun(self: XFrameWork.XUIEventListener, eventData: Engine.PointerEvent)
---@field OnDrop fun(self: XFrameWork.XUIEventListener, eventData: Engine.PointerEvent)
---@field OnSelect fun(self: XFrameWork.XUIEventListener, eventData: Engine.EventData)
---@field OnDeselect fun(self: XFrameWork.XUIEventListener, eventData: Engine.EventData)
---@field OnMove fun(self: XFrameWork.XUIEventListener, eventData: Engine.AxisEvent)
---@field OnSubmit fun(self: XFrameWork.XUIEventListener, eventData: Engine.EventData)
---@field OnCancel fun(self: XFrameWork.XUIEventListener, eventData: Engine.EventData)
XFrameWork.XUIEventListener = {}

---@class XFrameWork.XUIFollow : Engine.Component
---@field m_target Engine.Transform?
---@field m_offset Engine.Vector3
---@field SetFollow fun(self: XFrameWork.XUIFollow, target: Engine.Transform?, offset: Engine.Vector3)
XFrameWork.XUIFollow = {}

---@class XFrameWork.XUIHollowImage : Engine.Component
---@field m_Target Engine.RectTransform?
---@field m_Canvas Engine.Transform?
---@field OnCreate fun(self: XFrameWork.XUIHollowImage)
---@field GetTargetRect fun(self: XFrameWork.XUIHollowImage, target?: Engine.RectTransform?): Engine.Vector4
XFrameWork.XUIHollowImage = {}

---@class XFrameWork.XUIHyper : Engine.Component
---@field OnCreate fun(self: XFrameWork.XUIHyper)
---@field OnPointerClick fun(self: XFrameWork.XUIHyper, eventData: Engine.PointerEvent)
---@field Init fun(self: XFrameWork.XUIHyper)
---@field SetCamera fun(self: XFrameWork.XUIHyper, camera?: Engine.Camera?)
---@field SetHyperCb fun(self: XFrameWork.XUIHyper, callback?: (fun(link: string))?)
XFrameWork.XUIHyper = {}

---@class XFrameWork.XUIImageMat : Engine.Component
---@field materialArr (Engine.Material?)[]
---@field Get fun(object: Engine.SceneObject): XFrameWork.XUIImageMat?
---@field OnSetFloatVlaue fun(self: XFrameWork.XUIImageMat, key: string, value: number)
---@field OnSetLerpVlaue fun(self: XFrameWork.XUIImageMat, key: string, value: number, value2: number, time: number)
---@field OnSkipVlaue fun(self: XFrameWork.XUIImageMat, times: number)
---@field CutIndexMaterial fun(self: XFrameWork.XUIImageMat, index: integer)
---@field UpdateMove fun(self: XFrameWork.XUIImageMat, index1: integer, index2: integer)
XFrameWork.XUIImageMat = {}

---@class XFrameWork.XUIImageStateList : Engine.Component
---@field m_stateList (Engine.Sprite?)[]
---@field m_state integer
---@field m_target Engine.Component?
---@field OnStart fun(self: XFrameWork.XUIImageStateList)
---@field SetState fun(self: XFrameWork.XUIImageStateList, index: integer)
---@field SetComponent fun(self: XFrameWork.XUIImageStateList, target?: Engine.Component?, sprite?: Engine.Sprite?)
XFrameWork.XUIImageStateList = {}

---@class XFrameWork.XUIInputField : XUIInputFieldBase
---@field SetOnChangeEvent fun(self: XFrameWork.XUIInputField, luaFunction?: (fun(text: string))?)
---@field SetOnEndEditEvent fun(self: XFrameWork.XUIInputField, luaFunction?: (fun(text: string))?)
---@field SetPlaceHolderText fun(self: XFrameWork.XUIInputField, text: string)
XFrameWork.XUIInputField = {}

---@class XFrameWork.XUILoadImage : Engine.Component
---@field pngPath string
---@field image Engine.UIImage?
---@field imgType Engine.UIImage.Type
---@field fullTop boolean
---@field bImageNativeSize boolean
---@field bImageColor boolean
---@field timeOut integer
---@field LoadFile fun(self: XFrameWork.XUILoadImage, func?: function?)
---@field FillImage fun(self: XFrameWork.XUILoadImage, bytes?: Engine.Bytes|string?)
---@field FillImageStr fun(self: XFrameWork.XUILoadImage, text: string)
XFrameWork.XUILoadImage = {}

---@class XFrameWork.XUIMeshText : Engine.WorldText
XFrameWork.XUIMeshText = {}

---@class XFrameWork.XUIParticleMask : Engine.Component
---@field tickRefreshTime number
---@field MaskRenderRect fun(self: XFrameWork.XUIParticleMask)
---@field AddParticleMask fun(object?: Engine.SceneObject?)
---@field ChangeAllRect fun(object?: Engine.SceneObject?)
XFrameWork.XUIParticleMask = {}

---@class XFrameWork.XUIParticleSort : Engine.Component
---@field initOrder integer
---@field sortLayerName string
---@field internalInitSorting boolean
---@field particleMask boolean
---@field SetLayerName fun(self: XFrameWork.XUIParticleSort, name: string)
---@field SetParentOrder fun(self: XFrameWork.XUIParticleSort, order: integer)
---@field SetInitOrder fun(self: XFrameWork.XUIParticleSort, order: integer)
---@field SetCheckInitValue fun(self: XFrameWork.XUIParticleSort, check?: boolean)
---@field UpdateSorting fun(self: XFrameWork.XUIParticleSort)
XFrameWork.XUIParticleSort = {}

---@class XFrameWork.XUIPointUtil
---@field convertedPos Engine.Vector2 static
---@field New fun(): XFrameWork.XUIPointUtil?
---@field GetScreenPoint fun(m_UICanvas: Engine.Canvas, trans: Engine.Transform): Engine.Vector2
---@field InverseScreenPoint fun(canvas: Engine.Canvas, screenPoint: Engine.Vector2, uiCamera?: Engine.Camera?): Engine.Vector2
---@field GetColliderSize fun(cam: Engine.Camera?, trans: Engine.Transform): Engine.Vector2
---@field GetColliderCenter fun(cam: Engine.Camera?, trans: Engine.Transform): Engine.Vector2
XFrameWork.XUIPointUtil = {}

---@class XFrameWork.XUIPreAsset : Engine.Component
---@field matNameList string[]
---@field matList (Engine.Material?)[]
---@field pipelineAssetList (Engine.PipelineAsset?)[]
---@field Clear fun(self: XFrameWork.XUIPreAsset)
---@field AddMaterial fun(self: XFrameWork.XUIPreAsset, name: string, mat?: Engine.Material?)
---@field FindMaterial fun(self: XFrameWork.XUIPreAsset, name: string): Engine.Material?
XFrameWork.XUIPreAsset = {}

---@class XFrameWork.XUIScreenShot : Engine.Component
---@field mWXShareOK integer static
---@field mIOSDingYue integer static
---@field mShotCamera Engine.Camera?
---@field mIsShot boolean
---@field CaptureScreen fun(self: XFrameWork.XUIScreenShot, rect: Engine.Rect, bAlpha: boolean, shotFileName: string, luaCallFunc?: function?)
XFrameWork.XUIScreenShot = {}

---@class XFrameWork.XUIScrollBar : XFrameWork.XScrollbar
---@field OnPointerDown fun(self: XFrameWork.XUIScrollBar, event: Engine.PointerEvent)
XFrameWork.XUIScrollBar = {}

---@class XFrameWork.XUIScrollItem : Engine.Component
---@field scrollRect XFrameWork.XUIScrollRect?
---@field IsValidScrollRect fun(self: XFrameWork.XUIScrollItem): boolean
---@field OnBeginDrag fun(self: XFrameWork.XUIScrollItem, event: Engine.PointerEvent)
---@field OnDrag fun(self: XFrameWork.XUIScrollItem, event: Engine.PointerEvent)
---@field OnEndDrag fun(self: XFrameWork.XUIScrollItem, event: Engine.PointerEvent)
---@field OnScroll fun(self: XFrameWork.XUIScrollItem, event: Engine.PointerEvent)
XFrameWork.XUIScrollItem = {}

---@class XFrameWork.XUIScrollRect : XFrameWork.XScrollRect
---@field ITEM_NAME string static
---@field ITEM_TEMPLATE_NAME string static
---@field HIDE_TEMPLATE_NAME string static
---@field ITEM_POOL_NAME string static
---@field ITEM_ROOT_NAME string static
---@field TEST_TEMPLATE_NAME string static
---@field TEST_HIDE_TEMPLATE_NAME string static
---@field onItemDraw (fun(item: Engine.RectTransform?, dataPos: integer, from: XFrameWork.XUIScrollRect.FromHeadTail, bReset: boolean))?
---@field onItemReturn (fun(item: Engine.RectTransform?, dataPos: integer))?
---@field onItemReachHead (fun(reached: boolean))?
---@field onItemReachTail (fun(reached: boolean))?
---@field onCenterModeLateUpdate (fun(item: Engine.RectTransform?, dataPos: integer, closeness: number))?
---@field onCenterModeSelChange (fun(item: Engine.RectTransform?, dataPos: integer))?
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
---@field Initialize fun(self: XFrameWork.XUIScrollRect, poolSize: integer)
---@field CheckUpdateIsHorizontal fun(self: XFrameWork.XUIScrollRect)
---@field CheckUpdateHV fun(self: XFrameWork.XUIScrollRect)
---@field DoDisableHV fun(self: XFrameWork.XUIScrollRect)
---@field GetConstrainCount fun(self: XFrameWork.XUIScrollRect): integer
---@field IsValidContentAnchorPivot fun(self: XFrameWork.XUIScrollRect): boolean
---@field UpdateChildLayer fun(self: XFrameWork.XUIScrollRect, parent: Engine.Transform, layer: integer)
---@field GetPaddingSize fun(self: XFrameWork.XUIScrollRect): number
---@field GetSpacing fun(self: XFrameWork.XUIScrollRect): number
---@field GetItemByPos fun(self: XFrameWork.XUIScrollRect, dataPos: integer): Engine.RectTransform?
---@field GetDataPosByItemName fun(self: XFrameWork.XUIScrollRect, name: string): integer
---@field GetDataPosOfFirstCol fun(self: XFrameWork.XUIScrollRect, dataPos: integer, count: integer): integer
---@field GetDataPosOfLastCol fun(self: XFrameWork.XUIScrollRect, dataPos: integer, count: integer): integer
---@field MakeNewItem fun(self: XFrameWork.XUIScrollRect, dataPos: integer, fromHeadTail: XFrameWork.XUIScrollRect.FromHeadTail): Engine.RectTransform?
---@field DoDrawItem fun(self: XFrameWork.XUIScrollRect, item: Engine.RectTransform, dataPos: integer, fromHeadTail: XFrameWork.XUIScrollRect.FromHeadTail, bReset?: boolean)
---@field ReturnUnusedItem fun(self: XFrameWork.XUIScrollRect, item: Engine.RectTransform, dataPos: integer)
---@field GetItemRange fun(self: XFrameWork.XUIScrollRect, item: Engine.RectTransform?, dataPos: integer, bWithSpacing?: boolean): number
---@field GetItemSpacing fun(self: XFrameWork.XUIScrollRect): number
---@field GetItemOffset fun(self: XFrameWork.XUIScrollRect, range: number): Engine.Vector2
---@field GetItemBounds fun(self: XFrameWork.XUIScrollRect, dataPos: integer): Engine.Bounds
---@field IsItemInViewBounds fun(self: XFrameWork.XUIScrollRect, dataPos: integer): boolean
---@field InsertItemLineToTail fun(self: XFrameWork.XUIScrollRect): number
---@field InsertItemLineToHead fun(self: XFrameWork.XUIScrollRect): number
---@field RemoveItemLineFromHead fun(self: XFrameWork.XUIScrollRect): number
---@field RemoveItemLineFromTail fun(self: XFrameWork.XUIScrollRect): number
---@field UpdateItemOverflowRange fun(self: XFrameWork.XUIScrollRect, range: number)
---@field UpdateItems fun(self: XFrameWork.XUIScrollRect, viewBounds: Engine.Bounds, contentBounds: Engine.Bounds): boolean
---@field UpdateItemsV fun(self: XFrameWork.XUIScrollRect, viewBounds: Engine.Bounds, contentBounds: Engine.Bounds): boolean
---@field UpdateItemsH fun(self: XFrameWork.XUIScrollRect, viewBounds: Engine.Bounds, contentBounds: Engine.Bounds): boolean
---@field GetElasticDragRange fun(self: XFrameWork.XUIScrollRect): number
---@field OnElasticLateUpdate fun(self: XFrameWork.XUIScrollRect, offset: number): boolean
---@field OnUpdateBounds fun(self: XFrameWork.XUIScrollRect): boolean
---@field DoRefreshToTarget fun(self: XFrameWork.XUIScrollRect, toMode: XFrameWork.XUIScrollRect.RefreshTo, toCustom?: integer, toScrollMode?: XFrameWork.XUIScrollRect.ScrollTo)
---@field DoScrollToTarget fun(self: XFrameWork.XUIScrollRect, toMode: XFrameWork.XUIScrollRect.ScrollTo, toCustom?: integer)
---@field RefreshToTarget fun(self: XFrameWork.XUIScrollRect)
---@field SyncRefreshToTarget fun(self: XFrameWork.XUIScrollRect, toMode: XFrameWork.XUIScrollRect.RefreshTo, start: integer, toScrollMode: XFrameWork.XUIScrollRect.ScrollTo)
---@field AsyncRefreshToTarget fun(self: XFrameWork.XUIScrollRect, toMode: XFrameWork.XUIScrollRect.RefreshTo, start: integer, toScrollMode: XFrameWork.XUIScrollRect.ScrollTo): Engine.Task
---@field ScrollToTarget fun(self: XFrameWork.XUIScrollRect)
---@field CoScrollToTarget fun(self: XFrameWork.XUIScrollRect, anchor: XFrameWork.XUIScrollRect.ScrollTo, target: integer): Engine.Task
---@field RefreshSimpleScroll fun(self: XFrameWork.XUIScrollRect, toMode: XFrameWork.XUIScrollRect.RefreshTo)
---@field InitFormFirst fun(self: XFrameWork.XUIScrollRect)
---@field InitFromLast fun(self: XFrameWork.XUIScrollRect)
---@field DelayResetPos fun(self: XFrameWork.XUIScrollRect): Engine.Task
---@field ResetPos fun(self: XFrameWork.XUIScrollRect)
---@field GetDataPosOnCurrentFirst fun(self: XFrameWork.XUIScrollRect): integer
---@field GetDataPosOnLastPageFirst fun(self: XFrameWork.XUIScrollRect): integer
---@field GetDataPosOnFirstPageFirst fun(self: XFrameWork.XUIScrollRect): integer
---@field ClearItemList fun(self: XFrameWork.XUIScrollRect)
---@field DrawItemByPos fun(self: XFrameWork.XUIScrollRect, dataPos: integer)
---@field DrawItemAll fun(self: XFrameWork.XUIScrollRect)
---@field AddItemByDataPos fun(self: XFrameWork.XUIScrollRect, dataPos: integer)
---@field RemoveItemByDataPos fun(self: XFrameWork.XUIScrollRect, dataPos: integer)
---@field SetNormalizedPosition fun(self: XFrameWork.XUIScrollRect, value: number, axis: integer)
---@field UpdateScrollbars fun(self: XFrameWork.XUIScrollRect, offset: Engine.Vector2)
---@field GetHorizontalNormalizedPosition fun(self: XFrameWork.XUIScrollRect): number
---@field GetVerticalNormalizedPosition fun(self: XFrameWork.XUIScrollRect): number
---@field GetItemBoundsCenterOffset fun(self: XFrameWork.XUIScrollRect, dataPos: integer): number
---@field GetDataPosOfCenterNearest fun(self: XFrameWork.XUIScrollRect): integer
---@field CenterMode_OnLateUpdate fun(self: XFrameWork.XUIScrollRect)
---@field CenterMode_OnEndDrag fun(self: XFrameWork.XUIScrollRect)
---@field TestMode fun(self: XFrameWork.XUIScrollRect)
---@field TestCreateTemplate fun(self: XFrameWork.XUIScrollRect)
---@field TestAddChildItem fun(self: XFrameWork.XUIScrollRect, parent: Engine.Transform, index: integer): Engine.RectTransform?
---@field TestAddRectTransformAnchorTopLeft fun(self: XFrameWork.XUIScrollRect, object: Engine.SceneObject): Engine.RectTransform?
---@field TestAddRectTransformAnchorStretch fun(self: XFrameWork.XUIScrollRect, object: Engine.SceneObject): Engine.RectTransform?
---@field TestOnDrawItem fun(self: XFrameWork.XUIScrollRect, item: Engine.RectTransform, dataPos: integer)
XFrameWork.XUIScrollRect = {}

---@class XFrameWork.XUIScrollRectForwardMover : Engine.Component
---@field mFilterValue number
---@field mClickSpeed number
---@field mMoveDis number
---@field mFilterMinV number
---@field mVelocity Engine.Vector2
---@field mSmoothTime number
---@field MoveForwardIndex fun(self: XFrameWork.XUIScrollRectForwardMover, index: integer)
---@field StopMove fun(self: XFrameWork.XUIScrollRectForwardMover)
XFrameWork.XUIScrollRectForwardMover = {}

---@class XFrameWork.XUIScrollVCheck : Engine.Component
---@field mCheckVeclocity number
---@field mOnStartScroll (fun())?
---@field mOnEndScroll (fun())?
XFrameWork.XUIScrollVCheck = {}

---@class XFrameWork.XUISlider : Engine.Component
---@field onValueChanged (fun(value: number))?
---@field OnCreate fun(self: XFrameWork.XUISlider)
---@field OnValueChanged fun(self: XFrameWork.XUISlider, value: number)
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
---@field OnPreRenderText (fun(textInfo: Engine.TextInfo?))?
---@field GetScaleRatio fun(self: XFrameWork.XUIText): number
---@field SetOutlineColor fun(self: XFrameWork.XUIText, color: Engine.Color)
---@field GetOutlineColor fun(self: XFrameWork.XUIText): Engine.Color
---@field SetGrayColor fun(self: XFrameWork.XUIText, bGray?: boolean, bOutlineGray?: boolean)
---@field UpdateTextGray fun(self: XFrameWork.XUIText)
---@field SetOverflowMode fun(self: XFrameWork.XUIText, mode: Engine.TextOverflow)
---@field SetUIText fun(self: XFrameWork.XUIText, strText?: string, bForceRebuild?: boolean, bHorizontal?: boolean): number
---@field UpdateMeshPadding fun(self: XFrameWork.XUIText)
XFrameWork.XUIText = {}

---@class XFrameWork.XUITextClick : Engine.Component
---@field OnCreate fun(self: XFrameWork.XUITextClick)
---@field Init fun(self: XFrameWork.XUITextClick)
---@field SetCamera fun(self: XFrameWork.XUITextClick, camera?: Engine.Camera?)
---@field SetCallBack fun(self: XFrameWork.XUITextClick, callback?: (fun())?)
XFrameWork.XUITextClick = {}

---@class XFrameWork.XUIToggle : Engine.Toggle
---@field OnClickHandler (fun(sceneObject: Engine.SceneObject?, pointerEvent: Engine.PointerEvent))?
---@field OnPointerClick fun(self: XFrameWork.XUIToggle, eventData: Engine.PointerEvent)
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
---@field PlayTouchEffect fun(self: XFrameWork.XUITouchEffect, position: Engine.Vector3)
---@field ShowTouchEffect fun(self: XFrameWork.XUITouchEffect, show?: boolean)
---@field StartDragEffect fun(self: XFrameWork.XUITouchEffect, position: Engine.Vector3)
---@field MoveDragEffect fun(self: XFrameWork.XUITouchEffect, position: Engine.Vector3)
---@field UpdateDragTrailList fun(self: XFrameWork.XUITouchEffect)
---@field ClearDragTail fun(self: XFrameWork.XUITouchEffect)
---@field CancelDragEffect fun(self: XFrameWork.XUITouchEffect, position?: Engine.Vector3?)
XFrameWork.XUITouchEffect = {}

---@class XFrameWork.XUITraceItem : Engine.Component
---@field traceScroll XFrameWork.XUITraceScroll?
---@field dataPos integer
---@field IsValidtraceScroll fun(self: XFrameWork.XUITraceItem): boolean
---@field OnBeginDrag fun(self: XFrameWork.XUITraceItem, event: Engine.PointerEvent)
---@field OnDrag fun(self: XFrameWork.XUITraceItem, event: Engine.PointerEvent)
---@field OnEndDrag fun(self: XFrameWork.XUITraceItem, event: Engine.PointerEvent)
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
---@field OnInitializePotentialDrag fun(self: XFrameWork.XUITraceScroll, event: Engine.PointerEvent)
---@field OnBeginDrag fun(self: XFrameWork.XUITraceScroll, event: Engine.PointerEvent)
---@field OnEndDrag fun(self: XFrameWork.XUITraceScroll, event: Engine.PointerEvent)
---@field OnDrag fun(self: XFrameWork.XUITraceScroll, event: Engine.PointerEvent)
---@field EnsureInRectangle fun(self: XFrameWork.XUITraceScroll, position: Engine.Vector2): Engine.Vector2
---@field Rebuild fun(self: XFrameWork.XUITraceScroll, stage: Engine.CanvasStage)
---@field LayoutComplete fun(self: XFrameWork.XUITraceScroll)
---@field GraphicUpdateComplete fun(self: XFrameWork.XUITraceScroll)
---@field StopMovement fun(self: XFrameWork.XUITraceScroll)
---@field CurrentPosition fun(self: XFrameWork.XUITraceScroll): Engine.Vector2
---@field RefreshToTarget fun(self: XFrameWork.XUITraceScroll)
---@field DoRefreshToTarget fun(self: XFrameWork.XUITraceScroll, mode: integer, custom: integer)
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
---@field onItemDraw (fun(item: Engine.RectTransform?, dataPos: integer, from: integer, bReset: boolean))?
---@field DataCount integer
---@field IsViewValid fun(self: XFrameWork.XUITraceView): boolean
---@field UpdateView fun(self: XFrameWork.XUITraceView)
---@field SetItemPos fun(self: XFrameWork.XUITraceView, item: Engine.RectTransform, index: integer)
---@field InsertLineFromTail fun(self: XFrameWork.XUITraceView): boolean
---@field RemoveLineFromTail fun(self: XFrameWork.XUITraceView): boolean
---@field InsertLineFromHead fun(self: XFrameWork.XUITraceView): boolean
---@field RemoveLineFromHead fun(self: XFrameWork.XUITraceView): boolean
---@field CalcVisibleItem fun(self: XFrameWork.XUITraceView): integer, integer
---@field GetItemViewPos fun(self: XFrameWork.XUITraceView, index: integer): Engine.Vector2
---@field CalcLimitSize fun(self: XFrameWork.XUITraceView): Engine.Vector2
---@field GetItemByDataPos fun(self: XFrameWork.XUITraceView, index: integer): Engine.RectTransform?
---@field DrawAllItems fun(self: XFrameWork.XUITraceView)
---@field DrawItemByDataPos fun(self: XFrameWork.XUITraceView, index: integer)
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
---@field LoadImageFromUrl fun(self: XFrameWork.XUIWebImage, path: string, onLoaded?: (fun())?, isRequest?: boolean)
---@field LoadImageFromBase64 fun(self: XFrameWork.XUIWebImage, text: string)
---@field LoadImageFromBytes fun(self: XFrameWork.XUIWebImage, bytes?: Engine.Bytes|string?)
---@field DoRequestReadBytes fun(self: XFrameWork.XUIWebImage, path: string): Engine.Task
---@field IsInAndroidApkPath fun(self: XFrameWork.XUIWebImage, path: string): boolean
---@field IsVirtualStreamassetPath fun(self: XFrameWork.XUIWebImage): boolean
XFrameWork.XUIWebImage = {}

---@class XFrameWork.XUIWndAnimationRoot : Engine.Component
---@field ctrlNodes (Engine.Transform?)[]
---@field SetNodesActive fun(self: XFrameWork.XUIWndAnimationRoot, bActive?: boolean)
XFrameWork.XUIWndAnimationRoot = {}

---@class XFrameWork.XUManager : Engine.Component

---@class XFrameWork.XUtility
---@field StringListEmpty string[] static
---@field EmojiPatterns string[] static
---@field New fun(): XFrameWork.XUtility?
---@field NewGameObject fun(name: string, parent?: Engine.SceneObject?): Engine.SceneObject?
---@field NewGameObject fun(name: string, parent: Engine.Transform): Engine.SceneObject?
---@field CloneGameObject fun(goOrigin?: Engine.SceneObject?, parent?: Engine.SceneObject?): Engine.SceneObject?
---@field CloneGameObject fun(origin: Engine.SceneObject?, parent: Engine.Transform): Engine.SceneObject?
---@field Destroy fun(uo?: Engine.Object?)
---@field DestroyImmediate fun(go?: Engine.Object?)
---@field DestroyAllChild fun(go: Engine.SceneObject, bWithRoot?: boolean)
---@field DestroyAllChildImmediate fun(go: Engine.SceneObject)
---@field GetRealtimeSinceStartup fun(): number
---@field LogTimeBegin fun(): number
---@field LogTimeEnd fun(t1: number, msg?: string, title?: string)
---@field RandomTime fun(): string
---@field GetTime fun(): integer|string
---@field GetTimeSeconds fun(): number
---@field Random fun(min: integer, max: integer): integer
---@field Random fun(min: number, max: number): number
---@field InitRandom fun(seed: integer)
---@field GetCryptRandomString fun(): string
---@field FormatBytesToString fun(byteSize: integer|string): string byteSize: 64-bit, or "#" and its digits
---@field FilterEmoji fun(text?: string?, filter?: string?): string?
---@field MakeKey32 fun(first: integer, next: integer): integer first: 0 to 65535, next: 0 to 65535
---@field GetKey32First fun(key: integer): integer
---@field GetKey32Next fun(key: integer): integer
---@field GetKey32 fun(key: integer): integer, integer
---@field MakeKey64 fun(first: integer, next: integer): integer|string
---@field GetKey64First fun(key: integer|string): integer key: 64-bit, or "#" and its digits
---@field GetKey64Next fun(key: integer|string): integer key: 64-bit, or "#" and its digits
---@field GetKey64 fun(key: integer|string): integer, integer key: 64-bit, or "#" and its digits
---@field IsInAndroidApkPath fun(path: string): boolean
---@field IsVirtualStreamassetPath fun(): boolean
---@field IsChannelPublicEditor fun(): boolean
---@field ClearConsole fun()
---@field AssetDatabaseRefresh fun()
---@field Editor_GetSelectFiles fun(thePath?: string?, bDepth?: boolean): string[]
---@field AsLuaByteBuffer fun(bytes?: Engine.Bytes|string?): string
---@field Base64Encode fun(content: string): string
---@field Base64Decode fun(content: string): string
---@field XOREncode fun(content: string, cryptKey?: string): Engine.Bytes|string
---@field XORDecode fun(content?: Engine.Bytes|string?, cryptKey?: string): string
---@field WriteFileWithEndocde fun(filepath: string, content: string, encodeType: integer, cryptKey?: string?): boolean
---@field ReadFileWithEndocde fun(filepath: string, decodeType: integer, cryptKey?: string?): boolean, string
---@field DecodeCryptKeyword fun(bytesEncode?: Engine.Bytes|string?, cryptKey?: string?, bCheckMd5?: boolean, bDecode?: boolean): boolean, string
---@field ReadCryptKeyWordFile fun(path: string, cryptKey?: string?, bCheckMd5?: boolean, bDecode?: boolean): boolean, string
---@field Sha256HMAC fun(key: string, content: string): string
---@field GetSha256Sign fun(keyFormat: string, ak: string, sk: string, data: string, expiration: integer, timestamp: integer|string): string timestamp: 64-bit, or "#" and its digits
---@field UDrawRay fun(start: Engine.Vector3, dir: Engine.Vector3, color: Engine.Color, duration?: number)
---@field UDrawLine fun(values1: Engine.Vector3, values2: Engine.Vector3, values3: Engine.Color, values4?: number)
---@field UDrawRectByPosHoldY fun(vCenter: Engine.Vector3, rectRadius: number, color: Engine.Color, duration?: number)
---@field UDrawRect fun(cornerA: Engine.Vector3, cornerB: Engine.Vector3, cornerC: Engine.Vector3, cornerD: Engine.Vector3, color: Engine.Color, duration?: number)
---@field UDrawGrid fun(gridRadius: number, leftTop: Engine.Vector3, leftBottom: Engine.Vector3, rightTop: Engine.Vector3, rightBottom: Engine.Vector3, color: Engine.Color, duration?: number)
---@field GizmosDrawWireSphere fun(center: Engine.Vector3, radius: number, color: Engine.Color, offsetY?: number)
---@field GizmosDrawWireCube fun(center: Engine.Vector3, size: Engine.Vector3, color: Engine.Color, offsetY?: number)
---@field GizmosDrawRect fun(cornerA: Engine.Vector3, cornerB: Engine.Vector3, cornerC: Engine.Vector3, cornerD: Engine.Vector3, color: Engine.Color, offsetY?: number)
---@field GizmosDrawLabel fun(...: any)
---@field GizmosDrawGrid fun(...: any)
---@field HierarchySelect fun(...: any)
---@field SetParticleStartColorByColor fun(main: Engine.ParticleSystem, color: Engine.Color)
---@field SetParticleObjColor fun(go: Engine.SceneObject?, color: Engine.Color)
---@field FindTimelineTransform fun(parent: Engine.Transform): Engine.Transform?
---@field GetPlayableDirector fun(timeline: Engine.Transform): Engine.PlayableDirector?
---@field GetTimelineBindingKeys fun(timeline: Engine.Transform): string[]
---@field FindTimelineBindingObj fun(timeline: Engine.Transform, key: string): Engine.Transform?
---@field ReplaceTimelineBindingObj fun(timeline: Engine.Transform, key: string, trans: Engine.Transform, rebuildGraph?: boolean)
---@field SetTimelineBindingObjAnimatorEnable fun(timeline: Engine.Transform, key: string, enabled?: boolean)
---@field RebuildTimeline fun(timeline: Engine.Transform, keepCurrentTime?: boolean)
---@field PauseTimeline fun(timeline: Engine.Transform, resetToStart?: boolean)
---@field ResumeTimeline fun(timeline: Engine.Transform)
---@field SetTimlinePlaySpeed fun(timeline: Engine.Transform, speed: number)
---@field IsAnimatorPlayingClip fun(trans: Engine.Transform, aniName: string, layerIndex: integer): boolean
---@field IsAnimatorPlayingClip fun(animator: Engine.Animator?, aniName: string, layerIndex: integer): boolean
---@field IsUITextureFormatETC fun(uiImage?: Engine.UIImage?): boolean
---@field CopyStrToSystemClipboard fun(str?: string?): boolean
---@field GetFormationPos fun(cam: Engine.Camera, scrPos: Engine.Vector2): Engine.Vector3
---@field GetMapPos fun(cam: Engine.Camera, scrPos: Engine.Vector2): Engine.Vector3
---@field SetTestTransform fun(trans: Engine.Transform)
XFrameWork.XUtility = {}

---@class XFrameWork.XWebManager : XFrameWork.XUManager
---@field Instance XFrameWork.XWebManager? static read-only
---@field WebLoader XFrameWork.XHttpWWW? static
---@field UpdateLoader XFrameWork.XHttpWWW? static
---@field HttpGetUrl fun(url: string, bFixTimestamp?: boolean, onHttpGetUrl?: (fun(url: string, webRet: integer, result: string))?, headers?: string?, contentType?: string?)
---@field HttpPostUrl fun(url: string, bFixTimestamp?: boolean, onHttpPostUrl?: (fun(url: string, webRet: integer, result: string))?, headers?: string?, contentType?: string?)
---@field HttpSignPost fun(url: string, content: string, headerData?: XFrameWork.XHttpHeaderData?, onHttpPostUrl?: (fun(url: string, webRet: integer, result: string))?)
---@field HttpDownFile fun(fileUrl: string, bFixTimestamp?: boolean, onHttpDownFile?: (fun(url: string, webRet: integer, result: string, progress: number, bytes: Engine.Bytes|string?))?)
---@field UpdateDownStream fun(fileUrl: string, offset: integer|string, length: integer|string, timeout: integer, onHttpDownStream?: (fun(url: string, webRet: integer, result: string, bytes: Engine.Bytes|string?))?) offset: 64-bit, or "#" and its digits, length: 64-bit, or "#" and its digits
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
---@field resolutionChangedEvent (fun(width: integer, height: integer, fullScreen: boolean))?

---@class XFrameWork.XWorldDebug : Engine.Component
---@field raidus number
---@field posX integer
---@field posZ integer
---@field SetViewReq fun(self: XFrameWork.XWorldDebug, radius: number, x: integer, z: integer)
XFrameWork.XWorldDebug = {}

---@class XFrameWork.XWorldMover
---@field Ins XFrameWork.XWorldMover? static read-only
---@field CreateMoveTrans fun(self: XFrameWork.XWorldMover, trans: Engine.Transform?, endX: number, endZ: number, time: number)
---@field RemoveMoveTrans fun(self: XFrameWork.XWorldMover, instId: integer)
---@field RemoveAllMover fun(self: XFrameWork.XWorldMover)
XFrameWork.XWorldMover = {}

---@class XFrameWork.XWorldRegionItem : Engine.Component
---@field SetColor fun(self: XFrameWork.XWorldRegionItem, color: Engine.Color, gridStyle: integer)
XFrameWork.XWorldRegionItem = {}

---@class XFrameWork.XWorldTxtNumber : Engine.Component
---@field renders (Engine.SpriteRenderer?)[]
---@field sprites (Engine.Sprite?)[]
---@field SetNum fun(self: XFrameWork.XWorldTxtNumber, num: integer)
XFrameWork.XWorldTxtNumber = {}

---@class XFrameWork.XXml
---@field XML_VAL_FIELD_NAME string static
---@field XML_NAME_FIELD_SPLIT string static
---@field XML_NAME_FIELD_DEFAULT string static
---@field XmlOpen fun(xmlPath?: string?, bXmlString?: boolean): XFrameWork.XmlNode?
---@field XmlSave fun(xml: XFrameWork.XmlNode, filePath: string, bBom?: boolean)
---@field CreateElement fun(xml: XFrameWork.XmlNode, parentNode: XFrameWork.XmlNode, name: string): XFrameWork.XmlNode?
---@field XmlGetNodeList fun(xml: XFrameWork.XmlNode, xpath: string): (XFrameWork.XmlNode?)[]
---@field XmlGetSingleNode fun(xml: XFrameWork.XmlNode, xpath: string): XFrameWork.XmlNode?
---@field XmlNodeHasAttrib fun(node: XFrameWork.XmlNode, attrib: string): boolean
---@field XmlGetNodeAttribString fun(node: XFrameWork.XmlNode, attrib: string, sDefault?: string?): string?
---@field XmlGetNodeAttribInt fun(node: XFrameWork.XmlNode, attrib: string, iDefault: integer): integer
---@field ReadXmlGroup fun(groupList: (XFrameWork.XXmlGroup?)[], doc: XFrameWork.XmlNode, xpath: string, index: integer)
---@field ReadXmlMultiGroup fun(groupList: (XFrameWork.XXmlGroup?)[], doc: XFrameWork.XmlNode, xpath: string, isForceChild?: boolean)
---@field ReadMultiGroup fun(groupList: (XFrameWork.XXmlGroup?)[], doc: XFrameWork.XmlNode, xpathParent: string, nodeParent: XFrameWork.XmlNode, isForceChild?: boolean)
XFrameWork.XXml = {}

---@class XFrameWork.XXmlGroup
---@field xpath string read-only
---@field strName string read-only
---@field strKey string? read-only
---@field strVal string? read-only
---@field childGroup (XFrameWork.XXmlGroup?)[]? read-only
---@field isDefault boolean read-only

---@class XFrameWork.XZlib
---@field XZlib_Compress fun(bytes: Engine.Bytes|string, method: integer): Engine.Bytes|string
---@field XZlib_Decompress fun(bytes: Engine.Bytes|string, method: integer): Engine.Bytes|string
XFrameWork.XZlib = {}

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
---@field asteriskChar integer 0 to 65535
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
---@field onValidateInput (fun(text: string, index: integer, character: integer): integer)?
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
---@field SetTextWithoutNotify fun(self: XUIInputFieldBase, text?: string?)
---@field DeactivateInputField fun(self: XUIInputFieldBase, clearSelection?: boolean)
---@field MoveTextEnd fun(self: XUIInputFieldBase, shift?: boolean)
---@field MoveTextStart fun(self: XUIInputFieldBase, shift?: boolean)
---@field MoveToEndOfLine fun(self: XUIInputFieldBase, shift?: boolean, ctrl?: boolean)
---@field MoveToStartOfLine fun(self: XUIInputFieldBase, shift?: boolean, ctrl?: boolean)
---@field OnBeginDrag fun(self: XUIInputFieldBase, eventData: Engine.PointerEvent)
---@field OnDrag fun(self: XUIInputFieldBase, eventData: Engine.PointerEvent)
---@field OnEndDrag fun(self: XUIInputFieldBase, eventData: Engine.PointerEvent)
---@field OnPointerDown fun(self: XUIInputFieldBase, eventData: Engine.PointerEvent)
---@field ProcessEvent fun(self: XUIInputFieldBase, e: Engine.KeyEvent)
---@field OnUpdateSelected fun(self: XUIInputFieldBase, eventData: Engine.EventData)
---@field OnScroll fun(self: XUIInputFieldBase, eventData: Engine.PointerEvent)
---@field ForceLabelUpdate fun(self: XUIInputFieldBase)
---@field Rebuild fun(self: XUIInputFieldBase, update: Engine.CanvasStage)
---@field LayoutComplete fun(self: XUIInputFieldBase)
---@field GraphicUpdateComplete fun(self: XUIInputFieldBase)
---@field ActivateInputField fun(self: XUIInputFieldBase)
---@field OnSelect fun(self: XUIInputFieldBase, eventData: Engine.EventData)
---@field OnPointerClick fun(self: XUIInputFieldBase, eventData: Engine.PointerEvent)
---@field ReleaseSelection fun(self: XUIInputFieldBase)
---@field OnDeselect fun(self: XUIInputFieldBase, eventData: Engine.EventData)
---@field OnSubmit fun(self: XUIInputFieldBase, eventData: Engine.EventData)
---@field SetGlobalPointSize fun(self: XUIInputFieldBase, size: number)
---@field SetGlobalFontAsset fun(self: XUIInputFieldBase, font?: Engine.FontAsset?)
---@field OnControlClick fun(self: XUIInputFieldBase)
---@field CalculateLayoutInputHorizontal fun(self: XUIInputFieldBase)
---@field CalculateLayoutInputVertical fun(self: XUIInputFieldBase)
XUIInputFieldBase = {}

---@class XUIInputFieldBase.InputValidator
---@field New fun(rule?: function?): XUIInputFieldBase.InputValidator?
XUIInputFieldBase.InputValidator = {}

---@class XUIInputFieldBase.OnChangeEvent
---@field New fun(): XUIInputFieldBase.OnChangeEvent?
---@field Add fun(self: XUIInputFieldBase.OnChangeEvent, handler?: (fun(text: string))?)
---@field Remove fun(self: XUIInputFieldBase.OnChangeEvent, handler?: (fun(text: string))?): boolean
---@field Clear fun(self: XUIInputFieldBase.OnChangeEvent)
XUIInputFieldBase.OnChangeEvent = {}

---@class XUIInputFieldBase.OnValidateInput
---@field New fun(function_?: (fun(text: string, index: integer, character: integer): integer)?): (fun(text: string, index: integer, character: integer): integer)?
XUIInputFieldBase.OnValidateInput = {}

---@class XUIInputFieldBase.SelectionEvent
---@field New fun(): XUIInputFieldBase.SelectionEvent?
---@field Add fun(self: XUIInputFieldBase.SelectionEvent, handler?: (fun(text: string))?)
---@field Remove fun(self: XUIInputFieldBase.SelectionEvent, handler?: (fun(text: string))?): boolean
---@field Clear fun(self: XUIInputFieldBase.SelectionEvent)
XUIInputFieldBase.SelectionEvent = {}

---@class XUIInputFieldBase.SubmitEvent
---@field New fun(): XUIInputFieldBase.SubmitEvent?
---@field Add fun(self: XUIInputFieldBase.SubmitEvent, handler?: (fun(text: string))?)
---@field Remove fun(self: XUIInputFieldBase.SubmitEvent, handler?: (fun(text: string))?): boolean
---@field Clear fun(self: XUIInputFieldBase.SubmitEvent)
XUIInputFieldBase.SubmitEvent = {}

---@class XUIInputFieldBase.TouchScreenKeyboardEvent
---@field New fun(): XUIInputFieldBase.TouchScreenKeyboardEvent?
---@field Add fun(self: XUIInputFieldBase.TouchScreenKeyboardEvent, handler?: (fun(status: Engine.SoftKeyboardStatus))?)
---@field Remove fun(self: XUIInputFieldBase.TouchScreenKeyboardEvent, handler?: (fun(status: Engine.SoftKeyboardStatus))?): boolean
---@field Clear fun(self: XUIInputFieldBase.TouchScreenKeyboardEvent)
XUIInputFieldBase.TouchScreenKeyboardEvent = {}

---@class ZeltoExtensions
---@field AddUniqueComponent fun(object: Engine.SceneObject, type: Engine.ClassOrName): Engine.Component?
---@field AddUniqueComponent fun(component: Engine.Component, type: Engine.ClassOrName): Engine.Component?
---@field GetComponentInPath fun(object: Engine.SceneObject, path: string, typeFullName: string): Engine.Component?
---@field GetComponentInPath fun(component: Engine.Component, path: string, typeFullName: string): Engine.Component?
---@field SetLayer fun(object: Engine.SceneObject, layer: integer, isIncludeChildren?: boolean)
---@field GetTransformPath fun(transform: Engine.Transform, root?: Engine.Transform?): string
---@field FindByShortName fun(transform: Engine.Transform, shortName: string): Engine.Transform?
---@field GetChildren fun(transform: Engine.Transform, children: (Engine.Transform?)[])
---@field GetChildren fun(transform: Engine.Transform, nameToChildren: table<string, Engine.Transform?>, isShortName?: boolean)
---@field GetRoot fun(transform?: Engine.Transform?): Engine.Transform?
---@field PositionPolygonRelation fun(position: Engine.Vector3, polygon: Engine.Vector2[]): integer
---@field IsPositionInPolygon fun(position: Engine.Vector3, polygon: Engine.Vector2[]): boolean
---@field IsPositionInPolygon fun(transform: Engine.Transform, polygon: Engine.Vector2[]): boolean
---@field IsPositionOnPolygon fun(position: Engine.Vector3, polygon: Engine.Vector2[]): boolean
---@field IsPositionOnPolygon fun(transform: Engine.Transform, polygon: Engine.Vector2[]): boolean
---@field IsPositionInAnyQuad fun(position: Engine.Vector3, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2, v3: Engine.Vector2): boolean
---@field IsPositionInAnyQuad fun(transform: Engine.Transform, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2, v3: Engine.Vector2): boolean
---@field IsPositionOnAnyQuad fun(position: Engine.Vector3, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2, v3: Engine.Vector2): boolean
---@field IsPositionOnAnyQuad fun(transform: Engine.Transform, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2, v3: Engine.Vector2): boolean
---@field IsPositionInConvexQuad fun(position: Engine.Vector3, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2, v3: Engine.Vector2): boolean
---@field IsPositionInConvexQuad fun(transform: Engine.Transform, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2, v3: Engine.Vector2): boolean
---@field IsPositionOnConvexQuad fun(position: Engine.Vector3, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2, v3: Engine.Vector2): boolean
---@field IsPositionOnConvexQuad fun(transform: Engine.Transform, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2, v3: Engine.Vector2): boolean
---@field IsPositionInTriangle fun(position: Engine.Vector3, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2): boolean
---@field IsPositionInTriangle fun(transform: Engine.Transform, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2): boolean
---@field IsPositionOnTriangle fun(position: Engine.Vector3, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2): boolean
---@field IsPositionOnTriangle fun(transform: Engine.Transform, v0: Engine.Vector2, v1: Engine.Vector2, v2: Engine.Vector2): boolean
---@field IsPositionInSector fun(position: Engine.Vector3, center: Engine.Vector3, forward: Engine.Vector3, radius: number, angle: number): boolean
---@field IsPositionInSector fun(transform: Engine.Transform, center: Engine.Vector3, forward: Engine.Vector3, radius: number, angle: number): boolean
---@field IsPositionOnSector fun(position: Engine.Vector3, center: Engine.Vector3, forward: Engine.Vector3, radius: number, angle: number): boolean
---@field IsPositionOnSector fun(transform: Engine.Transform, center: Engine.Vector3, forward: Engine.Vector3, radius: number, angle: number): boolean
---@field IsPositionInRectangle fun(position: Engine.Vector3, center: Engine.Vector3, forward: Engine.Vector3, length: number, width: number): boolean
---@field IsPositionInRectangle fun(transform: Engine.Transform, center: Engine.Vector3, forward: Engine.Vector3, length: number, width: number): boolean
---@field IsPositionOnRectangle fun(position: Engine.Vector3, center: Engine.Vector3, forward: Engine.Vector3, length: number, width: number): boolean
---@field IsPositionOnRectangle fun(transform: Engine.Transform, center: Engine.Vector3, forward: Engine.Vector3, length: number, width: number): boolean
---@field IsPositionInCapsule fun(position: Engine.Vector3, center: Engine.Vector3, forward: Engine.Vector3, radius: number, length: number): boolean
---@field IsPositionInCapsule fun(transform: Engine.Transform, center: Engine.Vector3, forward: Engine.Vector3, radius: number, length: number): boolean
---@field IsPositionOnCapsule fun(position: Engine.Vector3, center: Engine.Vector3, forward: Engine.Vector3, radius: number, length: number): boolean
---@field IsPositionOnCapsule fun(transform: Engine.Transform, center: Engine.Vector3, forward: Engine.Vector3, radius: number, length: number): boolean
---@field ResetWorld fun(transform: Engine.Transform, isSetScale?: boolean)
---@field ResetLocal fun(transform: Engine.Transform, isSetScale?: boolean)
---@field GetWorldPosition fun(transform: Engine.Transform): number, number, number
---@field GetWorldQuaternion fun(transform: Engine.Transform): number, number, number, number
---@field GetWorldEulerAngles fun(transform: Engine.Transform): number, number, number
---@field GetWorldScale fun(transform: Engine.Transform): number, number, number
---@field GetLocalPosition fun(transform: Engine.Transform): number, number, number
---@field GetLocalQuaternion fun(transform: Engine.Transform): number, number, number, number
---@field GetLocalEulerAngles fun(transform: Engine.Transform): number, number, number
---@field GetLocalScale fun(transform: Engine.Transform): number, number, number
---@field SetWorldPosition fun(transform: Engine.Transform, x: number, y: number, z: number)
---@field SetWorldQuaternion fun(transform: Engine.Transform, x: number, y: number, z: number, w: number)
---@field SetWorldEulerAngles fun(transform: Engine.Transform, x: number, y: number, z: number)
---@field SetWorldScale fun(transform: Engine.Transform, x: number, y: number, z: number)
---@field SetLocalPosition fun(transform: Engine.Transform, x: number, y: number, z: number)
---@field SetLocalQuaternion fun(transform: Engine.Transform, x: number, y: number, z: number, w: number)
---@field SetLocalEulerAngles fun(transform: Engine.Transform, x: number, y: number, z: number)
---@field SetLocalScale fun(transform: Engine.Transform, x: number, y: number, z: number)
---@field SetWorldPositionAndQuaternion fun(transform: Engine.Transform, x: number, y: number, z: number, qx: number, qy: number, qz: number, qw: number)
---@field SetWorldPositionAndEulerAngles fun(transform: Engine.Transform, x: number, y: number, z: number, ex: number, ey: number, ez: number)
---@field SetLocalPositionAndQuaternion fun(transform: Engine.Transform, x: number, y: number, z: number, qx: number, qy: number, qz: number, qw: number)
---@field SetLocalPositionAndEulerAngle fun(transform: Engine.Transform, x: number, y: number, z: number, ex: number, ey: number, ez: number)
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
