#include "run/RunSummary.h"

#include <sstream>

#include "platform/engine/Engine.h"

namespace zabo {

std::string RunSummary::Line() const {
  const std::string& scene = engine_->ActiveSceneName();
  std::ostringstream out;
  out << "frames=" << engine_->GetTime().frameCount << " scene=" << (scene.empty() ? "-" : scene);
  // A part that throws is logged and left out; the rest of the line still comes.
  for (auto& part : parts_) {
    std::string text;
    Engine::Guard("a summary", [&] { text = part(); });
    if (!text.empty()) out << ' ' << text;
  }
  return out.str();
}

}  // namespace zabo
