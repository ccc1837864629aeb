#pragma once

#include "platform/core/Runtime.hpp"
#include "platform/scene/Survivor.hpp"

#include <string>
#include <vector>

namespace hb::test {

struct AudioClipKind;

enum class Mood { Calm, Busy, Stormy };
HB_ENUM_NAMES(Mood, Calm, Busy, Stormy)

// A nested record, as a job or a button record is in the game.
struct Task {
    std::string title;
    float reward = 10;
    Vec3 place{0.0f};
    Mood mood = Mood::Calm;
    std::vector<int> steps;

    static void describe(RecordBuilder<Task>& r);
};

class Marker : public Behaviour {
    HB_BEHAVIOUR(Marker, Behaviour)
public:
    int number = 0;
};

// Holds a field of every kind.
class Sample : public Behaviour {
    HB_BEHAVIOUR(Sample, Behaviour)
public:
    enum class Side { Left, Right };
    HB_MEMBER_ENUM_NAMES(Side, Left, Right)

    bool flag = false;
    int count = 3;
    float power = 1500;
    double precise = 0.5;
    std::string label = "none";
    Vec2 size{1, 2};
    Vec3 offset{0.0f};
    Vec4 weights{0.0f};
    Color tint = Color::white();
    Mood mood = Mood::Calm;
    Side side = Side::Left;
    std::vector<float> gears{3.5f, 2.1f};
    std::vector<std::string> names;
    Handle<GameObject> target;
    Handle<Transform> pivot;
    Handle<Marker> marker;
    std::vector<Handle<GameObject>> others;
    Handle<GameObject> prefab;
    AssetRef<AudioClipKind> sound;
    Task task;
    std::vector<Task> tasks;
};

// A derived type inherits its base's fields.
class DerivedSample : public Sample {
    HB_BEHAVIOUR(DerivedSample, Sample)
public:
    float extra = 7;
};

// Writes its hooks to one journal shared by all, as "label.hook".
class HookJournal : public Behaviour {
    HB_BEHAVIOUR(HookJournal, Behaviour)
public:
    static std::vector<std::string>& journal();

    std::string label;
    Handle<HookJournal> peer;

    void awake() override { journal().push_back(label + ".awake"); }
    void onEnable() override { journal().push_back(label + ".onEnable"); }
    void start() override { journal().push_back(label + ".start"); }
    void onDestroy() override { journal().push_back(label + ".onDestroy"); }
};

// Listens for loaded scenes from the moment it wakes, as a scene's own manager does.
class LoadListener : public HookJournal {
    HB_BEHAVIOUR(LoadListener, HookJournal)
public:
    void awake() override;
};

// One for the whole run, as the music is; a Marker beside it is its part.
class Keeper : public Behaviour {
    HB_BEHAVIOUR(Keeper, Behaviour)
public:
    static Survivor<Keeper> one;

    void awake() override { one.claim(*this, {&Marker::staticType()}); }
};

} // namespace hb::test
