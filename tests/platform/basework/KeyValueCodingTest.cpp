/*
 * Sorts and compares generic values through their keys, using a small person type whose age and
 * partner may be missing. Sort descriptors look up a key or a dotted path on each value, and the
 * sorted order is read back as a line of names. The second test checks that values which are equal
 * also have equal hashes, including a truth value and its number.
 */
#include "basework/UxKeyValueCoding.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

struct Person : UxObject, UxKeyValueCoding {
    std::optional<UxValue> valueForKey(std::string_view key) const override
    {
        if (key == "name")
            return name;
        if (key == "age" && age)
            return *age;
        if (key == "partner" && partner)
            return UxValue(partner);
        // A key that is unknown and one whose value is not set give the same answer, which sorting
        // treats as the least value.
        return std::nullopt;
    }
    std::string description() const override { return name; }

    std::string name;
    std::optional<double> age;
    Ref<Person> partner;
};

Ref<Person> person(std::string name, std::optional<double> age, Ref<Person> partner = nullptr)
{
    auto made = make<Person>();
    made->name = std::move(name);
    made->age = age;
    made->partner = std::move(partner);
    return made;
}

std::string names(const std::vector<UxValue>& values)
{
    std::string text;
    for (const auto& value : values)
        text += (text.empty() ? "" : " ") + value.description();
    return text;
}

TEST(KeyValueCoding, DescriptorsSortStablyByEachKeyInTurn)
{
    const auto ann = person("Ann", 30);
    const auto bob = person("Bob", std::nullopt, ann);
    std::vector<UxValue> people{person("Cy", 30, bob), ann, bob, person("Al", 41, ann)};

    // Al is 41 and comes first. Ann and Cy are both 30, so the second key puts Ann ahead, and Bob
    // has no age.
    sortUsingDescriptors(people, {{"age", false}, {"name"}});
    EXPECT_EQ(names(people), "Al Ann Cy Bob") << "a missing age counts as the least";
    // Ann has no partner and comes first. Al and Bob both have Ann as partner and keep the order
    // that the previous sort left.
    sortUsingDescriptors(people, {{"partner.name"}});
    EXPECT_EQ(names(people), "Ann Al Bob Cy");
    // One numeric key sorts as plain numbers, with the same place for a missing one and the same stability.
    sortUsingDescriptors(people, {{"age"}});
    EXPECT_EQ(names(people), "Bob Ann Cy Al");
    sortUsingDescriptors(people, {{"age", false}});
    // Sorting downwards does not turn equals around: Ann still comes before Cy.
    EXPECT_EQ(names(people), "Al Ann Cy Bob");

    std::vector<UxValue> mixed{"b", 2, UxNull(), true, "a"};
    // The key "self" sorts by the value itself; unlike kinds fall into groups, null first, then
    // numbers, then text.
    sortUsingDescriptors(mixed, {{"self"}});
    EXPECT_EQ(names(mixed), "<null> 1 2 a b");
    std::vector<UxValue> numbers{2, true, 0.5, false};
    sortUsingDescriptors(numbers, {{"self"}});
    EXPECT_EQ(names(numbers), "0 0.5 1 2") << "truth values count as the numbers they stand for";
}

TEST(KeyValueCoding, EqualValuesHashAlike)
{
    const auto ann = person("Ann", 30);
    const std::pair<UxValue, UxValue> same[] = {{true, 1}, {"x", std::string("x")}, {ann, ann},
        {UxValue::Array{1, "a"}, UxValue::Array{1, "a"}}, {UxNull(), UxValue()}};
    for (const auto& [left, right] : same) {
        EXPECT_EQ(left, right) << left.description();
        // Values that are equal but hash differently would be lost in a hashed container.
        EXPECT_EQ(left.hash(), right.hash()) << left.description();
    }
    EXPECT_NE(UxValue(ann), UxValue(person("Ann", 30))) << "objects are equal only to themselves at first";
    EXPECT_NE(UxValue("1"), UxValue(1));
    EXPECT_EQ(UxValue("text").valueForKey("name"), std::nullopt);
    EXPECT_EQ(UxValue(ann).valueForKeyPath("partner.name"), std::nullopt);
}

}
}
