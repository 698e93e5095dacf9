// The lathe's one description is whole: each field that others walk to has what they need.
#include "calculation/lathe_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using calculation::Lathe_field_description;
using calculation::Lathe_field_kind;

// A set's insert reports false for a name it already holds, so the second use of a name fails and
// is printed.
TEST(LatheFields, EachNameIsGivenOnce)
{
    std::set<std::string> columns, oldColumns, boxes, options, captions, tips;
    for (const Lathe_field_description &field : calculation::Lathe_fields()) {
        // This must stop the test at a null pointer, because the lines below build strings from
        // these pointers.
        ASSERT_TRUE(field.column && field.box && field.caption && field.inText && field.tip);
        // The prefix keeps these columns apart from the gear fields that share their table.
        EXPECT_TRUE(std::string(field.column).starts_with("Lathe_")) << field.column;
        EXPECT_TRUE(columns.insert(field.column).second) << field.column;
        // A field may lack an old column, but two fields may not share one.
        if (field.oldColumn) {
            EXPECT_TRUE(oldColumns.insert(field.oldColumn).second) << field.oldColumn;
        }
        EXPECT_TRUE(boxes.insert(field.box).second) << field.box;
        EXPECT_TRUE(captions.insert(field.caption).second) << field.caption;
        EXPECT_TRUE(tips.insert(field.tip).second) << field.tip;
        // An option is not required; one that exists needs its value and its help too.
        if (field.option) {
            EXPECT_TRUE(options.insert(field.option).second) << field.option;
            EXPECT_TRUE(field.optionValue && field.optionHelp) << field.option;
        }
    }
}

// A number's default, which a blank box stands for, lies within its bounds.
TEST(LatheFields, NumbersReadAndWriteTheirOwnValueWithinBounds)
{
    for (const Lathe_field_description &field : calculation::Lathe_fields()) {
        // Fields of other kinds must not offer a number to read or set.
        if (field.kind != Lathe_field_kind::Number) {
            EXPECT_FALSE(field.value || field.setValue) << field.column;
            continue;
        }
        ASSERT_TRUE(field.value && field.setValue) << field.column;
        const calculation::Value_bounds &bounds = field.bounds;
        EXPECT_LT(bounds.least, bounds.most) << field.column;
        // A number may have no default, and then there is nothing to check against the bounds.
        if (const std::optional<double> byDefault = field.value(calculation::Lathe{})) {
            EXPECT_TRUE(bounds.holds(*byDefault)) << field.column;
        }
        // Each setting reaches the field's own value, and no other field's.
        calculation::Lathe lathe;
        // A fresh lathe for each field keeps earlier settings out of the comparison with the
        // defaults.
        field.setValue(lathe, bounds.most);
        for (const Lathe_field_description &other : calculation::Lathe_fields()) {
            if (other.kind == Lathe_field_kind::Number && other.field != field.field) {
                EXPECT_EQ(other.value(lathe), other.value(calculation::Lathe{}))
                    << field.column << " reached " << other.column;
            }
        }
        EXPECT_EQ(field.value(lathe), bounds.most) << field.column;
    }
}

} // namespace
