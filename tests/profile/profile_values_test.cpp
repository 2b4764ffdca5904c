// How the profile helpers write value texts and read them back, including entries that are
// missing, damaged or written with other key material.
#include <cmath>

#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "profile/profile.h"
#include "profile_fixture.h"

namespace {
// Opens the protected helpers to the tests.
class ValueProfile : public Profile {
 public:
  using Profile::getBool;
  using Profile::getFloat;
  using Profile::getInt;
  using Profile::getString;
  using Profile::setBool;
  using Profile::setFloat;
  using Profile::setInt;
  using Profile::setString;
  // The tests call the helpers through the class name and create no ValueProfile, so these
  // overrides have nothing to do.
  void saveDefaultValue() override {}
  void load() override {}
};

using ProfileValuesTest = ProfileFixture;

// Without a flag, an empty store counts as a first run. A missing number reads as 0 and is logged,
// whereas a missing text reads as empty without a log line.
TEST_F(ProfileValuesTest, EmptyStoreIsFirstRunAndReadsDefaults) {
  EXPECT_TRUE(Profile::isFirstTime());
  EXPECT_FALSE(ValueProfile::getBool("vibrate"));
  EXPECT_EQ(ValueProfile::getInt("cash"), 0);
  EXPECT_EQ(ValueProfile::getFloat("sound"), 0.0f);
  EXPECT_TRUE(logged("'sound': no stored value"));
  logLines.clear();
  EXPECT_EQ(ValueProfile::getString("name"), "");
  EXPECT_FALSE(logged("'name'")) << "a missing text entry is not a failure";
}

TEST_F(ProfileValuesTest, SettersWriteTheValueTextsUnderEncipheredTagsWithoutSaving) {
  ValueProfile::setBool("b", true);
  ValueProfile::setInt("i", -250);
  ValueProfile::setFloat("hundred", 100);
  ValueProfile::setFloat("half", 0.5f);
  ValueProfile::setFloat("third", 1.0f / 3.0f);
  ValueProfile::setFloat("big", 12345678.0f);
  ValueProfile::setFloat("tiny", 0.00001f);
  ValueProfile::setString("s", "Tokyo");
  EXPECT_EQ(storedValueText("b"), "1");
  EXPECT_EQ(storedValueText("i"), "-250");
  EXPECT_EQ(storedValueText("hundred"), "100");
  EXPECT_EQ(storedValueText("half"), "0.5");
  // Floats are written with seven significant digits and switch to an exponent for large and small
  // values. So 12345678 becomes 1.234568e+07, which reads back as 12345680.
  EXPECT_EQ(storedValueText("third"), "0.3333333");
  EXPECT_EQ(storedValueText("big"), "1.234568e+07");
  EXPECT_EQ(storedValueText("tiny"), "1e-05");
  EXPECT_EQ(storedValueText("s"), "Tokyo");
  EXPECT_EQ(store().pendingCount(), 8u);
  // A lookup by the plain tag finds no row and gives the empty default.
  EXPECT_EQ(store().getString("b"), "") << "the tag must not be stored plain";
}

// One stored text with the result expected from each typed getter; a text that a getter cannot
// parse gives false or 0.
struct StoredText {
  const char* text;
  bool asBool;
  int asInt;
  float asFloat;
};

// The bool column follows the integer parse: any nonzero integer is true, and a text that is no
// integer, such as "0.5", is false. An integer may have a sign but no exponent, so "1E+07" is a
// number only as a float. 2147483648 is one above the largest int and gives 0 instead of wrapping.
// A lone comma is read as the decimal mark, but "1,000.5" has both marks and is refused. Leading
// spaces and trailing letters are refused too.
TEST_F(ProfileValuesTest, StoredValueTextsParseByType) {
  const std::vector<StoredText> cases = {
      {"1", true, 1, 1.0f},
      {"0", false, 0, 0.0f},
      {"7", true, 7, 7.0f},
      {"-3", true, -3, -3.0f},
      {"+4", true, 4, 4.0f},
      {"True", false, 0, 0.0f},  // parse failure, logged
      {"0.5", false, 0, 0.5f},
      {"0,5", false, 0, 0.5f},   // written by a device with a comma decimal mark
      {"1E+07", false, 0, 1e7f},
      {"1.234568e+07", false, 0, 12345680.0f},
      {"1,000.5", false, 0, 0.0f},
      {"2147483648", false, 0, 2147483648.0f},  // too big for an int
      {"12abc", false, 0, 0.0f},
      {" 5", false, 0, 0.0f},
  };
  for (const auto& c : cases) {
    putValueText("v", c.text);
    EXPECT_EQ(ValueProfile::getBool("v"), c.asBool) << c.text;
    EXPECT_EQ(ValueProfile::getInt("v"), c.asInt) << c.text;
    EXPECT_EQ(ValueProfile::getFloat("v"), c.asFloat) << c.text;
    EXPECT_EQ(ValueProfile::getString("v"), c.text);
  }
  EXPECT_TRUE(logged("'v': 'True' is not an integer"));
  EXPECT_TRUE(logged("'v': '1,000.5' is not a number"));
}

TEST_F(ProfileValuesTest, FloatsRoundTripThroughTheirText) {
  for (float value : {0.0f, 100.0f, 37.5f, 0.1f, -12.25f, 99.99999f, 1e-7f}) {
    ValueProfile::setFloat("f", value);
    float back = ValueProfile::getFloat("f");
    // Rounding to seven significant digits shifts a value by at most about 5e-7 of its size, so a
    // relative tolerance of 1e-6 is enough. For 0 the tolerance is 0, and the value must come back
    // exactly.
    EXPECT_NEAR(back, value, std::fabs(value) * 1e-6f) << value;
  }
}

// Covers three kinds of damage: text that is not Base64, Base64 whose 20 bytes are 4 more than one
// block, and a row of the wrong type. Each getter must give its neutral value for all of them
// without throwing.
TEST_F(ProfileValuesTest, DamagedEntriesReadAsDefaultsAndAreLogged) {
  store().setString(DataEncryption::Encrypt("notBase64"), "%%%not base64%%%");
  store().setString(DataEncryption::Encrypt("partialBlock"), "QUJDREVGR0hJSktMTU5PUFFSU1Q=");  // 20 bytes
  store().setInt(DataEncryption::Encrypt("number"), 5);  // an integer where text belongs
  for (const char* tag : {"notBase64", "partialBlock", "number"}) {
    EXPECT_FALSE(ValueProfile::getBool(tag)) << tag;
    EXPECT_EQ(ValueProfile::getInt(tag), 0) << tag;
    EXPECT_EQ(ValueProfile::getFloat(tag), 0.0f) << tag;
    EXPECT_EQ(ValueProfile::getString(tag), "") << tag;
  }
  EXPECT_TRUE(logged("'notBase64'"));
  EXPECT_TRUE(logged("'partialBlock': cipher text of 20 bytes"));
  EXPECT_EQ(store().getString(DataEncryption::Encrypt("notBase64")), "%%%not base64%%%") << "nothing is repaired";
}

// The value is one well-formed block, so deciphering it with the profile's key raises no error;
// zero padding carries nothing that could reveal the wrong key. The damage shows only when the
// resulting text fails to parse as a number.
TEST_F(ProfileValuesTest, ForeignKeyMaterialReadsAsMeaninglessTextAndZeroNumbers) {
  Crypto::AesKey otherKey{};
  otherKey.fill(0x42);
  Crypto::AesIv otherIv{};
  std::string value = "12345";
  Crypto::Bytes cipher = Crypto::aes256CbcEncryptZeroPadding(otherKey, otherIv, Crypto::Bytes(value.begin(), value.end()));
  store().setString(DataEncryption::Encrypt("cash"), Crypto::base64Encode(cipher));
  EXPECT_EQ(ValueProfile::getInt("cash"), 0);
  EXPECT_FALSE(ValueProfile::getBool("cash"));
  std::string text = ValueProfile::getString("cash");
  EXPECT_NE(text, value);
  EXPECT_FALSE(text.empty());
}

TEST_F(ProfileValuesTest, SwitchedOffEncipheringStoresPlainTagsAndTexts) {
  DataEncryption::setNeedEncryptionForTests(false);
  ValueProfile::setFloat("sound", 100);
  ValueProfile::setBool("vibrate", true);
  EXPECT_EQ(store().getString("sound"), "100");
  EXPECT_EQ(store().getString("vibrate"), "1");
  EXPECT_EQ(ValueProfile::getFloat("sound"), 100.0f);
}

// One question mark replaces the whole character, not each of its three bytes. Trailing NULs
// cannot be told from the zero padding, so they are lost when the text is deciphered.
TEST_F(ProfileValuesTest, TextValuesLoseNonAsciiAndTrailingNuls) {
  ValueProfile::setString("s", "Hu\xE1\xBA\xBF");  // a Vietnamese letter: three bytes, one character
  EXPECT_EQ(ValueProfile::getString("s"), "Hu?");
  // The explicit length 6 keeps the three NULs, which the string would otherwise drop at the first
  // one.
  ValueProfile::setString("s", std::string("end\0\0\0", 6));
  EXPECT_EQ(ValueProfile::getString("s"), "end");
}

TEST_F(ProfileValuesTest, FirstTimeFlagIsPlainAndSurvivesARestart) {
  Profile::saveFirstTime(false);
  EXPECT_FALSE(Profile::isFirstTime());
  // The default -1 tells a missing flag from a stored 0.
  EXPECT_EQ(store().getInt("isFirstTime", -1), 0);
  EXPECT_EQ(store().pendingCount(), 0u) << "saveFirstTime saves";
  restart();
  EXPECT_FALSE(Profile::isFirstTime());
  Profile::saveFirstTime(true);
  restart();
  EXPECT_TRUE(Profile::isFirstTime());
  store().setInt("isFirstTime", 2);
  EXPECT_FALSE(Profile::isFirstTime()) << "only 1 means a first run";
}
}  // namespace
