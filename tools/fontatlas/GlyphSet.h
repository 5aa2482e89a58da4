// The characters the built-in font carries.
#pragma once

#include <vector>

struct CodeRange {
    char32_t first;
    char32_t last;
    bool required;  // the font must have every one of them
};

// Basic Latin, Latin-1 and Latin Extended-A, which every European text in
// a Latin script needs (Polish among them), then the punctuation of such
// texts ("„”", dashes, the ellipsis, the euro) and the replacement
// character, which a font may lack.
const std::vector<CodeRange>& GlyphSet();
