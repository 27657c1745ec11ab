#pragma once
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>

#include "app/window/GlApi.h"

namespace app {

/// Which GLSL dialect the shader bodies are compiled as. The bodies are written
/// once, in the common part of GLSL 330 core and GLSL ES 300; only the version
/// line in front of them differs.
enum class GlslDialect { Core330, Es300 };

/// A linked vertex + fragment program with its uniform locations cached.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Compiles and links the two bodies behind the dialect's version line, in two
    /// halves, so a renderer hands the driver all its programs before it asks after
    /// any: asking waits for the compiler (a round trip to a browser's GPU process
    /// each time), and a driver may compile the others meanwhile.
    void Begin(GlslDialect dialect, const char* vertexBody, const char* fragmentBody);
    /// Whether the program Begin started linked; if not, the compiler's message.
    bool Finish(std::string& error);
    void Use() const { glUseProgram(_program); }
    GLuint id() const { return _program; }

    void Set(const char* name, float value);
    void Set(const char* name, int value);
    void Set(const char* name, const glm::vec2& value);
    void Set(const char* name, const glm::vec3& value);
    void Set(const char* name, const glm::vec4& value);
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const glm::mat4& value);

    /// The line put in front of every shader body for a dialect.
    static const char* VersionLine(GlslDialect dialect);

private:
    GLint Location(const char* name);

    GLuint _program = 0;
    GLuint _pending = 0;  // begun, not yet asked after
    std::unordered_map<std::string, GLint> _locations;
};

}  // namespace app
