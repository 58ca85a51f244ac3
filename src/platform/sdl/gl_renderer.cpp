/*
 * Draws quads with OpenGL 3.3 core or OpenGL ES 3.0. init loads the entry points, checks the
 * version and builds one program per draw mode, the stream and index buffers, two samplers and an
 * offscreen back buffer of the game's size. Each frame, beginScene binds the back buffer and
 * orphans the stream; drawQuads appends quads and rebinds program, textures and blending only when
 * the draw state changes; presentTo letterboxes the back buffer onto the window and readBackBuffer
 * copies it out.
 */
#include "sdl/gl_renderer.h"

#include "engine/letterbox.h"

#include <SDL.h>

#include <cstddef>
#include <cstring>

namespace {

// 2048 quads is what the shared index table covers: 8192 vertices, whose indices fit in 16 bits.
constexpr int kMaxQuadsPerCall = 2048;
constexpr int kDrawModes = 3;  // DrawMode's values: Sprite, AddSprite, Fill
// The frame's quads go one after the other into one stream buffer, which is orphaned at the
// start of a frame and only again when a frame overflows it. A busy day draws about a hundred
// quads a frame and a page of the menus a few hundred; a software driver keeps the orphaned
// buffer until the frame is done, so an oversized stream costs its size twice.
constexpr int kStreamQuads = 4096;

// The shaders are written once; the first line says which language they are read as.
#ifdef TW_GLES
#define TW_GLSL_VERSION "#version 300 es\nprecision highp float;\n"
// WebGL takes no BGRA vertex colours: the bytes arrive as B, G, R, A and are turned round here.
#define TW_VERTEX_COLOUR "colour.bgra"
#else
#define TW_GLSL_VERSION "#version 330 core\n"
#define TW_VERTEX_COLOUR "colour"
#endif

// Example: with the 800 x 600 back buffer halfSize is (400, 300), so x = 400 lands on the right
// edge of clip space and y = -300 on the bottom.
const char* kVertexShader = TW_GLSL_VERSION R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 texCoord;
uniform vec2 halfSize;
out vec4 diffuse;
out vec2 uv;
void main() {
    // The renderer's space is centred with y up; z in 0..1 maps onto the clip range.
    gl_Position = vec4(position.x / halfSize.x, position.y / halfSize.y, position.z * 2.0 - 1.0, 1.0);
    diffuse = )" TW_VERTEX_COLOUR R"(;
    uv = texCoord;
}
)";

// One fragment program per draw mode: a software rasteriser runs every instruction of a shader
// for every fragment, so a shared program with a branch per mode paid for both textures of the
// add mode on every plain sprite. Fragments whose alpha rounds to 0 never touch the target.
const char* kFragmentShaders[kDrawModes] = {
    // Sprite: texture x diffuse.
    TW_GLSL_VERSION R"(
in vec4 diffuse;
in vec2 uv;
uniform sampler2D picture;
out vec4 result;
void main() {
    vec4 c = texture(picture, uv) * diffuse;
    if (c.a < 0.5 / 255.0) discard;
    result = c;
}
)",
    // AddSprite: the second picture x diffuse added to the first in colour, alphas multiplied.
    TW_GLSL_VERSION R"(
in vec4 diffuse;
in vec2 uv;
uniform sampler2D picture;
uniform sampler2D first;
out vec4 result;
void main() {
    vec4 second = texture(picture, uv);
    vec4 base = texture(first, uv);
    vec4 c = vec4(min(second.rgb * diffuse.rgb + base.rgb, vec3(1.0)), second.a * diffuse.a * base.a);
    if (c.a < 0.5 / 255.0) discard;
    result = c;
}
)",
    // Fill: the diffuse colour alone.
    TW_GLSL_VERSION R"(
in vec4 diffuse;
out vec4 result;
void main() {
    if (diffuse.a < 0.5 / 255.0) discard;
    result = diffuse;
}
)",
};

// The driver's message of a shader or program that did not build, for the error line.
template <class GetLog>
std::string infoLog(GetLog getLog, GLuint object) {
    // A longer log is cut to 511 characters; the zeroed buffer keeps the result terminated even if
    // the driver writes nothing.
    char log[512] = {};
    getLog(object, sizeof log, nullptr, log);
    return log;
}

}  // namespace

bool GlFunctions::load(std::string& error) {
// Each name in TW_GL_FUNCTIONS becomes a member pointer fetched from SDL as glName; the first
// missing one stops loading and is named in the error.
#define TW_GL_LOAD(name)                                                        \
    name = reinterpret_cast<decltype(name)>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!name) {                                                                \
        error = "the OpenGL driver lacks gl" #name;                             \
        return false;                                                           \
    }
    TW_GL_FUNCTIONS(TW_GL_LOAD)
#undef TW_GL_LOAD
    return true;
}

int GlRenderer::init(int width, int height, std::string& error) {
    width_ = width;
    height_ = height;
    if (!gl_.load(error)) return kDeviceNoOpenGL;
    GLint major = 0, minor = 0;
    gl_.GetIntegerv(GL_MAJOR_VERSION, &major);
    gl_.GetIntegerv(GL_MINOR_VERSION, &minor);
#ifdef TW_GLES
    const GLint neededMinor = 0;
#else
    const GLint neededMinor = 3;
#endif
    // The context was asked for 3.3 core or ES 3.0, but the driver may give an older one: a 3.1
    // context fails on the desktop and passes under ES.
    if (major < 3 || (major == 3 && minor < neededMinor)) {
        const char* version = reinterpret_cast<const char*>(gl_.GetString(GL_VERSION));
        error = std::string("the driver offers OpenGL ") + (version ? version : "of an unknown version");
        return kDeviceNoOpenGL;
    }
    gl_.GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSide_);
    // A failure in any step tears down whatever was built; shutdown deletes only the objects whose
    // names are non-zero.
    if (!buildProgram(error) || !buildBuffers() || !buildBackBuffer(error)) {
        if (error.empty()) error = "OpenGL buffers could not be made";
        shutdown();
        return kDeviceNoBuffers;
    }
    // Quads are drawn in the order they arrive, with depth test and culling off; standard alpha
    // blending is the default, which drawQuads turns off for opaque states.
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    gl_.Enable(GL_BLEND);
    gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    return gl_.GetError() == GL_NO_ERROR ? 0 : kDeviceNoBuffers;
}

bool GlRenderer::buildProgram(std::string& error) {
    // Returns 0, which is never a valid shader name, on failure, with the driver's log in error.
    auto compile = [&](GLenum kind, const char* source) -> GLuint {
        GLuint shader = gl_.CreateShader(kind);
        gl_.ShaderSource(shader, 1, &source, nullptr);
        gl_.CompileShader(shader);
        GLint ok = 0;
        gl_.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            error = "shader: " + infoLog(gl_.GetShaderInfoLog, shader);
            gl_.DeleteShader(shader);
            return 0;
        }
        return shader;
    };
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    if (!vertex) return false;
    bool built = true;
    // The one vertex shader is linked into each of the three programs; the loop stops at the first
    // failure, and later modes get no program.
    for (int mode = 0; mode < kDrawModes && built; ++mode) {
        GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShaders[mode]);
        if (!fragment) {
            built = false;
            break;
        }
        const GLuint program = gl_.CreateProgram();
        programs_[mode] = program;
        gl_.AttachShader(program, vertex);
        gl_.AttachShader(program, fragment);
        gl_.LinkProgram(program);
        // The fragment shader can go as soon as it is linked: a shader attached to a program is
        // freed only with it.
        gl_.DeleteShader(fragment);
        GLint linked = 0;
        gl_.GetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            error = "shader program: " + infoLog(gl_.GetProgramInfoLog, program);
            built = false;
            break;
        }
        // Unused uniforms have no location, and a uniform call on location -1 does nothing.
        gl_.UseProgram(program);
        // Uniforms belong to their program, so they are set once here and hold for every later
        // draw; picture reads unit 0 and first unit 1, matching the bindings in drawQuads.
        gl_.Uniform2f(gl_.GetUniformLocation(program, "halfSize"), width_ / 2.0f, height_ / 2.0f);
        gl_.Uniform1i(gl_.GetUniformLocation(program, "picture"), 0);
        gl_.Uniform1i(gl_.GetUniformLocation(program, "first"), 1);
    }
    // Still attached to each linked program, the vertex shader is freed only with the last of
    // them.
    gl_.DeleteShader(vertex);
    return built;
}

bool GlRenderer::buildBuffers() {
    gl_.GenVertexArrays(1, &vertexArray_);
    gl_.BindVertexArray(vertexArray_);
    gl_.GenBuffers(1, &vertexBuffer_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl_.BufferData(GL_ARRAY_BUFFER, kStreamQuads * 4 * sizeof(SpriteVertex), nullptr, GL_STREAM_DRAW);
    streamUsed_ = 0;
    pointAttributesAt(0);
    for (GLuint i = 0; i < 3; ++i) gl_.EnableVertexAttribArray(i);

    // Each quad is the fan (0, 1, 2), (0, 2, 3) as two triangles.
    std::vector<GLushort> indices(kMaxQuadsPerCall * 6);
    // Example: quad 2 has base 8 and indices 8, 9, 10, 8, 10, 11. One table serves every call: the
    // desktop path shifts it by a base vertex, ES by moving the attribute pointers.
    for (int q = 0; q < kMaxQuadsPerCall; ++q) {
        const GLushort base = static_cast<GLushort>(q * 4);
        const GLushort quad[6] = {base, GLushort(base + 1), GLushort(base + 2),
                                  base, GLushort(base + 2), GLushort(base + 3)};
        std::memcpy(&indices[q * 6], quad, sizeof quad);
    }
    gl_.GenBuffers(1, &indexBuffer_);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);

    gl_.GenSamplers(1, &pointSampler_);
    gl_.GenSamplers(1, &linearSampler_);
    for (GLuint sampler : {pointSampler_, linearSampler_}) {
        // DrawState.linearFilter picks one of the two per draw; clamping keeps texels of the
        // opposite edge out of a quad's border.
        const GLint filter = sampler == pointSampler_ ? GL_NEAREST : GL_LINEAR;
        gl_.SamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
        gl_.SamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
        gl_.SamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl_.SamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return gl_.GetError() == GL_NO_ERROR;
}

bool GlRenderer::buildBackBuffer(std::string& error) {
    gl_.GenTextures(1, &colourTexture_);
    gl_.BindTexture(GL_TEXTURE_2D, colourTexture_);
    // All drawing goes into this texture through framebuffer_ at the fixed size; presentTo copies
    // it to the window.
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl_.GenFramebuffers(1, &framebuffer_);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colourTexture_, 0);
    if (gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the 800 x 600 back buffer could not be made";
        return false;
    }
    gl_.Viewport(0, 0, width_, height_);
    gl_.ClearColor(0, 0, 0, 1);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
    return true;
}

void GlRenderer::shutdown() {
    // Loading fails before any object is made, so a null DeleteProgram means there is nothing to
    // delete; the zeroed names make a second shutdown do nothing.
    if (!gl_.DeleteProgram) return;
    for (GLuint& program : programs_) {
        if (program) gl_.DeleteProgram(program);
        program = 0;
    }
    if (vertexBuffer_) gl_.DeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) gl_.DeleteBuffers(1, &indexBuffer_);
    if (vertexArray_) gl_.DeleteVertexArrays(1, &vertexArray_);
    if (framebuffer_) gl_.DeleteFramebuffers(1, &framebuffer_);
    if (colourTexture_) gl_.DeleteTextures(1, &colourTexture_);
    if (pointSampler_) gl_.DeleteSamplers(1, &pointSampler_);
    if (linearSampler_) gl_.DeleteSamplers(1, &linearSampler_);
    vertexBuffer_ = indexBuffer_ = vertexArray_ = framebuffer_ = colourTexture_ = 0;
    pointSampler_ = linearSampler_ = 0;
    stateBound_ = false;
}

void GlRenderer::beginScene() {
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_.Viewport(0, 0, width_, height_);
    gl_.BindVertexArray(vertexArray_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl_.Enable(GL_BLEND);
    // The cache is dropped each frame, so the frame's first draw binds program, textures and
    // blending afresh instead of trusting state left from before.
    stateBound_ = false;
    orphanStream();
}

void GlRenderer::pointAttributesAt(int firstVertex) {
    const GLsizei stride = sizeof(SpriteVertex);
    const size_t base = static_cast<size_t>(firstVertex) * stride;
    auto at = [base](size_t offset) { return reinterpret_cast<void*>(base + offset); };
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, x)));
#ifdef TW_GLES
    gl_.VertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(SpriteVertex, colour)));
#else
    // ARGB words are B, G, R, A in memory: GL_BGRA reads them as red, green, blue, alpha.
    gl_.VertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(SpriteVertex, colour)));
#endif
    gl_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, u)));
}

void GlRenderer::orphanStream() {
    // Null data of the same size lets the driver hand out fresh storage while draws still in
    // flight keep reading the old.
    gl_.BufferData(GL_ARRAY_BUFFER, kStreamQuads * 4 * sizeof(SpriteVertex), nullptr, GL_STREAM_DRAW);
    streamUsed_ = 0;
}

void GlRenderer::finishFrame() {
    if (ready()) gl_.Finish();
}

void GlRenderer::clear(uint32_t argb) {
    // Example: 0x80FF0000 clears to red 1, green 0, blue 0 and alpha 128/255, about 0.5.
    gl_.ClearColor(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
                   ((argb >> 24) & 0xFF) / 255.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::drawQuads(const DrawState& state, const SpriteVertex* vertices, int quadCount) {
    if (!ready() || quadCount <= 0) return;
    // DrawState is compared whole to skip redundant binds, and the program changes only when the
    // mode does.
    if (!stateBound_ || !(state == bound_)) {
        if (!stateBound_ || state.mode != bound_.mode) gl_.UseProgram(programs_[static_cast<int>(state.mode)]);
        const GLuint sampler = state.linearFilter ? linearSampler_ : pointSampler_;
        gl_.ActiveTexture(GL_TEXTURE1);
        // Unit 1 holds a texture only in AddSprite mode and unit 0 none in Fill mode, so no
        // texture the program does not read stays bound.
        gl_.BindTexture(GL_TEXTURE_2D, state.mode == DrawMode::AddSprite ? state.firstTexture : 0);
        gl_.BindSampler(1, sampler);
        gl_.ActiveTexture(GL_TEXTURE0);
        gl_.BindTexture(GL_TEXTURE_2D, state.mode == DrawMode::Fill ? 0 : state.texture);
        gl_.BindSampler(0, sampler);
        if (!stateBound_ || state.opaque != bound_.opaque) {
            if (state.opaque)
                gl_.Disable(GL_BLEND);
            else
                gl_.Enable(GL_BLEND);
        }
        bound_ = state;
        stateBound_ = true;
    }
    while (quadCount > 0) {
        const int count = quadCount < kMaxQuadsPerCall ? quadCount : kMaxQuadsPerCall;
        // A chunk that does not fit after the quads already streamed starts a fresh buffer.
        // Example: with 3000 quads used, a 2048-quad chunk needs 5048 > 4096, so the stream is
        // orphaned and the chunk goes at quad 0.
        if (streamUsed_ + count > kStreamQuads) orphanStream();
        const GLsizeiptr bytes = static_cast<GLsizeiptr>(count) * 4 * sizeof(SpriteVertex);
        const GLintptr offset = static_cast<GLintptr>(streamUsed_) * 4 * sizeof(SpriteVertex);
        gl_.BufferSubData(GL_ARRAY_BUFFER, offset, bytes, vertices);
#ifdef TW_GLES
        // OpenGL ES 3.0 has no base vertex: the attributes start at the quads instead.
        pointAttributesAt(streamUsed_ * 4);
        gl_.DrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr);
#else
        // The base vertex shifts the shared indices to the chunk's place in the stream: at
        // streamUsed_ 100, index 0 reads vertex 400.
        gl_.DrawElementsBaseVertex(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr, streamUsed_ * 4);
#endif
        streamUsed_ += count;
        vertices += count * 4;
        quadCount -= count;
    }
}

// Copies the back buffer into the window's framebuffer inside the letterbox, with everything
// around it cleared black; framebuffer_ is bound again afterwards so the next scene draws to the
// back buffer.
void GlRenderer::presentTo(int drawableWidth, int drawableHeight) {
    if (!ready()) return;
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl_.Viewport(0, 0, drawableWidth, drawableHeight);
    gl_.ClearColor(0, 0, 0, 1);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
    const Viewport view = letterbox(drawableWidth, drawableHeight, width_, height_);
    // The letterbox is measured from the top; GL counts rows from the bottom.
    const int bottom = drawableHeight - view.y - view.height;
    // An unscaled copy uses nearest filtering so pixels stay exact; any scaling uses linear.
    const bool exact = view.width == width_ && view.height == height_;
    gl_.BlitFramebuffer(0, 0, width_, height_, view.x, bottom, view.x + view.width, bottom + view.height,
                        GL_COLOR_BUFFER_BIT, exact ? GL_NEAREST : GL_LINEAR);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

bool GlRenderer::readBackBuffer(std::vector<uint8_t>& rgba) {
    if (!ready()) return false;
    // The result is width x height x 4 bytes of RGBA, top row first: 800 x 600 gives 1,920,000
    // bytes.
    const size_t rowBytes = static_cast<size_t>(width_) * 4;
    rgba.resize(rowBytes * height_);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_.ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL hands the rows bottom first: they are turned over in place, one row of scratch.
    std::vector<uint8_t> row(rowBytes);
    // The loop stops when top meets bottom, so the middle row of an odd height stays where it is.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        uint8_t* upper = &rgba[top * rowBytes];
        uint8_t* lower = &rgba[bottom * rowBytes];
        std::memcpy(row.data(), upper, rowBytes);
        std::memcpy(upper, lower, rowBytes);
        std::memcpy(lower, row.data(), rowBytes);
    }
    return gl_.GetError() == GL_NO_ERROR;
}

TextureId GlRenderer::createTexture(int width, int height, const uint8_t* rgba) {
    // Returns 0, never a valid texture name, for an empty or oversized picture or when the
    // renderer is not ready.
    if (!ready() || width < 1 || height < 1 || width > maxTextureSide_ || height > maxTextureSide_) return 0;
    // Earlier errors are drained first, so the check after the upload sees only its own errors.
    while (gl_.GetError() != GL_NO_ERROR) {}
    GLuint texture = 0;
    gl_.GenTextures(1, &texture);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, texture);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Binding the new texture to unit 0 changed what drawQuads cached, so the cache is marked
    // stale.
    stateBound_ = false;
    if (gl_.GetError() != GL_NO_ERROR) {
        gl_.DeleteTextures(1, &texture);
        return 0;
    }
    return texture;
}

void GlRenderer::destroyTexture(TextureId texture) {
    if (!ready() || !texture) return;
    GLuint name = texture;
    gl_.DeleteTextures(1, &name);
    // Deleting a bound texture unbinds it, so the cached state no longer matches GL.
    stateBound_ = false;
}
