/*
 * Wraps shader programs, textures and framebuffers of OpenGL ES. A Program is compiled and linked
 * when its name is first asked for, whereas a Texture or a RenderTarget gets its storage as it is
 * constructed. A RenderTarget draws into a texture with a depth buffer of its own, and can be read
 * back as a Bitmap. All of this needs a current GL context.
 */
#include "engine/host/Gl.h"

#include "engine/Log.h"

#include <algorithm>
#include <array>

namespace plombix {

namespace {

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    // GLSL ES wants the version before anything else, and fragment shaders have no default
    // precision for floats, so both go in as a first piece ahead of the source.
    const std::array pieces{"#version 300 es\nprecision highp float;\n", source.c_str()};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // it lives on with the program
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        return;
    std::array<char, 1024> complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    throw EngineError("a shader does not compile: ", complaint.data());
}

} // namespace

void vertexAttribute(GLuint index, GLint count, size_t recordSize, size_t offset, GLenum type) {
    glEnableVertexAttribArray(index);
    // Types other than GL_FLOAT are normalised: an unsigned byte of 255 reaches the shader as 1.0.
    // The offset counts bytes into the bound array buffer, though GL takes it as a pointer.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, recordSize, reinterpret_cast<void*>(offset));
}

GLuint Program::linked() const {
    // GL never names a program 0, so 0 marks one that is yet to be built.
    if (name_ != 0)
        return name_;
    name_ = glCreateProgram();
    attachShader(name_, GL_VERTEX_SHADER, vertexSource_);
    attachShader(name_, GL_FRAGMENT_SHADER, fragmentSource_);
    glLinkProgram(name_);
    GLint succeeded = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &succeeded);
    if (!succeeded)
        throw EngineError("a shader program does not link");
    return name_;
}

Texture::Texture(glm::ivec2 size, const void* pixels) : size_(size) {
    glBindTexture(GL_TEXTURE_2D, name_);
    // GL's default filter expects mipmaps; as none are made here, the texture would be incomplete
    // without this line.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

namespace {

// A picture drawn into a texture comes out as it would in the window.
GLenum windowDepthFormat() {
    GLint bits = 0;
    // Framebuffer 0 is the window's, and it stays bound afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    return bits <= 16 ? GL_DEPTH_COMPONENT16 : bits <= 24 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT32F;
}

} // namespace

RenderTarget::RenderTarget(glm::ivec2 size) : colour_(size, nullptr) {
    // Remembered before windowDepthFormat() binds another framebuffer, so that a target can be
    // made in the middle of drawing.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, windowDepthFormat(), size.x, size.y);
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_.name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

Bitmap RenderTarget::read() const {
    Bitmap picture{glm::ivec2(colour_.size())};
    const auto [width, height] = std::pair(picture.size.x, picture.size.y);
    // Reads from whichever framebuffer is bound, so this target has to be bound first.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // Of 5 rows, 0 and 1 change places with 4 and 3, and row 2 stays.
    for (int row = 0; row < height / 2; ++row) // GL's first row is the bottom one
        std::swap_ranges(&picture.at(0, row), &picture.at(0, row) + width, &picture.at(0, height - 1 - row));
    return picture;
}

} // namespace plombix
