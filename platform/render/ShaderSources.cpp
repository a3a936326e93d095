#include "platform/render/ShaderSources.h"

namespace ah::shaders {

const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec2 uTiling;
// The depth pre-pass runs this same code; both must land on the very same depths.
invariant gl_Position;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTiling;
    gl_Position = uViewProjection * world;
}
)";

// Forward lighting in linear space: ambient, then up to eight lamps (point, spot, directional)
// with a windowed inverse-square fall-off and a faint highlight; then a filmic tone curve,
// sRGB encoding, distance fog, the view's darkened corners and a touch of dither so dark
// gradients do not band.
const char* const kLitFragment = R"(
#define MAX_LIGHTS 8
uniform sampler2D uAlbedo;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uSpecular;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform float uExposure;
uniform vec4 uViewport;
uniform float uVignette;
uniform int uLightCount;
uniform vec4 uLightPosition[MAX_LIGHTS];
uniform vec4 uLightColor[MAX_LIGHTS];
uniform vec4 uLightDirection[MAX_LIGHTS];
uniform float uLightInner[MAX_LIGHTS];
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;

vec3 toneMap(vec3 x) {
    x *= uExposure;
    return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

vec3 encodeSrgb(vec3 c) {
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
}

void main() {
    vec4 texel = texture(uAlbedo, vUv);
    vec3 albedo = texel.rgb * uColor.rgb;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) {
        n = -n;
    }
    vec3 toEye = uCameraPosition - vWorld;
    float eyeDistance = length(toEye);
    vec3 v = toEye / max(eyeDistance, 1e-4);
    vec3 diffuse = uAmbient;
    vec3 highlight = vec3(0.0);
    for (int i = 0; i < MAX_LIGHTS; ++i) {
        if (i >= uLightCount) {
            break;
        }
        vec4 lp = uLightPosition[i];
        vec4 lc = uLightColor[i];
        vec3 l = -uLightDirection[i].xyz;
        float falloff = 1.0;
        if (lc.w < 1.5) {
            vec3 d = lp.xyz - vWorld;
            float dist2 = dot(d, d);
            float x = dist2 / (lp.w * lp.w);
            if (x >= 1.0) {
                continue;
            }
            l = d * inversesqrt(max(dist2, 1e-8));
            if (lc.w > 0.5) {
                float cone = dot(-l, uLightDirection[i].xyz);
                if (cone <= uLightDirection[i].w) {
                    continue;
                }
                // Squared, so a torch's rim fades out softly instead of ending in a ring.
                falloff = smoothstep(uLightDirection[i].w, uLightInner[i], cone);
                falloff *= falloff;
            }
            float window = 1.0 - x * x;
            falloff *= window * window / (1.0 + dist2);
        }
        float ndl = dot(n, l);
        if (ndl <= 0.0) {
            continue;
        }
        vec3 energy = lc.rgb * (ndl * falloff);
        diffuse += energy;
        // Blinn-Phong with an exponent of 32, by squaring: cheaper than pow on every GPU.
        float s = max(dot(n, normalize(l + v)), 0.0);
        s *= s;
        s *= s;
        s *= s;
        s *= s;
        highlight += energy * (s * s);
    }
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
