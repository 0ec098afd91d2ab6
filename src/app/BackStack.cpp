/*
 * Keeps the enabled back layers in the order they joined and hands a back press to the single one
 * that Top picks.
 */
#include "app/BackStack.h"

#include <algorithm>

#include "app/BackLayer.h"
#include "platform/engine/Engine.h"

namespace zabo {

void BackStack::Push(BackLayer& layer) {
  // A layer that joins again moves to the end and stands there once.
  Remove(layer);
  layers_.emplace_back(&layer);
}

void BackStack::Remove(BackLayer& layer) {
  // References to layers already gone are swept out too.
  std::erase_if(layers_, [&](const Ref<BackLayer>& l) { return !l || l.Get() == &layer; });
}

BackLayer* BackStack::Top() const {
  BackLayer* screen = nullptr;
  for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
    BackLayer* layer = it->Get();
    if (!layer || !layer->IsActiveAndEnabled()) continue;
    if (layer->LayerKind() == BackLayer::Kind::Overlay) return layer;
    // Remembered, but the walk goes on: an older overlay still beats a newer screen.
    if (!screen) screen = layer;
  }
  return screen;
}

bool BackStack::OverlayOpen() const {
  const BackLayer* top = Top();
  return top && top->LayerKind() == BackLayer::Kind::Overlay;
}

void BackStack::OnUpdate() {
  Input& input = GetEngine().GetInput();
  if (!input.BackPressedThisFrame()) return;
  BackLayer* top = Top();
  if (top && top->OnBack()) input.TakeBack();
}

}  // namespace zabo
