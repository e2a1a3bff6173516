#include "game/debug/DebugUI.h"

#include "engine/debug/DebugGui.h"
#include "engine/debug/LogConsole.h"
#include "engine/serial/Archive.h"

namespace VornCore {

void DebugUI::onEnable() {
  engine::Ref<DebugUI> self(this);
  _click.connect(_button.get(), [self] {
    if (DebugUI* ui = self.get()) ui->onAction();
  });
}

void DebugUI::onAction() {
  // Looked up on every press: the console belongs to the debug GUI, which may come and go.
  engine::DebugGui* gui = engine::DebugGui::current();
  engine::LogConsole* console = gui ? gui->logConsole() : nullptr;
  if (!console) return;
  // The backquote key or the window's close box may have changed it since the last press.
  _isOpened = console->visible();
  console->setVisible(!_isOpened);
  _isOpened = !_isOpened;
}

void DebugUI::serialize(engine::Archive& ar) { ar("_button", _button); }

}  // namespace VornCore
