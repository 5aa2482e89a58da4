#include "BareFrameCalls.h"

namespace {

void BareCube(const GLuint* ids)
{
    const GLfloat h = 1.0f;
    const GLfloat faces[6][3 + 4 * 5] = {
        {0, 0, -1, 1, 1, -h, -h, -h, 1, 0, -h, h, -h, 0, 0, h, h, -h, 0, 1, h, -h, -h},
        {0, 0, 1, 0, 1, -h, -h, h, 1, 1, h, -h, h, 1, 0, h, h, h, 0, 0, -h, h, h},
        {1, 0, 0, 0, 1, h, -h, h, 0, 0, h, h, h, 1, 0, h, h, -h, 1, 1, h, -h, -h},
        {-1, 0, 0, 1, 1, -h, -h, h, 1, 0, -h, h, h, 0, 0, -h, h, -h, 0, 1, -h, -h, -h},
        {0, 1, 0, 1, 1, -h, h, h, 1, 0, h, h, h, 0, 0, h, h, -h, 0, 1, -h, h, -h},
        {0, -1, 0, 1, 1, -h, -h, h, 1, 0, h, -h, h, 0, 0, h, -h, -h, 0, 1, -h, -h, -h},
    };
    for (int k = 0; k < 3; ++k) {
        glBindTexture(GL_TEXTURE_2D, ids[k]);
        glBegin(GL_QUADS);
        for (int f = 2 * k; f < 2 * k + 2; ++f) {
            glNormal3f(faces[f][0], faces[f][1], faces[f][2]);
            for (int v = 0; v < 4; ++v) {
                const GLfloat* p = &faces[f][3 + 5 * v];
                glTexCoord2f(p[0], p[1]);
                glVertex3f(p[2], p[3], p[4]);
            }
        }
        glEnd();
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace

void BareFrameCalls(const GLuint* ids)
{
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    gluLookAt(0.0, 0.0, 10.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    glTranslatef(0.0f, 0.0f, 0.0f);
    glRotatef(30.0f, 0.0f, 1.0f, 0.0f);
    glRotatef(20.0f, 1.0f, 0.0f, 0.0f);
    glEnable(GL_TEXTURE_2D);
    const GLfloat shiny[] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat dull[] = {0.0f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, shiny);
    glMateriali(GL_FRONT, GL_SHININESS, 100);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    const GLfloat shear[16] = {1, 0.2f, 0, 0, 0, 1, 0.4f, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glMultMatrixf(shear);
    glColor4ub(255, 255, 255, 255);
    BareCube(ids);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SINGLE_COLOR);
    glMaterialfv(GL_FRONT, GL_SPECULAR, dull);
    glMateriali(GL_FRONT, GL_SHININESS, 0);
    glDisable(GL_TEXTURE_2D);
    glFlush();
}
