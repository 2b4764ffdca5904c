/*
 * Turns the text of the car file into checked templates, or into one error message that names the
 * source. Each car is read from the outside in: the body comes first because the limits for the
 * shape, wheels, centre of mass and effect points are computed from it. Checks that span two parts
 * run once both have been read. Exceptions raised anywhere below the parser are caught there and
 * become a failed result, so callers get either the full list or nothing; loading from disk only
 * adds reading the bytes.
 */
#include "content/data/car_loader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "content/data/json_reader.h"

namespace {

// Largest difference per axis, in metres, at which a left and a right wheel still count as
// mirrored.
constexpr float MIRROR_TOLERANCE = 0.01f;

CarBodyData readBody(const JsonReader& r) {
  CarBodyData b;
  b.length = r.field("length").numberIn(2, 7);
  b.width = r.field("width").numberIn(1, 3);
  b.height = r.field("height").numberIn(0.8f, 2.5f);
  b.groundClearance = r.field("groundClearance").numberIn(0.03f, 0.4f);
  return b;
}

// Order matters here: the bonnet's lower limit is the nose height just read, so the bonnet can't
// fall towards the windscreen and the nose slope is never negative.
CarShapeData readShape(const JsonReader& r, const CarBodyData& body) {
  CarShapeData s;
  s.noseLength = r.field("noseLength").numberIn(0.3f, body.length);
  s.noseHeight = r.field("noseHeight").numberIn(body.groundClearance, body.height);
  s.bonnetHeight = r.field("bonnetHeight").numberIn(s.noseHeight, body.height);
  s.windscreenLength = r.field("windscreenLength").numberIn(0.2f, body.length);
  s.roofLength = r.field("roofLength").numberIn(0.1f, body.length);
  s.rearWindowLength = r.field("rearWindowLength").numberIn(0.1f, body.length);
  s.deckHeight = r.field("deckHeight").numberIn(body.groundClearance, body.height);
  s.tailHeight = r.field("tailHeight").numberIn(body.groundClearance, body.height);
  s.cabinWidth = r.field("cabinWidth").numberIn(0.5f, body.width);
  s.wheelArchRadius = r.field("wheelArchRadius").numberIn(0.2f, 1);
  s.spoiler = r.field("spoiler").boolean();
  s.spoilerHeight = r.field("spoilerHeight").numberIn(0, body.height);
  s.spoilerChord = r.field("spoilerChord").numberIn(0, 1.5f);
  // Zero is within range for both numbers, so this check is what stops a spoiler with no size.
  if (s.spoiler && !(s.spoilerHeight > 0 && s.spoilerChord > 0)) r.field("spoilerHeight").fail("a spoiler needs a height and a chord");
  if (!s.spoiler && s.spoilerHeight != 0) r.field("spoilerHeight").fail("must be 0 without a spoiler");
  // The wing's height counts from the deck: a 0.9 deck with a 0.3 wing reaches 1.2 and fits under
  // a 1.25 roof.
  if (s.deckHeight + s.spoilerHeight > body.height) r.field("spoilerHeight").fail("the wing would stand above the roof");
  // Each length may fit on its own while the sum does not. Refusing equality too leaves some rear
  // deck: 1.6 + 0.8 + 0.9 + 0.8 = 4.1 in a 4.7 long car leaves 0.6.
  if (s.noseLength + s.windscreenLength + s.roofLength + s.rearWindowLength >= body.length) {
    r.field("rearWindowLength").fail("the cabin runs past the tail");
  }
  return s;
}

Vector3 readWheel(const JsonReader& r, const CarBodyData& body, float radius, float width) {
  Vector3 p = r.vector3();
  // Measured at the tyre's outer face, with 0.05 of slack per side: a 1.9 wide body and a 0.25
  // wide tyre allow x up to 0.875.
  if (std::fabs(p.x) + width * 0.5f > body.width * 0.5f + 0.05f) r.fail("the wheel sticks out of the body's sides");
  if (std::fabs(p.z) + radius > body.length * 0.5f) r.fail("the wheel sticks out past the bumper");
  // The ground is y = 0 in the car's frame, so this makes the resting tyre touch it to within
  // 0.05.
  if (std::fabs(p.y - radius) > 0.05f) r.fail("the wheel centre must sit one radius above the ground");
  return p;
}

CarWheelsData readWheels(const JsonReader& r, const CarBodyData& body) {
  CarWheelsData w;
  // Radius and width have to be known before the four centres, whose limits use them.
  w.radius = r.field("radius").numberIn(0.2f, 0.6f);
  w.width = r.field("width").numberIn(0.1f, 0.5f);
  w.grip = r.field("grip").numberIn(0.3f, 3);
  w.frontLeft = readWheel(r.field("frontLeft"), body, w.radius, w.width);
  w.frontRight = readWheel(r.field("frontRight"), body, w.radius, w.width);
  w.rearLeft = readWheel(r.field("rearLeft"), body, w.radius, w.width);
  w.rearRight = readWheel(r.field("rearRight"), body, w.radius, w.width);
  auto mirrored = [](const Vector3& left, const Vector3& right) {
    // Opposite x values cancel in the sum: -0.8 and 0.805 leave 0.005 and pass. The sign test
    // stops a pair with its sides swapped.
    return left.x < 0 && std::fabs(left.x + right.x) < MIRROR_TOLERANCE && std::fabs(left.y - right.y) < MIRROR_TOLERANCE &&
           std::fabs(left.z - right.z) < MIRROR_TOLERANCE;
  };
  if (!mirrored(w.frontLeft, w.frontRight)) r.field("frontRight").fail("must mirror frontLeft (left wheels at negative x)");
  if (!mirrored(w.rearLeft, w.rearRight)) r.field("rearRight").fail("must mirror rearLeft (left wheels at negative x)");
  // Testing the left wheels is enough, since the right ones have just been matched to them. It
  // also makes the wheelbase positive.
  if (!(w.frontLeft.z > 0 && w.rearLeft.z < 0)) r.field("rearLeft").fail("front wheels must be ahead of the middle, rear wheels behind it");
  return w;
}

CarTemplateData readCar(const JsonReader& r, const std::string& name, int carName) {
  CarTemplateData car;
  car.name = name;
  car.carName = carName;
  car.body = readBody(r.field("body"));
  car.shape = readShape(r.field("shape"), car.body);
  car.wheels = readWheels(r.field("wheels"), car.body);
  // Needs both the shape and the wheels, so it can't sit in either reader.
  if (car.shape.wheelArchRadius < car.wheels.radius) r.field("shape").field("wheelArchRadius").fail("smaller than the wheels");

  JsonReader suspension = r.field("suspension");
  car.suspension.restLength = suspension.field("restLength").numberIn(0.05f, 1);
  // Springs far outside these make the wheel solver blow up or the car sink: a race that never ends.
  car.suspension.stiffness = suspension.field("stiffness").numberIn(5000, 400000);
  car.suspension.damping = suspension.field("damping").numberIn(200, 40000);

  car.mass = r.field("mass").numberIn(300, 5000);
  JsonReader com = r.field("centerOfMass");
  car.centerOfMass = com.vector3();
  // The axle positions come from the left wheels. Both z comparisons refuse equality, so the
  // centre lies strictly between the axles; for a body 1.25 high, y may go up to 0.625.
  if (std::fabs(car.centerOfMass.x) > 0.05f || car.centerOfMass.y <= 0 || car.centerOfMass.y > car.body.height * 0.5f ||
      car.centerOfMass.z <= car.wheels.rearLeft.z || car.centerOfMass.z >= car.wheels.frontLeft.z) {
    com.fail("must sit low, on the centre line, between the axles");
  }
  JsonReader nitro = r.field("nitro");
  car.nitro = nitro.vector3();
  // Up to 0.2 inside the rear end is accepted: for a 4.7 long car z must be -2.15 or less.
  if (car.nitro.z > -car.body.length * 0.5f + 0.2f) nitro.fail("the flame must start at the tail");
  JsonReader left = r.field("sparkLeft");
  car.sparkLeft = left.vector3();
  if (car.sparkLeft.x >= 0) left.fail("must be on the left side (negative x)");
  JsonReader right = r.field("sparkRight");
  car.sparkRight = right.vector3();
  if (car.sparkRight.x <= 0) right.fail("must be on the right side (positive x)");
  JsonReader label = r.field("labelHeight");
  car.labelHeight = label.numberIn(car.body.height, car.body.height + 5);
  return car;
}

std::vector<CarTemplateData> readCars(const JsonReader& root) {
  JsonReader cars = root.field("cars");
  if (!cars.isObject()) cars.fail("expected an object of templates by name");
  const auto& names = carTemplateNames();
  std::vector<CarTemplateData> templates;
  // Walks the game's own list instead of the file's order, so the position in the result equals
  // carName however the file is sorted.
  for (std::size_t i = 0; i < names.size(); ++i) templates.push_back(readCar(cars.field(names[i]), names[i], static_cast<int>(i)));
  return templates;
}

// Rejects templates with names the game does not know (a typo would otherwise go unseen).
void refuseUnknownNames(const nlohmann::json& document) {
  const auto& cars = document.at("cars");
  const auto& names = carTemplateNames();
  // Relies on readCars having run first, which established that "cars" exists and is an object
  // with keys to iterate over.
  for (auto it = cars.begin(); it != cars.end(); ++it) {
    if (std::find(names.begin(), names.end(), it.key()) == names.end()) {
      throw DataError("cars." + it.key() + ": not a car template of the game");
    }
  }
}

}  // namespace

DataResult<std::vector<CarTemplateData>> parseCarTemplates(std::string_view jsonText, const std::string& sourceName) {
  using Result = DataResult<std::vector<CarTemplateData>>;
  try {
    nlohmann::json document = nlohmann::json::parse(jsonText);
    // The templates hold their own strings and numbers, so they outlive the document they were
    // read from.
    std::vector<CarTemplateData> templates = readCars(JsonReader(document, ""));
    refuseUnknownNames(document);
    return Result::success(std::move(templates));
  } catch (const DataError& e) {
    return Result::failure(sourceName + ": " + e.what());
  } catch (const nlohmann::json::exception& e) {
    // Must stay ahead of the general handler below: the JSON library's exceptions derive from
    // std::exception and would lose the "malformed JSON" wording there.
    return Result::failure(sourceName + ": malformed JSON: " + e.what());
  } catch (const std::exception& e) {
    return Result::failure(sourceName + ": " + e.what());
  }
}

DataResult<std::vector<CarTemplateData>> loadCarTemplates(const std::string& path) {
  // Binary mode hands the parser the bytes unchanged, without newline translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) return DataResult<std::vector<CarTemplateData>>::failure(path + ": cannot open the file");
  std::ostringstream text;
  // An empty file leaves the text empty, which the JSON parser rejects, so it ends as a failed
  // result too.
  text << in.rdbuf();
  return parseCarTemplates(text.str(), path);
}

// The pointer refers into the caller's vector and is valid only while that element stays in place.
// The name must match exactly, including case.
const CarTemplateData* findCarTemplate(const std::vector<CarTemplateData>& templates, std::string_view name) {
  for (const auto& t : templates) {
    if (t.name == name) return &t;
  }
  return nullptr;
}
