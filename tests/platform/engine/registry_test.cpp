// The registry: bound operations with typed arguments, field round trips, errors.

#include "platform/engine/Registry.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/ui/Geometry.h"
#include "platform/ui/UiValues.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class Widget : public CloneableComponent<Widget> {
 public:
  int count = 0;
  float ratio = 0.25f;
  bool on = false;
  std::string label = "x";
  std::vector<std::vector<std::string>> table{{"a"}, {"b", "c"}};
  Color tint{1, 0.5f, 0, 1};
  Handle<SceneObject> ref;
  int fixed = 7;
  std::vector<std::string> steps{"a", "b", "c"};
  int step = 0;

  int Step() const { return step; }
  bool SetStep(int value) {
    if (value < 0 || std::size_t(value) >= steps.size()) return false;
    step = value;
    return true;
  }
  std::size_t StepCount() const { return steps.size(); }

  void Add(int n) { count += n; }
  void Restart(std::string key) { label = key; }
  void Restart(int unit, int lesson, int parts) { count = unit * 100 + lesson * 10 + parts; }
  float Half(float v) const { return v / 2; }
  void Toggle(bool value) { on = value; }
  void Scale(int factor) { count *= factor; }
  void Scale() { count *= 2; }

  static void bind(ClassBinder<Widget>& b) {
    b.method("Add", &Widget::Add)
        .method("Restart", static_cast<void (Widget::*)(std::string)>(&Widget::Restart))
        .method("Restart", static_cast<void (Widget::*)(int, int, int)>(&Widget::Restart))
        .method("Half", &Widget::Half)
        .method("Toggle", &Widget::Toggle)
        .method("Scale", static_cast<void (Widget::*)(int)>(&Widget::Scale))
        .method("Scale", static_cast<void (Widget::*)()>(&Widget::Scale))
        .field("count", &Widget::count, Access::Writable)
        .field("ratio", &Widget::ratio, Access::Writable)
        .field("on", &Widget::on, Access::Writable)
        .field("label", &Widget::label, Access::Writable)
        .field("table", &Widget::table, Access::Writable)
        .field("tint", &Widget::tint, Access::Writable)
        .field("ref", &Widget::ref)
        .field("fixed", &Widget::fixed)
        .property("step", &Widget::Step, &Widget::SetStep)
        .property("stepCount", &Widget::StepCount);
  }
};

// References a scene must assign, one it may leave empty, and a plain field that is no reference.
class Wired : public CloneableComponent<Wired> {
 public:
  Handle<SceneObject> panel;
  Handle<Widget> widget;
  Handle<SceneObject> spare;
  std::vector<Handle<SceneObject>> rows;
  std::vector<Handle<SceneObject>> places;  // may keep empty places
  int plain = 0;
  static void bind(ClassBinder<Wired>& b) {
    b.field("panel", &Wired::panel)
        .field("widget", &Wired::widget)
        .field("spare", &Wired::spare, Wiring::Optional)
        .field("rows", &Wired::rows)
        .field("places", &Wired::places, Wiring::Optional)
        .field("plain", &Wired::plain);
  }
};

struct Holder {
  static inline int level = 3;
  static inline std::vector<int> list{1, 2};
  static inline int seats = 2;
  static int Level() { return level; }
  static bool SetSeats(int n) {
    if (n < 0) return false;
    seats = n;
    return true;
  }
  static void bind(ClassBinder<Holder>& b) {
    b.field("level", &level, Access::Writable)
        .field("list", &list, Access::Writable)
        .property("seats", &seats, &SetSeats)
        .property("Level", &Holder::Level)
        .method("Level", &Holder::Level);
  }
};

class RegistryTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Registry::clear();
    // Static holders live for the process: each test starts from the same values.
    Holder::level = 3;
    Holder::list = {1, 2};
    Holder::seats = 2;
    Registry::bindComponent<Widget>("Widget");
    Registry::bindStatic<Holder>("Holder");
    Scene& s = sceneFrom([](Scene& scene) {
      SceneObject& o = scene.root().addChild("W");
      o.addComponent<Widget>().ref = &o;
    });
    widget = s.findComponent<Widget>();
  }
  void TearDown() override {
    Registry::clear();
    EngineFixture::TearDown();
  }

  std::string call(std::string name, std::vector<std::string> args) {
    auto result = Registry::call(name, args);
    return result ? toJson(*result) : "error: " + result.error();
  }
  std::string get(std::string name) {
    auto v = Registry::get(name);
    return v ? toJson(*v) : "error: " + v.error();
  }

  Widget* widget = nullptr;
};

TEST_F(RegistryTest, CallsOperationsWithParsedArguments) {
  EXPECT_EQ(call("Widget.Add", {"5"}), "null");
  EXPECT_EQ(widget->count, 5);
  EXPECT_EQ(call("Widget.Half", {"3"}), "1.5");
  EXPECT_EQ(call("Widget.Toggle", {"True"}), "null");
  EXPECT_TRUE(widget->on);
  // Overloads are chosen by the number of arguments.
  call("Widget.Restart", {"u1l3"});
  EXPECT_EQ(widget->label, "u1l3");
  call("Widget.Restart", {"1", "5", "1"});
  EXPECT_EQ(widget->count, 151);
  EXPECT_EQ(call("Holder.Level", {}), "3");
}

TEST_F(RegistryTest, ReportsBadCalls) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"Widget.Add", "five"}, "error: bad argument 1: \"five\""},
      {{"Widget.Add"}, "error: Widget.Add does not take 0 argument(s)"},
      // The overload of the right arity says what is wrong, though another overload follows it.
      {{"Widget.Scale", "twice"}, "error: bad argument 1: \"twice\""},
      {{"Widget.Nope"}, "error: unknown operation \"Widget.Nope\""},
      {{"Nobody.Add", "1"}, "error: unknown class \"Nobody\""},
      {{"WidgetAdd"}, "error: expected Class.member, got \"WidgetAdd\""},
  };
  for (const auto& [words, expected] : cases) {
    std::vector<std::string> args(words.begin() + 1, words.end());
    EXPECT_EQ(call(words[0], args), expected);
  }
}

TEST_F(RegistryTest, FieldsRoundTripThroughJson) {
  const std::pair<const char*, const char*> cases[] = {
      {"Widget.count", "42"},
      {"Widget.ratio", "0.1"},
      {"Widget.on", "true"},
      {"Widget.label", "\"\\u062d\\u0631\\u0648\\u0641 \\\"quoted\\\"\""},
      {"Widget.table", "[[\"x\",\"y\"],[],[\"z\"]]"},
      {"Widget.tint", "[0.5,0.25,1.0,1.0]"},
      {"Holder.level", "7"},
      {"Holder.list", "[3,4,5]"},
  };
  for (const auto& [field, json] : cases) {
    SCOPED_TRACE(field);
    auto value = parseJson(json);
    ASSERT_TRUE(value);
    EXPECT_EQ(Registry::set(field, *value).error(), "");
    // What comes back is the same value, written the registry's way.
    EXPECT_EQ(get(field), toJson(*value));
  }
  EXPECT_EQ(widget->label, "حروف \"quoted\"");
  EXPECT_EQ(widget->table[2][0], "z");
  EXPECT_FLOAT_EQ(widget->tint.g, 0.25f);
}

// Lists nested 100,000 deep overflowed the stack of the recursive conversion.
TEST_F(RegistryTest, JsonNestedBeyondTheLimitIsNotJson) {
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(parseJson(nested(MaxJsonDepth)));
  EXPECT_FALSE(parseJson(nested(MaxJsonDepth + 1)));
  EXPECT_FALSE(parseJson(nested(100000)));
}

TEST_F(RegistryTest, ReferencesReadAsObjectNamesAndRefuseWrites) {
  EXPECT_EQ(get("Widget.ref"), "\"W\"");
  widget->ref = nullptr;
  EXPECT_EQ(get("Widget.ref"), "null");
  EXPECT_EQ(Registry::set("Widget.ref", Value(std::string("W"))).error(),
            "field \"Widget.ref\" is read-only");
  EXPECT_EQ(Registry::set("Widget.count", Value(std::string("many"))).error(),
            "value \"many\" does not fit field \"Widget.count\"");
  EXPECT_EQ(Registry::set("Widget.table", *parseJson("[[1]]")).error(),
            "value [[1]] does not fit field \"Widget.table\"");
}

// Scripts write only what a class declares writable; a property's setter refuses values out of its
// range (a step past the last one), and what was there stays.
TEST_F(RegistryTest, WritesGoOnlyWhereDeclaredAndSettersRefuseOutOfRange) {
  widget->step = 1;
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Widget.fixed", "8", "field \"Widget.fixed\" is read-only"},
      {"Widget.stepCount", "5", "field \"Widget.stepCount\" is read-only"},
      {"Holder.Level", "5", "field \"Holder.Level\" is read-only"},
      {"Widget.step", "3", "value 3 does not fit field \"Widget.step\""},
      {"Widget.step", "-1", "value -1 does not fit field \"Widget.step\""},
      {"Widget.step", "\"b\"", "value \"b\" does not fit field \"Widget.step\""},
      {"Holder.seats", "-4", "value -4 does not fit field \"Holder.seats\""},
  };
  for (const auto& [field, json, error] : cases) {
    SCOPED_TRACE(field);
    EXPECT_EQ(Registry::set(field, *parseJson(json)).error(), error);
  }
  EXPECT_EQ(widget->fixed, 7);
  EXPECT_EQ(widget->step, 1);
  EXPECT_EQ(Holder::seats, 2);
  // Values in range go through the setters, and read back through the getters.
  EXPECT_EQ(Registry::set("Widget.step", Value(std::int64_t{2})).error(), "");
  EXPECT_EQ(Registry::set("Holder.seats", Value(std::int64_t{0})).error(), "");
  EXPECT_EQ(get("Widget.step"), "2");
  EXPECT_EQ(get("Widget.stepCount"), "3");
  EXPECT_EQ(get("Holder.seats"), "0");
  EXPECT_EQ(get("Holder.Level"), "3");
}

// Numbers that an int cannot hold are refused, not wrapped or cast out of range.
TEST_F(RegistryTest, IntFieldsRefuseNumbersOutOfRange) {
  const std::pair<const char*, bool> cases[] = {
      {"2147483647", true},  {"-2147483648", true},   {"7.0", true},
      {"2147483648", false}, {"4294967297", false},   {"-2147483649", false},
      {"1e300", false},      {"2147483648.0", false}, {"7.5", false},
  };
  for (const auto& [json, fits] : cases) {
    SCOPED_TRACE(json);
    widget->count = 1;
    std::string error = Registry::set("Widget.count", *parseJson(json)).error();
    EXPECT_EQ(error.empty(), fits) << error;
    if (!fits) {
      EXPECT_EQ(widget->count, 1);
    }
  }
}

TEST_F(RegistryTest, AReferenceToAFreedObjectReadsAsNull) {
  SceneObject& gone = widget->object().addChild("Gone");
  widget->ref = &gone;
  EXPECT_EQ(get("Widget.ref"), "\"Gone\"");
  gone.destroy();
  frames(1);  // destroyed objects are freed at the end of the frame
  EXPECT_EQ(get("Widget.ref"), "null");
}

// Rebuilding objects, as a unit change rebuilds its lesson buttons, puts new objects at the
// addresses of freed ones: a field that held a freed object must not read as the newcomer.
TEST_F(RegistryTest, AReferenceToAFreedObjectIsNotTheObjectMadeAtItsAddress) {
  SceneObject& gone = widget->object().addChild("Gone");
  const void* address = &gone;
  widget->ref = &gone;
  gone.destroy();
  frames(1);
  bool reused = false;
  for (int i = 0; i < 16 && !reused; ++i)
    reused = &widget->object().addChild("Newcomer") == address;
  if (!reused) GTEST_SKIP() << "the allocator gave the freed address to no new object";
  EXPECT_EQ(get("Widget.ref"), "null");
}

// Starting a scene names each required reference left empty and each empty entry of a required
// list, once per component, wherever the component is (a hidden object included); optional
// references, the empty places of an optional list and assigned references say nothing.
TEST_F(RegistryTest, StartingASceneNamesEachRequiredReferenceLeftEmpty) {
  Registry::bindComponent<Wired>("Wired");
  clearTraceHistory();
  sceneFrom(
      [](Scene& scene) {
        SceneObject& hidden = scene.root().addChild("Hidden");
        hidden.setActive(false);
        auto& half = hidden.addComponent<Wired>();
        half.panel = &hidden;
        half.rows = {&hidden, nullptr, &hidden, nullptr};
        auto& full = scene.root().addChild("Full").addComponent<Wired>();
        full.panel = &full.object();
        full.widget = &full.object().addComponent<Widget>();
        full.object().getComponent<Widget>()->ref = &full.object();
        full.rows = {&full.object()};
        full.places = {nullptr, &full.object()};
      },
      "Wiring");
  EXPECT_EQ(traceHistory(), (std::vector<std::string>{
                                "Wired.rows[1] holds nothing in scene Wiring",
                                "Wired.rows[3] holds nothing in scene Wiring",
                                "Wired.widget is not assigned in scene Wiring",
                            }));
}

// A component is checked against every bound class it is: a base class's references too.
TEST_F(RegistryTest, AComponentIsCheckedAsEachBoundClassItIs) {
  struct Panel : CloneableComponent<Panel, Wired> {};
  Registry::bindComponent<Wired>("Wired");
  Registry::bindComponent<Panel>("Panel");
  Scene& s = sceneFrom([](Scene& scene) {
    scene.root().addChild("P").addComponent<Panel>();
    scene.root().addChild("W").addComponent<Widget>();
  });
  Panel* panel = s.findComponent<Panel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(
      Registry::configurationWarnings(*panel),
      (std::vector<std::string>{"Wired.panel is not assigned", "Wired.widget is not assigned"}));
  EXPECT_EQ(Registry::classOf(*panel), Registry::find("Panel"));
  EXPECT_EQ(Registry::classOf(*s.findComponent<Widget>()), Registry::find("Widget"));
  EXPECT_EQ(Registry::classOf(s.root().addChild("L").addComponent<Wired>()),
            Registry::find("Wired"));
}

TEST_F(RegistryTest, NumbersWithoutAJsonFormReadAsNull) {
  widget->ratio = std::numeric_limits<float>::infinity();
  EXPECT_EQ(get("Widget.ratio"), "null");
  widget->ratio = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(get("Widget.ratio"), "null");
}

TEST_F(RegistryTest, ListsEveryBoundName) {
  auto names = Registry::list();
  EXPECT_NE(std::find(names.begin(), names.end(), "Widget.Restart"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Holder.list"), names.end());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST_F(RegistryTest, ComponentCallsNeedALoadedScene) {
  SceneManager::unload();
  EXPECT_EQ(call("Widget.Add", {"1"}), "error: no component Widget in the current scene");
  EXPECT_EQ(get("Holder.level"), "3");  // static holders live for the process
}

}  // namespace
