/*
 * Checks the car template file and the loader that reads it. One group of tests loads the real
 * file and holds its numbers to physical and visual limits, so a careless edit to the data fails
 * here. The other group takes the same file, damages one thing in a copy and expects the loader to
 * refuse it with a message that starts with the file and the field. Changing the real data can
 * therefore also affect the damaged cases, which build on its values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "content/data/car_loader.h"
#include "map_test_support.h"

namespace {

using nlohmann::json;

// A load failure is recorded here and an empty list returned. Tests that only loop over the cars
// then do nothing, but the recorded failure still makes them fail.
std::vector<CarTemplateData> loadCars() {
  auto result = loadCarTemplates(carsPath());
  if (!result.ok()) ADD_FAILURE() << result.error();
  return result.ok() ? std::move(result).value() : std::vector<CarTemplateData>{};
}

TEST(CarTemplates, AllElevenLoadInCarNameOrder) {
  std::vector<CarTemplateData> cars = loadCars();
  ASSERT_EQ(cars.size(), static_cast<std::size_t>(CAR_TEMPLATE_COUNT));
  const char* names[] = {"Aston_Martin_DB9", "Audi_R8", "Bentley_V8", "Ferrari_458", "Lamborghini_LP560", "Lamborghini_Veneno",
                         "Marussia_B2", "Maserati_GranTurismo", "Mercedes_Benz_SLS", "Porsche_911", "OTO"};
  for (int i = 0; i < CAR_TEMPLATE_COUNT; ++i) {
    EXPECT_EQ(cars[static_cast<std::size_t>(i)].name, names[i]);
    // The position in the list, the carName number and the name table must agree, since an index
    // is used to reach all three.
    EXPECT_EQ(cars[static_cast<std::size_t>(i)].carName, i);
    EXPECT_EQ(carTemplateName(i), names[i]);
    // The lookup returns a pointer into the given vector, so it is only good while that vector
    // lives unchanged.
    EXPECT_EQ(findCarTemplate(cars, names[i]), &cars[static_cast<std::size_t>(i)]);
  }
  // Index 11 is the first past the end; numbers outside the table on either side fall back to the
  // Bentley.
  EXPECT_EQ(carTemplateName(11), "Bentley_V8");
  EXPECT_EQ(carTemplateName(-1), "Bentley_V8");
  EXPECT_EQ(findCarTemplate(cars, "Ferrari_459"), nullptr);
}

// Values a wheel physics can drive and a modeller would recognise as a sports car.
TEST(CarTemplates, EveryCarHasSaneBodyWheelsAndSuspension) {
  constexpr float g = 9.81f;
  for (const CarTemplateData& car : loadCars()) {
    SCOPED_TRACE(car.name);
    EXPECT_GE(car.body.length, 3.5f);
    EXPECT_LE(car.body.length, 5.2f);
    EXPECT_GE(car.mass, 900);
    EXPECT_LE(car.mass, 2500);
    EXPECT_GT(car.wheelbase(), 2.2f);
    EXPECT_LT(car.wheelbase(), 3.2f);
    EXPECT_GT(car.wheels.frontRight.x - car.wheels.frontLeft.x, 1.3f) << "track width";
    // The roof stands above the bonnet and the rear deck; the cabin leaves a tail behind it.
    EXPECT_GT(car.body.height, car.shape.bonnetHeight + 0.2f);
    EXPECT_GT(car.body.height, car.shape.deckHeight + 0.15f);
    // The car faces +z with its body centred on the origin, so the tail is at minus half the
    // length and the window's foot must lie ahead of it.
    EXPECT_GT(car.rearWindowFootZ(), -car.body.length * 0.5f);
    EXPECT_GE(car.shape.noseSlopeDegrees(), 0);
    EXPECT_LT(car.shape.noseSlopeDegrees(), 25);
    // Springs hold the car up without bottoming out, at a sports car's ride frequency,
    // damped without bouncing or locking.
    float cornerMass = car.mass / 4;
    // Static compression under a quarter of the weight. A 1600 kg car puts 400 kg on each corner;
    // with a stiffness of 40000 it sinks 400 * 9.81 / 40000, about 0.098.
    float sag = cornerMass * g / car.suspension.stiffness;
    EXPECT_LT(sag, car.suspension.restLength * 0.8f);
    // Natural frequency of one corner on its spring. With the same 400 kg and 40000 it is
    // sqrt(100) / 2 pi, about 1.6 Hz.
    float hz = std::sqrt(car.suspension.stiffness / cornerMass) / (2 * Mathf::PI);
    EXPECT_GT(hz, 1.0f);
    EXPECT_LT(hz, 3.0f);
    // Damping as a share of critical, where 1 would return without overshoot. A damping of 3000 on
    // that corner gives 3000 / (2 * 4000) = 0.375.
    float zeta = car.suspension.damping / (2 * std::sqrt(car.suspension.stiffness * cornerMass));
    EXPECT_GT(zeta, 0.2f);
    EXPECT_LT(zeta, 0.7f);
    // Low and a little ahead of the middle of the wheelbase.
    float middle = (car.wheels.frontLeft.z + car.wheels.rearLeft.z) * 0.5f;
    EXPECT_GT(car.centerOfMass.z, middle);
    // With a wheelbase of 2.6 the centre of mass may sit at most 0.52 ahead of the middle.
    EXPECT_LT(car.centerOfMass.z, middle + car.wheelbase() * 0.2f);
    EXPECT_LT(car.centerOfMass.y, 0.6f);
    EXPECT_LT(car.nitro.z, car.wheels.rearLeft.z);
    EXPECT_GT(car.labelHeight, car.body.height + 0.3f);
  }
}

TEST(CarTemplates, EveryCarIsRecognisablyDifferent) {
  std::vector<CarTemplateData> cars = loadCars();
  // The proportions that shape the silhouette. Two cars count as different when at least one of
  // these differs by 0.1, however close the others are.
  auto signature = [](const CarTemplateData& c) {
    return std::vector<float>{c.body.length, c.body.width, c.body.height, c.shape.noseLength, c.shape.roofLength,
                              c.shape.rearWindowLength, c.shape.spoilerHeight, c.wheelbase()};
  };
  for (std::size_t a = 0; a < cars.size(); ++a) {
    for (std::size_t b = a + 1; b < cars.size(); ++b) {
      std::vector<float> sa = signature(cars[a]), sb = signature(cars[b]);
      float largest = 0;
      for (std::size_t k = 0; k < sa.size(); ++k) largest = std::max(largest, std::fabs(sa[k] - sb[k]));
      EXPECT_GE(largest, 0.1f) << cars[a].name << " and " << cars[b].name << " look alike";
    }
  }
  int withSpoiler = 0;
  for (const auto& c : cars) withSpoiler += c.shape.spoiler ? 1 : 0;
  // Some cars have a spoiler and some do not, so both kinds of body stay covered by the data.
  EXPECT_GT(withSpoiler, 0);
  EXPECT_LT(withSpoiler, CAR_TEMPLATE_COUNT);
}

// One way to damage the car file. The name becomes part of the test's name, so it must be unique
// and use only letters and digits; expected is the start of the message after the file path.
struct BrokenCars {
  const char* name;
  std::function<void(json&)> breakIt;
  const char* expected;
};

// Most entries change a single field and leave the rest of the real file intact, so the loader has
// only that to object to. The two overly large stiffness values differ on purpose: 1e30 is refused
// as a number out of range, while 5e5 reaches the check against the suspension's own limits.
const BrokenCars BROKEN[] = {
    {"MissingTemplate", [](json& j) { j["cars"].erase("Audi_R8"); }, "cars.Audi_R8: missing"},
    {"UnknownTemplate", [](json& j) { j["cars"]["Audi_R9"] = j["cars"]["Audi_R8"]; }, "cars.Audi_R9: not a car template of the game"},
    {"MissingMass", [](json& j) { j["cars"]["OTO"].erase("mass"); }, "cars.OTO.mass: missing"},
    {"WheelOutsideTheBody", [](json& j) { j["cars"]["Porsche_911"]["wheels"]["frontLeft"][0] = -1.5; }, "cars.Porsche_911.wheels.frontLeft: the wheel sticks out"},
    {"WheelsNotMirrored", [](json& j) { j["cars"]["Porsche_911"]["wheels"]["rearRight"][2] = -1.0; }, "cars.Porsche_911.wheels.rearRight: must mirror"},
    {"WheelFloating", [](json& j) { j["cars"]["Ferrari_458"]["wheels"]["rearLeft"][1] = 0.8; }, "cars.Ferrari_458.wheels.rearLeft: the wheel centre"},
    {"CentreOfMassBehindTheCar", [](json& j) { j["cars"]["Bentley_V8"]["centerOfMass"] = {0, 0.4, -3}; }, "cars.Bentley_V8.centerOfMass: must sit low"},
    {"CabinPastTheTail", [](json& j) { j["cars"]["OTO"]["shape"]["roofLength"] = 3.5; }, "cars.OTO.shape.rearWindowLength: the cabin runs past the tail"},
    {"SpoilerWithoutHeight", [](json& j) { j["cars"]["Audi_R8"]["shape"]["spoiler"] = true; }, "cars.Audi_R8.shape.spoilerHeight: a spoiler needs"},
    {"ArchSmallerThanWheel", [](json& j) { j["cars"]["Audi_R8"]["shape"]["wheelArchRadius"] = 0.25; }, "cars.Audi_R8.shape.wheelArchRadius: smaller than the wheels"},
    {"SparkOnTheWrongSide", [](json& j) { j["cars"]["OTO"]["sparkLeft"][0] = 0.9; }, "cars.OTO.sparkLeft: must be on the left side"},
    {"RigidSuspension", [](json& j) { j["cars"]["OTO"]["suspension"]["stiffness"] = 1e30; }, "cars.OTO.suspension.stiffness: number out of range"},
    {"StiffSuspension", [](json& j) { j["cars"]["OTO"]["suspension"]["stiffness"] = 5e5; }, "cars.OTO.suspension.stiffness: must be between 5000 and 400000"},
    {"NoSpring", [](json& j) { j["cars"]["OTO"]["suspension"]["stiffness"] = 1e-3; }, "cars.OTO.suspension.stiffness: must be between"},
    {"TreacleDamping", [](json& j) { j["cars"]["OTO"]["suspension"]["damping"] = 9e5; }, "cars.OTO.suspension.damping: must be between 200 and 40000"},
    {"MassAsText", [](json& j) { j["cars"]["OTO"]["mass"] = "heavy"; }, "cars.OTO.mass: expected a number"},
    {"CarsNotAnObject", [](json& j) { j["cars"] = json::array(); }, "cars: expected an object"},
};

class BrokenCarsFile : public ::testing::TestWithParam<BrokenCars> {};

TEST_P(BrokenCarsFile, IsRefusedNamingFileAndField) {
  json document = json::parse(readText(carsPath()));
  GetParam().breakIt(document);
  ScratchDir dir;
  std::string file = dir.write("cars.json", document.dump(1));
  auto result = loadCarTemplates(file);
  ASSERT_FALSE(result.ok());
  // rfind with position 0 can only match at the start, so this is a prefix test; the rest of the
  // message is free to change.
  EXPECT_EQ(result.error().rfind(file + ": " + GetParam().expected, 0), 0u) << result.error();
}

INSTANTIATE_TEST_SUITE_P(Fields, BrokenCarsFile, ::testing::ValuesIn(BROKEN),
                         [](const ::testing::TestParamInfo<BrokenCars>& info) { return std::string(info.param.name); });

TEST(CarTemplates, MalformedOrMissingFileIsRefused) {
  ScratchDir dir;
  std::string text = readText(carsPath());
  // Dropping the last three characters loses the closing of the document, so the parser runs out
  // of text.
  std::string file = dir.write("cars.json", text.substr(0, text.size() - 3));
  auto cut = loadCarTemplates(file);
  ASSERT_FALSE(cut.ok());
  EXPECT_EQ(cut.error().rfind(file + ": malformed JSON", 0), 0u) << cut.error();
  // The file written is x; adding the suffix gives a path beside it that was never created.
  auto missing = loadCarTemplates(dir.write("x", "") + ".absent");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("cannot open the file"), std::string::npos);
}

}  // namespace
