#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>

#include "platform/Log.h"
#include "platform/ui/LineBreaks.h"

namespace zabo {
namespace {

// One line iterator per locale, made on first use: making one loads ICU's rules.
icu::BreakIterator* Iterator(const std::string& locale) {
  static std::map<std::string, std::unique_ptr<icu::BreakIterator>> iterators;
  auto& iterator = iterators[locale];
  if (!iterator) {
    UErrorCode status = U_ZERO_ERROR;
    iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status)) {
      Log::Error("ICU has no line breaking for " + locale + ": " + u_errorName(status));
      iterator.reset();
    }
  }
  return iterator.get();
}

bool IsHangul(char32_t c) {
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) ||
         (c >= 0x3130 && c <= 0x318F);
}

}  // namespace

bool LineBreaks::HasIcu() {
  return true;
}

std::vector<std::size_t> LineBreaks::FromIcu(std::string_view paragraph,
                                             std::string_view language) {
  std::vector<std::size_t> breaks;
  const icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(paragraph.data(), paragraph.size()));
  icu::BreakIterator* iterator = Iterator(IcuLocale(language));
  if (!iterator) return {paragraph.size()};
  iterator->setText(text);
  // UTF-16 index -> UTF-8 offset, walking both together.
  std::size_t byte = 0;
  int32_t unit = 0;
  const bool keepWords = language == "Korean";
  for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) {
    for (; unit < at; ++unit) {
      const char16_t u = text.charAt(unit);
      byte += u < 0x80 ? 1 : u < 0x800 ? 2 : (u >= 0xD800 && u <= 0xDBFF) ? 4 : 3;
      if (u >= 0xD800 && u <= 0xDBFF) ++unit;  // the pair's second half is in those 4 bytes
    }
    // Korean is broken between words, as its readers expect, not between the syllables of one.
    if (keepWords && at < text.length() && IsHangul(text.char32At(at)) &&
        IsHangul(text.char32At(text.moveIndex32(at, -1))))
      continue;
    breaks.push_back(byte);
  }
  if (breaks.empty() || breaks.back() != paragraph.size()) breaks.push_back(paragraph.size());
  return breaks;
}

}  // namespace zabo
