#pragma once
// A camera: orthographic or perspective projection of the world onto its viewport, drawing
// order by depth, a culling mask of layers and an optional target render texture. The
// camera looks along its transform's forward axis (+z); screen points are pixels with the
// origin at the lower-left corner, viewport points run 0..1 over the camera's rectangle.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Texture.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {


enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class CameraEvent { AfterEverything = 0 };

struct Ray {
  Vector3 origin;
  Vector3 direction;
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera final : public Behaviour {
 public:
  // The enabled camera tagged "MainCamera" first created; null without one.
  static Camera* main();
  // Enabled cameras on active objects, in creation order.
  static const std::vector<Camera*>& allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  bool orthographic() const { return m_Orthographic; }
  void setOrthographic(bool v) { m_Orthographic = v; }
  // Half the view's height in world units.
  float orthographicSize() const { return m_OrthographicSize; }
  void setOrthographicSize(float v) { m_OrthographicSize = v; }
  // Vertical field of view in degrees.
  float fieldOfView() const { return m_FieldOfView; }
  void setFieldOfView(float v) { m_FieldOfView = v; }
  float nearClipPlane() const { return m_NearClipPlane; }
  void setNearClipPlane(float v) { m_NearClipPlane = v; }
  float farClipPlane() const { return m_FarClipPlane; }
  void setFarClipPlane(float v) { m_FarClipPlane = v; }
  float depth() const { return m_Depth; }
  void setDepth(float v) { m_Depth = v; }
  int cullingMask() const { return m_CullingMask; }
  void setCullingMask(int mask) { m_CullingMask = mask; }
  bool SeesLayer(int layer) const { return (m_CullingMask & (1 << (layer & 31))) != 0; }
  CameraClearFlags clearFlags() const { return m_ClearFlags; }
  void setClearFlags(CameraClearFlags f) { m_ClearFlags = f; }
  Color backgroundColor() const { return m_BackgroundColor; }
  void setBackgroundColor(Color c) { m_BackgroundColor = c; }
  bool useOcclusionCulling() const { return m_UseOcclusionCulling; }
  void setUseOcclusionCulling(bool v) { m_UseOcclusionCulling = v; }
  bool allowHDR() const { return m_AllowHDR; }
  void setAllowHDR(bool v) { m_AllowHDR = v; }
  bool allowMSAA() const { return m_AllowMSAA; }
  void setAllowMSAA(bool v) { m_AllowMSAA = v; }
  bool allowDynamicResolution() const { return m_AllowDynamicResolution; }
  void setAllowDynamicResolution(bool v) { m_AllowDynamicResolution = v; }

  // The viewport in normalised coordinates of the target (0, 0, 1, 1: all of it).
  Rect rect() const { return m_Rect; }
  void setRect(Rect r) { m_Rect = r; }
  // The viewport in pixels of the target (the screen, or the target texture).
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  float aspect() const;

  RenderTexture* targetTexture() const;
  void setTargetTexture(RenderTexture* texture);

  // Conversions. Screen and viewport points carry the distance from the camera in z.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  // Draws what the camera sees into its target texture now (nothing without one).
  void Render();

  // Command lists run after the camera has drawn, on its finished frame.
  void AddCommandBuffer(CameraEvent event, CommandBuffer* buffer);
  void RemoveCommandBuffer(CameraEvent event, CommandBuffer* buffer);
  const std::vector<Ref<CommandBuffer>>& commandBuffers() const { return m_CommandBuffers; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Camera-space point (x right, y up, z forward) of a world point, and back.
  Vector3 ToView(Vector3 world) const;
  Vector3 FromView(Vector3 view) const;

  bool m_Orthographic = false;
  float m_OrthographicSize = 5.0f;
  float m_FieldOfView = 60.0f;
  float m_NearClipPlane = 0.3f;
  float m_FarClipPlane = 1000.0f;
  float m_Depth = 0.0f;
  int m_CullingMask = -1;
  CameraClearFlags m_ClearFlags = CameraClearFlags::Skybox;
  Color m_BackgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  bool m_UseOcclusionCulling = true;
  bool m_AllowHDR = true;
  bool m_AllowMSAA = true;
  bool m_AllowDynamicResolution = false;
  Rect m_Rect{0, 0, 1, 1};
  Ref<RenderTexture> m_TargetTexture;
  std::vector<Ref<CommandBuffer>> m_CommandBuffers;
  LUMEVA_COMPONENT_DECLARE(Camera);
};

}  // namespace Engine
