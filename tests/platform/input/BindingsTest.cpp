#include "InputFixture.hpp"
#include "platform/scene/ProjectSettings.hpp"

namespace hb::test {
namespace {

const nlohmann::json defaults = {{"gas", "W"}, {"reverse", "S"}, {"left", "A"}, {"right", "D"}};

using Bindings = InputFixture;

TEST_F(Bindings, TheStoreOverridesTheDefaults) {
    PreferenceStore::current().setString("binding_gas", "Up");
    input.loadDefaultBindings(defaults, "test bindings");
    EXPECT_EQ(input.bindings().key(InputAction::Gas), Key::Up);
    EXPECT_EQ(input.bindings().defaultKey(InputAction::Gas), Key::W);
    EXPECT_EQ(input.bindings().key(InputAction::Reverse), Key::S);
    EXPECT_FALSE(input.bindings().key(InputAction::Horn).has_value());

    input.keyEvent(Key::W, true);
    input.keyEvent(Key::Up, true);
    frame();
    EXPECT_TRUE(Input::getButton("gas"));
    input.keyEvent(Key::Up, false);
    frame();
    EXPECT_FALSE(Input::getButton("gas")) << "W no longer asks for gas";
    EXPECT_TRUE(Input::getKey(Key::W)) << "though the key itself is still held";
}

TEST_F(Bindings, RebindingIsRememberedAndLetsGoOfTheOldKey) {
    input.loadDefaultBindings(defaults, "test bindings");
    input.keyEvent(Key::A, true);
    frame();
    ASSERT_TRUE(Input::getButton(InputAction::Left));
    input.rebind(InputAction::Left, Key::Left);
    frame();
    EXPECT_TRUE(Input::getButtonUp(InputAction::Left));
    EXPECT_EQ(PreferenceStore::current().getString("binding_left"), "Left");

    InputSystem later;
    later.loadDefaultBindings(defaults, "test bindings");
    EXPECT_EQ(later.bindings().key(InputAction::Left), Key::Left);
}

TEST_F(Bindings, BadEntriesAreErrorsAndLeaveTheRestWorking) {
    struct Case {
        const char* what;
        nlohmann::json section;
        const char* storedGas; // null: nothing stored
        std::size_t errors;
        std::optional<Key> gas;
    };
    const std::vector<Case> cases = {
        {"unknown action", {{"jump", "J"}, {"gas", "W"}}, nullptr, 1, Key::W},
        {"unknown key", {{"gas", "Hyper"}}, nullptr, 1, std::nullopt},
        {"key not a string", {{"gas", 7}}, nullptr, 1, std::nullopt},
        {"section not an object", nlohmann::json::array({"W"}), nullptr, 1, std::nullopt},
        {"stored name is no key", defaults, "Hyper", 1, Key::W},
        {"names ignore case", {{"GAS", "w"}}, "up", 0, Key::Up},
    };
    for (const Case& c : cases) {
        PreferenceStore::current().deleteAll();
        if (c.storedGas != nullptr) {
            PreferenceStore::current().setString("binding_gas", c.storedGas);
        }
        Log::clearHistory();
        input.loadDefaultBindings(c.section, "ProjectSettings.json: keyBindings");
        EXPECT_EQ(errorsLogged(), c.errors) << c.what;
        EXPECT_EQ(input.bindings().key(InputAction::Gas), c.gas) << c.what;
    }
}

TEST_F(Bindings, AStoredValueOfAnotherTypeIsAnError) {
    PreferenceStore::current().setInt("binding_gas", 87);
    input.loadDefaultBindings(defaults, "test bindings");
    EXPECT_EQ(errorsLogged(), 1u);
    EXPECT_EQ(input.bindings().key(InputAction::Gas), Key::W);
}

TEST_F(Bindings, TheProjectSettingsBindEveryActionAndDriveWithWsad) {
    const auto settings = ProjectSettings::load(HB_SOURCE_DIR "/assets/ProjectSettings.json");
    ASSERT_TRUE(settings.has_value());
    const nlohmann::json* section = settings->section("keyBindings");
    ASSERT_NE(section, nullptr);
    input.loadDefaultBindings(*section, "assets/ProjectSettings.json: keyBindings");
    EXPECT_EQ(errorsLogged(), 0u);
    for (std::size_t i = 0; i < inputActionCount; ++i) {
        EXPECT_TRUE(input.bindings().key(static_cast<InputAction>(i)).has_value())
            << inputActionName(static_cast<InputAction>(i));
    }
    EXPECT_EQ(input.bindings().key(InputAction::Gas), Key::W);
    EXPECT_EQ(input.bindings().key(InputAction::Reverse), Key::S);
    EXPECT_EQ(input.bindings().key(InputAction::Left), Key::A);
    EXPECT_EQ(input.bindings().key(InputAction::Right), Key::D);
}

} // namespace
} // namespace hb::test
