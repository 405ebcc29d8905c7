// Templates: loading, instantiation, references, writing back and the errors of bad files.
#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Layers.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderers.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/templates/TemplateAssets.h"

namespace TemplateTest {

using namespace Engine;

// A template can give a member by name or by number: kScreen uses "Fast" for 2 and plain 1 for
// Slow. WriteKeepsValuesExactly needs 7 to stay without a member.
FENLOW_ENUM(Mode, int, Off = 0, Slow = 1, Fast = 2);

// Used as a list element, so that a struct inside a list is covered, including a reference nested
// in it: "m_Target" must resolve to an object of the same copy.
struct Entry {
  std::string m_Key;
  int m_Value = 0;
  Ref<SceneObject> m_Target;
  // A template can use just the names listed here; another key is refused with its full place, as
  // in "m_Entries[0].m_Nope): unknown field".
  LUMEVA_STRUCT_FIELDS(Entry, m_Key, m_Value, m_Target);
};

// One component with many kinds of field, so a single type can exercise values, lists, structs,
// references and assets. Write leaves out fields equal to their defaults, so the initial values
// matter: with a default of 0.1f for m_Speed, the text that WriteKeepsValuesExactly searches for
// would no longer be written.
class Probe : public Behaviour {
 public:
  bool m_Flag = false;
  int m_Count = 0;
  // Eight bits wide to test the range check: 255 is written and read back, 256 is refused as out
  // of range.
  std::uint8_t m_Small = 0;
  float m_Speed = 1.0f;
  double m_Precise = 0.0;
  std::string m_Label;
  Vector2 m_Offset;
  Vector3 m_Axis;
  Vector2Int m_Cell;
  Rect m_Area;
  Color m_Tint = Color::white();
  Quaternion m_Turn;
  Vector4 m_Padding;
  Mode m_Mode = Mode::Off;
  std::vector<int> m_Numbers;
  std::vector<Entry> m_Entries;
  Ref<SceneObject> m_Object;
  // The field's type decides what a path yields: in kScreen "." gives the root's Transform here
  // and its CanvasGroup in m_Group.
  Ref<Transform> m_Transform;
  // Also takes a component of a derived class: "Body/Right" holds just a DerivedProbe, and the
  // root's m_Peer resolves to it.
  Ref<Probe> m_Peer;
  Ref<CanvasGroup> m_Group;
  // A null element keeps its slot, so kScreen's three entries give a list of three whose last
  // reference is empty.
  std::vector<Ref<Probe>> m_Peers;
  Ref<TextAsset> m_Text;
  // Loading a template that fills this field loads the named one as well, which is how a cycle
  // between two files can arise.
  Ref<SceneTemplate> m_Template;

  // What Awake saw: the fields and references are in place before any callback.
  bool awakeSawPeer = false;
  // Stays -1 until Awake runs, which differs from both the default count 0 and kScreen's 3.
  // Neither record is registered as a field below, so templates cannot set them and Write does not
  // emit them.
  int awakeCount = -1;

 protected:
  // Copies the state at the moment of the call. Checking m_Peer after Instantiate returns would
  // pass even if references were filled in after Awake.
  void Awake() override {
    awakeSawPeer = static_cast<bool>(m_Peer);
    awakeCount = m_Count;
  }

 public:
  // The quoted string is the "type" a template names, and the listed members are the keys it
  // accepts. A new member has to be added here as well before a template can set it.
  LUMEVA_COMPONENT_FIELDS(Probe, "Test.Probe", m_Flag, m_Count, m_Small, m_Speed, m_Precise, m_Label, m_Offset, m_Axis,
                          m_Cell, m_Area, m_Tint, m_Turn, m_Padding, m_Mode, m_Numbers, m_Entries, m_Object, m_Transform, m_Peer,
                          m_Group, m_Peers, m_Text, m_Template);
};

// Registered with Probe as its base, so a template sets inherited and own fields side by side:
// kScreen gives one object both m_Speed 0.25 and m_Extra 9.
class DerivedProbe final : public Probe {
 public:
  int m_Extra = 0;
  LUMEVA_DERIVED_COMPONENT_FIELDS(DerivedProbe, Probe, "Test.DerivedProbe", m_Extra);
};

// A component no template may name.
class Unregistered final : public Component {};

class TemplateTest : public Testing::EngineTest {
 protected:
  // Takes the path with its extension, unlike Load. The folders are made first because ofstream
  // does not create them, and the temporary stream closes at the end of its statement, so the text
  // is on disk before a following Load reads it.
  void WriteResource(const std::string& relative, const std::string& text) {
    const auto path = Application::resourcesPath() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  // The path is relative to `o` and must exist, since the result of Find is dereferenced at once.
  static SceneObject* Child(SceneObject* o, const char* path) { return o->transform()->Find(path)->sceneObject(); }
};

// Four objects: Screen, Body, Left and Right. Reference paths start at the template's root, not at
// the object holding the component, so Left names its sibling as "Body/Right". The root's
// references point at objects described later in the text, and Left and Right refer to each other,
// so references can be resolved only once the whole tree exists.
constexpr const char* kScreen = R"({
  "name": "Screen",
  "layer": "UI",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [
    {"type": "CanvasGroup", "m_Alpha": 0.5},
    {"type": "Test.Probe", "m_Count": 3, "m_Peer": "Body/Right", "m_Object": "Body", "m_Transform": ".",
     "m_Group": ".", "m_Peers": ["Body/Left", "Body/Right", null], "m_Label": "ホーム", "m_Mode": "Fast",
     "m_Tint": "#FF800040", "m_Numbers": [1, -2, 3], "m_Area": [1, 2, 3, 4], "m_Cell": [5, 6], "m_Padding": [1, 2, 3, 4.5],
     "m_Entries": [{"m_Key": "a", "m_Value": 7, "m_Target": "Body/Left"}]}
  ],
  "children": [
    {"name": "Body", "tag": "Finish", "rect": {"pivot": [0, 1], "anchoredPosition": [10, -20, 5], "rotation": [0, 0, 90]},
     "children": [
       {"name": "Left", "active": false, "components": [{"type": "Test.Probe", "m_Peer": "Body/Right", "m_Enabled": false}]},
       {"name": "Right", "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]},
        "components": [{"type": "Test.DerivedProbe", "m_Peer": "Body/Left", "m_Extra": 9, "m_Speed": 0.25,
                        "m_Mode": 1, "m_Turn": [0, 0, 0, 1], "m_Axis": [0, 1, 0]}]}
     ]}
  ]
})";

TEST_F(TemplateTest, InstantiateBuildsTheTreeWithItsValuesAndReferences) {
  SceneTemplate* t = SceneTemplate::Parse(kScreen, "UI/Screen");
  EXPECT_EQ(t->objectCount(), 4u);
  SceneObject* root = t->Instantiate();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "Screen");
  EXPECT_EQ(root->layer(), LayerMask::NameToLayer("UI"));
  // The "rect" key is what gives an object a RectTransform. ASSERT stops the test on null, because
  // the pointer is used right after.
  auto* rect = dynamic_cast<RectTransform*>(root->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
  EXPECT_EQ(rect->sizeDelta(), Vector2(0, 0));

  SceneObject* body = Child(root, "Body");
  SceneObject* left = Child(root, "Body/Left");
  SceneObject* right = Child(root, "Body/Right");
  EXPECT_EQ(body->tag(), "Finish");
  auto* bodyRect = dynamic_cast<RectTransform*>(body->transform());
  ASSERT_NE(bodyRect, nullptr);
  // The template gives three numbers, [10, -20, 5]: the first two are the anchored position and
  // the third becomes the local z.
  EXPECT_EQ(bodyRect->anchoredPosition(), Vector2(10, -20));
  EXPECT_FLOAT_EQ(bodyRect->localPosition().z, 5.0f);
  EXPECT_FLOAT_EQ(bodyRect->localEulerAngles().z, 90.0f);
  EXPECT_FALSE(left->activeSelf());
  // Left has neither "rect" nor "transform" and gets a plain Transform, even though its parent has
  // a RectTransform.
  EXPECT_EQ(dynamic_cast<RectTransform*>(left->transform()), nullptr);
  EXPECT_EQ(right->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(right->transform()->localScale(), Vector3(2, 2, 2));

  auto* probe = root->GetComponent<Probe>();
  auto* leftProbe = left->GetComponent<Probe>();
  auto* rightProbe = right->GetComponent<DerivedProbe>();
  ASSERT_TRUE(probe && leftProbe && rightProbe);
  EXPECT_FLOAT_EQ(root->GetComponent<CanvasGroup>()->alpha(), 0.5f);
  EXPECT_EQ(probe->m_Count, 3);
  EXPECT_EQ(probe->m_Label, "ホーム");
  EXPECT_EQ(probe->m_Mode, Mode::Fast);
  // "#FF800040" holds two hex digits each for red, green, blue and alpha: FF is 255, 80 is 128, 00
  // is 0 and 40 is 64, each divided by 255.
  EXPECT_EQ(probe->m_Tint, Color(1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f));
  EXPECT_EQ(probe->m_Numbers, (std::vector<int>{1, -2, 3}));
  EXPECT_EQ(probe->m_Area, Rect(1, 2, 3, 4));
  EXPECT_EQ(probe->m_Cell, Vector2Int(5, 6));
  EXPECT_EQ(probe->m_Padding, Vector4(1, 2, 3, 4.5f));
  // References point into this copy.
  EXPECT_EQ(probe->m_Peer.Get(), rightProbe);
  EXPECT_EQ(probe->m_Object.Get(), body);
  EXPECT_EQ(probe->m_Transform.Get(), root->transform());
  EXPECT_EQ(probe->m_Group.Get(), root->GetComponent<CanvasGroup>());
  ASSERT_EQ(probe->m_Peers.size(), 3u);
  EXPECT_EQ(probe->m_Peers[0].Get(), leftProbe);
  EXPECT_EQ(probe->m_Peers[1].Get(), rightProbe);
  EXPECT_FALSE(probe->m_Peers[2]);
  ASSERT_EQ(probe->m_Entries.size(), 1u);
  EXPECT_EQ(probe->m_Entries[0].m_Key, "a");
  EXPECT_EQ(probe->m_Entries[0].m_Value, 7);
  EXPECT_EQ(probe->m_Entries[0].m_Target.Get(), left);
  // A cycle of references (left <-> right) resolves both ways.
  EXPECT_EQ(leftProbe->m_Peer.Get(), rightProbe);
  EXPECT_EQ(rightProbe->m_Peer.Get(), leftProbe);
  EXPECT_FALSE(leftProbe->enabled());
  // Fields of the base class and of the derived class.
  EXPECT_EQ(rightProbe->m_Extra, 9);
  EXPECT_FLOAT_EQ(rightProbe->m_Speed, 0.25f);
  EXPECT_EQ(rightProbe->m_Mode, Mode::Slow);
  EXPECT_EQ(rightProbe->m_Axis, Vector3(0, 1, 0));
  // Awake ran once the tree was complete; the inactive object has not woken.
  EXPECT_TRUE(probe->awakeSawPeer);
  EXPECT_EQ(probe->awakeCount, 3);
  EXPECT_TRUE(rightProbe->awakeSawPeer);
  EXPECT_EQ(leftProbe->awakeCount, -1);
}

TEST_F(TemplateTest, EachInstanceIsItsOwnCopyAndCanBeCopiedAgain) {
  SceneTemplate* t = SceneTemplate::Parse(kScreen, "UI/Screen");
  SceneObject* parent = SceneObject::CreateUI("Parent");
  SceneObject* a = t->Instantiate(parent->transform());
  SceneObject* b = t->Instantiate();
  EXPECT_EQ(a->transform()->parent(), parent->transform());
  EXPECT_EQ(b->transform()->parent(), nullptr);
  // Different pointers show that the copies do not share a peer; the next check ties b's peer to
  // b's own tree.
  EXPECT_NE(a->GetComponent<Probe>()->m_Peer.Get(), b->GetComponent<Probe>()->m_Peer.Get());
  EXPECT_EQ(b->GetComponent<Probe>()->m_Peer.Get(), Child(b, "Body/Right")->GetComponent<Probe>());

  // A tree made from a template copies like any other, references redirected.
  SceneObject* c = SceneObject::Instantiate(a);
  EXPECT_EQ(c->GetComponent<Probe>()->m_Peer.Get(), Child(c, "Body/Right")->GetComponent<Probe>());
  // Finding a DerivedProbe with 9 shows that copying keeps the derived type and its own field, not
  // just the Probe part.
  EXPECT_EQ(Child(c, "Body/Right")->GetComponent<DerivedProbe>()->m_Extra, 9);
}

TEST_F(TemplateTest, WriteGivesOnlyChangedValuesAndReadsBackToTheSameText) {
  SceneObject* root = SceneTemplate::Parse(kScreen, "UI/Screen")->Instantiate();
  const std::string text = SceneTemplate::Write(root);
  SceneObject* again = SceneTemplate::Parse(text, "written")->Instantiate();
  // Compares two written texts rather than kScreen, which is laid out differently and spells out
  // values Write may leave out. Equal texts mean nothing Write expresses was lost on the way
  // through Parse and Instantiate.
  EXPECT_EQ(SceneTemplate::Write(again), text);
  EXPECT_EQ(again->GetComponent<Probe>()->m_Peer.Get(), Child(again, "Body/Right")->GetComponent<Probe>());

  // Defaults are left out: a fresh component is its type alone.
  SceneObject* plain = SceneObject::Create("Plain");
  plain->AddComponent<Probe>();
  plain->AddComponent<ParticleSystem>()->setRandomSeed(42);
  plain->AddComponent<Animator>()->setSpeed(2.0f);
  // The whole text is compared, so layout counts too: two-space indents, the type first, and a
  // final newline. The float 2.0 keeps its decimal point while the seed 42 is a whole number.
  EXPECT_EQ(SceneTemplate::Write(plain),
            "{\n  \"name\": \"Plain\",\n  \"components\": [\n    {\n      \"type\": \"Test.Probe\"\n    },\n"
            "    {\n      \"type\": \"ParticleSystem\",\n      \"m_RandomSeed\": 42\n    },\n"
            "    {\n      \"type\": \"Animator\",\n      \"m_Speed\": 2.0\n    }\n  ]\n}\n");
}

TEST_F(TemplateTest, WriteKeepsValuesExactly) {
  SceneObject* root = SceneObject::Create("Root");
  auto* p = root->AddComponent<Probe>();
  // Has to appear as 0.1, the short form that reads back to the same float, and not as the longer
  // digits the value has once widened to double.
  p->m_Speed = 0.1f;
  p->m_Precise = 1.0 / 3.0;
  // 0.3 * 255 is 76.5, between two steps, so a hex colour would round it and the equality below
  // would fail.
  p->m_Tint = Color(0.3f, 0.2f, 1.0f, 1.0f);  // not whole 1/255 steps: written as numbers
  p->m_Mode = static_cast<Mode>(7);            // no member of that value: written as a number
  p->m_Small = 255;
  const std::string text = SceneTemplate::Write(root);
  // The comma is part of the search so that 0.1 followed by more digits does not match. It needs
  // another field written after m_Speed, which the changed m_Precise provides.
  EXPECT_NE(text.find("\"m_Speed\": 0.1,"), std::string::npos) << text;
  auto* q = SceneTemplate::Parse(text, "t")->Instantiate()->GetComponent<Probe>();
  // Exact equality on purpose: EXPECT_FLOAT_EQ would accept a neighbouring float and hide a lost
  // digit.
  EXPECT_EQ(q->m_Speed, 0.1f);
  EXPECT_EQ(q->m_Precise, 1.0 / 3.0);
  EXPECT_EQ(q->m_Tint, p->m_Tint);
  EXPECT_EQ(q->m_Mode, static_cast<Mode>(7));
  EXPECT_EQ(q->m_Small, 255);
}

TEST_F(TemplateTest, SiblingsOfOneNameAreReferencedByIndex) {
  SceneObject* root = SceneObject::Create("Root");
  SceneObject* first = SceneObject::Create("Item");
  SceneObject* second = SceneObject::Create("Item");
  // The order of these two calls sets the child indexes: first gets 0 and second gets 1.
  first->transform()->SetParent(root->transform());
  second->transform()->SetParent(root->transform());
  root->AddComponent<Probe>()->m_Object = second;
  const std::string text = SceneTemplate::Write(root);
  // Both children are called "Item", so the name cannot tell them apart. "#1" counts from zero and
  // means the second child.
  EXPECT_NE(text.find("\"m_Object\": \"#1\""), std::string::npos) << text;
  SceneObject* copy = SceneTemplate::Parse(text, "t")->Instantiate();
  EXPECT_EQ(copy->GetComponent<Probe>()->m_Object.Get(), copy->transform()->GetChild(1)->sceneObject());
}

TEST_F(TemplateTest, SecondComponentOfATypeIsReferencedByIndex) {
  SceneObject* root = SceneObject::Create("Root");
  auto* a = root->AddComponent<Probe>();
  auto* b = root->AddComponent<Probe>();
  // Both probes sit on the same object, so the path alone is ambiguous and an index is needed as
  // well. The form is the one in the ComponentIndexTooHigh case: {"path": ".", "index": 1}.
  a->m_Peer = b;
  const std::string text = SceneTemplate::Write(root);
  SceneObject* copy = SceneTemplate::Parse(text, "t")->Instantiate();
  auto probes = copy->GetComponents<Probe>();
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0]->m_Peer.Get(), probes[1]);
}

TEST_F(TemplateTest, WriteRefusesWhatItCannotExpress) {
  SceneObject* outside = SceneObject::Create("Outside");
  SceneObject* root = SceneObject::Create("Root");
  // The target is a separate top-level object, so no path from the root can reach it.
  root->AddComponent<Probe>()->m_Object = outside;
  EXPECT_THROW(SceneTemplate::Write(root), System::InvalidOperationException);

  SceneObject* other = SceneObject::Create("Other");
  other->AddComponent<Unregistered>();
  try {
    SceneTemplate::Write(other);
    // Reached only if Write returns normally. FAIL records the failure and returns from the test
    // instead of throwing, so the catch below does not swallow it.
    FAIL();
  } catch (const System::InvalidOperationException& e) {
    EXPECT_NE(std::string(e.what()).find("Other"), std::string::npos) << e.what();
  }

  SceneObject* asset = SceneObject::Create("Asset");
  // An asset made in code has no path to write, unlike one loaded through "Texts/hello" in the
  // next test.
  asset->AddComponent<Probe>()->m_Text = TextAsset::Create("made", {});
  EXPECT_THROW(SceneTemplate::Write(asset), System::InvalidOperationException);
}

TEST_F(TemplateTest, LoadReadsTheResourcesFolderOnceAndAssetsByPath) {
  WriteResource("UI/Templates/Box.json", R"({"name": "Box", "components": [{"type": "Test.Probe", "m_Text": "Texts/hello"}]})");
  WriteResource("Texts/hello.txt", "hi");
  SceneTemplate* t = SceneTemplate::Load("UI/Templates/Box");
  // The same pointer shows that the second Load returned the kept template rather than parsing the
  // file again.
  EXPECT_EQ(SceneTemplate::Load("UI/Templates/Box"), t);
  auto* probe = t->Instantiate()->GetComponent<Probe>();
  ASSERT_TRUE(probe->m_Text);
  EXPECT_EQ(probe->m_Text->text(), "hi");
  // The asset's path is kept for writing back.
  EXPECT_NE(SceneTemplate::Write(probe->sceneObject()).find("\"m_Text\": \"Texts/hello\""), std::string::npos);
  EXPECT_THROW(SceneTemplate::Load("UI/Templates/Missing"), System::FileNotFoundException);
}

TEST_F(TemplateTest, SourceHookReplacesTheResourcesFolder) {
  // Receives the path just as given to Load, without an extension. Returning nullopt means there
  // is no such template, which Load reports as FileNotFoundException.
  SceneTemplate::SetSource([](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
    if (path != "pipeline/box") return std::nullopt;
    const std::string text = R"({"name": "FromPipeline"})";
    return std::vector<std::uint8_t>(text.begin(), text.end());
  });
  EXPECT_EQ(SceneTemplate::Load("pipeline/box")->Instantiate()->name(), "FromPipeline");
  SceneTemplate::SetSource(nullptr);
  // This path loaded successfully just above, so the check also requires that Load does not hand
  // back the earlier template once the source has changed.
  EXPECT_THROW(SceneTemplate::Load("pipeline/box"), System::FileNotFoundException);
}

TEST_F(TemplateTest, FolderSourceReadsOnlyInsideItsFolder) {
  WriteResource("Folder/ui/Box.json", R"({"name": "Box"})");
  // Must really exist: if it did not, the climbing paths would read as missing even without a
  // check for leaving the folder.
  WriteResource("Outside.json", R"({"name": "Outside"})");
  const SceneTemplate::Source source = SceneTemplate::FolderSource(Application::resourcesPath() / "Folder");
  // The path as a whole decides, not the mere presence of "..": "ui/x/../Box" comes back to ui/Box
  // and is found, though no folder x exists, while "ui/../../Outside" goes down one level and up
  // two, and so leaves the folder.
  const struct {
    const char* path;
    bool found;
  } cases[] = {{"ui/Box", true},         {"ui/./Box", true},  {"ui/x/../Box", true}, {"ui/Missing", false},
               {"../Outside", false},    {"ui/../../Outside", false}, {"", false},
               {"/etc/hostname", false}};
  for (const auto& c : cases) EXPECT_EQ(source(c.path).has_value(), c.found) << c.path;
  SceneTemplate::SetSource(source);
  EXPECT_EQ(SceneTemplate::Load("ui/Box")->Instantiate()->name(), "Box");
  EXPECT_THROW(SceneTemplate::Load("../Outside"), System::FileNotFoundException);
}

TEST_F(TemplateTest, TemplatesReferringToEachOtherAreAnError) {
  // A needs B, and B needs A before A has finished loading. The message must show that chain from
  // the first template to its repeat.
  WriteResource("A.json", R"({"name": "A", "components": [{"type": "Test.Probe", "m_Template": "B"}]})");
  WriteResource("B.json", R"({"name": "B", "components": [{"type": "Test.Probe", "m_Template": "A"}]})");
  WriteResource("C.json", R"({"name": "C", "components": [{"type": "Test.Probe", "m_Template": "B2"}]})");
  WriteResource("B2.json", R"({"name": "B2"})");
  try {
    SceneTemplate::Load("A");
    FAIL() << "a cycle loaded";
  } catch (const System::InvalidDataException& e) {
    EXPECT_NE(std::string(e.what()).find("A -> B -> A"), std::string::npos) << e.what();
  }
  // A template naming another one (no cycle) loads it.
  auto* probe = SceneTemplate::Load("C")->Instantiate()->GetComponent<Probe>();
  ASSERT_TRUE(probe->m_Template);
  EXPECT_EQ(probe->m_Template->Instantiate()->name(), "B2");
}

TEST_F(TemplateTest, DeeplyNestedObjectsAreRefused) {
  // Wraps an empty object in `depth` others, so nested(200) holds 201 objects, the innermost one
  // included.
  const auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
    text += "{}";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
  };
  EXPECT_EQ(SceneTemplate::Parse(nested(200), "deep")->objectCount(), 201u);
  try {
    // Far beyond the limit of 256, so the refusal has to come during the descent; recursing
    // through the full depth first could exhaust the stack.
    SceneTemplate::Parse(nested(100000), "deeper");
    FAIL();
  } catch (const System::InvalidDataException& e) {
    // Only the start of the message is printed, as the place of so deep an object could make it
    // very long.
    EXPECT_NE(std::string(e.what()).find("nested more than 256 deep"), std::string::npos) << std::string(e.what()).substr(0, 200);
  }
}

struct BadCase {
  // Also becomes the test's name, so it must be unique and made of letters, digits and
  // underscores, as GoogleTest requires.
  const char* label;
  const char* json;
  const char* message;  // part of the error text
};

// Adds GetParam to the existing fixture. WithParamInterface is not itself a Test, so the class
// keeps a single Test base.
class TemplateErrorTest : public TemplateTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(TemplateErrorTest, NamesTheFileAndPlace) {
  const BadCase& c = GetParam();
  try {
    SceneTemplate::Parse(c.json, "UI/Bad");
    FAIL() << "parsed";
  } catch (const System::InvalidDataException& e) {
    const std::string what = e.what();
    // rfind with position 0 can match only at the start, so this means "begins with the file
    // name".
    EXPECT_EQ(what.rfind("UI/Bad: ", 0), 0u) << what;
    EXPECT_NE(what.find(c.message), std::string::npos) << what;
  }
  // Counts live engine objects, so a template or a half-built tree left by the failed parse would
  // show here. It relies on the fixture starting each case with none.
  EXPECT_EQ(ObjectDB::LiveCount(), 0u) << "a failed parse leaves nothing behind";
}


// A place reads as the JSON pointer, then in brackets the object path and, for a component, type
// and field. The object path leaves out the root's name below the root: D under C under R is
// "C/D", while the root itself is "R". Since the test calls just Parse, bad references and missing
// assets must be found there and not first in Instantiate. Indexes count from zero: "#0" fails on
// an object without children, and component index 1 fails where there is a single Probe.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrorTest,
    ::testing::Values(
        BadCase{"NotJson", "{\"name\": ", "not JSON"},
        BadCase{"NotJsonLine", "{\n  \"name\": \"a\",\n  \"active\": tru\n}", "not JSON at line 3, column"},
        BadCase{"UnknownType", R"({"name": "R", "components": [{"type": "Nope"}]})", "/components/0/type (R): unknown component type \"Nope\""},
        BadCase{"UnknownField", R"({"name": "R", "children": [{"name": "C", "components": [{"type": "Test.Probe", "m_Nope": 1}]}]})",
                "/children/0/components/0/m_Nope (C, Test.Probe.m_Nope): unknown field"},
        BadCase{"WrongValueType", R"({"components": [{"type": "Test.Probe", "m_Count": "three"}]})", "m_Count): expected a whole number"},
        BadCase{"FractionForInteger", R"({"components": [{"type": "Test.Probe", "m_Count": 1.5}]})", "expected a whole number"},
        BadCase{"IntegerOutOfRange", R"({"components": [{"type": "Test.Probe", "m_Small": 256}]})", "out of range"},
        BadCase{"UnknownEnumName", R"({"components": [{"type": "Test.Probe", "m_Mode": "Warp"}]})", "unknown enumeration member \"Warp\""},
        BadCase{"BadColour", R"({"components": [{"type": "Test.Probe", "m_Tint": "#12"}]})", "expected a colour"},
        BadCase{"ListExpected", R"({"components": [{"type": "Test.Probe", "m_Numbers": 3}]})", "expected a list"},
        BadCase{"BadListElement", R"({"name": "R", "components": [{"type": "Test.Probe", "m_Numbers": [1, "x"]}]})", "/m_Numbers/1 (R, Test.Probe.m_Numbers[1])"},
        BadCase{"UnknownStructField", R"({"components": [{"type": "Test.Probe", "m_Entries": [{"m_Nope": 1}]}]})", "m_Entries[0].m_Nope): unknown field"},
        BadCase{"DanglingPath", R"({"components": [{"type": "Test.Probe", "m_Object": "Body/Nowhere"}]})", "no object at path \"Body/Nowhere\""},
        BadCase{"ChildIndexOutOfRange", R"({"components": [{"type": "Test.Probe", "m_Object": "#0"}]})", "no object at path \"#0\""},
        BadCase{"NoMatchingComponent", R"({"children": [{"name": "C"}], "components": [{"type": "Test.Probe", "m_Peer": "C"}]})", "has no matching component"},
        BadCase{"ComponentIndexTooHigh", R"({"components": [{"type": "Test.Probe", "m_Peer": {"path": ".", "index": 1}}]})", "has no matching component #1"},
        BadCase{"MissingAsset", R"({"components": [{"type": "Test.Probe", "m_Text": "Texts/none"}]})", "no asset at \"Texts/none\""},
        BadCase{"UnknownObjectKey", R"({"name": "R", "colour": 1})", "/colour (R): unknown key \"colour\""},
        BadCase{"UnknownTransformKey", R"({"rect": {"position": [0, 0, 0]}})", "unknown transform key \"position\""},
        BadCase{"TransformAsComponent", R"({"components": [{"type": "RectTransform"}]})", "given by \"rect\" or \"transform\""},
        BadCase{"EnabledOnPlainComponent", R"({"components": [{"type": "CanvasGroup", "m_Enabled": false}]})", "only behaviours"},
        BadCase{"UnknownLayer", R"({"layer": "Nowhere"})", "no layer is named"},
        BadCase{"MissingType", R"({"components": [{"m_Count": 1}]})", "needs a \"type\""},
        BadCase{"DeepChildPlace", "{\"name\": \"R\", \"children\": [{\"name\": \"C\", \"children\": [{\"name\": \"D\", \"active\": 1}]}]}",
                "/children/0/children/0/active (C/D): expected true or false"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.label); });

}  // namespace TemplateTest
