#pragma once
// The scenes of choosing a race and of the shop: "CareerMod", "QuickRace", "Buy", "Showroom"
// and "Achievement". Each function registers its scene's builder with the SceneManager.
//
// The garage shows the car templates "Cars/<template name>" when they are registered
// (registerCarTemplates of content/world, called before the garage loads); without them it
// shows a simple stand-in body per car.
class Scene;

void registerCareerScreen();       // "CareerMod"
void registerQuickRaceScreen();    // "QuickRace"
void registerBuyScreen();          // "Buy"
void registerShowroomScreen();     // "Showroom"
void registerAchievementScreen();  // "Achievement"

// All five of the above.
void registerCareerScreens();

// The builders themselves, for tests that build a scene without loading it by name.
void buildCareerScene(Scene& scene);
void buildQuickRaceScene(Scene& scene);
void buildBuyScene(Scene& scene);
void buildShowroomScene(Scene& scene);
void buildAchievementScene(Scene& scene);
