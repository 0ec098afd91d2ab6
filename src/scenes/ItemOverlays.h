#pragma once

namespace zabo {

class Engine;
class ItemMaster;
class MainManager;
class SceneObject;
class UIManager;

// The items of the play scene: the item button beside the restart button, the item menu with
// its four slots and the item detail dialog, both hidden at start, and the components that use
// the items on `field`. `uiManager` learns of both panels so that they block the drop.
// `catalogue` gives the slot icons. Returns their canvas, which holds the button and both
// panels and nothing else.
SceneObject& BuildItemOverlays(Engine& engine, MainManager& field, UIManager& uiManager,
                               const ItemMaster& catalogue);

}  // namespace zabo
