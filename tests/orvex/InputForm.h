// A test form that keeps the input messages it is sent (paints and sizes
// left out) and the files dropped on it, for the tests of real input on
// each window system.
#pragma once

#include "TestForm.h"

#include <vector>

class InputForm : public TestForm {
public:
    using TestForm::TestForm;

    void WndProc(TMessage& message) override
    {
        if (message.Msg == WM_DROPFILES)
            drops.push_back(DropFilesOf(message));
        else if (message.Msg != WM_PAINT && message.Msg != WM_SIZE)
            messages.push_back(message);
        TestForm::WndProc(message);
    }

    // The messages of one kind, in the order they came.
    std::vector<TMessage> Of(unsigned msg) const
    {
        std::vector<TMessage> found;
        for (const TMessage& m : messages)
            if (m.Msg == msg)
                found.push_back(m);
        return found;
    }

    std::vector<TMessage> messages;
    std::vector<TDropFiles> drops;
};
