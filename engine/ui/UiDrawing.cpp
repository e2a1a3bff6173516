/*
 * Paints each root canvas by walking its transforms depth first; an object's graphics go before
 * its children, so the children land on top.
 */
#include "engine/ui/UiDrawing.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
void drawTree(Transform& t, UiPainter& painter) {
  // Returning here skips the children too, whereas a disabled graphic below skips only itself.
  if (!t.gameObject().activeInHierarchy()) return;
  // A fully transparent group hides its whole subtree.
  if (CanvasGroup::alphaAt(t.gameObject()) <= 0.f) return;
  for (Graphic* g : t.gameObject().getComponents<Graphic>())
    if (g->isActiveAndEnabled()) g->paint(painter);
  for (Transform* child : t.children()) drawTree(*child, painter);
}
}  // namespace

void drawCanvases(UiPainter& painter) {
  for (Canvas* canvas : Canvas::rootCanvasesInDrawOrder()) {
    canvas->refresh();
    drawTree(canvas->transform(), painter);
  }
}

}  // namespace engine
