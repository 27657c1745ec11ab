#include "app/window/Shaders.h"

#include "app/window/TargetRings.h"

namespace app {

namespace {

// The sky's colour seen along a direction; fog fades into exactly this, so far
// things melt into the sky behind them.
const char* kSkyFunction = R"(
uniform vec3 uSkyTop;
uniform vec3 uSkyBottom;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
vec3 SkyColor(vec3 dir) {
    float t = smoothstep(-0.3, 0.7, dir.y);
    vec3 sky = mix(uSkyBottom, uSkyTop, t);
    float sun = max(dot(dir, uSunDir), 0.0);
    return sky + uSunColor * (pow(sun, 12.0) * 0.18);
}
)";

}  // namespace

// uLightDir points the way the light travels, hence the minus. Wrapped diffuse gives 0.3 to a face
// edge-on to the light and reaches 0 only at a dot product near -0.43. aPaint.a picks between
// uColor (0) and the vertex's own paint (1), while opacity comes from uColor alone. uFog holds the
// start and end distance: with 10 and 50, a corner at 20 gets fog 0.25, smoothed to about 0.16,
// and from 50 on it is pure sky. The small floors prevent division by zero at the camera or when
// start equals end.
std::string Shaders::MeshVertex() {
    // Lit at the corners: the meshes are finely divided, and a phone's GPU (or a
    // software renderer) then fills their pixels at the cost of a flat colour.
    return std::string(kSkyFunction) + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aPaint;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec2 uFog;
uniform vec4 uColor;
uniform float uShininess;
uniform int uTwoSided;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 away = world.xyz - uCameraPosition;
    float distance = max(length(away), 1e-4);
    vec3 v = -away / distance;
    // Cloth shows either face: light the one that looks at the camera.
    if (uTwoSided == 1 && dot(n, v) < 0.0) n = -n;
    vec3 l = -normalize(uLightDir);
    // Wrapped diffuse keeps the shadowed sides soft and colourful, as toys look;
    // the course floats in the sky, so even faces turned down catch its light.
    float diffuse = clamp(dot(n, l) * 0.7 + 0.3, 0.0, 1.0);
    float up = n.y * 0.5 + 0.5;
    vec3 ambient = uAmbient * mix(0.9, 1.1, up) + uSkyBottom * 0.18 * (1.0 - up);
    vec3 h = normalize(l + v);
    float specular = pow(max(dot(n, h), 0.0), mix(8.0, 64.0, uShininess)) * uShininess;
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0);
    vec3 sky = SkyColor(-v);
    vec3 albedo = mix(uColor.rgb, aPaint.rgb, aPaint.a);
    vec3 color = albedo * (ambient * 0.85 + uLightColor * diffuse * 0.55) + uLightColor * specular * 0.5;
    color += sky * rim * 0.22;
    float fog = clamp((distance - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
    vColor = vec4(mix(color, sky, fog * fog * (3.0 - 2.0 * fog)), uColor.a);
    gl_Position = uViewProjection * world;
}
)";
}

// Only blends the corners' colours, so highlights and fog are as fine as the mesh: a large
// undivided triangle would lose a highlight in its middle.
std::string Shaders::MeshFragment() {
    return R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";
}

// Each corner is unprojected on the near and the far plane, and the difference is the view ray, so
// no camera position is needed. The division by w must come before the subtraction, as the two
// points have different w. With z equal to w the depth is 1.0, the usual clear value: a depth test
// of GL_LEQUAL lets the sky through there, GL_LESS would not.
std::string Shaders::SkyVertex() {
    return std::string(kSkyFunction) + R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 uInverseViewProjection;
out vec3 vColor;
void main() {
    // A grid over the screen, coloured at its corners: the sky changes slowly
    // across the view, and a software renderer then shades it at the cost of a fill.
    vec4 far = uInverseViewProjection * vec4(aCorner, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(aCorner, -1.0, 1.0);
    vColor = SkyColor(normalize(far.xyz / far.w - near.xyz / near.w));
    gl_Position = vec4(aCorner, 1.0, 1.0);  // on the far plane, behind everything
}
)";
}

// Alpha is fixed at 1, so the sky covers what was there even with ordinary alpha blending on.
std::string Shaders::SkyFragment() {
    return R"(
in vec3 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor, 1.0);
}
)";
}

// The quad lies flat in the model's XZ plane, and uModel places, tilts and sizes it. Doubling
// makes a corner coordinate of 0.5 into 1.0, so for a quad from -0.5 to 0.5 the fragment stage's
// radius is 1 at the middle of each side.
std::string Shaders::DecalVertex() {
    return R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec2 vLocal;
void main() {
    vLocal = aCorner * 2.0;
    gl_Position = uViewProjection * (uModel * vec4(aCorner.x, 0.0, aCorner.y, 1.0));
}
)";
}

std::string Shaders::DecalFragment() {
    return TargetRingConstants() + R"(
in vec2 vLocal;
uniform vec4 uColor;
uniform float uLight;
uniform int uDecal;  // 0: target rings; 1: the ball's shadow
out vec4 fragColor;
void main() {
    float r = length(vLocal);
    if (uDecal == 1) {
        // The ball's shadow: a dark core as wide as the ball, soft out to twice that.
        float a = 1.0 - smoothstep(0.3, 1.0, r);
        fragColor = vec4(0.05, 0.08, 0.18, uColor.a * a);
    } else {
        // Target rings: the 100 / 50 / 30 / 10 zones (TargetRings.h), with thin
        // dark seams between them and a white rim round the outside.
        float aa = max(fwidth(r), 1e-4);
        vec3 color = kRingColour[0];
        for (int i = 1; i < 4; ++i)
            color = mix(color, kRingColour[i], smoothstep(kRingEdge[i - 1] - aa, kRingEdge[i - 1] + aa, r));
        float edge = min(min(abs(r - kRingEdge[0]), abs(r - kRingEdge[1])), abs(r - kRingEdge[2]));
        color *= 1.0 - 0.3 * (1.0 - smoothstep(0.006, 0.006 + aa * 1.5, edge));
        color = mix(color, kRingColour[4], 0.85 * (1.0 - smoothstep(0.0, aa * 1.5 + 0.012, abs(r - kRingEdge[3]))));
        float alpha = 1.0 - smoothstep(kRingEdge[4] - aa, kRingEdge[4] + aa, r);
        fragColor = vec4(color * uColor.rgb * uLight, alpha * uColor.a);
    }
}
)";
}

// All corners of a sprite carry the same aCenter and differ in aCorner, an offset in world units
// along uRight and uUp. With the camera's axes in those two, the sprite faces the viewer.
std::string Shaders::BillboardVertex() {
    return R"(
layout(location = 0) in vec3 aCenter;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    vec3 world = aCenter + uRight * aCorner.x + uUp * aCorner.y;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";
}

// The define picks text or sprites at compile time, so each program holds just one path, while
// uLook picks the sprite's look at draw time. In the atlas 0.5 is the glyph's edge and 0.32 the
// rim's outer edge: a sample of 0.4 on large text is fully opaque but has only 18% of the colour.
// A uniform the chosen path does not use may have no location, and setting it then does nothing.
std::string Shaders::BillboardFragment(BillboardProgram program) {
    return "#define BILLBOARD_TEXT " + std::to_string(program == BillboardProgram::Text ? 1 : 0) +
           "\n" + R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uFont;
uniform int uLook;  // BillboardBatch::Look: 0 a dot, 1 a particle (the sprites' program)
out vec4 fragColor;
void main() {
#if BILLBOARD_TEXT == 1
    // World text from the distance-field atlas, with a dark rim for contrast.
    float d = texture(uFont, vUv).r;
    float w = max(fwidth(d) * 0.7, 1e-3);
    float fill = smoothstep(0.5 - w, 0.5 + w, d);
    float outer = smoothstep(0.32 - w, 0.32 + w, d);
    fragColor = vec4(mix(vColor.rgb * 0.18, vColor.rgb, fill), vColor.a * outer);
#else
    if (uLook == 0) {
        // A dot of the trajectory: a little lit ball with a crisp rim.
        vec2 q = vUv * 2.0 - 1.0;
        float r = length(q);
        float aa = max(fwidth(r), 1e-3) * 1.2;
        float a = 1.0 - smoothstep(1.0 - aa, 1.0, r);
        float light = 1.0 - 0.28 * smoothstep(0.1, 1.2, length(q - vec2(-0.35, 0.4)));
        // A darker rim keeps white dots readable over white platforms.
        vec3 color = mix(vColor.rgb * light, vColor.rgb * 0.5, smoothstep(0.7, 0.85, r));
        fragColor = vec4(color, vColor.a * a);
    } else {
        // A particle: a soft round sprite.
        float r = length(vUv * 2.0 - 1.0);
        fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.45, 1.0, r)));
    }
#endif
}
)";
}

// aShape must be equal at all corners of a widget, since it is interpolated on the way to the
// fragment stage and would otherwise vary across it.
std::string Shaders::UiVertex() {
    return R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";
}

// The enum's number goes into the source: 0 builds the shapes, 1 the coin, anything else text, so
// reordering UiProgram changes what is built. vShape.yz is a size for shapes and coins, but for
// text z is added softness and w the rim's width: a rim of 0.15 moves the outer edge from 0.5 to
// 0.35, and 0 gives no rim.
std::string Shaders::UiFragment(UiProgram program) {
    // RoundedBox returns a distance that is negative inside, and Coverage turns it into opacity
    // over one pixel: 0.5 on the edge, 1 half a pixel inside. Radii are capped at half the shorter
    // side, so 30 on a 100 by 40 panel becomes 20. The shadow's box is 14 smaller on each side and
    // fades over 14 both ways, so it reaches zero just at the quad's border; the quad must
    // therefore be larger than the widget by the shadow's spread.
    return "#define UI_PROGRAM " + std::to_string(static_cast<int>(program)) + "\n" + R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;  // shape, width, height, corner radius (or text softness and rim)
uniform sampler2D uFont;
uniform int uShape;  // UiBatch::Shape, the same for the whole draw (the shapes' program)
out vec4 fragColor;
float RoundedBox(vec2 p, vec2 extent, float r) {
    vec2 q = abs(p) - extent + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float Coverage(float d) {
    float w = max(fwidth(d), 1e-3);
    return clamp(0.5 - d / w, 0.0, 1.0);
}
void main() {
    vec2 size = vShape.yz;
    vec2 p = (vUv - 0.5) * size;
#if UI_PROGRAM == 0
    if (uShape == 1) {
        // A circle (an ellipse in a rectangle that is not square).
        vec2 q = vUv * 2.0 - 1.0;
        float d = (length(q) - 1.0) * 0.5 * min(size.x, size.y);
        fragColor = vec4(vColor.rgb * mix(0.92, 1.05, vUv.y), vColor.a * Coverage(d));
    } else if (uShape == 4) {
        // A soft shadow under a raised widget.
        float blur = 14.0;
        float r = min(vShape.w, 0.5 * min(size.x, size.y));
        float d = RoundedBox(p, size * 0.5 - blur, max(r - blur * 0.5, 0.0));
        fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(-blur, blur, d)));
    } else {
        // A rounded (or square) panel, lit a little from above.
        float r = min(vShape.w, 0.5 * min(size.x, size.y));
        float a = Coverage(RoundedBox(p, size * 0.5, r));
        fragColor = vec4(vColor.rgb * mix(0.9, 1.05, vUv.y), vColor.a * a);
    }
#elif UI_PROGRAM == 1
    // A coin: a disc with a darker rim, an engraved ring and a glint.
    vec2 q = vUv * 2.0 - 1.0;
    float r = length(q);
    float a = Coverage((r - 1.0) * 0.5 * min(size.x, size.y));
    vec3 base = vColor.rgb;
    vec3 color = mix(base * 1.08, base * 0.72, smoothstep(0.78, 0.84, r));
    color = mix(color, base * 0.8, 1.0 - smoothstep(0.02, 0.05, abs(r - 0.6)));
    color += vec3(0.35) * pow(max(0.0, 1.0 - length(q - vec2(-0.32, 0.38)) * 1.6), 2.0);
    fragColor = vec4(color, vColor.a * a);
#else
    // Text from the distance-field atlas, with a rim of a darker shade.
    float d = texture(uFont, vUv).r;
    float w = max(fwidth(d) * 0.7, 1e-3) + vShape.z;
    float fill = smoothstep(0.5 - w, 0.5 + w, d);
    float rim = vShape.w;
    float outer = rim > 0.0 ? smoothstep(0.5 - rim - w, 0.5 - rim + w, d) : fill;
    fragColor = vec4(mix(vColor.rgb * 0.22, vColor.rgb, fill), vColor.a * outer);
#endif
}
)";
}

}  // namespace app
