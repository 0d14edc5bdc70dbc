// Glyphs of the bit-button kinds, drawn as vector art so that they stay sharp
// at any device pixel ratio; QIcon::Disabled mode yields the greyed twin.
#pragma once

#include <QIcon>

namespace ui {

enum class ButtonKind { Custom, OK, Cancel, Close, Retry, All };

// The glyph of a kind: a green check mark (OK), a red cross (Cancel), a door
// (Close), two green circular arrows (Retry), a double green check mark (All).
// Custom gives the null icon.
[[nodiscard]] QIcon kindGlyph(ButtonKind kind);

} // namespace ui
