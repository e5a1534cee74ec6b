/*
 * Builds a program from a vertex and a fragment shader, and owns it until destruction. The stages
 * are not checked one by one: a stage that does not compile makes the link fail, and the
 * constructor checks that.
 */
#include "engine/render/gl/Shader.h"

#include <GLES3/gl3.h>

namespace {

void Attach(GLuint program, GLenum stage, std::string_view body) {
    // The version must be the first line. Fragment shaders in OpenGL ES have no default precision
    // for floats, so one is given.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}", body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // Goes with the program.
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    // The destructor does not run when the constructor throws, so the program is deleted here.
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", reason.data()));
}

Shader::~Shader() {
    glDeleteProgram(program);
}

void Shader::Use() const {
    glUseProgram(program);
}

// Also chooses a sampler's texture unit. OpenGL ignores a name that the program lacks.
void Shader::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(program, uniform), value);
}

void Shader::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(program, uniform), value);
}

void Shader::Set(const char* uniform, Vector2 value) const {
    glUniform2f(glGetUniformLocation(program, uniform), value.x, value.y);
}

void Shader::Set(const char* uniform, Color value) const {
    glUniform4f(glGetUniformLocation(program, uniform), value.r, value.g, value.b, value.a);
}
