// The garage with the race's car templates: the car shown, buying, upgrading, painting, the
// coin grants and windows, and what the profile keeps.
#include "shop/show_room.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

#include "career_fixture.h"
#include "content/world/car_templates.h"
#include "menus/rotation_gallery.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"

namespace {

// Works the garage screen through its buttons and through the ShowRoom component's own methods,
// then compares what is shown with what the profile holds. A test loads the profiles, changes them
// if it needs to, opens the "Showroom" scene and acts; openGarage does loading, cash and opening
// in one go. Tests of what is kept then call restartProcess and loadProfiles and read the same
// profile values again. The helpers that read the garage look it up in the current scene at each
// call, so they need that scene open and go on working after it is opened afresh.
class ShowroomTest : public CareerScreenTest {
 protected:
  void SetUp() override {
    // The templates are registered before the base fixture sets up, so they are in place before a
    // test opens the garage.
    registerCarTemplates();
    CareerScreenTest::SetUp();
  }
  // Needs an open scene that holds a ShowRoom, because front() is taken without a check for an
  // empty result. Fetch it again after open() instead of keeping the reference.
  ShowRoom& garage() { return *scene().findComponents<ShowRoom>().front(); }
  // Refers to the profile itself, not a copy, so setters called on it change the user's data. The
  // index must be that of an existing car: there is no range check.
  CarProfile& car(int i) { return user().CarProfile()[static_cast<size_t>(i)]; }
  void openGarage(int cash = 0) {
    loadProfiles();
    // Cash is set after loading, which provides the user, and before opening, so the garage starts
    // with this amount.
    user().setCash(cash);
    open("Showroom");
  }
  int shownCars() {
    int n = 0;
    for (GameObject* c : garage().cars) n += c->activeSelf() ? 1 : 0;
    return n;
  }
  // Gives the index of the single active colour marker, -1 when none is active and -2 when two or
  // more are. Comparing with a colour therefore also proves that no second marker was left on:
  // markers 1 and 9 together give -2, not 9.
  int shownMarker() {
    int shown = -1;
    for (size_t i = 0; i < garage().colorTab.size(); ++i)
      if (garage().colorTab[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
  }
  Color paintOfShownCar() { return garage().colorMaterial[static_cast<size_t>(garage().shownCar())]->color(); }
  std::vector<float> bars() {
    // The order is speed, handling, acceleration, nitro; the expected lists in the tests rely on
    // it. A bar's fill runs from 0 for no upgrades to 1 at the top level.
    return {garage().SpeedBar->fillAmount, garage().HandBar->fillAmount, garage().AccBar->fillAmount,
            garage().NitroBar->fillAmount};
  }
  // Goes through a click on the named button, so the button's link to its action is tested too.
  // Calls to garage().OnClick skip that part.
  void press(const std::string& button) { clickOn(scene().find(button)); }
  // The swatch of a colour carries that colour's marker.
  GameObject* swatch(int c) { return &garage().colorTab[static_cast<size_t>(c)]->transform().parent()->gameObject(); }
};

TEST_F(ShowroomTest, FreshProfileShowsTheOwnedFirstCarInBlack) {
  openGarage();
  // Asserted rather than expected, because the next line indexes the list.
  ASSERT_EQ(garage().cars.size(), 10u);
  EXPECT_EQ(garage().cars[1]->name(), "Car_Audi_R8");  // the race's own template
  EXPECT_NE(Camera::main(), nullptr);
  EXPECT_EQ(garage().shownCar(), 0);
  EXPECT_EQ(shownCars(), 1);
  EXPECT_TRUE(garage().cars[0]->activeSelf());
  EXPECT_EQ(shownMarker(), 9);
  EXPECT_EQ(paintOfShownCar(), GameData::GetCarColor(9));
  EXPECT_EQ(bars(), (std::vector<float>{0, 0, 0, 0}));
  EXPECT_EQ(garage().m_TxtName->text, "ASTON MARTIN DB9");
  EXPECT_TRUE(isShown(garage().BtnStart));
  EXPECT_FALSE(isShown(garage().PriceBox));
  EXPECT_EQ(garage().m_TxtUpgradePrice->text, "1000");

  press("BtnNextCar");
  EXPECT_EQ(garage().m_TxtName->text, "AUDI R8");
  EXPECT_TRUE(isShown(garage().PriceBox));
  EXPECT_FALSE(isShown(garage().BtnStart));
  EXPECT_EQ(garage().m_TxtCarPrice->text, "40000");
  EXPECT_EQ(shownMarker(), 1);  // car i starts in colour i
}

TEST_F(ShowroomTest, ThePaintChoiceOpensOnTheShownCarsColourWithItsMarkerInView) {
  // Slot 1 is the middle one of the three swatches in view, the place where the shown car's colour
  // should stand.
  auto centreSwatch = [this] { return scene().findComponents<RotationGallery>().front()->slotItems()[1]; };
  // Checks that the swatch is in the centre, that it is switched on and that it alone carries the
  // marker. activeInHierarchy is asked last because a marker can be active itself and still be
  // hidden by an inactive parent.
  auto expectInView = [&](int colour, const std::string& when) {
    EXPECT_EQ(centreSwatch(), swatch(colour)) << when;
    EXPECT_TRUE(swatch(colour)->activeSelf()) << when;
    EXPECT_EQ(shownMarker(), colour) << when;
    EXPECT_TRUE(garage().colorTab[static_cast<size_t>(colour)]->activeInHierarchy()) << when;
  };
  // First-run colours: car 0 black (9), car i colour i.
  loadProfiles();
  for (int car = 0; car < 10; ++car) {
    // The choice is stored before the scene opens, since the garage reads the selected car as it
    // opens.
    user().setSelectedCar(car);
    open("Showroom");
    expectInView(car == 0 ? 9 : car, "opened on car " + std::to_string(car));
  }
  // Stepping to the next car brings its colour round, even in the middle of a slide.
  press("BtnPaintRight");
  // Pressed with no time passing since the paint button, so the gallery is still sliding when it
  // has to move to another colour. The 0.4 seconds that follow let it come to rest.
  press("BtnNextCar");  // car 9 wraps to car 0, black
  seconds(0.4f);
  expectInView(9, "after the next car");
  int visible = 0;
  // Adds one for each active item. An interrupted slide that left an extra swatch on, or one too
  // few, would change the sum.
  for (GameObject* item : scene().findComponents<RotationGallery>().front()->galleryItems) visible += item->activeSelf();
  EXPECT_EQ(visible, 3);
}

TEST_F(ShowroomTest, BuyUpgradeAndPaintCarOneThenItIsTheSelectedCar) {
  // One coin short of the 40000 that car 1 costs, to test the edge of the price check.
  openGarage(39999);
  press("BtnNextCar");
  press("BtnBuy");
  EXPECT_TRUE(isShown(garage().OutOfCashWindow));
  EXPECT_FALSE(car(1).IsBought());
  EXPECT_EQ(user().Cash(), 39999);
  press("BtnClose");
  EXPECT_FALSE(isShown(garage().OutOfCashWindow));

  // Exactly the price: the purchase must go through and leave 0, so the check may not demand more
  // than the price.
  user().setCash(40000);
  press("BtnBuy");
  EXPECT_TRUE(car(1).IsBought());
  EXPECT_EQ(user().Cash(), 0);
  EXPECT_TRUE(isShown(garage().BtnStart));

  // Four stats, five levels each, 1000 coins a level.
  user().setCash(20000);
  // 4 stats x 5 levels x 1000 coins use up the 20000 exactly, so the zero balance below shows that
  // each press was charged once.
  for (const char* stat : {"BtnADD_SPEED", "BtnADD_HANDLING", "BtnADD_ACCELERATION", "BtnADD_NITRO"})
    for (int level = 0; level < 5; ++level) press(stat);
  EXPECT_EQ(user().Cash(), 0);
  EXPECT_EQ(bars(), (std::vector<float>{1, 1, 1, 1}));
  EXPECT_TRUE(car(1).isFullyUpgraded());
  // At the top: with no coins the out-of-cash window, with coins nothing at all.
  press("BtnADD_SPEED");
  EXPECT_TRUE(isShown(garage().OutOfCashWindow));
  press("BtnClose");
  // Enough for one more level, so an unchanged balance proves that the top level stops the
  // purchase and not a lack of coins.
  user().setCash(1000);
  press("BtnADD_NITRO");
  EXPECT_EQ(user().Cash(), 1000);
  EXPECT_EQ(car(1).Nitro(), 5);

  // The paint gallery: the right swatch of the start is colour 1; rotate to bring in 2.
  press("BtnPaintRight");
  // Waits for the slide to finish, so that swatch 2 is in place before it is clicked.
  seconds(0.4f);
  clickOn(swatch(2));
  EXPECT_EQ(car(1).Color(), 2);
  EXPECT_EQ(paintOfShownCar(), GameData::GetCarColor(2));
  EXPECT_EQ(shownMarker(), 2);

  press("BtnStart");
  EXPECT_TRUE(runUntilScene("CareerMod"));
  // Everything read after this comes from the store: the selection, the purchase, the four levels,
  // the colour and the 1000 coins left over.
  restartProcess();
  loadProfiles();
  EXPECT_EQ(user().SelectedCar(), 1);
  EXPECT_TRUE(car(1).IsBought());
  EXPECT_EQ(car(1).Speed(), 5);
  EXPECT_EQ(car(1).Handling(), 5);
  EXPECT_EQ(car(1).Acceleration(), 5);
  EXPECT_EQ(car(1).Nitro(), 5);
  EXPECT_EQ(car(1).Color(), 2);
  EXPECT_EQ(user().Cash(), 1000);
}

TEST_F(ShowroomTest, APurchaseAnUpgradeAndAPaintAreEachSavedOnTheirOwn) {
  // Each change alone, then the process stops with no other save point after it.
  const struct {
    // `kept` is asked twice, right after the change and again after a restart. Both functions call
    // garage() and car() only when run, so they reach the scene and profiles of their own case.
    const char* what;
    std::function<void()> change;
    std::function<bool()> kept;
  } cases[] = {
      {"purchase", [this] { garage().NextCar(); garage().OnClick("BUY"); },
       [this] { return car(1).IsBought() && user().Cash() == 50000 - 40000; }},
      {"upgrade", [this] { garage().OnClick("ADD_HANDLING"); },
       [this] { return car(0).Handling() == 1 && user().Cash() == 50000 - 1000; }},
      {"paint", [this] { garage().SetCarColor(4); }, [this] { return car(0).Color() == 4; }},
  };
  for (const auto& c : cases) {
    restartProcess();
    loadProfiles();
    // Set anew for each case, so the sums hold whatever earlier cases spent: 10000 left after the
    // purchase, 49000 after the upgrade.
    user().setCash(50000);
    open("Showroom");
    PlayerPrefs::instance().save();  // what the garage found is on disk; only the change is pending
    c.change();
    // If the change had not taken effect at all, the check after the restart would say nothing
    // about saving, so the test ends here.
    ASSERT_TRUE(c.kept()) << c.what;
    restartProcess();
    loadProfiles();
    EXPECT_TRUE(c.kept()) << c.what << " was lost";
  }
}

TEST_F(ShowroomTest, UpgradesOfACarNotOwnedDoNothing) {
  // 5000 would pay for all four levels at 1000 each, so only the missing ownership can hold the
  // upgrades back.
  openGarage(5000);
  garage().NextCar();
  garage().NextCar();
  for (const char* a : {"ADD_SPEED", "ADD_HANDLING", "ADD_ACCELERATION", "ADD_NITRO"}) garage().OnClick(a);
  EXPECT_EQ(user().Cash(), 5000);
  EXPECT_EQ(car(2).Speed(), 0);
  // An upgrade refused for want of ownership must not be reported as a lack of coins either.
  EXPECT_FALSE(isShown(garage().OutOfCashWindow));
  garage().OnClick("BUY");  // 60000 needed
  EXPECT_TRUE(isShown(garage().OutOfCashWindow));
}

TEST_F(ShowroomTest, CarsWrapBothWaysAndTheStandTurnsAfterHalfASecond) {
  openGarage();
  // Steps back from car 0 to the last one, 9; the NextCar below steps from 9 to 0 again.
  garage().PrevCar();
  EXPECT_EQ(garage().shownCar(), 9);
  EXPECT_EQ(garage().m_TxtName->text, "PORSCHE 911");
  EXPECT_EQ(shownCars(), 1);
  garage().NextCar();
  EXPECT_EQ(garage().shownCar(), 0);
  EXPECT_EQ(std::lround(garage().transform().localEulerAngles().y), 0);  // set back when the car changes

  open("Showroom");  // a fresh scene clock
  // Only the difference counts, so the test does not depend on the angle at which the stand opens.
  // The limits below are 10 and 12.2 degrees.
  const float before = garage().transform().localEulerAngles().y;
  frames(60);
  const float turned = garage().transform().localEulerAngles().y - before;
  // 0.2 degrees per frame, only once the first half second has passed.
  EXPECT_GT(turned, 0.2f * 50);
  EXPECT_LT(turned, 0.2f * 61);
}

TEST_F(ShowroomTest, WatchAndPurchasesGrantCoinsThatSurviveAStop) {
  openGarage(5);
  press("BtnFreeCoins");
  ASSERT_TRUE(isShown(garage().FreeCashWindow));
  // The grant comes without a video being played: 5 + 10000 = 10005.
  clickOn(child(garage().FreeCashWindow, "Panel/BtnWatch"));  // no ad loads offline
  EXPECT_EQ(user().Cash(), 10005);
  EXPECT_TRUE(isShown(garage().AlertWindow));
  EXPECT_FALSE(isShown(garage().FreeCashWindow));
  EXPECT_EQ(garage().AlertTitle->text, "Congratulations!");
  EXPECT_EQ(garage().AlertMessage->text, "You earned <color=#F4DA0DFF>10000 </color> coins");

  garage().openPayment();
  EXPECT_FALSE(isShown(garage().AlertWindow));
  garage().OnClick("IAP_C");
  // While the payment window is open only its own text has the new total, 10005 + 1000000. The
  // garage's text still reads the 5 it opened with, and closing the window brings it up to date.
  EXPECT_EQ(garage().Iap_TxtCash->text, "1010005");
  EXPECT_EQ(garage().m_TxtCash->text, "5");
  garage().OnClick("CLOSE");
  EXPECT_EQ(garage().m_TxtCash->text, "1010005");

  restartProcess();  // straight after the grants, no other save point
  loadProfiles();
  EXPECT_EQ(user().Cash(), 1010005);
}

TEST_F(ShowroomTest, CoinsStopAtTheMostACountCanHoldAndStillBuy) {
  // 2147000000 + 1000000 is 2148000000, above INT_MAX (2147483647), so the sum has to stop at that
  // limit.
  openGarage(2147000000);
  garage().openPayment();
  garage().OnClick("IAP_C");  // a million more would wrap round to a negative
  EXPECT_EQ(user().Cash(), INT_MAX);
  restartProcess();
  loadProfiles();
  EXPECT_EQ(user().Cash(), INT_MAX);
  open("Showroom");
  press("BtnNextCar");
  press("BtnBuy");
  EXPECT_TRUE(car(1).IsBought());
  // The full balance can still be spent: 2147483647 - 40000 = 2147443647.
  EXPECT_EQ(user().Cash(), INT_MAX - ShowRoom::getCarPrice(1));
}

TEST_F(ShowroomTest, EveryCarHasItsPrice) {
  const int prices[] = {0, 40000, 60000, 70000, 80000, 84000, 90000, 96000, 100000, 104000};
  for (int car = 0; car < 10; ++car) EXPECT_EQ(ShowRoom::getCarPrice(car), prices[car]) << "car " << car;
  // Numbers outside 0 to 9 get the fallback price of 40000, which is also car 1's price.
  for (int other : {-1, 10, 11}) EXPECT_EQ(ShowRoom::getCarPrice(other), 40000) << "car " << other;
}

TEST_F(ShowroomTest, AdMessagesAndUnknownActions) {
  openGarage();
  // The outcomes of a video are reported by hand, so both messages can be checked without one. The
  // second report replaces the text of the first.
  garage().HandelFailed();
  EXPECT_EQ(garage().AlertMessage->text, "Failed to load video please try again later");
  garage().HandelSkiped();
  EXPECT_EQ(garage().AlertTitle->text, "Sorry!");
  EXPECT_EQ(garage().AlertMessage->text, "Video skipped before reaching the end");
  garage().OnClick("NOT_AN_ACTION");
  garage().OnClick("");
  EXPECT_EQ(sceneName(), "Showroom");
  EXPECT_EQ(ShowRoom::getCarPrice(0), 0);
  EXPECT_EQ(ShowRoom::getCarPrice(9), 104000);
  EXPECT_EQ(ShowRoom::getCarPrice(10), 40000);
  EXPECT_EQ(ShowRoom::getCarPrice(-1), 40000);
}

TEST_F(ShowroomTest, DamagedStoreValuesAreKeptInBounds) {
  loadProfiles();
  // The profile takes these values as they are, and they survive the second loadProfiles inside
  // openGarage. The garage has to bound them when it shows them: colour 42 becomes white with no
  // marker, speed 99 a full bar, handling -7 an empty one.
  car(0).setColor(42);
  car(0).setSpeed(99);
  car(0).setHandling(-7);
  openGarage(3000);
  EXPECT_EQ(paintOfShownCar(), Color::white());
  EXPECT_EQ(shownMarker(), -1);
  EXPECT_EQ(bars(), (std::vector<float>{1, 0, 0, 0}));
  garage().OnClick("ADD_SPEED");  // beyond the top level: nothing
  EXPECT_EQ(car(0).Speed(), 99);
  EXPECT_EQ(user().Cash(), 3000);
  // A valid choice replaces the bad colour, so the car can be painted normally again.
  garage().SetCarColor(3);
  EXPECT_EQ(paintOfShownCar(), GameData::GetCarColor(3));
}

TEST_F(ShowroomTest, BackKeyAndBackButtonStoreTheShownCar) {
  openGarage();
  garage().NextCar();
  garage().NextCar();
  tapKey(KeyCode::Escape);
  EXPECT_TRUE(runUntilScene("MainMenu"));
  // Not owned: stored all the same; the race falls back to car 0.
  EXPECT_EQ(user().SelectedCar(), 2);
  // The restart shows that leaving the garage wrote the choice to the store and not just to
  // memory.
  restartProcess();
  loadProfiles();
  EXPECT_EQ(user().SelectedCar(), 2);
}

}  // namespace
