/*
 * Keeps one process-wide catalogue of texts keyed by their English and looks them up in the chosen
 * language. The lookups call ensureLoaded first, so the file is read on first use; load builds a
 * new catalogue aside and swaps it in whole. setFile and language work without reading: until a
 * load is tried, the chosen code waits in wanted, which load turns into an index. When tr finds no
 * translation it returns the English it was given.
 */
#include "platform/ui/messages.h"

#include <fstream>
#include <map>
#include <set>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"

#ifndef CIRCUITSIX_MESSAGES_FILE
#define CIRCUITSIX_MESSAGES_FILE "assets/messages.tsv"
#endif

namespace Messages {
namespace {
struct Catalogue {
  std::string file = CIRCUITSIX_MESSAGES_FILE;
  bool tried = false;
  // Never empty, and current stays below its size: language() indexes it unchecked.
  std::vector<std::string> languages{"en"};
  std::vector<std::string> order;
  // English -> the texts in languages' order (English first).
  std::map<std::string, std::vector<std::string>, std::less<>> texts;
  size_t current = 0;
  std::string wanted = "en";  // asked for before the file was read
};
Catalogue& catalogue() {
  static Catalogue c;
  return c;
}

std::vector<std::string> splitTabs(const std::string& line) {
  // Starts with one field, so a line without tabs gives one column, and a trailing tab gives an
  // empty last one.
  std::vector<std::string> out(1);
  for (char ch : line) {
    if (ch == '\t')
      out.emplace_back();
    else if (ch != '\r')
      out.back() += ch;
  }
  return out;
}

std::string unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // Only backslash-n is special; any other backslash stays as it is.
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

void ensureLoaded() {
  if (!catalogue().tried) load();
}

size_t indexOf(std::string_view code) {
  const auto& langs = catalogue().languages;
  for (size_t i = 0; i < langs.size(); ++i)
    if (langs[i] == code) return i;
  // The size, one past the last index, means not found.
  return langs.size();
}
}  // namespace

void setFile(std::string path) {
  // Copied before the reset below, which replaces the string language() refers to.
  std::string wanted = language();
  catalogue() = Catalogue{};
  catalogue().file = std::move(path);
  catalogue().wanted = wanted;
}

const std::string& file() { return catalogue().file; }

bool load() {
  Catalogue& c = catalogue();
  // Set even if the read fails, so ensureLoaded does not read and log a bad file on each lookup.
  c.tried = true;
  Catalogue fresh;
  fresh.file = c.file;
  fresh.tried = true;
  std::ifstream in(c.file);
  // Puts an English-only catalogue in place of whatever was loaded, keeping the file and the
  // wanted language.
  auto refuse = [&](const std::string& why) {
    Debug::log(c.file + ": " + why + "; texts show in English");
    Catalogue english;
    english.file = c.file;
    english.tried = true;
    english.wanted = c.wanted;
    c = std::move(english);
    return false;
  };
  if (!in) return refuse("cannot be read");
  std::string line;
  if (!std::getline(in, line)) return refuse("is empty");
  fresh.languages = splitTabs(line);
  if (fresh.languages.empty() || fresh.languages[0] != "en") return refuse("line 1 must name the languages, en first");
  int number = 1;
  while (std::getline(in, line)) {
    number++;
    if (line.empty() || line[0] == '#' || line == "\r") continue;
    std::vector<std::string> columns = splitTabs(line);
    const std::string where = c.file + " line " + std::to_string(number) + ": ";
    if (columns.size() != fresh.languages.size()) {
      Debug::log(where + std::to_string(columns.size()) + " texts for " + std::to_string(fresh.languages.size()) +
                 " languages; the message shows in English");
      // Pads with empty texts, which tr shows as English, or drops the surplus columns.
      columns.resize(fresh.languages.size());
    }
    // Unescaped before the key is stored, so keys hold real line breaks and callers must pass them
    // that way.
    for (auto& t : columns) t = unescape(t);
    if (columns[0].empty()) {
      Debug::log(where + "no English text; line skipped");
      continue;
    }
    if (fresh.texts.count(columns[0])) {
      Debug::log(where + "'" + columns[0] + "' is listed twice; the first one is kept");
      continue;
    }
    // The map sorts its keys; order keeps the file's sequence for keys().
    fresh.order.push_back(columns[0]);
    fresh.texts.emplace(columns[0], std::move(columns));
  }
  const std::string wanted = c.wanted;
  c = std::move(fresh);
  c.wanted = wanted;
  // A wanted language the file does not name falls back to column 0, English.
  c.current = indexOf(wanted) < c.languages.size() ? indexOf(wanted) : 0;
  return true;
}

const std::vector<std::string>& languages() {
  ensureLoaded();
  return catalogue().languages;
}

void setLanguage(std::string_view code) {
  ensureLoaded();
  Catalogue& c = catalogue();
  const size_t i = indexOf(code);
  if (i == c.languages.size()) {
    Debug::log("no texts in the language '" + std::string(code) + "'; using English");
    c.current = 0;
    c.wanted = "en";
    return;
  }
  c.current = i;
  c.wanted = std::string(code);
}

const std::string& language() {
  Catalogue& c = catalogue();
  return c.tried ? c.languages[c.current] : c.wanted;
}

std::string tr(std::string_view english) {
  ensureLoaded();
  const Catalogue& c = catalogue();
  auto it = c.texts.find(english);
  // An empty translation counts as missing here; textIn returns the empty text instead.
  if (it == c.texts.end() || c.current >= it->second.size() || it->second[c.current].empty())
    return std::string(english);
  return it->second[c.current];
}

std::string format(std::string_view english, std::initializer_list<std::string_view> arguments) {
  std::string out = tr(english);
  size_t n = 0;
  for (std::string_view a : arguments) {
    std::string mark = "{";
    mark += std::to_string(n++);
    mark += '}';
    // Searching on from behind the inserted text ends the loop even when an argument contains its
    // own mark, such as "{0}" for argument 0.
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + a.size()))
      out.replace(at, mark.size(), a);
  }
  return out;
}

std::string textIn(std::string_view english, std::string_view code) {
  ensureLoaded();
  const Catalogue& c = catalogue();
  auto it = c.texts.find(english);
  const size_t i = indexOf(code);
  if (it == c.texts.end() || i >= it->second.size()) return "";
  return it->second[i];
}

std::vector<std::string> keys() {
  ensureLoaded();
  return catalogue().order;
}

void retranslate(Scene& scene) {
  for (Text* t : scene.findComponents<Text>(true))
    if (!t->message.empty()) t->text = tr(t->message);
}
}  // namespace Messages
