/*
 * Passes show, hide and stop on to a draw module taken from DrawPathService, while the arc drawer
 * it extends does the rest.
 */
#pragma once

#include "game/draw/ArcDrawModule.h"
#include "game/draw/DrawPathService.h"
#include "game/items/ArcItemDrawer.h"

namespace VornCore {

// The bomb's arc; its dots stay hidden, the marker is the preview.
class BombItemDrawer : public ArcItemDrawer {
 public:
  void deactivate() override {
    ArcItemDrawer::deactivate();
    if (BombDrawModule* module = _module.get()) module->stop();
  }
  void show() override {
    if (BombDrawModule* module = _module.get()) module->show();
  }
  void hide() override {
    if (BombDrawModule* module = _module.get()) module->hide();
  }

 protected:
  void takeModule() override {
    // Without a service the module stays null, and show, hide and deactivate then leave it alone.
    DrawPathService* service = DrawPathService::instance();
    _module = service ? service->bringModule<BombDrawModule>() : nullptr;
  }

  engine::Ref<BombDrawModule> _module;
};

}  // namespace VornCore
