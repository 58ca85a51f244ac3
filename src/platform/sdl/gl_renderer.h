#pragma once
// The OpenGL 3.3 core drawing of the game, shared by the window and the offscreen context:
// quads from the core renderer drawn into an 800 x 600 framebuffer, which is shown
// letterboxed in the window or read back for screenshots. Needs a current context.
#include "platform/graphics.h"

#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>
// On Windows SDL_opengl.h brings in windows.h, whose DrawState macro would rename ours.
#ifdef DrawState
#undef DrawState
#endif

#include <string>
#include <vector>

// OpenGL ES 3.0 (WebGL 2) lacks the base-vertex draw.
#ifdef TW_GLES
#define TW_GL_BASE_VERTEX(X)
#else
#define TW_GL_BASE_VERTEX(X) X(DrawElementsBaseVertex)
#endif

// The GL entry points used, looked up through SDL (works for GLX and EGL contexts alike).
// clang-format off
#define TW_GL_FUNCTIONS(X) \
    X(GetError) X(GetString) X(GetIntegerv) X(Viewport) X(ClearColor) X(Clear) X(Enable) X(Disable) \
    X(BlendFunc) X(PixelStorei) X(GenTextures) X(DeleteTextures) X(BindTexture) X(TexImage2D) X(TexParameteri) \
    X(ActiveTexture) X(GenBuffers) X(DeleteBuffers) X(BindBuffer) X(BufferData) X(BufferSubData) \
    X(GenVertexArrays) X(DeleteVertexArrays) X(BindVertexArray) X(VertexAttribPointer) X(EnableVertexAttribArray) \
    X(CreateShader) X(ShaderSource) X(CompileShader) X(GetShaderiv) X(GetShaderInfoLog) X(DeleteShader) \
    X(CreateProgram) X(AttachShader) X(LinkProgram) X(GetProgramiv) X(GetProgramInfoLog) X(DeleteProgram) \
    X(UseProgram) X(GetUniformLocation) X(Uniform1i) X(Uniform2f) X(DrawElements) TW_GL_BASE_VERTEX(X) X(GenFramebuffers) \
    X(DeleteFramebuffers) X(BindFramebuffer) X(FramebufferTexture2D) X(CheckFramebufferStatus) X(BlitFramebuffer) \
    X(ReadPixels) X(GenSamplers) X(DeleteSamplers) X(BindSampler) X(SamplerParameteri) X(Finish)
// clang-format on

struct GlFunctions {
#define TW_GL_MEMBER(name) decltype(&::gl##name) name = nullptr;
    TW_GL_FUNCTIONS(TW_GL_MEMBER)
#undef TW_GL_MEMBER
    // Looks every entry point up; false with the missing name in error.
    bool load(std::string& error);
};

class GlRenderer {
public:
    GlRenderer() = default;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Checks the context's version, builds shaders, buffers and the back buffer. The codes are
    // those of GraphicsDevice::create; error says what went wrong.
    int init(int width, int height, std::string& error);
    // Frees the GL objects (the context must still be current).
    void shutdown();
    bool ready() const { return programs_[0] != 0; }

    void beginScene();
    void clear(uint32_t argb);
    void drawQuads(const DrawState& state, const SpriteVertex* vertices, int quadCount);
    // Shows the back buffer letterboxed in a drawable of the given size (the default framebuffer).
    void presentTo(int drawableWidth, int drawableHeight);
    // Waits for the frame's drawing: without a swap nothing else ends an offscreen frame, and
    // the driver keeps every orphaned stream buffer until it does.
    void finishFrame();
    bool readBackBuffer(std::vector<uint8_t>& rgba);

    TextureId createTexture(int width, int height, const uint8_t* rgba);
    void destroyTexture(TextureId texture);
    int maxTextureSide() const { return maxTextureSide_; }

private:
    bool buildProgram(std::string& error);
    bool buildBuffers();
    void orphanStream();
    // Points the vertex attributes at the stream from the given vertex on.
    void pointAttributesAt(int firstVertex);
    bool buildBackBuffer(std::string& error);

    GlFunctions gl_;
    int width_ = 0, height_ = 0;
    int maxTextureSide_ = 0;
    GLuint programs_[3] = {};  // one per DrawMode
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    GLuint framebuffer_ = 0, colourTexture_ = 0;
    GLuint pointSampler_ = 0, linearSampler_ = 0;
    DrawState bound_;
    bool stateBound_ = false;
    int streamUsed_ = 0;  // quads of the stream buffer used since it was last orphaned
};
