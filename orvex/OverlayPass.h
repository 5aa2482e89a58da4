// The form's own GL state while DrawOverlay runs. GL then holds the
// overlay's state (PixelOverlay.h), and everything it holds is put back
// after the overlay: the form's getters read the form's switches here, and
// what its setters change is kept here and made once the form's state is
// back, so that a getter or setter called from the overlay works as it
// does anywhere else.
#pragma once

namespace orvex {

struct OverlayPass {
    bool fog = false;            // the form's fog, as Mgla tells it
    bool fogSet = false;         // SetMgla was called: fog is to be switched so
    bool lightingAsked = false;  // InitLighting was called
    bool viewportAsked = false;  // SetViewport was called
};

}  // namespace orvex
