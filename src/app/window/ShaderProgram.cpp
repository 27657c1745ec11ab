/*
 * Builds GL programs from a vertex and a fragment body and sets their uniforms by name. Begin
 * starts compiling and linking without asking for any result; Finish asks, and either makes the
 * new program current for this object or reports why it failed. Uniform locations are looked up on
 * first use and kept until the next successful Finish. All calls need a current GL context, the
 * destructor included.
 */
#include "app/window/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace app {

namespace {

// The compile status is not read here, since reading it would make the driver finish first; Finish
// looks at it only if the link fails.
GLuint Compile(GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

/// The compiler's message of a shader that did not compile, or "" when it did.
std::string CompileError(GLuint shader) {
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return "";
    GLint type = 0, length = 0;
    glGetShaderiv(shader, GL_SHADER_TYPE, &type);
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero and is 0 when there is no log. At least one zeroed char
    // keeps data() a valid, empty string then.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return std::string(type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
           log.data();
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (_program) glDeleteProgram(_program);
    if (_pending) glDeleteProgram(_pending);
}

// GLSL wants #version ahead of all other code, so this must come first in the joined source.
const char* ShaderProgram::VersionLine(GlslDialect dialect) {
    // ES needs default precisions; desktop GLSL ignores none of this, so it gets none.
    return dialect == GlslDialect::Es300
               ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
               : "#version 330 core\n";
}

void ShaderProgram::Begin(GlslDialect dialect, const char* vertexBody, const char* fragmentBody) {
    // A program begun but never finished is dropped, so a second Begin does not leak it.
    if (_pending) glDeleteProgram(_pending);
    std::string prefix = VersionLine(dialect);
    _pending = glCreateProgram();
    for (GLuint shader : {Compile(GL_VERTEX_SHADER, prefix + vertexBody),
                          Compile(GL_FRAGMENT_SHADER, prefix + fragmentBody)}) {
        glAttachShader(_pending, shader);
        // GL only marks an attached shader for deletion, so Finish can still reach it through the
        // program to read its log.
        glDeleteShader(shader);  // goes with the program
    }
    glLinkProgram(_pending);
}

// Call once after each Begin. A failure deletes only the new program: the one linked before, with
// its cached locations, stays usable.
bool ShaderProgram::Finish(std::string& error) {
    GLuint program = _pending;
    _pending = 0;
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // A shader that did not compile says why; else the linker does.
        GLuint shaders[2] = {0, 0};
        GLsizei count = 0;
        glGetAttachedShaders(program, 2, &count, shaders);
        error.clear();
        for (GLsizei i = 0; i < count && error.empty(); ++i) error = CompileError(shaders[i]);
        if (error.empty()) {
            char log[1024] = {0};
            glGetProgramInfoLog(program, sizeof(log), nullptr, log);
            error = std::string("link: ") + log;
        }
        glDeleteProgram(program);
        return false;
    }
    if (_program) glDeleteProgram(_program);
    _program = program;
    // Locations belong to one linked program; the old ones could point at other uniforms in the
    // new.
    _locations.clear();
    return true;
}

GLint ShaderProgram::Location(const char* name) {
    auto it = _locations.find(name);
    if (it != _locations.end()) return it->second;
    GLint location = glGetUniformLocation(_program, name);
    // A name the program lacks, or whose uniform the compiler dropped, is cached as -1 as well. GL
    // ignores values set at -1, so Set on such a name does nothing.
    _locations.emplace(name, location);
    return location;
}

// The glUniform calls write to the program in use, while Location asks this one, so Use() must
// come before any Set.
void ShaderProgram::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}
void ShaderProgram::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}
void ShaderProgram::Set(const char* name, const glm::vec2& value) {
    glUniform2fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, const glm::vec3& value) {
    glUniform3fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, const glm::vec4& value) {
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, const glm::mat3& value) {
    // GL_FALSE means no transposing: glm stores matrices by column, as GL expects.
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, const glm::mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace app
