/*
 * Sends a painter's vertices and indices to OpenGL and draws them with one shader and one array
 * texture, so that a single call is enough. The constructor records the vertex layout once in a
 * vertex array, and Draw refills the buffers and takes the view from the painter. The shader's
 * colours come out already multiplied by alpha, which the blending relies on.
 */
#include "engine/render/gl/SpriteBatch.h"

#include <GLES3/gl3.h>

#include "engine/render/Painter.h"
#include "engine/render/gl/TextureSheets.h"

namespace {

// Maps the view to OpenGL's range of -1 to 1: in a view 20 wide and centred on x = 10, x = 15
// lands on 0.5.
constexpr std::string_view vertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 inTexel;
layout(location = 2) in vec4 inTint;
layout(location = 3) in vec4 inFlat;
uniform vec2 viewCenter, viewSize;
out vec3 texel;
flat out vec4 tint, flatColor;
void main() {
    texel = inTexel;
    tint = inTint;
    flatColor = inFlat;
    gl_Position = vec4((position - viewCenter) * 2.0 / viewSize, 0.0, 1.0);
})";

// A software renderer runs every branch for every pixel, so outlines, halos and clips are geometry and this stays at
// one look-up. The flat colour spares what is less than half opaque, such as the shadow under a figure.
constexpr std::string_view fragmentSource = R"(
uniform highp sampler2DArray sheets;
in vec3 texel;
flat in vec4 tint, flatColor;
out vec4 result;
void main() {
    vec4 pixel = texture(sheets, texel);
    float solid = clamp(pixel.a * 5.0 - 2.6, 0.0, 1.0);
    result = (vec4(pixel.rgb, 1.0) * tint + flatColor * solid) * pixel.a;
})";

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Painter::Vertex),
                          reinterpret_cast<const void*>(offset));
}

// Replaces the buffer's whole store, so the number of items may change from one call to the next.
template <class T>
void Fill(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, items.size() * sizeof(T), items.data(), GL_STREAM_DRAW);
}

}  // namespace

SpriteBatch::SpriteBatch() : shader(vertexSource, fragmentSource) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers this binding but not that of GL_ARRAY_BUFFER, which is why Draw
    // binds the vertex buffer again before filling it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Painter::Vertex, position));
    DescribeAttribute(1, 3, GL_FLOAT, offsetof(Painter::Vertex, texel));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Painter::Vertex, tint));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Painter::Vertex, flat));
    glBindVertexArray(0);
}

SpriteBatch::~SpriteBatch() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

int SpriteBatch::Draw(const Painter& painter, const TextureSheets& sheets) const {
    if (painter.Indices().empty()) return 0;
    shader.Use();
    shader.Set("viewCenter", painter.View().Center());
    shader.Set("viewSize", painter.View().Size());
    sheets.Bind();

    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Fill(GL_ARRAY_BUFFER, painter.Vertices());
    Fill(GL_ELEMENT_ARRAY_BUFFER, painter.Indices());

    glEnable(GL_BLEND);
    // A vertex whose tint and flat colour have zero alpha only adds its light to what lies behind,
    // so both ways of blending fit in one call.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, painter.Indices().size(), GL_UNSIGNED_INT, nullptr);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return 1;
}
