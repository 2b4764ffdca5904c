#include "app/game_hooks.h"

#include <cstdio>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/scene/scene_manager.h"

namespace {
// Stands in as the start scene until the game's own scenes are registered.
void buildTestScene(Scene& scene) {
  scene.createObject("Main Camera");
}

std::string jsonString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}
}  // namespace

namespace GameHooks {
void registerContent() { SceneManager::registerScene("Startup", buildTestScene); }

std::string startSceneName() { return "Startup"; }

bool applyRaceFlags(const Options&, std::string&) { return true; }

void enableAutopilot() {}

bool verdictShown() { return false; }

std::string summaryJson(const RunResult& run) {
  std::ostringstream j;
  j << "{\"scene\":" << jsonString(Engine::instance().scene().name())
    << ",\"state\":null,\"place\":null,\"cars\":null,\"laps\":null,\"checkpoints\":null"
    << ",\"reward\":null,\"dollar\":null,\"cash\":null,\"stars\":null,\"race_time\":null"
    << ",\"frames\":" << run.frames << ",\"wall_seconds\":" << run.wallSeconds << "}";
  return j.str();
}

}  // namespace GameHooks
