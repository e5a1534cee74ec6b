// A linked OpenGL program.
#pragma once

#include <string_view>

#include "engine/base/Math.h"

class Shader {
public:
    // The sources come without their version line. Throws when they do not compile.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const;
    // These act on the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vector2 value) const;
    void Set(const char* uniform, Color value) const;

private:
    unsigned program;
};
