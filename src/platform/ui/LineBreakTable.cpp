/*
 * Answers where a paragraph may be broken, from precomputed byte offsets kept per language.
 * Loading splits the text into rows, checks each one and files its paragraph under its language;
 * paragraphs with a numbered placeholder are listed as templates too. A lookup tries the exact
 * paragraph first, then lays the templates over it and shifts their offsets to where the literal
 * text landed. Stored break lists end with the paragraph's size, which written rows leave out, so
 * the writer and the loader must agree on that.
 */
#include "platform/ui/LineBreakTable.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace zabo {
namespace {

// A placeholder "{n}" at `at`: its length, or 0.
std::size_t PlaceholderAt(std::string_view text, std::size_t at) {
  if (at + 2 >= text.size() || text[at] != '{') return 0;
  std::size_t end = at + 1;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  // At least one digit and the closing brace are required: "{0}" gives 3 and "{12}" gives 4, while
  // "{}" gives 0.
  return end > at + 1 && end < text.size() && text[end] == '}' ? end + 1 - at : 0;
}

// A backslash before "t" gives a tab, and before another character that character itself. A
// backslash at the very end clears `ok`, which is never set to true here, so the caller must pass
// it in as true.
std::string Unescaped(std::string_view text, bool& ok) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) {
      ok = false;
      break;
    }
    out += text[i] == 't' ? '\t' : text[i];
  }
  return out;
}

}  // namespace

LineBreakTable& LineBreakTable::Shared() {
  // If the file cannot be read the table stays empty, and Find then answers none.
  static LineBreakTable table = [] {
    LineBreakTable loaded;
    loaded.LoadFile(DefaultPath());
    return loaded;
  }();
  return table;
}

std::filesystem::path LineBreakTable::DefaultPath() {
  return std::filesystem::path(ZABO_ASSET_DIR) / "i18n" / kFileName;
}

std::vector<std::string> LineBreakTable::Paragraphs(std::string_view text) {
  std::vector<std::string> paragraphs(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n')) {
      if (text[i] == '\\') ++i;
      // The "\r" of a "\r\n" pair was already copied, so it is taken off here: "a\r\nb" gives "a"
      // and "b".
      if (!paragraphs.back().empty() && paragraphs.back().back() == '\r')
        paragraphs.back().pop_back();
      paragraphs.emplace_back();
    } else {
      paragraphs.back() += text[i];
    }
  }
  // Blank lines leave no paragraph, and an empty text gives an empty list.
  std::erase_if(paragraphs, [](const std::string& p) { return p.empty(); });
  return paragraphs;
}

std::string LineBreakTable::Row(std::string_view language, std::string_view paragraph,
                                const std::vector<std::size_t>& breaks) {
  std::string row(language);
  row += '\t';
  for (std::size_t i = 0; i < breaks.size(); ++i) {
    // The end is implied: for "a b" with breaks 2 and 3 only 2 is written, and LoadText appends
    // the 3 again.
    if (breaks[i] == paragraph.size()) continue;
    if (row.back() != '\t') row += ',';
    row += std::to_string(breaks[i]);
  }
  row += '\t';
  for (char c : paragraph) row += c == '\\' ? "\\\\" : c == '\t' ? "\\t" : std::string(1, c);
  return row;
}

bool LineBreakTable::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Cannot read the line-break table " + file.string());
    return false;
  }
  std::ostringstream content;
  content << in.rdbuf();
  return LoadText(content.str());
}

bool LineBreakTable::LoadText(std::string_view tsv) {
  languages_.clear();
  rows_ = 0;
  int line = 0, bad = 0;
  for (std::size_t start = 0; start < tsv.size();) {
    std::size_t end = tsv.find('\n', start);
    if (end == std::string_view::npos) end = tsv.size();
    const std::string_view row = tsv.substr(start, end - start);
    start = end + 1;
    ++line;
    const std::size_t tab1 = row.find('\t');
    const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : row.find('\t', tab1 + 1);
    bool ok = tab2 != std::string_view::npos && tab1 > 0;
    std::vector<std::size_t> breaks;
    std::string paragraph;
    if (ok) {
      // Unescaping comes before the offsets are checked, because they count bytes of the real
      // text: an escaped tab takes two bytes in the row but one in the paragraph.
      paragraph = Unescaped(row.substr(tab2 + 1), ok);
      for (std::string_view rest = row.substr(tab1 + 1, tab2 - tab1 - 1); ok && !rest.empty();) {
        std::size_t value = 0;
        const auto [stop, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        // Offsets must rise strictly and lie inside the paragraph, so 0, the end itself and a
        // repeat such as "2,2" all spoil the row.
        ok = error == std::errc() && value > 0 && value < paragraph.size() &&
             (breaks.empty() || value > breaks.back());
        breaks.push_back(value);
        rest.remove_prefix(static_cast<std::size_t>(stop - rest.data()));
        if (!rest.empty()) {
          // A comma must have something after it, so "2," is refused.
          ok = ok && rest.front() == ',' && rest.size() > 1;
          rest.remove_prefix(1);
        }
      }
    }
    if (!ok) {
      if (!row.empty()) {
        Log::Error("line-breaks.tsv: line " + std::to_string(line) + " is no row of breaks");
        ++bad;
      }
      continue;
    }
    breaks.push_back(paragraph.size());
    Language& language = languages_[std::string(row.substr(0, tab1))];
    bool hasPlaceholder = false;
    for (std::size_t i = 0; i < paragraph.size() && !hasPlaceholder; ++i)
      hasPlaceholder = PlaceholderAt(paragraph, i) > 0;
    // Copied before the emplace below moves the paragraph away. Every template is thus also a key
    // of `paragraphs`, which FromTemplate relies on.
    if (hasPlaceholder) language.templates.push_back(paragraph);
    language.paragraphs.emplace(std::move(paragraph), std::move(breaks));
    ++rows_;
  }
  return bad == 0;
}

std::optional<std::vector<std::size_t>> LineBreakTable::Find(std::string_view paragraph,
                                                             std::string_view language) const {
  const auto found = languages_.find(language);
  if (found == languages_.end()) return std::nullopt;
  if (const auto it = found->second.paragraphs.find(paragraph);
      it != found->second.paragraphs.end())
    return it->second;
  return FromTemplate(found->second, paragraph);
}

// The template's literal pieces must stand in `paragraph` in their order, the first at its start
// and the last at its end; what lies between them are the values.
std::optional<std::vector<std::size_t>> LineBreakTable::FromTemplate(
    const Language& language, std::string_view paragraph) const {
  // Templates are tried in the order they were loaded, and the first that fits wins.
  for (const std::string& form : language.templates) {
    struct Piece {
      std::size_t from, to;  // in the template
      std::size_t at = 0;    // in the paragraph
    };
    std::vector<Piece> pieces;
    std::size_t from = 0;
    for (std::size_t i = 0; i < form.size();) {
      if (const std::size_t n = PlaceholderAt(form, i)) {
        pieces.push_back({from, i});
        i += n;
        from = i;
      } else {
        ++i;
      }
    }
    // The tail is added even when it is empty, so a template has at least two pieces and the first
    // is never also the last. "{0} coins" gives the pieces 0 to 0 and 3 to 9.
    pieces.push_back({from, form.size()});
    bool fits = true;
    std::size_t cursor = 0;
    for (std::size_t k = 0; k < pieces.size() && fits; ++k) {
      const std::string_view literal =
          std::string_view(form).substr(pieces[k].from, pieces[k].to - pieces[k].from);
      if (k == 0) {
        fits = paragraph.starts_with(literal);
        pieces[k].at = 0;
      } else if (k + 1 == pieces.size()) {
        // The size check keeps the last piece from overlapping the one before: "a{0}a" must not
        // fit a lone "a".
        fits = paragraph.size() >= cursor + literal.size() && paragraph.ends_with(literal);
        pieces[k].at = paragraph.size() - literal.size();
      } else {
        // The earliest match is taken, which makes the value before this piece as short as
        // possible.
        const std::size_t at = paragraph.find(literal, cursor);
        fits = at != std::string_view::npos;
        pieces[k].at = at;
      }
      cursor = pieces[k].at + literal.size();
    }
    if (!fits) continue;
    // For "{0} coins" with breaks 4 and 9, the paragraph "12 coins" has its last piece at 2, so 4
    // becomes 2 + (4 - 3) = 3 and 9 becomes 8. A break within the placeholder itself belongs to no
    // piece and is dropped.
    const std::vector<std::size_t>& formBreaks = language.paragraphs.find(form)->second;
    std::vector<std::size_t> breaks;
    for (std::size_t b : formBreaks)
      for (std::size_t k = 0; k < pieces.size(); ++k)
        // A break at a piece's edge stays at that edge, so a break before or after a value holds.
        if (b >= pieces[k].from && b <= pieces[k].to)
          breaks.push_back(pieces[k].at + (b - pieces[k].from));
    // Inside a value, only after its spaces.
    for (std::size_t k = 0; k + 1 < pieces.size(); ++k)
      for (std::size_t i = pieces[k].at + (pieces[k].to - pieces[k].from); i < pieces[k + 1].at;
           ++i)
        if (paragraph[i] == ' ' && (i + 1 >= paragraph.size() || paragraph[i + 1] != ' '))
          breaks.push_back(i + 1);
    breaks.push_back(paragraph.size());
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    // An empty value at the start can shift a break to 0, which would end a line before any text.
    breaks.erase(std::remove(breaks.begin(), breaks.end(), std::size_t{0}), breaks.end());
    return breaks;
  }
  return std::nullopt;
}

}  // namespace zabo
