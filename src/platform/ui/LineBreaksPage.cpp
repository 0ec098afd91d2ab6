#include "platform/ui/LineBreaks.h"

namespace zabo {

// The page carries no ICU: LineBreaks reads ICU's answers from LineBreakTable.
bool LineBreaks::HasIcu() {
  return false;
}

std::vector<std::size_t> LineBreaks::FromIcu(std::string_view paragraph, std::string_view) {
  return {paragraph.size()};
}

}  // namespace zabo
