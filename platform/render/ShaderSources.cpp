/*
 * Holds the GLSL text for the 3D view and the interface overlay. kLitVertex feeds either
 * kLitFragment, for the shaded pass, or kDepthFragment, which ignores its outputs. kOverlayVertex
 * feeds kOverlayFragment. Stages are joined by the names and types of their in and out variables,
 * so a change to one side must be made on the other. The strings have no version line and use
 * MAX_LIGHTS and LIGHT_RANGE without defining them, so a prefix has to supply these before
 * compiling, and defining LIGHTMAP there picks the light-map build.
 */
#include "platform/render/ShaderSources.h"

namespace ah::shaders {

// The world position is worked out once, then used both for lighting and for the projected
// position. The normal leaves here at whatever length uNormalMatrix gives it: the general build of
// kLitFragment normalises it, but the LIGHTMAP build does not, so geometry drawn that way needs
// unit normals and a matrix that keeps their length. Only the albedo coordinates are tiled: with
// uTiling (2, 3), aUv (0.5, 1) becomes (1, 3), while aLightUv passes unchanged, since scaling it
// would read light belonging to another place in the map. Invariance holds between programs only
// while both compute gl_Position by the same expressions from the same inputs.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aLightUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec2 uTiling;
// The depth pre-pass runs this same code; both must land on the very same depths.
invariant gl_Position;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vLightUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTiling;
    vLightUv = aLightUv;
    gl_Position = uViewProjection * world;
}
)";

// Forward lighting in linear space, in one of two builds. With LIGHTMAP it draws the level
// geometry the baker lit, most of the pixels, as cheaply as it can: the light map (its
// flickering share brightened by the nearest flickering lamp as it burns now) and the one lamp
// that moves with the eye, the player's torch. Without, it draws everything else: ambient, the
// probes around it and up to eight lamps. Both add a faint highlight, then a filmic tone
// curve, sRGB encoding, distance fog, the view's darkened corners and a touch of dither so
// dark gradients do not band.
const char* const kLitFragment = R"(
#ifdef LIGHTMAP
uniform sampler2D uLightmap;
uniform vec3 uFlickerLight;
// A spot light at the eye: its colour, its axis and 1 / range squared, and how its cone
// ramps in from the rim (scale and offset on the cosine off its axis).
uniform vec3 uEyeLampColor;
uniform vec4 uEyeLampAxis;
uniform vec2 uEyeLampCone;
#else
uniform vec3 uAmbient;
uniform vec3 uProbe[6];
uniform int uLightCount;
uniform vec4 uLightPosition[MAX_LIGHTS];
uniform vec4 uLightColor[MAX_LIGHTS];
uniform vec4 uLightDirection[MAX_LIGHTS];
uniform float uLightInner[MAX_LIGHTS];
#endif
uniform sampler2D uAlbedo;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uSpecular;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform float uExposure;
uniform vec4 uViewport;
uniform float uVignette;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vLightUv;
out vec4 fragColor;

// Blinn-Phong with an exponent of 32, by squaring: cheaper than pow on every GPU.
float shine(float s) {
    s *= s;
    s *= s;
    s *= s;
    s *= s;
    return s * s;
}

#ifndef LIGHTMAP
// Lamp i on a surface facing n seen from v, with a windowed inverse-square fall-off; its
// highlight goes to `highlight`.
vec3 lampLight(int i, vec3 n, vec3 v, inout vec3 highlight) {
    vec4 lp = uLightPosition[i];
    vec4 lc = uLightColor[i];
    vec3 l = -uLightDirection[i].xyz;
    float falloff = 1.0;
    if (lc.w < 1.5) {
        vec3 d = lp.xyz - vWorld;
        float dist2 = dot(d, d);
        float x = min(dist2 / (lp.w * lp.w), 1.0);
        l = d * inversesqrt(max(dist2, 1e-8));
        float window = 1.0 - x * x;
        falloff = window * window / (1.0 + dist2);
        if (lc.w > 0.5) {
            // Squared, so a torch's rim fades out softly instead of ending in a ring.
            float cone = smoothstep(uLightDirection[i].w, uLightInner[i], dot(-l, uLightDirection[i].xyz));
            falloff *= cone * cone;
        }
    }
    vec3 energy = lc.rgb * (max(dot(n, l), 0.0) * falloff);
    highlight += energy * shine(max(dot(n, normalize(l + v)), 0.0));
    return energy;
}
#endif

vec3 toneMap(vec3 x) {
    x *= uExposure;
    return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

// sRGB's curve to within half a per cent, from square roots, which cost far less than pow;
// its straight foot as it is, for the darkest shades the game is made of.
vec3 encodeSrgb(vec3 c) {
    vec3 s1 = sqrt(c);
    vec3 s2 = sqrt(s1);
    vec3 s3 = sqrt(s2);
    vec3 curve = 0.662002687 * s1 + 0.684122060 * s2 - 0.323583601 * s3 - 0.0225411470 * c;
    return mix(curve, c * 12.92, step(c, vec3(0.0031308)));
}

void main() {
    vec4 texel = texture(uAlbedo, vUv);
    vec3 albedo = texel.rgb * uColor.rgb;
    vec3 toEye = uCameraPosition - vWorld;
    float eye2 = dot(toEye, toEye);
    float toEyeInverse = inversesqrt(max(eye2, 1e-8));
    vec3 v = toEye * toEyeInverse;
    float eyeDistance = eye2 * toEyeInverse;
#ifdef LIGHTMAP
    // The map holds the square root of the light over its range, the flickering share in
    // alpha. Level faces are flat, so their normal needs no normalising; and as the torch
    // hangs at the eye, its light comes from where the surface is seen from and shines back
    // where the surface faces the eye.
    vec4 baked = texture(uLightmap, vLightUv);
    baked *= baked * LIGHT_RANGE;
    float ndl = max(dot(vNormal, v), 0.0);
    float x = min(eye2 * uEyeLampAxis.w, 1.0);
    float window = 1.0 - x * x;
    float cone = clamp(dot(v, uEyeLampAxis.xyz) * uEyeLampCone.x + uEyeLampCone.y, 0.0, 1.0);
    vec3 torch = uEyeLampColor * (ndl * window * window * cone * cone / (1.0 + eye2));
    vec3 diffuse = baked.rgb + uFlickerLight * baked.a + torch;
    vec3 highlight = torch * shine(ndl);
#else
    vec3 n = normalize(vNormal);
    vec3 w = n * n;
    vec3 diffuse = uAmbient + w.x * (n.x >= 0.0 ? uProbe[0] : uProbe[1]) +
                   w.y * (n.y >= 0.0 ? uProbe[2] : uProbe[3]) +
                   w.z * (n.z >= 0.0 ? uProbe[4] : uProbe[5]);
    vec3 highlight = vec3(0.0);
    for (int i = 0; i < MAX_LIGHTS; ++i) {
        if (i >= uLightCount) {
            break;
        }
        diffuse += lampLight(i, n, v, highlight);
    }
#endif
    vec3 color = albedo * diffuse + highlight * uSpecular + uEmission;
    // Fog mixes on screen colours, so what it swallows ends in exactly the colour picked for
    // it, the same as the cameras' background.
    color = encodeSrgb(toneMap(color));
    float fog = uFog.z > 0.0 ? exp(-(uFog.z * eyeDistance) * (uFog.z * eyeDistance))
                             : clamp((uFog.y - eyeDistance) / (uFog.y - uFog.x), 0.0, 1.0);
    color = mix(uFogColor, color, fog);
    vec2 fromCentre = (gl_FragCoord.xy - uViewport.xy) / uViewport.zw - 0.5;
    color *= 1.0 - uVignette * smoothstep(0.2, 0.75, dot(fromCentre, fromCentre) * 2.0);
    float dither = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    fragColor = vec4(color + (dither - 0.5) / 255.0, uColor.a * texel.a);
}
)";

// The depth pre-pass writes depth only, so the lit pass shades each pixel once.
const char* const kDepthFragment = R"(
out vec4 fragColor;
void main() {
    fragColor = vec4(0.0);
}
)";

// Positions arrive in the units of uScreen and are mapped to clip space: on a 1280 x 720 screen
// (640, 360) lands at (0, 0), the middle, and (0, 0) at (-1, -1), the lower left corner, so y
// grows upward here. Both parts of uScreen must be above zero, as they divide. Every vertex gets
// the same depth, so depth cannot sort overlapping pieces and the order of drawing has to. Texture
// coordinates pass through as given; kOverlayFragment turns them over when uFlipV is 1, so that v
// 0.25 reads the picture at 0.75.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Mode 0: plain colour; 1: the picture times the colour; 2: coverage in alpha (glyphs).
const char* const kOverlayFragment = R"(
uniform sampler2D uTexture;
uniform int uMode;
uniform float uFlipV;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 t = vec4(1.0);
    if (uMode != 0) {
        t = texture(uTexture, vec2(vUv.x, mix(vUv.y, 1.0 - vUv.y, uFlipV)));
        if (uMode == 2) {
            t = vec4(1.0, 1.0, 1.0, t.a);
        }
    }
    fragColor = t * vColor;
}
)";

} // namespace ah::shaders
