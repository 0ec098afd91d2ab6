#pragma once

namespace zabo {

class Engine;

// Registers the message dialog's template as the resource "Prefabs/UI/Dialog/DialogCanvas":
// a canvas above every screen with a dimmed backdrop, a panel, the text and the OK, Yes and No
// buttons.
void RegisterDialogTemplate(Engine& engine);

}  // namespace zabo
