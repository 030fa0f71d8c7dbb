#pragma once

#include "engine/host/Bitmap.h"

#include <GLES3/gl3.h>

#include <string>
#include <utility>

namespace plombix {

// Owns one GL object.
class GlName {
public:
    using Make = void (*)(GLsizei, GLuint*);
    using Free = void (*)(GLsizei, const GLuint*);

    GlName(Make make, Free free) : free_(free) { make(1, &name_); }
    GlName(GlName&& other) noexcept : free_(other.free_), name_(std::exchange(other.name_, 0)) {}
    ~GlName() { free_(1, &name_); }

    operator GLuint() const { return name_; }

private:
    Free free_;
    GLuint name_ = 0;
};

// Describes one field of the bound buffer's records to the bound vertex array. Whole numbers arrive as 0 to 1.
void vertexAttribute(GLuint index, GLint count, size_t recordSize, size_t offset, GLenum type = GL_FLOAT);

class Program {
public:
    // The sources go without their version line. They are compiled at first use, to keep the launch short.
    Program(std::string vertexSource, std::string fragmentSource)
        : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void use() const { glUseProgram(linked()); }
    GLint uniform(const char* name) const { return glGetUniformLocation(linked(), name); }

private:
    GLuint linked() const;

    std::string vertexSource_;
    std::string fragmentSource_;
    mutable GLuint name_ = 0;
};

class Texture {
public:
    explicit Texture(const Bitmap& bitmap) : Texture(bitmap.size, bitmap.pixels.data()) {}
    Texture(glm::ivec2 size, const void* pixels);

    GLuint name() const { return name_; }
    Vec2 size() const { return size_; }

    void bind() const { glBindTexture(GL_TEXTURE_2D, name_); }

private:
    GlName name_{glGenTextures, glDeleteTextures};
    Vec2 size_;
};

// A texture to draw into, with a depth buffer.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);

    Texture& texture() { return colour_; }
    void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }
    Bitmap read() const;

private:
    Texture colour_;
    GlName depth_{glGenRenderbuffers, glDeleteRenderbuffers};
    GlName framebuffer_{glGenFramebuffers, glDeleteFramebuffers};
};

} // namespace plombix
