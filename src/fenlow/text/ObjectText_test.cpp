// Debug texts of objects over their registered fields and properties: row classes, classes
// that visit their fields (the server records) and their nested values.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fenlow/text/ObjectText.h"
#include "system/EnumTraits.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/records/RecordFields.h"

namespace ObjectTextTest {

namespace G = Fenlow::GenericUtils;

FENLOW_ENUM(Shade, int, Light = 1, Dark = 2);

class Row {
 public:
  Row() = default;
  Row(std::string id, std::optional<std::string> note, Shade shade, std::vector<std::int32_t> values, double rate)
      : _id(std::move(id)), _note(std::move(note)), _shade(shade), _values(std::move(values)), _rate(rate) {}

 private:
  std::string _id;
  std::optional<std::string> _note;
  Shade _shade = Shade::Light;
  std::vector<std::int32_t> _values;
  double _rate = 0;
  LUMEVA_NRBF_ROW(Row, "Test.Row", _id, _note, _shade, _values, _rate)
};

struct Part {
  int count = 0;
  bool on = false;
};
template <class R, class V>
  requires std::same_as<std::remove_const_t<R>, Part>
void VisitFields(R& r, V&& v) {
  v("count", r.count);
  v("on", r.on);
}

struct Whole {
  std::string name;
  std::optional<Part> single;
  std::vector<Part> parts;
  std::vector<bool> flags;
  const Part* pointer = nullptr;
  const char* label = nullptr;
};
template <class R, class V>
  requires std::same_as<std::remove_const_t<R>, Whole>
void VisitFields(R& r, V&& v) {
  v("name", r.name);
  v("single", r.single);
  v("parts", r.parts);
  v("flags", r.flags);
  v("pointer", r.pointer);
  v("label", r.label);
}

// Properties only.
struct Gauge {
  int level = 4;
};
template <class V>
void VisitProperties(const Gauge& g, V&& v) {
  v("Level", g.level);
  v("Half", g.level / 2.0);
}

TEST(ObjectTextTest, RowFieldsAreItsStoredMembersInOrder) {
  struct Case {
    Row row;
    std::string expected;
  };
  const Case cases[] = {
      {Row("title", std::string("x:y"), Shade::Dark, {1, -2}, 1.5), "_id:title,_note:x:y,_shade:Dark,_values:[1,-2],_rate:1.5"},
      // An absent text and an empty first value are empty texts; an undescribed value is its number.
      {Row("", std::nullopt, static_cast<Shade>(7), {}, 0), "_id:,_note:,_shade:7,_values:[],_rate:0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(G::ToStringFields(c.row), c.expected);
    EXPECT_EQ(G::ToStringFields(&c.row), c.expected);
    EXPECT_EQ(G::ToStringProperties(c.row), "");  // a plain row class registers no properties
  }
}

TEST(ObjectTextTest, VisitedFieldsWithNestedValues) {
  const Part part{3, true};
  Whole whole{"w", Part{1, false}, {{2, true}, {5, false}}, {true, false}, &part, "x"};
  EXPECT_EQ(G::ToStringFields(whole),
            "name:w,single:{count:1,on:False},parts:[{count:2,on:True},{count:5,on:False}],flags:[True,False],"
            "pointer:{count:3,on:True},label:x");
  whole = {};
  EXPECT_EQ(G::ToStringFields(whole), "name:,single:,parts:[],flags:[],pointer:,label:");
  EXPECT_EQ(G::ToStringProperties(whole), "");
  EXPECT_EQ(G::ToStringProperties(Gauge{}), "Level:4,Half:2");
}

TEST(ObjectTextTest, ServerRecordsByTheirKeys) {
  Tarsk::ProtocolData::Card card;
  card.id = 7;
  card.master_card_id = 100;
  card.exp = 25;
  card.evolve = {{}, {}};
  card.episode = {1, 3};
  EXPECT_EQ(G::ToStringFields(card),
            "id:7,master_card_id:100,exp:25,skill_exp:0,evolve:[{type:0,count:0},{type:0,count:0}],episode:[1,3],"
            "created_date_time:0");
  EXPECT_EQ(G::ToStringProperties(card), "");
}

TEST(ObjectTextTest, NullObjectsThrow) {
  const Row* row = nullptr;
  const Whole* whole = nullptr;
  EXPECT_THROW(G::ToStringFields(row), System::NullReferenceException);
  EXPECT_THROW(G::ToStringProperties(row), System::NullReferenceException);
  EXPECT_THROW(G::ToStringFields(whole), System::NullReferenceException);
  EXPECT_THROW(G::ToStringProperties(whole), System::NullReferenceException);
}

}  // namespace ObjectTextTest
