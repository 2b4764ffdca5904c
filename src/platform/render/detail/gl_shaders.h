#pragma once
// Private to the render library: the GLSL 330 programs and their uniform locations.
#include <epoxy/gl.h>

namespace gl_shaders {

// Links a program from vertex and fragment source; 0 (and a log line) on failure.
GLuint build(const char* name, const char* vertexSource, const char* fragmentSource);

// Surfaces: lit or unlit, textured, fogged; the shadowed kind also darkens what the sun's
// shadow map says is hidden from it.
struct LitProgram {
  GLuint id = 0;
  GLint viewProj, model, normalMatrix, uvTransform, color, emission, texture;
  GLint lightDir, lightColor, ambient, cameraPos, fog, fogColor, unlit, specular;
  GLint shadowViewProj = -1, shadowMap = -1;
};
// Depth only: the sun's view of the shadow casters.
struct DepthProgram {
  GLuint id = 0;
  GLint viewProj, model;
};
// Sky gradient on a dome around the camera, drawn at the far plane.
struct SkyProgram {
  GLuint id = 0;
  GLint viewRotationProj, top, horizon, ground, toSun, sunColor, sunDisc, clouds, cloudColor, cloudOffset, skyline,
      skylineBand, horizonColor;
};
// Camera-facing quads: particles and text.
struct SpriteProgram {
  GLuint id = 0;
  GLint viewProj, texture, fog, fogColor, cameraPos, alphaTexture;
};
// Full-screen passes of the image effects.
struct PostPrograms {
  GLuint copy = 0;        // texture -> target, times uAlpha for blending
  GLint copyTexture, copyAlpha;
  GLuint brightPass = 0;  // keeps what is above a threshold, at a smaller size
  GLint brightTexture, brightThreshold;
  GLuint blur = 0;        // 5 taps along uStep
  GLint blurTexture, blurStep;
  GLuint composite = 0;   // scene + glow * tint * intensity
  GLint compositeScene, compositeGlow, compositeTint, compositeOrigin;
};

LitProgram makeLit(bool shadows);
DepthProgram makeDepth();
SkyProgram makeSky();
SpriteProgram makeSprite();
PostPrograms makePost();

}  // namespace gl_shaders
