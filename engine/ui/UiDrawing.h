#pragma once

namespace engine {

class UiPainter;

// Draws every active root canvas, lowest sortingOrder first, each in hierarchy order (parents
// under children, earlier siblings under later ones). Call after the world is drawn.
void drawCanvases(UiPainter& painter);

}  // namespace engine
