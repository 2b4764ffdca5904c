#pragma once
// The message catalogue: every text the player reads, in each language the game speaks. The
// English text is the message's key, so code keeps its English and a missing entry still
// reads. The catalogue file is tab-separated UTF-8:
//
//   en<TAB>vi                 first line: the language codes, English first
//   QUIT THE GAME?<TAB>THOÁT TRÒ CHƠI?
//   # a comment line
//
// "{0}", "{1}"... in a text are filled by format(); "\n" stands for a line break.
// Main thread only; loaded on first use from the file set by setFile.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class Scene;

namespace Messages {
// Where the catalogue is read from (the assets folder's messages.tsv); forgets what was read.
void setFile(std::string path);
const std::string& file();
// Reads the file now; false (logged, naming the file and line) when it cannot be used, in
// which case every text shows its English.
bool load();

// "en", "vi"...: the catalogue's languages; "en" alone when no catalogue could be read.
const std::vector<std::string>& languages();
// An unknown code is logged and gives English.
void setLanguage(std::string_view code);
const std::string& language();

// The text in the current language. Text that is not in the catalogue (numbers, names) comes
// back as it is.
std::string tr(std::string_view english);
// tr, then "{n}" replaced by the n-th argument.
std::string format(std::string_view english, std::initializer_list<std::string_view> arguments);
// The message's text in one language; empty when the catalogue has no such entry.
std::string textIn(std::string_view english, std::string_view language);
// Every English key of the catalogue, in file order.
std::vector<std::string> keys();

// Shows every text of the scene that was made from a message (Text::message) in the current
// language; texts the screens compute are theirs to refresh.
void retranslate(Scene& scene);
}  // namespace Messages
