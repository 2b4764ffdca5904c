#pragma once
// The immediate-mode GUI, called from Component::onGUI: every call draws at once and a button
// answers whether it was clicked in this pass. Rectangles are in GUI units: the current matrix
// (a pure scale, plus an optional translation) maps them to screen pixels, top-left origin,
// y down; clipping groups add an offset and a clip. There is one pass per frame and no layout
// pass. Headless, nothing is drawn but buttons still answer from the pointers.
#include <string_view>

#include "platform/core/math.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/image_source.h"

class GUI {
 public:
  static void setMatrix(const Matrix4x4& matrix);
  static const Matrix4x4& matrix();
  // A scale of (sx, sy, 1) with no translation or rotation.
  static Matrix4x4 scaleMatrix(float sx, float sy);
  // The scale that makes the 800 x 480 reference space fill the current screen.
  static Matrix4x4 referenceMatrix();

  // Tints everything drawn (textures and text).
  static Color color();
  static void setColor(const Color& color);
  // Tints text and button content on top of color.
  static Color contentColor();
  static void setContentColor(const Color& color);

  // The default styles; changes to them last (a label style's font stays as it was set).
  static GUISkin& skin();

  // Stretches the whole picture over the rectangle. A null picture draws nothing.
  static void drawTexture(const Rect& position, const ImageSource* image);

  // Later rectangles are relative to the group's corner and clipped to it, until endGroup.
  static void beginGroup(const Rect& position);
  static void endGroup();

  // Text from the rectangle's top-left corner (or as the style aligns it).
  static void label(const Rect& position, std::string_view text);
  static void label(const Rect& position, std::string_view text, const GUIStyle& style);

  // Draws the picture (scaled down to fit, never up) over the style's background and reports a
  // click: a mouse button or a touch that went down inside the rectangle and comes up inside
  // it in this pass. A release is reported to one button only.
  static bool button(const Rect& position, const ImageSource* image, const GUIStyle& style);
  static bool button(const Rect& position, const ImageSource* image);
  static bool button(const Rect& position, std::string_view text, const GUIStyle& style);
  static bool button(const Rect& position, std::string_view text);

  // Accepted for the components that switch the layout pass off: there is none to switch.
  static void setUseGUILayout(bool use);
  static bool useGUILayout();

  // For the backend: a new pass (identity matrix, white colours, no groups).
  static void beginPass();
  static void endPass();
};
