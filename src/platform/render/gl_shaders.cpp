/*
 * Keeps the GLSL text of the lit, depth, sky, sprite and full-screen passes and turns it into
 * linked programs with their uniform locations looked up once. Each make function hands a vertex
 * and fragment pair to build, which compiles both stages and links them; a failure is logged and
 * comes out as program id 0, which drawSurfaceRun and drawSky test before drawing. Uniforms are
 * tied to the C++ by name alone, so a rename in the GLSL needs the same rename in the lookup, or
 * the location becomes -1 and its values are silently dropped. A GL context must be current
 * throughout.
 */
#include "platform/render/detail/gl_shaders.h"

#include <string>

#include "platform/core/log.h"

namespace gl_shaders {
namespace {

// The caller owns the shader returned; 0 means it failed and has already been logged. The name
// serves the log only.
GLuint compile(const char* name, GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Zeroed so it reads as an empty string even if the driver writes nothing. Longer logs are cut
    // at 1023 characters.
    char info[1024] = {};
    glGetShaderInfoLog(s, sizeof info, nullptr, info);
    Debug::log(std::string("Shader ") + name + " does not compile: " + info);
    // A shader that fails to compile still exists as an object, and the caller gets only 0, so it
    // has to be released here.
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// Lighting is worked out per vertex and fog per vertex: fragments stay cheap, which is what
// a software rasteriser needs.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
uniform vec3 uLightDir;   // towards the sun
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec4 uFog;        // start, end, density, mode (0 none, 1 linear, 2 exponential)
uniform float uUnlit;
uniform float uSpecular;
out vec2 vUv;
out vec4 vColor;
out vec3 vLight;
out vec3 vHighlight;
out float vFog;
#ifdef SHADOWS
uniform mat4 uShadowViewProj;
out vec3 vShadow;   // shadow-map coordinates and depth, 0..1
out vec3 vSun;      // the sun's share of vLight, which the shadow takes away
#endif
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  gl_Position = uViewProj * world;
  vec3 n = normalize(uNormalMatrix * aNormal);
  vec3 toEye = uCameraPos - world.xyz;
  float dist = length(toEye);
  // Half-Lambert keeps the shaded sides from going black.
  float lambert = max(dot(n, uLightDir), 0.0);
  float wrap = dot(n, uLightDir) * 0.5 + 0.5;
  vec3 lit = uAmbient * (0.6 + 0.4 * wrap) + uLightColor * lambert;
  vec3 h = normalize(uLightDir + toEye / max(dist, 1e-4));
  // Highlight exponent 16 by squaring: pow() is dear per vertex in a software pipeline.
  float s = max(dot(n, h), 0.0);
  s *= s; s *= s; s *= s; s *= s;
  vHighlight = uLightColor * (uSpecular * s * step(0.0, dot(n, uLightDir))) * (1.0 - uUnlit);
  vLight = mix(lit, vec3(1.0), uUnlit);
#ifdef SHADOWS
  vSun = uLightColor * lambert * (1.0 - uUnlit);
  vLight -= vSun;
  vShadow = (uShadowViewProj * world).xyz * 0.5 + 0.5;
#endif
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vColor = aColor;
  float f = 0.0;
  if (uFog.w > 1.5) f = 1.0 - exp(-uFog.z * dist);
  else if (uFog.w > 0.5) f = clamp((dist - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
  vFog = f;
}
)";

// With SHADOWS the vertex stage has already taken the sun out of vLight, and this stage adds it
// back scaled by the map's answer, so both must be built with the same define. In full shadow
// (sunlit 0) only the ambient part is left and the highlight goes. Unlit surfaces arrive with vSun
// at zero and so never darken. Emission follows the texture and vertex colour but not uColor. Fog
// comes last, over everything but alpha.
const char* kLitFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec3 vLight;
in vec3 vHighlight;
in float vFog;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uFogColor;
out vec4 fragColor;
#ifdef SHADOWS
in vec3 vShadow;
in vec3 vSun;
uniform sampler2DShadow uShadowMap;  // nearest: one compare per lookup
#endif
void main() {
  vec4 tex = texture(uTexture, vUv);
  vec4 albedo = tex * uColor * vColor;
  vec3 light = vLight;
  vec3 highlight = vHighlight;
#ifdef SHADOWS
  // Outside the map's square there is no shadow.
  float sunlit = 1.0;
  if (all(greaterThan(vShadow, vec3(0.0))) && all(lessThan(vShadow, vec3(1.0)))) sunlit = texture(uShadowMap, vShadow);
  light += vSun * sunlit;
  highlight *= sunlit;
#endif
  vec3 c = albedo.rgb * light + highlight + uEmission * tex.rgb * vColor.rgb;
  fragColor = vec4(mix(c, uFogColor, vFog), albedo.a);
}
)";

// Depth only, for the shadow map.
const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProj;
uniform mat4 uModel;
void main() { gl_Position = uViewProj * (uModel * vec4(aPosition, 1.0)); }
)";
// Nothing to compute: the rasteriser writes depth by itself, and the shadow framebuffers have no
// colour buffer to fill.
const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Vertices 0, 1 and 2 give p = (0,0), (2,0) and (0,2), so corners at (-1,-1), (3,-1) and (-1,3);
// the part inside the view has vUv running 0 to 1. It reads no attributes, only the vertex number.
// Depth is exactly 1, so a GL_LESS test against a freshly cleared buffer would reject it.
const char* kFullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  // One triangle over the whole view.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The sky is a dome of directions around the camera with the gradient worked out per
// vertex; per pixel only the sun's disc and one cloud lookup, since a software rasteriser
// pays per pixel and the sky covers much of the view.
const char* kSkyVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;  // a unit direction
uniform mat4 uViewRotationProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uToSun;
uniform vec3 uSunColor;
out vec3 vColor;
out vec3 vDirection;
void main() {
  float y = aPosition.y;
  float up = clamp(y, 0.0, 1.0);
  vColor = y >= 0.0 ? mix(uHorizon, uTop, up * (2.0 - up))
                    : mix(uHorizon, uGround, clamp(-y * 6.0, 0.0, 1.0));
  // The sky brightens round the sun.
  float toward = max(dot(aPosition, uToSun), 0.0);
  toward *= toward; toward *= toward;
  vColor += uSunColor * toward * 0.25 * step(0.0, y + 0.05);
  vDirection = aPosition;
  vec4 p = uViewRotationProj * vec4(aPosition, 1.0);
  gl_Position = vec4(p.xy, p.w * 0.99999, p.w);  // just inside the far plane
}
)";

// Painted back to front: gradient, sun, clouds, skyline, so each layer hides those before it and
// the order matters. Cover sets the cloud threshold: at 0.4 the edge is 0.6, so texture values
// under 0.6 stay clear and those from 0.9 up are full cloud. Clouds also fade in from the horizon,
// reaching full strength at d.y = 0.125. The factor 0.31831 is 1/pi, which turns the azimuth into
// -1..1, hence two repeats. The direction is normalised again because interpolation across a
// triangle shortens it.
const char* kSkyFragment = R"(#version 330 core
in vec3 vColor;
in vec3 vDirection;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform float uSunDisc;      // cosine of the disc's angular radius; above 1: no disc
uniform sampler2D uClouds;   // coverage in red, tiling
uniform vec4 uCloudColor;    // rgb, and the sky's cover 0..1 in alpha (0: none)
uniform vec2 uCloudOffset;   // drift, in cloud pictures
uniform sampler2D uSkyline;  // silhouettes over clear sky, wrapped twice round
uniform vec3 uSkylineBand;   // sine of its top, haze 0..1, and 1 when there is one
uniform vec3 uHorizonColor;
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDirection);
  vec3 c = vColor;
  float s = dot(d, uToSun);
  c = mix(c, uSunColor, smoothstep(uSunDisc, uSunDisc + 0.0008, s));
  if (uCloudColor.a > 0.0 && d.y > 0.01) {
    // A flat layer overhead: far clouds crowd toward the horizon.
    vec2 uv = d.xz / (d.y + 0.08) * 0.22 + uCloudOffset;
    float t = texture(uClouds, uv).r;
    float edge = 1.0 - uCloudColor.a;
    float a = smoothstep(edge, edge + 0.3, t) * clamp(d.y * 8.0, 0.0, 1.0);
    // Sunlit rims toward the sun, greyer bellies away from it.
    vec3 cloud = uCloudColor.rgb * (0.8 + 0.35 * max(s, 0.0)) * (1.05 - 0.25 * smoothstep(edge, 1.0, t));
    c = mix(c, cloud, a * 0.92);
  }
  if (uSkylineBand.z > 0.5 && d.y < uSkylineBand.x && d.y > -0.02) {
    // Level 0: the azimuth's wrap from -pi to pi would pick a blurred mip level there.
    // The picture's rows run top to bottom, so its last row stands on the horizon.
    vec2 uv = vec2(atan(d.x, d.z) * 0.31831, 1.0 - max(d.y, 0.0) / uSkylineBand.x);
    vec4 far = textureLod(uSkyline, uv, 0.0);
    c = mix(c, mix(far.rgb, uHorizonColor, uSkylineBand.y), far.a);
  }
  fragColor = vec4(c, 1.0);
}
)";

// Positions are already in world space, so there is no model matrix. The fog formula is the same
// as in kLitVertex and in fogAmount of the scene pass; change them together, or sprites and
// surfaces at one distance will fog differently.
const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec4 uFog;
out vec2 vUv;
out vec4 vColor;
out float vFog;
void main() {
  gl_Position = uViewProj * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
  float dist = length(uCameraPos - aPosition);
  float f = 0.0;
  if (uFog.w > 1.5) f = 1.0 - exp(-uFog.z * dist);
  else if (uFog.w > 0.5) f = clamp((dist - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
  vFog = f;
}
)";

// For text, uAlphaTexture = 1 replaces the texel with white whose alpha is the red channel, so the
// colour comes wholly from the vertices; 0 leaves the texel as it is. Alpha under about 1/255 is
// discarded, so such pixels touch neither colour nor depth.
const char* kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform float uAlphaTexture;  // 1: the texture's red channel is coverage (text)
out vec4 fragColor;
void main() {
  vec4 tex = texture(uTexture, vUv);
  tex = mix(tex, vec4(1.0, 1.0, 1.0, tex.r), uAlphaTexture);
  vec4 c = tex * vColor;
  if (c.a < 0.004) discard;
  fragColor = vec4(mix(c.rgb, uFogColor, vFog), c.a);
}
)";

// The source's own alpha is ignored: every pixel gets uAlpha, so blending by source alpha weights
// the whole picture evenly.
const char* kCopyFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
uniform float uAlpha;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uTexture, vUv).rgb, uAlpha); }
)";

// Brightness is the largest channel, and all three are scaled by one factor so the hue stays. With
// a threshold of 0.6, (0.9, 0.6, 0.3) is scaled by 0.3 / 0.9 to (0.3, 0.2, 0.1); anything at or
// under the threshold turns black. The 1e-4 keeps black from dividing by zero.
const char* kBrightFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
uniform float uThreshold;
out vec4 fragColor;
void main() {
  vec3 c = texture(uTexture, vUv).rgb;
  float l = max(c.r, max(c.g, c.b));
  fragColor = vec4(c * (max(l - uThreshold, 0.0) / max(l, 1e-4)), 1.0);
}
)";

// The 1-4-6-4-1 kernel in three reads: each side's two taps become one filtered read with
// their weight, placed where it keeps the kernel's spread (its variance).
const char* kBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec2 uStep;
out vec4 fragColor;
void main() {
  vec3 c = texture(uTexture, vUv).rgb * 0.375;
  c += (texture(uTexture, vUv + 1.265 * uStep).rgb + texture(uTexture, vUv - 1.265 * uStep).rgb) * 0.3125;
  fragColor = vec4(c, 1.0);
}
)";

// The scene is the same size as the pixels written: one texel read each, no filtering.
const char* kCompositeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uGlow;
uniform vec3 uTint;
uniform ivec2 uOrigin;  // window pixel of the scene's first texel
out vec4 fragColor;
void main() {
  vec3 scene = texelFetch(uScene, ivec2(gl_FragCoord.xy) - uOrigin, 0).rgb;
  fragColor = vec4(scene + texture(uGlow, vUv).rgb * uTint, 1.0);
}
)";

}  // namespace

// The caller owns the program returned, or gets 0 with nothing left to free.
GLuint build(const char* name, const char* vertexSource, const char* fragmentSource) {
  GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Tested only after both stages have been compiled, so one run logs the errors of both.
  // Whichever stage did compile is released.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Deleting an attached shader only marks it; GL frees it along with the program, so no shader
  // handles need keeping.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  // Stages that compile alone can still disagree, for example over the type of a varying they
  // share, and that shows up only here.
  if (!ok) {
    char info[1024] = {};
    glGetProgramInfoLog(p, sizeof info, nullptr, info);
    Debug::log(std::string("Shader ") + name + " does not link: " + info);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

namespace {
// The source with `#define SHADOWS` after its #version line.
std::string withShadows(const char* source) {
  std::string s(source);
  // GLSL wants #version ahead of any other directive, so the define goes after the first line
  // break. This relies on the source opening with its #version line, as both lit sources do.
  s.insert(s.find('\n') + 1, "#define SHADOWS\n");
  return s;
}
}  // namespace

LitProgram makeLit(bool shadows) {
  LitProgram p;
  // The temporary strings live until build returns, and glShaderSource copies the text, so the
  // pointers need not last longer.
  p.id = shadows ? build("lit shadowed", withShadows(kLitVertex).c_str(), withShadows(kLitFragment).c_str())
                 : build("lit", kLitVertex, kLitFragment);
  auto u = [&](const char* n) { return glGetUniformLocation(p.id, n); };
  p.viewProj = u("uViewProj");
  p.model = u("uModel");
  p.normalMatrix = u("uNormalMatrix");
  p.uvTransform = u("uUvTransform");
  p.color = u("uColor");
  p.emission = u("uEmission");
  p.texture = u("uTexture");
  p.lightDir = u("uLightDir");
  p.lightColor = u("uLightColor");
  p.ambient = u("uAmbient");
  p.cameraPos = u("uCameraPos");
  p.fog = u("uFog");
  p.fogColor = u("uFogColor");
  p.unlit = u("uUnlit");
  p.specular = u("uSpecular");
  // The plain program has neither shadow uniform, so both locations are -1 there; drawSurfaceRun
  // sets them only for the shadowed one.
  p.shadowViewProj = u("uShadowViewProj");
  // Needs a texture unit of its own: a shadow sampler and an ordinary one on the same unit make
  // the draw fail. drawSurfaceRun uses 1 for this and 0 for the surface texture.
  p.shadowMap = u("uShadowMap");
  return p;
}

// Here viewProj receives the light's matrix. The same matrix goes to the lit program as
// shadowViewProj, which is what makes the stored and looked-up depths comparable.
DepthProgram makeDepth() {
  DepthProgram p;
  p.id = build("depth", kDepthVertex, kDepthFragment);
  p.viewProj = glGetUniformLocation(p.id, "uViewProj");
  p.model = glGetUniformLocation(p.id, "uModel");
  return p;
}

SkyProgram makeSky() {
  SkyProgram p;
  p.id = build("sky", kSkyVertex, kSkyFragment);
  p.viewRotationProj = glGetUniformLocation(p.id, "uViewRotationProj");
  p.top = glGetUniformLocation(p.id, "uTop");
  p.horizon = glGetUniformLocation(p.id, "uHorizon");
  p.ground = glGetUniformLocation(p.id, "uGround");
  // Declared in both stages, the vertex one for the glow and the fragment one for the disc; a
  // linked program has a single location for it, so one call sets both.
  p.toSun = glGetUniformLocation(p.id, "uToSun");
  p.sunColor = glGetUniformLocation(p.id, "uSunColor");
  // Takes a cosine, not an angle. drawSky sends 2 for no disc, which no dot product of unit
  // vectors can reach.
  p.sunDisc = glGetUniformLocation(p.id, "uSunDisc");
  p.clouds = glGetUniformLocation(p.id, "uClouds");
  p.cloudColor = glGetUniformLocation(p.id, "uCloudColor");
  p.cloudOffset = glGetUniformLocation(p.id, "uCloudOffset");
  p.skyline = glGetUniformLocation(p.id, "uSkyline");
  p.skylineBand = glGetUniformLocation(p.id, "uSkylineBand");
  // drawSky gives this the same colour as horizon; that one feeds the vertex gradient, this one
  // the haze over the skyline.
  p.horizonColor = glGetUniformLocation(p.id, "uHorizonColor");
  return p;
}

SpriteProgram makeSprite() {
  SpriteProgram p;
  p.id = build("sprite", kSpriteVertex, kSpriteFragment);
  p.viewProj = glGetUniformLocation(p.id, "uViewProj");
  p.texture = glGetUniformLocation(p.id, "uTexture");
  p.fog = glGetUniformLocation(p.id, "uFog");
  p.fogColor = glGetUniformLocation(p.id, "uFogColor");
  // Used only to measure the distance for fog.
  p.cameraPos = glGetUniformLocation(p.id, "uCameraPos");
  p.alphaTexture = glGetUniformLocation(p.id, "uAlphaTexture");
  return p;
}

// The four programs are built independently, so one failing leaves its own id at 0 and the others
// usable.
PostPrograms makePost() {
  PostPrograms p;
  p.copy = build("copy", kFullScreenVertex, kCopyFragment);
  p.copyTexture = glGetUniformLocation(p.copy, "uTexture");
  p.copyAlpha = glGetUniformLocation(p.copy, "uAlpha");
  p.brightPass = build("bright pass", kFullScreenVertex, kBrightFragment);
  p.brightTexture = glGetUniformLocation(p.brightPass, "uTexture");
  p.brightThreshold = glGetUniformLocation(p.brightPass, "uThreshold");
  p.blur = build("blur", kFullScreenVertex, kBlurFragment);
  p.blurTexture = glGetUniformLocation(p.blur, "uTexture");
  // Offset between texels along one direction. The kernel is a single line, so blurring both ways
  // takes two draws, one across and one down.
  p.blurStep = glGetUniformLocation(p.blur, "uStep");
  p.composite = build("composite", kFullScreenVertex, kCompositeFragment);
  p.compositeScene = glGetUniformLocation(p.composite, "uScene");
  p.compositeGlow = glGetUniformLocation(p.composite, "uGlow");
  p.compositeTint = glGetUniformLocation(p.composite, "uTint");
  // Subtracted from the window pixel before the fetch: with an origin of (100, 50), pixel (100,
  // 50) reads texel (0, 0). It is an integer vector, so it must be set with the integer form of
  // glUniform.
  p.compositeOrigin = glGetUniformLocation(p.composite, "uOrigin");
  return p;
}

}  // namespace gl_shaders
