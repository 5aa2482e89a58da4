// A first-person walk: the captured cursor turns the view, W, A, S and D
// walk, each frame moving by the time since the last (Step, from
// Application.OnIdle). Esc gives the cursor back, a click takes it again,
// Esc with the cursor free ends the program.
#pragma once

#include <orvex/Orvex.h>

class TWalkForm : public orvex::TOrvex {
public:
    explicit TWalkForm(orvex::TComponent* owner);

    void Create() override;
    void DrawScene() override;
    // A click takes the cursor again.
    void WndProc(orvex::TMessage& message) override;

    // Moves by the keys held for the time since the last step and draws
    // a frame.
    void Step();

private:
    void FormKeyDown(orvex::TObject* sender, std::uint16_t& key, orvex::TShiftState shift);
    void Turn(int dx, int dy);
    void Walk(float seconds);
    void DrawFloor();
    void DrawBoxes();

    orvex::TTimer::Clock::time_point last_{};
    float x_ = 0.0f;
    float z_ = 8.0f;
    float yaw_ = 0.0f;    // degrees, 0 looking along -Z
    float pitch_ = 0.0f;  // degrees, up positive
};
