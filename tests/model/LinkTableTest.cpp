// The link table on its own: entries in the order first set, found by key or by
// the key's parts, through growth, removal and copies, with its keys kept.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/FieldData.h"
#include "model/KeptNames.h"
#include "model/SrcFields.h"

using namespace qm;

namespace {

// "F+x3" for odd places, "x3" for even ones: both kinds of key in one table.
std::string keyAt(int i) { return (i % 2 ? "F+x" : "x") + std::to_string(i); }

// Every key in place, found by the whole key and by its parts, in the order of
// the entries and against it.
void expectEntries(const LinkTable& table, const std::vector<int>& places, FieldData* fields) {
    ASSERT_EQ(table.size(), places.size());
    for (std::size_t e = 0; e < places.size(); ++e) {
        EXPECT_EQ(table.at(e).first, keyAt(places[e])) << e;
        EXPECT_EQ(table.at(e).second, &fields[places[e]]) << e;
    }
    std::vector<int> order = places;
    order.insert(order.end(), places.rbegin(), places.rend());
    for (int i : order) {
        const std::string key = keyAt(i);
        EXPECT_EQ(table.find(key), &fields[i]) << key;
        const std::string field = "x" + std::to_string(i);
        EXPECT_EQ(table.find(i % 2 ? "F" : "", field), &fields[i]) << key;
        EXPECT_EQ(table.find(i % 2 ? "" : "F", field), nullptr) << key;
    }
    EXPECT_EQ(table.find("x99"), nullptr);
    EXPECT_EQ(table.find("F", "x99"), nullptr);
}

}  // namespace

TEST(LinkTable, KeepsOrderAndFindsEveryKeyThroughGrowthRemovalAndCopies) {
    static FieldData fields[40];
    LinkTable table;
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find("x0"), nullptr);
    EXPECT_EQ(table.find("F", "x1"), nullptr);

    std::vector<int> places;
    for (int i = 0; i < 40; ++i) {
        // Grows from one entry, past the size searched in order, and moves its index twice.
        EXPECT_TRUE(table.set(keyAt(i), &fields[i]));
        places.push_back(i);
        if (i == 3 || i == 8 || i == 9 || i == 17 || i == 39) expectEntries(table, places, fields);
    }

    // Setting a key again replaces its field in place.
    EXPECT_FALSE(table.set("x4", &fields[5]));
    EXPECT_EQ(table.find("x4"), &fields[5]);
    EXPECT_EQ(table.at(4).first, "x4");
    EXPECT_FALSE(table.set("x4", &fields[4]));

    const LinkTable copy = table;
    LinkTable source = copy;
    LinkTable moved = std::move(source);
    LinkTable assigned;
    assigned.set("x0", &fields[1]);
    assigned = moved;

    // Removal keeps the order of the rest, down to a table searched in order.
    EXPECT_FALSE(table.erase("x99"));
    for (int i : {20, 0, 39, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,
                  35, 36, 37, 38, 1, 2, 3}) {
        EXPECT_TRUE(table.erase(keyAt(i))) << i;
        std::erase(places, i);
    }
    expectEntries(table, places, fields);
    EXPECT_TRUE(table.set(keyAt(20), &fields[20]));
    places.push_back(20);
    expectEntries(table, places, fields);

    // The copies did not follow.
    std::vector<int> all;
    for (int i = 0; i < 40; ++i) all.push_back(i);
    expectEntries(copy, all, fields);
    expectEntries(moved, all, fields);
    expectEntries(assigned, all, fields);

    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find("x4"), nullptr);
}

TEST(LinkTable, KeysAreKeptNamesThatOutliveTheTextTheyWereSetFrom) {
    static FieldData field;
    LinkTable table;
    table.reserve(2);
    {
        std::string key = "FORM+a_key_longer_than_any_short_string";
        table.set(key, &field);
        key.assign(key.size(), '?');
    }
    EXPECT_EQ(table.at(0).first, "FORM+a_key_longer_than_any_short_string");
    EXPECT_EQ(table.at(0).first.data(), keepName("FORM+a_key_longer_than_any_short_string").data());
    EXPECT_EQ(table.find("FORM", "a_key_longer_than_any_short_string"), &field);

    // An entry's key is already kept: set again as it stands, it is the same key.
    LinkTable other;
    EXPECT_TRUE(other.setKept(table.at(0).first, &field));
    EXPECT_EQ(other.at(0).first.data(), table.at(0).first.data());
    EXPECT_FALSE(other.setKept(table.at(0).first, nullptr));
    EXPECT_EQ(other.find(table.at(0).first), nullptr);
    EXPECT_EQ(other.size(), 1u);
}

TEST(LinkTable, TellsApartKeysThatDifferInOneCharacterAnywhere) {
    // Keys of every length up to 20, each beside its variants with one character
    // changed at every place, alone and after a form's name: a change in the
    // first, middle or last characters of a key of any length is seen.
    static FieldData fields[22];
    for (std::size_t length = 1; length <= 20; ++length) {
        std::string base;
        for (std::size_t i = 0; i < length; ++i) base += static_cast<char>('a' + i % 26);
        std::vector<std::string> keys{base};
        for (std::size_t place = 0; place < length; ++place) {
            std::string variant = base;
            variant[place] = 'Z';
            keys.push_back(variant);
        }
        LinkTable bare, withForm;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            bare.set(keys[k], &fields[k]);
            withForm.set("FORM2125+" + keys[k], &fields[k]);
        }
        for (std::size_t k = keys.size(); k-- > 0;) {
            EXPECT_EQ(bare.find(keys[k]), &fields[k]) << keys[k];
            EXPECT_EQ(bare.find("", keys[k]), &fields[k]) << keys[k];
            EXPECT_EQ(withForm.find("FORM2125", keys[k]), &fields[k]) << keys[k];
            EXPECT_EQ(withForm.find("FORM2126", keys[k]), nullptr) << keys[k];
            EXPECT_EQ(bare.find(keys[k] + "x"), nullptr) << keys[k];
        }
    }
}
