// The viewer: a lit cube turning by itself, and beside it an ImGui panel
// that sets the ambient light, the fog, the stationary room, the
// background colour and the speeds of the free rotation while it turns.
#pragma once

#include "ImGuiForm.h"

#include <optional>

class TViewerForm : public TImGuiForm {
public:
    explicit TViewerForm(orvex::TComponent* owner);

    void Create() override;
    void DrawScene() override;
    void SetupLights() override;

protected:
    void BuildInterface() override;
    void ApplyInterfaceChanges() override;

private:
    // What the panel changed, for the setters that draw a frame.
    struct Changes {
        std::optional<float> ambient;
        std::optional<bool> fog;
        std::optional<orvex::TColor> background;
    };

    void ReportLayoutOnce();

    Changes changes_;
    // The fog switch as the panel set it: inside the overlay GL's own
    // switch is off.
    bool fog_ = false;
    bool layoutReported_ = false;
};
