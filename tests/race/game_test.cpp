/*
 * Steps a race controller frame by frame through countdown, pause, win and loss, and checks its
 * state, clock, panels and the money paid. The fixture builds a Game with its map and hidden
 * panels but runs no frame, so a test can still change the profile, GameData or Game fields before
 * the first one, in which the cars are spawned. A frame is 0.02 s unless a test passes its own
 * length, and the time scale decides its worth in game time: 0.02 s at full speed, 0.004 s in the
 * slow finishing view, nothing while frozen.
 */
#include <climits>

#include "platform/ads/ads.h"
#include "platform/audio/audio.h"
#include "race_fixture.h"
#include "vehicles/sound_manager.h"

namespace {

class GameTest : public RaceTest {
 protected:
  void SetUp() override {
    // The base must run first: it resets the engine and loads the scene that build() fills. The
    // templates have to be registered before the first frame, when the car manager spawns from
    // them.
    RaceTest::SetUp();
    registerBareCarTemplates();
    build();
  }
  void build() {
    map = &makeMap();
    game = &makeGame(*map);
    // Walks the addresses of the fixture's own pointers, so each pass fills one field. The objects
    // start inactive, so a later activeSelf() of true can only come from the game showing them.
    for (GameObject** panel : {&complete, &failed, &paused, &cube}) {
      *panel = &scene().createObject("Panel");
      (*panel)->setActive(false);
    }
    game->CompleteWindow = complete;
    game->FailedWindow = failed;
    game->PausedWindow = paused;
    game->camera_cube = cube;
  }
  // Through the whole countdown to the start signal.
  void toStart() {
    // 380 frames of 0.02 s are 7.6 s, just past the 7.5 s countdown, so the race clock stands near
    // 0.1 s on return. A failed ASSERT leaves only this helper; the calling test goes on.
    frames(380);
    ASSERT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  }
  int cash() const { return ProfileManager::userProfile->Cash(); }

  Map* map = nullptr;
  Game* game = nullptr;
  GameObject* complete = nullptr;
  GameObject* failed = nullptr;
  GameObject* paused = nullptr;
  GameObject* cube = nullptr;
};

TEST_F(GameTest, CountdownLastsSevenAndAHalfSecondsThenTheClockStartsFromZero) {
  frames(1);
  EXPECT_EQ(Game::GameState(), GAME_STATE::START);
  ASSERT_NE(game->carManager, nullptr);
  EXPECT_EQ(game->carManager->carList.size(), 6u);
  // During the countdown DeltaTime() advances at 0.4 of game time: 370 frames are 7.4 s, and 7.4 *
  // 0.4 = 2.96. It would reach 3 at 7.5 s, which is where the race starts.
  frames(369);  // 7.4 s
  EXPECT_EQ(Game::GameState(), GAME_STATE::START);
  EXPECT_NEAR(game->DeltaTime(), 2.96f, 1e-3f);
  // Frame 377 is at 7.54 s, two frames past the start, so the restarted clock reads about 0.04 s.
  // The 50 frames that follow bring it to 1.04 s.
  frames(7);  // 7.54 s
  EXPECT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  EXPECT_LT(game->DeltaTime(), 0.1f);
  frames(50);
  EXPECT_NEAR(game->DeltaTime(), 1.0f + 0.02f * 2, 0.05f);
}

TEST_F(GameTest, CountdownRunsInGameTime) {
  frames(1);
  Time::setTimeScale(0.5f);
  // At half speed each frame is worth 0.01 s, so 500 frames give 5 s and a clock of 5 * 0.4 = 2.
  // In unscaled time these 10 s would already have ended the countdown.
  frames(500);  // 5 s of game time
  EXPECT_EQ(Game::GameState(), GAME_STATE::START);
  EXPECT_NEAR(game->DeltaTime(), 2.0f, 0.02f);
}

TEST_F(GameTest, CountdownSoundPlaysFromTheFirstFrameOneAtATime) {
  ProfileManager::setttings->setSoundVolume(50);
  GameObject& object = scene().createObject("SoundManager");
  SoundManager& sounds = object.addComponent<SoundManager>();
  auto clip = std::make_shared<AudioClip>();
  // A clip needs a length for isPlaying() and time() to mean something; silent samples give it one
  // without any audio data.
  clip->silentSampleCount = static_cast<size_t>(clip->sampleRate / 2);  // half a second
  AudioSource& countDown = scene().createObject("CountDown", &object.transform()).addComponent<AudioSource>();
  countDown.setClip(clip);
  sounds.countDown = &countDown;
  game->soundManager = &sounds;
  frames(1);
  EXPECT_TRUE(countDown.isPlaying());
  // Half of the 50 % sound setting: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(countDown.volume(), 0.25f);
  // Eleven frames make 0.22 s of playback. A restart on each frame would hold the position near
  // zero.
  frames(10);
  EXPECT_NEAR(countDown.time(), 0.22f, 0.03f) << "asked again while it plays: not restarted";
  frames(20);  // the clip ended at 0.5 s and the next countdown frame asked again
  EXPECT_TRUE(countDown.isPlaying());
  EXPECT_LT(countDown.time(), 0.2f);
}

TEST_F(GameTest, PauseDuringTheCountdownIsIgnored) {
  frames(100);
  // The refusal has to be complete: state, time scale and panel stay as they were, and the
  // countdown clock keeps moving afterwards.
  game->pauseGame();
  EXPECT_EQ(Game::GameState(), GAME_STATE::START);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(paused->activeSelf());
  const float before = game->DeltaTime();
  frames(10);
  EXPECT_GT(game->DeltaTime(), before);
}

TEST_F(GameTest, PauseFreezesTheRaceUntilResumed) {
  toStart();
  frames(25);
  game->pauseGame();
  EXPECT_EQ(Game::GameState(), GAME_STATE::PAUSE);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(paused->activeSelf());
  const float clock = game->DeltaTime();
  // These frames still run, but at time scale 0 they add no game time, so the clock must not move
  // at all.
  frames(100);
  EXPECT_FLOAT_EQ(game->DeltaTime(), clock);
  game->resumeGame();
  EXPECT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(paused->activeSelf());
  frames(10);
  EXPECT_GT(game->DeltaTime(), clock);
}

TEST_F(GameTest, LosingTheWindowPausesAndComingBackStaysPaused) {
  toStart();
  Engine::instance().applicationPause(true);
  EXPECT_EQ(Game::GameState(), GAME_STATE::PAUSE);
  EXPECT_TRUE(paused->activeSelf());
  // Regaining the window does not resume the race; only resumeGame() takes it out of PAUSE, as the
  // test above shows.
  Engine::instance().applicationPause(false);
  EXPECT_EQ(Game::GameState(), GAME_STATE::PAUSE);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
}

TEST_F(GameTest, ResumeWithoutAPauseStillRunsAtFullSpeed) {
  frames(1);
  Time::setTimeScale(0.3f);
  // Called from START, with no pause before it, resumeGame() goes straight to RUNNING and replaces
  // the 0.3 time scale with 1 instead of restoring an earlier value.
  game->resumeGame();
  EXPECT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(GameTest, QuickWinRunsTheFinishingViewThenPaysTheDoubledReward) {
  GameData::isDoubleReward = true;
  toStart();
  frames(50);
  const float verdictTime = game->DeltaTime();
  game->setReward(700);  // second place
  game->winGame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  EXPECT_EQ(game->playercar, game->carManager->carList[0]);
  EXPECT_TRUE(cube->activeSelf());
  EXPECT_EQ(cube->transform().parent(), &game->playercar->transform());
  // The view lasts 1.5 s of game time, which at scale 0.2 takes 375 frames of 0.004 s. After 370
  // frames the state is still RUNNING and nothing is paid; after 376 the win is complete.
  frames(370);  // 1.48 s of game time
  EXPECT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  EXPECT_EQ(cash(), 0);
  frames(6);
  EXPECT_EQ(Game::GameState(), GAME_STATE::WIN);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(complete->activeSelf());
  EXPECT_FALSE(cube->activeSelf());
  // A quick race pays the whole reward, here doubled: 2 * 700 = 1400. Reward() itself holds the
  // doubled amount once the win is complete.
  EXPECT_EQ(game->Reward(), 1400);
  EXPECT_EQ(cash(), 1400);
  EXPECT_EQ(ProfileManager::achievementProfile->NumberQuickRaceWon(), 1);
  EXPECT_NEAR(game->DeltaTime(), verdictTime + 1.5f, 0.01f);
}

TEST_F(GameTest, FinishingViewLastsOneAndAHalfSecondsFromAVerdictGivenInAFrame) {
  // The verdict comes from the car manager inside the frame's update, as in a race.
  struct Verdict : Component {
    Game* game = nullptr;
    bool armed = false;
    float givenAt = -1;
    void update() override {
      if (!armed) return;
      armed = false;
      // Taken before winGame() in the same update, so the view is measured from the very frame
      // that gave the verdict.
      givenAt = Time::time();
      game->winGame();
    }
  };
  constexpr float dt = 1.0f / 60;  // the headless frame
  toStart();
  auto& verdict = scene().createObject("Verdict").addComponent<Verdict>();
  verdict.game = game;
  frames(1, dt);
  verdict.armed = true;
  float wonAt = -1;
  // At 1/60 s and scale 0.2 a frame is worth 1/300 s, so the view takes about 450 frames. The
  // limit of 600 keeps a win that never arrives from hanging the test.
  for (int i = 0; i < 600 && wonAt < 0; ++i) {
    frames(1, dt);
    if (Game::GameState() == GAME_STATE::WIN) wonAt = Time::time();
  }
  ASSERT_GE(wonAt, 0);
  // Both bounds matter: the view may not end early by counting time from before the verdict, nor
  // run over by more than one frame. The 1e-4 absorbs float rounding.
  EXPECT_GE(wonAt - verdict.givenAt, 1.5f - 1e-4f);
  EXPECT_LT(wonAt - verdict.givenAt, 1.5f + 0.2f * dt + 1e-4f);  // at most one slow-motion frame late
}

TEST_F(GameTest, CareerWinPaysFortyPercentAndRecountsStars) {
  GameData::level = 4;
  ProfileManager::userProfile->setCash(100);
  ProfileManager::userProfile->MapProfile()[4].setLastReward(2);  // stored by the race end
  toStart();
  game->setReward(1700);
  game->winGame();
  frames(400);
  ASSERT_EQ(Game::GameState(), GAME_STATE::WIN);
  // A career level pays 40 % of the reward on top of the cash already held: 1700 * 0.4 = 680. The
  // quick race counter stays at 0.
  EXPECT_EQ(cash(), 100 + 680);
  EXPECT_EQ(ProfileManager::userProfile->Star(), 2);
  EXPECT_FALSE(ProfileManager::achievementProfile->IsNitroUsed());  // won without nitro
  EXPECT_EQ(ProfileManager::achievementProfile->NumberQuickRaceWon(), 0);
}

TEST_F(GameTest, WinningWithAlmostAllTheCoinsACountHoldsStopsAtTheTop) {
  // Only 100 below the largest int, so adding 800 would overflow. Both the cash and the win
  // counter must stop at INT_MAX instead of wrapping to a negative number.
  ProfileManager::userProfile->setCash(INT_MAX - 100);
  ProfileManager::achievementProfile->setNumberQuickRaceWon(INT_MAX);
  toStart();
  game->setReward(800);
  game->winGame();
  frames(400);
  ASSERT_EQ(Game::GameState(), GAME_STATE::WIN);
  EXPECT_EQ(cash(), INT_MAX);
  EXPECT_EQ(ProfileManager::achievementProfile->NumberQuickRaceWon(), INT_MAX);
}

TEST_F(GameTest, DoubleRewardInACareerRaceDoublesBeforeTheShareIsTaken) {
  GameData::level = 4;
  GameData::isDoubleReward = true;
  ProfileManager::userProfile->MapProfile()[4].setLastReward(3);
  toStart();
  game->setReward(1700);
  game->winGame();
  frames(400);
  ASSERT_EQ(Game::GameState(), GAME_STATE::WIN);
  EXPECT_EQ(game->Reward(), 3400);
  // 1700 is doubled to 3400 and 40 % of that is 1360. Doubling the share again would give 2720.
  EXPECT_EQ(cash(), 1360);  // 40 % of the doubled reward, paid once
}

TEST_F(GameTest, CareerRewardShareIsTruncated) {
  // Level 0 is already a career level, as a quick race is level -1. It pays 40 % of 555, which is
  // 222, and not the full 555.
  GameData::level = 0;
  ProfileManager::userProfile->MapProfile()[0].setLastReward(1);
  toStart();
  game->setReward(555);
  game->winGame();
  frames(400);
  EXPECT_EQ(cash(), 222);
}

TEST_F(GameTest, ASecondWinVerdictChangesNothing) {
  toStart();
  game->setReward(800);
  game->winGame();
  // Counted after the first verdict, so calls made by that one are in the baseline and only later
  // verdicts could change the number.
  const int adCalls = Ads::callCount();
  // 0.4 s into the finishing view, so both extra verdicts arrive while the first is still pending.
  // The 800 is then paid once and the lose panel stays hidden.
  frames(100);
  game->winGame();
  game->loseGame();
  EXPECT_EQ(Ads::callCount(), adCalls);
  frames(400);
  EXPECT_EQ(Game::GameState(), GAME_STATE::WIN);
  EXPECT_EQ(cash(), 800);
  EXPECT_FALSE(failed->activeSelf());
}

TEST_F(GameTest, PauseDuringTheFinishingViewIsIgnored) {
  toStart();
  game->setReward(800);
  game->winGame();
  // The state is still RUNNING here, so the state alone cannot refuse the pause. Accepting it
  // would replace the 0.2 time scale with 0 and hold up the payment.
  game->pauseGame();
  Engine::instance().applicationPause(true);
  EXPECT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  frames(400);
  EXPECT_EQ(Game::GameState(), GAME_STATE::WIN);
  EXPECT_EQ(cash(), 800);
}

TEST_F(GameTest, LossFreezesTimeAndShowsTheLosePanel) {
  ProfileManager::userProfile->setCash(50);
  toStart();
  frames(20);
  const float clock = game->DeltaTime();
  game->loseGame();
  // Unlike a win, a loss has no finishing view: LOSE, the frozen time and the panel are there as
  // soon as the call returns.
  EXPECT_EQ(Game::GameState(), GAME_STATE::LOSE);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(failed->activeSelf());
  EXPECT_EQ(cash(), 50);
  frames(20);
  EXPECT_FLOAT_EQ(game->DeltaTime(), clock);
}

TEST_F(GameTest, RaceMusicPlaysAtEightyPercentOfTheMusicVolume) {
  ProfileManager::setttings->setMusicVolume(50);
  AudioSource& music = scene().createObject("Music").addComponent<AudioSource>();
  auto clip = std::make_shared<AudioClip>();
  clip->samples.assign(22050, 0.0f);
  music.setClip(clip);
  game->backgroundMusic = &music;
  frames(1);
  // 50 % of the music setting times 0.8 gives 0.4.
  EXPECT_FLOAT_EQ(music.volume(), 0.4f);
  EXPECT_TRUE(music.isPlaying());
}

TEST_F(GameTest, GraphicsQualityPicksTheNamedLevelAndAntiAliasing) {
  // Setting 7 is outside the known range and gets the same result as 1. Anti-aliasing starts at 8,
  // a value no case expects, so each result must have been written by the game.
  const struct { int q; int level; int aa; } cases[] = {{0, 0, 0}, {1, 1, 2}, {2, 2, 0}, {7, 1, 2}};
  for (const auto& c : cases) {
    newScene();
    // The stray spaces are deliberate: a level is found by its name even when the name is padded.
    HeadlessQualityLevels levels({" Fastest", "Simple ", "Fantastic"});
    levels.setAntiAliasing(8);
    QualityLevels::use(&levels);
    ProfileManager::setttings->setGraphicsQualitiy(c.q);
    build();
    frames(1);
    EXPECT_EQ(levels.qualityLevel(), c.level) << "quality " << c.q;
    EXPECT_EQ(levels.antiAliasing(), c.aa) << "quality " << c.q;
    // levels dies at the end of this pass, so the fixture's own object is put back before the
    // pointer would dangle.
    QualityLevels::use(&quality);
  }
}

TEST_F(GameTest, UnknownQualityNamesLeaveTheLevelAlone) {
  newScene();
  HeadlessQualityLevels levels({"Low", "High"});
  // Neither name is one the game looks for, so the level and the anti-aliasing set here must both
  // survive the first frame.
  levels.setQualityLevel(1, false);
  levels.setAntiAliasing(4);
  QualityLevels::use(&levels);
  build();
  frames(1);
  EXPECT_EQ(levels.qualityLevel(), 1);
  EXPECT_EQ(levels.antiAliasing(), 4);
  QualityLevels::use(&quality);
}

TEST_F(GameTest, ScreenViewNameAndEnableLog) {
  // Already logged by build() in SetUp, before any frame; the listener is added ahead of that, in
  // RaceTest::SetUp.
  EXPECT_TRUE(logged("OnEnable_____________________NORMAL"));
  GameData::level = 12;
  GameData::selectedMode = GAME_MODE::CHECK_POINT;
  EXPECT_EQ(Game::screenViewName(), "Play Game Screen,level12,checkpoint,car0");
  GameData::level = -1;
  GameData::selectedMode = GAME_MODE::TIME_TRIAL;
  EXPECT_EQ(Game::screenViewName(), "Play Game Screen,quickrace,timetrial,car0");
  // Without a profile there is no selected car to report, so the last part of the name is left
  // out.
  ProfileManager::resetForTests();
  EXPECT_EQ(Game::screenViewName(), "Play Game Screen,quickrace,timetrial");
}

}  // namespace
