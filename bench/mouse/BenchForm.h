// The demo form with its textures, its spin stopped, and a record of the
// left-drag moves it is sent and the frames it presents.
#pragma once

#include "Unit1.h"

#include <chrono>
#include <memory>
#include <vector>

class BenchForm : public TForm1 {
public:
    using Clock = std::chrono::steady_clock;

    // One presented frame: when it was drawn and the drag position it shows.
    struct Frame {
        Clock::time_point start;
        Clock::time_point swapped;
        int mouseX;
        int mouseY;
        float dPhi;
        float dTheta;
    };

    explicit BenchForm(TComponent* owner) : TForm1(owner) {}

    void WndProc(TMessage& message) override;
    void RenderFrame() override;

    // Starts a fresh record of moves and frames.
    void StartRecord();

    bool recording = false;
    long movesDelivered = 0;
    // Moves handled while a later move already waited in the queue.
    long movesAlreadyReplaced = 0;
    std::vector<Frame> frameLog;
};

// Created in the textures' folder when there is one, boxes swallowed,
// shown and drawn once.
std::unique_ptr<BenchForm> StartBenchForm(const char* textureFolder);
