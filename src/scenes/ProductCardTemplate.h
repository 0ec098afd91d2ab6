#pragma once

namespace zabo {

class Engine;

// Registers the store's card as the resource "Prefabs/UI/Shop/ProductContent": a rounded card
// with the icon and the count held on the left, the name and description in the middle, and the
// price with its currency above the buy button on the right.
void RegisterProductCardTemplate(Engine& engine);

}  // namespace zabo
