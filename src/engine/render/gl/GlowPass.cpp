#include "engine/render/gl/GlowPass.h"

#include <GLES3/gl3.h>

namespace {

// The halo has this many lines whatever the window's size, so that its reach and its cost stay the same.
constexpr int haloLines = 144;

constexpr std::string_view coverScreen = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// The vignette rides in the halo's alpha, which spares the full-size pass its arithmetic.
constexpr std::string_view pickBrightSource = R"(
const float threshold = 0.72, strength = 0.42, vignette = 0.24;
uniform highp sampler2D picture;
uniform vec2 reach;
in vec2 uv;
out vec4 result;
vec3 Bright(vec2 offset) {
    vec3 color = texture(picture, uv + offset * reach).rgb;
    return color * smoothstep(threshold, 1.0, max(color.r, max(color.g, color.b)));
}
void main() {
    vec3 sum = Bright(vec2(-1, -1)) + Bright(vec2(1, -1)) + Bright(vec2(-1, 1)) + Bright(vec2(1, 1));
    result = vec4(sum * strength / 4.0, 1.0 - vignette * smoothstep(0.3, 0.75, distance(uv, vec2(0.5))));
})";

// A Gaussian of nine texels, read as five blended pairs.
constexpr std::string_view blurSource = R"(
uniform highp sampler2D picture;
uniform vec2 texel;
in vec2 uv;
out vec4 result;
vec4 Pair(float away) {
    return texture(picture, uv + texel * away) + texture(picture, uv - texel * away);
}
void main() {
    result = texture(picture, uv) * 0.2270 + Pair(1.3846) * 0.3162 + Pair(3.2308) * 0.0703;
})";

// The halo gives way to what is itself bright, so that figures keep their colours and outlines.
constexpr std::string_view composeSource = R"(
uniform highp sampler2D picture, halo;
uniform float light, saturation;
uniform vec4 plain;
in vec2 uv;
out vec4 result;
void main() {
    vec3 color = texture(picture, uv).rgb;
    vec4 glow = texture(halo, uv);
    color = (color + glow.rgb * (1.0 - max(color.r, max(color.g, color.b)))) * glow.a;
    color = mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, saturation) * light;
    result = vec4(mix(color, plain.rgb, plain.a), 1.0);
})";

glm::ivec2 HaloSize(glm::ivec2 size) {
    return {std::max(1, haloLines * size.x / size.y), haloLines};
}

void CoverTarget() {
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace

GlowPass::GlowPass(glm::ivec2 size)
    : world(size),
      halo(HaloSize(size)),
      scratch(HaloSize(size)),
      pickBright(coverScreen, pickBrightSource),
      blur(coverScreen, blurSource),
      compose(coverScreen, composeSource) {}

void GlowPass::Gather() const {
    halo.DrawInto();
    world.ReadFrom(0);
    pickBright.Use();
    pickBright.Set("reach", 0.25f / Vector2(halo.Size()));
    CoverTarget();

    Blur(halo, scratch, {1, 0});
    Blur(scratch, halo, {0, 1});
}

void GlowPass::Blur(const RenderTarget& from, const RenderTarget& to, Vector2 direction) const {
    to.DrawInto();
    from.ReadFrom(0);
    blur.Use();
    blur.Set("texel", direction / Vector2(from.Size()));
    CoverTarget();
}

void GlowPass::Compose(const Look& look) const {
    halo.ReadFrom(1);
    world.ReadFrom(0, false);
    compose.Use();
    compose.Set("halo", 1);
    compose.Set("light", look.light);
    compose.Set("saturation", look.saturation);
    compose.Set("plain", look.plain);
    CoverTarget();
}
