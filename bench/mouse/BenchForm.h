// The demo form with its textures, its spin stopped, and the time of the
// last frame it presented.
#pragma once

#include "Unit1.h"

#include <chrono>
#include <memory>

class BenchForm : public TForm1 {
public:
    using Clock = std::chrono::steady_clock;

    explicit BenchForm(TComponent* owner) : TForm1(owner) {}

    void RenderFrame() override
    {
        TForm1::RenderFrame();
        ++frames;
        lastFrame = Clock::now();
    }

    long frames = 0;
    Clock::time_point lastFrame{};
};

// Created in the textures' folder when there is one, boxes swallowed,
// shown and drawn once.
std::unique_ptr<BenchForm> StartBenchForm(const char* textureFolder);
