#pragma once
// How the immediate-mode GUI draws a label or a button: font, size, style, colour, alignment.
#include "platform/core/math.h"
#include "platform/gui/font.h"

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

struct GUIStyleState {
  Color textColor = Color::white();
  // Filled behind the content; clear draws nothing (the empty style).
  Color background = Color::clear();
};

struct GUIStyle {
  Font font;
  int fontSize = 0;  // reference units; 0: the font's default size
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  bool richText = true;
  GUIStyleState normal;

  // A new empty style: no background, no border, content from the top-left corner.
  static GUIStyle none() { return {}; }
};

struct GUISkin {
  GUIStyle label = [] {
    GUIStyle s;
    s.wordWrap = true;
    return s;
  }();
  GUIStyle button = [] {
    GUIStyle s;
    s.alignment = TextAnchor::MiddleCenter;
    s.normal.background = Color(0.15f, 0.15f, 0.15f, 0.75f);
    return s;
  }();
};
