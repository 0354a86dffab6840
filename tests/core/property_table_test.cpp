// What the property table says of the values a property takes, against what the control does
// with them: the ranges a designer is offered, the floors the layout raises to, the named values
// of the enumerated properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/properties.h"
#include "support.h"

namespace quorvel {
namespace {

using M = QuorvelMember;

struct Expected {
    M id;
    int least, most;
};

TEST(PropertyTable, EveryIntegerPropertyHasItsRange) {
    const std::vector<Expected> cases = {
        {M::Cols, 1, 10000},
        {M::Rows, 1, 10000},
        {M::ColWidth, 300, 32767},
        {M::RowHeight, 200, 32767},
        {M::Value, 0, 32767},
        {M::BorderStyle, 0, 1},
        {M::Appearance, 0, 1},
        {M::X_Distance, -32768, 32767},
        {M::Y_Distance, -32768, 32767},
        {M::Left_Title, -32768, 32767},
        {M::ClearValueKey, 0, 255},
    };
    for (const Expected& c : cases) {
        const Property& p = property(c.id);
        SCOPED_TRACE(std::string(p.name));
        EXPECT_EQ(p.type, host::MemberType::Integer);
        EXPECT_EQ(p.range.least, c.least);
        EXPECT_EQ(p.range.most, c.most);
    }
    size_t integers = 0;
    for (const Property& p : quorvelProperties())
        integers += p.type == host::MemberType::Integer ? 1 : 0;
    EXPECT_EQ(integers, cases.size()) << "an Integer property without an expected range";
}

// Put below its floor, each grid setting and Value is raised to the least of its range.
TEST(PropertyTable, TheLayoutRaisesAValueBelowItsRangeToTheLeast) {
    const std::vector<std::pair<M, int16_t>> floors = {
        {M::Cols, 1}, {M::Rows, 1}, {M::ColWidth, 300}, {M::RowHeight, 200}, {M::Value, 0}};
    for (const auto& [id, floor] : floors) {
        for (int16_t below : {static_cast<int16_t>(floor - 1), int16_t{-500}}) {
            testing::Shown s;
            const Property& p = property(id);
            SCOPED_TRACE(std::string(p.name) + " = " + std::to_string(below));
            ASSERT_TRUE(s.q.PutProperty(static_cast<int>(id), Variant::integer(below)).ok());
            auto now = s.q.GetProperty(static_cast<int>(id));
            ASSERT_TRUE(now.ok());
            EXPECT_EQ(now->rawInteger(), floor);
            EXPECT_EQ(p.range.least, floor);
        }
    }
}

// BorderStyle and Appearance take exactly their named values; one past either end is refused.
TEST(PropertyTable, EnumeratedPropertiesTakeTheirNamedValuesOnly) {
    const std::vector<std::pair<M, std::vector<std::pair<int, std::string>>>> cases = {
        {M::BorderStyle, {{0, "None"}, {1, "Fixed Single"}}},
        {M::Appearance, {{0, "Flat"}, {1, "3D"}}},
    };
    for (const auto& [id, names] : cases) {
        const Property& p = property(id);
        SCOPED_TRACE(std::string(p.name));
        ASSERT_EQ(p.values.size(), names.size());
        testing::Shown s;
        for (size_t k = 0; k < names.size(); ++k) {
            EXPECT_EQ(p.values[k].value, names[k].first);
            EXPECT_EQ(std::string(p.values[k].name), names[k].second);
            EXPECT_TRUE(
                s.q.PutProperty(static_cast<int>(id), Variant::integer(p.values[k].value)).ok());
        }
        for (int outside : {p.range.least - 1, p.range.most + 1})
            EXPECT_EQ(s.q.PutProperty(static_cast<int>(id),
                                      Variant::integer(static_cast<int16_t>(outside))),
                      Err::InvalidPropertyValue)
                << outside;
    }
    for (const Property& p : quorvelProperties()) {
        if (p.id != M::BorderStyle && p.id != M::Appearance) {
            EXPECT_TRUE(p.values.empty()) << p.name;
        }
    }
}

} // namespace
} // namespace quorvel
