#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zabo {

// ICU's line breaks for every paragraph of every text of the term table, made ahead by
// tools/line-breaks (assets/i18n/line-breaks.tsv) for the page, which has no ICU. One row per
// paragraph: the language, the byte offsets after which a line may end (the end left out), and
// the paragraph with "\" written "\\" and a tab "\t". A text made from a term's template ("{0}
// coins") finds the template's breaks, and breaks inside a filled-in value only after its spaces.
class LineBreakTable {
 public:
  static constexpr const char* kFileName = "line-breaks.tsv";

  static LineBreakTable& Shared();  // the shipped table, read on first use
  static std::filesystem::path DefaultPath();

  // A bad row is logged and skipped; false when the file cannot be read or has bad rows.
  bool LoadFile(const std::filesystem::path& file);
  bool LoadText(std::string_view tsv);
  // The breaks of `paragraph` (its end last), or none when neither it nor a template gives it.
  std::optional<std::vector<std::size_t>> Find(std::string_view paragraph,
                                               std::string_view language) const;
  std::size_t Size() const { return rows_; }

  // The paragraphs of a text as the layout sees them: split at line breaks, and at the two
  // characters "\n" that some terms hold for a break their callers put in.
  static std::vector<std::string> Paragraphs(std::string_view text);
  // One row of the file, as the tool writes it.
  static std::string Row(std::string_view language, std::string_view paragraph,
                         const std::vector<std::size_t>& breaks);

 private:
  struct Language {
    std::map<std::string, std::vector<std::size_t>, std::less<>> paragraphs;
    std::vector<std::string> templates;  // the paragraphs that hold a "{n}"
  };
  std::optional<std::vector<std::size_t>> FromTemplate(const Language& language,
                                                       std::string_view paragraph) const;

  std::map<std::string, Language, std::less<>> languages_;
  std::size_t rows_ = 0;
};

}  // namespace zabo
