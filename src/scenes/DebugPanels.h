#pragma once

namespace zabo {

class Engine;
class SceneObject;
class StorePresenter;

// The panels for testers, built into a scene only in a build made with ZABO_DEBUG_MODE.

// The store's debug button (top left) and its menu, which refreshes the store's header.
void BuildShopDebugMenu(Engine& engine, SceneObject& canvas, StorePresenter& store);
// The play field's debug button beside the item button, and the panel that adds items. Returns
// their canvas, which holds nothing else.
SceneObject& BuildDebugItemPanel(Engine& engine);

}  // namespace zabo
