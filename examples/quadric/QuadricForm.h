// A lit GLU quadric over a wireframe grid. Space picks the next shape, W
// draws the shape as lines, G hides and shows the grid, F1 lists the keys.
#pragma once

#include <orvex/Orvex.h>

class TQuadricForm : public orvex::TOrvex {
public:
    explicit TQuadricForm(orvex::TComponent* owner);
    ~TQuadricForm() override;

    void Create() override;
    void DrawScene() override;
    void SetupLights() override;
    void ShowAbout() override;

private:
    enum class Shape { Sphere, Cylinder, Disk };

    void FormKeyDown(orvex::TObject* sender, std::uint16_t& key, orvex::TShiftState shift);
    void DrawShape();
    void DrawGrid();
    void NextShape();
    void ToggleWireframe();
    void ShowShapeInCaption();

    GLUquadric* quadric_ = nullptr;
    Shape shape_ = Shape::Sphere;
    bool wireframe_ = false;
    bool grid_ = true;
};
