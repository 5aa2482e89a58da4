// A picture file on a square facing the viewer, which a timer of the form's
// own spins. Shows the way of a texture: LoadTexture reads the file into an
// RGBA buffer, gluBuild2DMipmaps gives it to GL, delete[] frees the buffer;
// the texture itself is deleted when the form goes.
#pragma once

#include <orvex/Orvex.h>

#include <string>

class TTextureForm : public orvex::TOrvex {
public:
    explicit TTextureForm(orvex::TComponent* owner);
    ~TTextureForm() override;

    void Create() override;
    void DrawScene() override;
    // A picture dropped on the window, or a path pasted with Ctrl+V, takes
    // the square's place.
    void WndProc(orvex::TMessage& message) override;

    // Draws the square at a client size of side x side and saves that frame
    // to out; says on stderr what it wrote or why it could not.
    // @return True when the picture was loaded and out written.
    bool WriteThumbnail(const std::string& out, int side);

    // The picture the form shows, set before Application.CreateForm.
    static std::string PictureFile;

private:
    void LoadPicture();
    void OpenPicture(const std::string& file);
    void Spin(orvex::TObject* sender);

    GLuint texture_ = 0;
    bool loaded_ = false;
    float angle_ = 0.0f;
    // Owned by the form, which frees it.
    orvex::TTimer* spinTimer_ = nullptr;
};
