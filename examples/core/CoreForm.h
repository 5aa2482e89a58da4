// A core-profile form: a coloured triangle that turns, drawn by a vertex
// and a fragment shader from a vertex array, bright inside a disc that a
// stencilled mask keeps and dim outside it; GL 3.3 core, forward-
// compatible, 4 samples, 8 stencil bits, and a debug context whose
// messages go to stderr; the context's line along the bottom, in the
// built-in font.
#pragma once

#include "CoreGl.h"

#include <orvex/GlForm.h>
#include <orvex/Timer.h>

class TCoreForm : public orvex::TGlForm {
public:
    explicit TCoreForm(orvex::TComponent* owner);
    ~TCoreForm() override;

    orvex::TGlRequest GlRequest() const override;
    void Create() override;
    void DrawFrame() override;

private:
    // A vertex array and the buffer that feeds it.
    struct Mesh {
        GLuint array = 0;
        GLuint buffer = 0;
        GLsizei vertices = 0;
    };

    bool SetUpDrawing();
    bool BuildProgram();
    GLuint CompiledShader(GLenum kind, const char* source);
    Mesh Uploaded(const float* data, GLsizei vertices);
    void DrawMaskIntoStencil();
    void DrawTriangle(GLenum stencilTest, float brightness);
    void DeleteMesh(Mesh& mesh);
    void Turn();

    CoreGl gl_;
    bool ready_ = false;
    GLuint program_ = 0;
    GLint angleAt_ = -1;
    GLint aspectAt_ = -1;
    GLint brightnessAt_ = -1;
    Mesh triangle_;
    Mesh disc_;
    float angle_ = 0.0f;
    orvex::TTimer* timer_ = nullptr;
};
