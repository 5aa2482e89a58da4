// Puts back the GL state a frame relies on after the derived form's scene
// has thrown part way through: the next frame must start as every frame
// does, whatever the scene left pushed, switched or begun.
#pragma once

namespace orvex {

// Ends an unfinished glBegin, pops the attribute stacks empty and the
// matrix stacks down to their one matrix, leaves the model-view matrix
// current and texturing off. Meant for the exception path only: it asks
// GL for the stack depths, which a frame that went well never does.
void RecoverFrameState();

}  // namespace orvex
