#include "BenchForm.h"

#include <unistd.h>

std::unique_ptr<BenchForm> StartBenchForm(const char* textureFolder)
{
    if (textureFolder && *textureFolder && chdir(textureFolder) != 0)
        textureFolder = nullptr;
    SetDialogSink([](const DialogRecord&) {});
    auto form = std::make_unique<BenchForm>(nullptr);
    form->Create();
    form->RotationTimer->SetEnabled(false);
    form->Show();
    Application.ProcessMessages();
    return form;
}
