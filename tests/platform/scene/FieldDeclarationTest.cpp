/*
 * Checks how the fields of Sample and DerivedSample are described, and that values survive the way
 * to JSON and back. staticType() gives a type's description, findField and allFields pick fields
 * out of it, and a field's codec tells its kind. writeFields and readFields then work on such a
 * list of fields together with an object passed as a Behaviour pointer.
 */
#include "SampleTypes.hpp"
#include "platform/scene/FieldReader.hpp"
#include "platform/scene/internal/FieldWriter.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

TEST(FieldDeclaration, RecordsKindRangeAndUnit) {
    const FieldInfo* power = Sample::staticType().findField("power");
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->codec->kind, FieldKind::Float);
    EXPECT_TRUE(power->hasRange);
    EXPECT_EQ(power->min, 0);
    EXPECT_EQ(power->max, 5000);
    EXPECT_EQ(power->unit, "N·m");
    EXPECT_FALSE(Sample::staticType().findField("label")->hasRange);
}

TEST(FieldDeclaration, EveryMemberTypeGetsItsKind) {
    const std::pair<const char*, FieldKind> expected[] = {
        {"flag", FieldKind::Bool},           {"count", FieldKind::Int},
        {"power", FieldKind::Float},         {"precise", FieldKind::Float},
        {"label", FieldKind::String},        {"size", FieldKind::Vector},
        {"tint", FieldKind::Color},          {"mood", FieldKind::Enum},
        {"side", FieldKind::Enum},           {"gears", FieldKind::List},
        {"target", FieldKind::ObjectRef},    {"pivot", FieldKind::TransformRef},
        {"marker", FieldKind::ComponentRef}, {"sound", FieldKind::Asset},
        {"task", FieldKind::Record},         {"tasks", FieldKind::List},
    };
    for (const auto& [name, kind] : expected) {
        const FieldInfo* field = Sample::staticType().findField(name);
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->codec->kind, kind) << name;
    }
    // The kind List says nothing about what is in the list, nor ComponentRef which component is
    // meant, so both are asked of the codec separately.
    EXPECT_EQ(Sample::staticType().findField("tasks")->codec->element->kind, FieldKind::Record);
    // Addresses are compared, so staticType() has to return the same lasting object on every call.
    EXPECT_EQ(&Sample::staticType().findField("marker")->codec->componentType(), &Marker::staticType());
}

TEST(FieldDeclaration, DerivedTypeListsBaseFieldsFirst) {
    const auto fields = DerivedSample::staticType().allFields();
    // DerivedSample adds one field, extra, to those of Sample; ASSERT stops the test before
    // front() and back() could be called on an empty list.
    ASSERT_EQ(fields.size(), Sample::staticType().fields.size() + 1);
    EXPECT_EQ(fields.front()->name, "flag");
    EXPECT_EQ(fields.back()->name, "extra");
    // Lookup goes one way only: the derived type finds its base's fields, but the base knows
    // nothing of the derived type's.
    EXPECT_NE(DerivedSample::staticType().findField("power"), nullptr);
    EXPECT_EQ(Sample::staticType().findField("extra"), nullptr);
}

TEST(FieldDeclaration, DefaultsComeFromADefaultConstructedObject) {
    const auto* defaults = static_cast<const Sample*>(Sample::staticType().defaults());
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->power, 1500);
    EXPECT_EQ(defaults->label, "none");
    EXPECT_EQ(Sample::staticType().defaults(), defaults) << "made once";
    const nlohmann::json json =
        writeFields(Sample::staticType().allFields(), static_cast<const Behaviour*>(defaults));
    // 2.0999999046325684 is the float nearest to 2.1, written out as a double; comparing with 2.1
    // itself would fail.
    EXPECT_EQ(json["gears"], nlohmann::json::parse("[3.5, 2.0999999046325684]"));
    EXPECT_EQ(json["mood"], "Calm");
    EXPECT_EQ(json["side"], "Left");
    // A reference that points at nothing is written as null, not left out.
    EXPECT_EQ(json["target"], nullptr);
    EXPECT_EQ(json["task"]["reward"], 10);
}

TEST(FieldDeclaration, EnumNamesMapBothWays) {
    EXPECT_EQ(enumName(Mood::Busy), "Busy");
    EXPECT_EQ(enumName(Sample::Side::Right), "Right");
    Mood mood = Mood::Calm;
    EXPECT_TRUE(enumFromName("Stormy", mood));
    EXPECT_EQ(mood, Mood::Stormy);
    EXPECT_FALSE(enumFromName("stormy", mood)) << "names are exact";
    // A failed lookup must not touch the output: mood still has the value from the successful call
    // before.
    EXPECT_EQ(mood, Mood::Stormy);
}

// Writing a value and reading it back must give the same value for every plain kind.
TEST(FieldDeclaration, PlainValuesRoundTripThroughJson) {
    Sample original;
    original.flag = true;
    original.count = 9;
    original.power = 1234.5f;
    original.precise = 0.1;
    original.label = "ünïcode \"quoted\"";
    original.size = {1.5f, -2};
    original.offset = {0.1f, 0.2f, 0.3f};
    original.weights = {1, 2, 3, 4};
    original.tint = {0.25f, 0.5f, 0.75f, 0.125f};
    original.mood = Mood::Stormy;
    original.side = Sample::Side::Right;
    // Sample starts with two gears, so an empty list shows that reading replaces the default
    // elements of the copy instead of adding to them.
    original.gears = {};
    original.names = {"x", "", "z"};
    original.sound.path = "sounds/a b.wav";
    original.task = {"t", 999, {1, 2, 3}, Mood::Busy, {7, 8, 9}};
    original.tasks = {original.task, Task{}};

    std::vector<const FieldInfo*> plain;
    // References and assets point at objects and files that this test does not set up, so the
    // round trip leaves them out. The field others is excluded by its name rather than by its
    // kind.
    for (const FieldInfo* f : Sample::staticType().allFields()) {
        const FieldKind k = f->codec->kind;
        if (k != FieldKind::ObjectRef && k != FieldKind::TransformRef && k != FieldKind::ComponentRef &&
            k != FieldKind::Asset && f->name != "others") {
            plain.push_back(f);
        }
    }
    const nlohmann::json json = writeFields(plain, static_cast<const Behaviour*>(&original));
    Sample copy;
    readFields(plain, static_cast<Behaviour*>(&copy), json, "", nullptr, "Sample");
    // Comparing the two JSON documents covers all the chosen fields at once. The checks below look
    // at the members themselves, which would show a loss that writing makes alike on both sides.
    EXPECT_EQ(writeFields(plain, static_cast<const Behaviour*>(&copy)), json);
    EXPECT_EQ(copy.label, original.label);
    EXPECT_EQ(copy.tint, original.tint);
    EXPECT_EQ(copy.precise, original.precise);
    EXPECT_EQ(copy.tasks[0].steps, original.task.steps);
}

} // namespace
} // namespace hb::test
