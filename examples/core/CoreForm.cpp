/*
 * Draws a turning triangle with shaders, twice per frame: at full brightness where a disc has
 * marked the stencil, dimmed elsewhere. Create lets the base class set up first, then SetUpDrawing
 * checks the context, fills gl_, builds the program and uploads both meshes. Its result, ready_,
 * decides whether DrawFrame goes past the clear and whether the destructor has GL objects to
 * delete. A timer calls Turn, which moves angle_ on and asks for a repaint; the next DrawFrame
 * hands that angle to the vertex shader.
 */
#include "CoreForm.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace orvex;

namespace {

// The text starts right after the bracket because #version must come before all other code in a
// shader. The mat2 is filled column by column, so a positive angle turns counter-clockwise: a
// quarter turn takes (1, 0) to (0, 1). Dividing by the aspect after the turn keeps the
// proportions: at 960 by 480, x = 0.9 becomes 0.45.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 colour;
uniform float angle;
uniform float aspect;
out vec3 vertexColour;
void main()
{
    vec2 turned = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * position;
    gl_Position = vec4(turned.x / aspect, turned.y, 0.0, 1.0);
    vertexColour = colour;
}
)";

const char* const kFragmentShader = R"(#version 330 core
in vec3 vertexColour;
uniform float brightness;
out vec4 fragmentColour;
void main()
{
    fragmentColour = vec4(vertexColour * brightness, 1.0);
}
)";

// x, y, red, green, blue: an equilateral triangle around the centre, so
// that the centre is always inside it, whatever its angle.
const float kTriangle[] = {
    0.0f,    0.9f,   1.0f, 0.2f, 0.1f,
    -0.779f, -0.45f, 0.1f, 1.0f, 0.2f,
    0.779f,  -0.45f, 0.2f, 0.3f, 1.0f,
};

constexpr int kDiscSegments = 48;
// Between the triangle's inner radius, 0.45, and its corners at 0.9, so the disc's edge crosses
// the triangle and both brightnesses show.
constexpr float kDiscRadius = 0.55f;
// Two for position and three for colour; both meshes and the stride in Uploaded depend on it.
constexpr GLsizei kFloatsPerVertex = 5;

// A fan around the centre, its colour unused: the mask is drawn into the
// stencil alone.
std::vector<float> Disc()
{
    std::vector<float> fan = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    // The last step repeats the first rim point, up to rounding, which closes the fan: the centre
    // and 49 rim points make 50 vertices, 250 floats.
    for (int step = 0; step <= kDiscSegments; ++step) {
        const float turn = 6.2831853f * float(step) / kDiscSegments;
        fan.insert(fan.end(), {kDiscRadius * std::cos(turn), kDiscRadius * std::sin(turn), 0.0f, 0.0f, 0.0f});
    }
    return fan;
}

TFormResource CoreResource()
{
    TFormResource resource;
    resource.Width = 480;
    resource.Height = 480;
    resource.Caption = "Orvex core: GL 3.3";
    return resource;
}

void PrintDebugMessage(const TGlDebugMessage& message)
{
    std::fprintf(stderr, "gl debug: source 0x%x, type 0x%x, id %u, severity 0x%x: %s\n", message.Source,
                 message.Type, message.Id, message.Severity, message.Text.c_str());
}

}  // namespace

TCoreForm::TCoreForm(TComponent* owner) : TGlForm(owner, CoreResource())
{
    // Set here, so that the handler is in place before SetUpDrawing inserts its own message.
    OnGlDebugMessage = PrintDebugMessage;
}

TCoreForm::~TCoreForm()
{
    // If set-up failed, entry points in gl_ may be null, and BuildProgram has already deleted a
    // program that did not link.
    if (!ready_)
        return;
    // GL deletes names in whichever context is current, so this form's must be current first.
    MakeOwnContextCurrent();
    DeleteMesh(triangle_);
    DeleteMesh(disc_);
    gl_.DeleteProgram(program_);
}

TGlRequest TCoreForm::GlRequest() const
{
    TGlRequest request;
    request.MajorVersion = 3;
    request.MinorVersion = 3;
    request.Profile = TGlProfile::Core;
    request.ForwardCompatible = true;
    request.Samples = 4;
    request.DepthBits = 24;
    // The mask in DrawFrame needs a stencil buffer.
    request.StencilBits = 8;
    request.Debug = true;
    return request;
}

void TCoreForm::Create()
{
    // Comes first: SetUpDrawing reads the context's details and loads its functions.
    TGlForm::Create();
    ready_ = SetUpDrawing();
    timer_ = new TTimer(this);
    timer_->SetInterval(16);
    timer_->OnTimer = [this](TObject*) { Turn(); };
}

// A wish, not a hard request: a context that is not GL 3.3 core gets the
// clear alone, with the reason on stderr.
bool TCoreForm::SetUpDrawing()
{
    const TGlContextInfo& info = GlContextInfo();
    // Major and minor make one number to compare: 3.3 gives 33 and passes, 4.1 gives 41 and
    // passes, 3.2 gives 32 and does not.
    if (info.Profile != TGlProfile::Core || info.MajorVersion * 10 + info.MinorVersion < 33) {
        std::fprintf(stderr, "orvex-example-core: no GL 3.3 core context (%s): the frame stays clear\n",
                     DescribeGlContext(info).c_str());
        return false;
    }
    if (const char* missing = gl_.Load()) {
        std::fprintf(stderr, "orvex-example-core: the driver has no %s: the frame stays clear\n", missing);
        return false;
    }
    if (!BuildProgram())
        return false;
    triangle_ = Uploaded(kTriangle, 3);
    const std::vector<float> disc = Disc();
    // BufferData copies the floats, so the local vector may go once this returns. 250 floats at 5
    // each give 50 vertices.
    disc_ = Uploaded(disc.data(), GLsizei(disc.size() / kFloatsPerVertex));
    // Shows on stderr that GL's messages reach the form, even from a
    // driver that has nothing to say of the example's calls.
    if (GlContextInfo().Debug && gl_.DebugMessageInsert)
        gl_.DebugMessageInsert(GL_DEBUG_SOURCE_APPLICATION, GL_DEBUG_TYPE_MARKER, 1, GL_DEBUG_SEVERITY_NOTIFICATION,
                               -1, "orvex-example-core: debug output reaches the form");
    return true;
}

GLuint TCoreForm::CompiledShader(GLenum kind, const char* source)
{
    const GLuint shader = gl_.CreateShader(kind);
    gl_.ShaderSource(shader, 1, &source, nullptr);
    gl_.CompileShader(shader);
    GLint compiled = GL_FALSE;
    gl_.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
        return shader;
    // Room for 1023 characters and the closing null; GL cuts a longer log short.
    char log[1024] = "";
    gl_.GetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "orvex-example-core: a shader does not compile: %s\n", log);
    gl_.DeleteShader(shader);
    // Zero is never a shader's name, so BuildProgram can take it as failure.
    return 0;
}

bool TCoreForm::BuildProgram()
{
    const GLuint vertex = CompiledShader(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = CompiledShader(GL_FRAGMENT_SHADER, kFragmentShader);
    program_ = gl_.CreateProgram();
    gl_.AttachShader(program_, vertex);
    gl_.AttachShader(program_, fragment);
    gl_.LinkProgram(program_);
    // The program keeps what it was linked from.
    gl_.DeleteShader(vertex);
    // Deleting shader 0, left by a failed compile, is silently ignored by GL.
    gl_.DeleteShader(fragment);
    GLint linked = GL_FALSE;
    gl_.GetProgramiv(program_, GL_LINK_STATUS, &linked);
    // The shaders are tested as well as the link, since a program without a fragment shader may
    // still link.
    if (vertex == 0 || fragment == 0 || linked != GL_TRUE) {
        char log[1024] = "";
        gl_.GetProgramInfoLog(program_, sizeof log, nullptr, log);
        std::fprintf(stderr, "orvex-example-core: the program does not link: %s\n", log);
        gl_.DeleteProgram(program_);
        program_ = 0;
        return false;
    }
    angleAt_ = gl_.GetUniformLocation(program_, "angle");
    aspectAt_ = gl_.GetUniformLocation(program_, "aspect");
    brightnessAt_ = gl_.GetUniformLocation(program_, "brightness");
    return true;
}

TCoreForm::Mesh TCoreForm::Uploaded(const float* data, GLsizei vertices)
{
    Mesh mesh;
    mesh.vertices = vertices;
    gl_.GenVertexArrays(1, &mesh.array);
    // Bound before the attribute calls, because the vertex array records them along with the
    // buffer bound at that moment. DrawFrame's helpers then need to bind only the array.
    gl_.BindVertexArray(mesh.array);
    gl_.GenBuffers(1, &mesh.buffer);
    gl_.BindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(float)) * kFloatsPerVertex * vertices, data, GL_STATIC_DRAW);
    const GLsizei stride = GLsizei(sizeof(float)) * kFloatsPerVertex;
    gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl_.EnableVertexAttribArray(0);
    // Colour follows the two position floats, so it starts 8 bytes into each 20-byte vertex.
    // Attributes 0 and 1 match the locations in kVertexShader.
    gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    gl_.EnableVertexAttribArray(1);
    gl_.BindVertexArray(0);
    return mesh;
}

void TCoreForm::DeleteMesh(Mesh& mesh)
{
    gl_.DeleteBuffers(1, &mesh.buffer);
    gl_.DeleteVertexArrays(1, &mesh.array);
    // Back to zero names, which GL ignores if they are deleted again.
    mesh = Mesh{};
}

void TCoreForm::DrawFrame()
{
    // In bytes 20, 24, 40, as the e2e test looks for it.
    glClearColor(20.0f / 255.0f, 24.0f / 255.0f, 40.0f / 255.0f, 1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!ready_)
        return;
    gl_.UseProgram(program_);
    // A client area with no height would otherwise divide by zero.
    const int height = ClientHeight() > 0 ? ClientHeight() : 1;
    gl_.Uniform1f(aspectAt_, float(ClientWidth()) / float(height));
    glEnable(GL_STENCIL_TEST);
    // The mask must be in the stencil before either triangle pass tests against it.
    DrawMaskIntoStencil();
    DrawTriangle(GL_EQUAL, 1.0f);
    // The two tests are opposites, so each covered sample takes its colour from just one pass:
    // full inside the disc, 0.35 outside.
    DrawTriangle(GL_NOTEQUAL, 0.35f);
    // Off again before the text, which the mask would otherwise be able to cut.
    glDisable(GL_STENCIL_TEST);
    gl_.BindVertexArray(0);
    gl_.UseProgram(0);
    // Along the bottom edge, clear of the corner the e2e test reads.
    DrawTextLine(6, ClientHeight() - TextLineHeight() - 4, orvex::DescribeGlContext(GlContextInfo()), 0x00E0E0E0);
}

// The disc sets the stencil to 1 and leaves the colour as it was.
void TCoreForm::DrawMaskIntoStencil()
{
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Uniforms keep their values between draws, so the triangle's angle from the last frame must
    // be replaced.
    gl_.Uniform1f(angleAt_, 0.0f);
    gl_.Uniform1f(brightnessAt_, 1.0f);
    gl_.BindVertexArray(disc_.array);
    glDrawArrays(GL_TRIANGLE_FAN, 0, disc_.vertices);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // From here on the stencil is only read; the triangle's first pass must not change what its
    // second tests.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// The triangle where the stencil against 1 passes stencilTest.
void TCoreForm::DrawTriangle(GLenum stencilTest, float brightness)
{
    glStencilFunc(stencilTest, 1, 0xFF);
    gl_.Uniform1f(angleAt_, angle_);
    gl_.Uniform1f(brightnessAt_, brightness);
    gl_.BindVertexArray(triangle_.array);
    glDrawArrays(GL_TRIANGLES, 0, triangle_.vertices);
}

void TCoreForm::Turn()
{
    // The wrap at a full turn keeps the angle small, so adding 0.02 loses no precision over time.
    // A turn takes about 315 ticks, some 5 seconds at 16 ms each.
    angle_ = std::fmod(angle_ + 0.02f, 6.2831853f);
    Invalidate();
}
