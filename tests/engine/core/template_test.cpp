// Templates: data in, deep copies out, with references remapped and errors that name file and field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/template.h"

namespace test_units {

// BOSS has no value of its own and counts on from BIG, which makes it 6.
ENGINE_ENUM(Kind, int, SMALL, MEDIUM, BIG = 5, BOSS)

/// What a lower folder asks of a shell that stands above it: an interface, not a component.
class ShellFace {
 public:
  virtual ~ShellFace() = default;
  virtual int Bullets() const = 0;
};

// The two bases have no common parent, so a ShellFace pointer and a Component pointer to one
// attack may hold different addresses. Comparisons and casts between them have to go through the
// type system.
class TestAttack : public engine::Component, public ShellFace {
 public:
  // These strings are the keys a template's JSON uses and the names that errors print, so renaming
  // one breaks the test data and the expected messages below. A key that is not listed here is
  // reported as an unknown field.
  void Describe(engine::Fields& fields) override {
    fields("bullets", bullets);
    fields("shell", shell);
    fields("shellFace", shellFace);
  }
  int Bullets() const override { return bullets; }
  int bullets = 0;
  engine::Ref<TestAttack> shell;
  engine::Ref<ShellFace> shellFace;
};

// A plain struct, not a component: it is described in place as an element of a list, which is why
// errors reach its fields by index, as in "skills[0].attack".
struct Skill {
  float delay = 0.0f;
  engine::Ref<TestAttack> attack;
  void Describe(engine::Fields& fields) {
    fields("delay", delay);
    fields("attack", attack);
  }
};

class TestUnit : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("moveSpeed", moveSpeed);
    fields("kind", kind);
    fields("skills", skills);
    fields("target", target);
  }
  float moveSpeed = 0.0f;
  Kind kind = Kind::SMALL;
  std::vector<Skill> skills;
  engine::Ref<engine::Object> target;
};

// Templates name a component by its bare class name, without the namespace. A block whose name is
// not registered is an "unknown component type".
ENGINE_COMPONENT(TestAttack);
ENGINE_COMPONENT(TestUnit);

}  // namespace test_units

namespace {

using namespace test_units;
using engine::Template;

class TemplateTest : public ::testing::Test {
 protected:
  // The roots are shared by the whole process, not held by the fixture, so TearDown empties them
  // to keep this test data out of later tests.
  void SetUp() override { engine::Assets::SetRoots({TREADLINE_TEST_DATA}); }
  void TearDown() override { engine::Assets::SetRoots({}); }
  engine::Scene scene;
};

TEST_F(TemplateTest, EnumNamesParseWithExplicitValues) {
  const engine::EnumInfo& info = DescribeEnum(Kind{});
  int64_t value = 0;
  ASSERT_TRUE(info.ValueOf("BOSS", value));
  EXPECT_EQ(value, 6);
  EXPECT_EQ(*info.NameOf(5), "BIG");
}

TEST_F(TemplateTest, ExtendsMergesMemberByMemberAndNullRemoves) {
  auto heavy = engine::Assets::Load<Template>("Core/Heavy");
  ASSERT_TRUE(heavy);
  // This is the template's own prototype, not a copy of it, so the checks below see the merged
  // data directly.
  engine::Object* root = heavy->Root();
  auto* unit = root->GetComponent<TestUnit>();
  ASSERT_TRUE(unit);
  EXPECT_FLOAT_EQ(unit->moveSpeed, 14.0f);  // overridden
  EXPECT_EQ(unit->kind, Kind::MEDIUM);      // inherited
  EXPECT_EQ(root->Find("Body"), nullptr);   // removed
  // The reference must land on the Gun of the merged tree, not on the one in the template it
  // extends.
  EXPECT_EQ(unit->target.Get(), root->Find("Gun"));
  EXPECT_EQ(root->Find("Gun")->GetComponent<TestAttack>()->bullets, 3);
}

// Nested/Popup extends Nested/Panel, whose child Buttons/ok extends Nested/Button; the popup
// overrides a grandchild of that button, adds a second button and fills the panel's Content slot.
TEST_F(TemplateTest, AChildAtAnyDepthExtendsATemplateAndItsReferencesStayInsideTheCopy) {
  auto popup = engine::Assets::Load<Template>("Nested/Popup");
  ASSERT_TRUE(popup);
  // The same checks run on the prototype and then on a copy. Every expected pointer is looked up
  // from the current root, so a copy whose references still led back to the prototype would fail
  // the second pass.
  for (engine::Object* root : {popup->Root(), engine::Instantiate(*popup)}) {
    std::vector<std::string> order;
    for (const engine::Object* child : root->Children()) order.push_back(child->Name());
    // The whole sequence is compared, so merging has to keep the order of the children as well as
    // their contents.
    EXPECT_EQ(order, (std::vector<std::string>{"Title", "Content", "Buttons", "Footer"}));
    EXPECT_EQ(root->Find("Title")->GetComponent<TestAttack>()->bullets, 7);

    engine::Object* ok = root->Find("Buttons/ok");
    engine::Object* cancel = root->Find("Buttons/cancel");
    engine::Object* content = root->Find("Content");
    ASSERT_TRUE(ok && cancel && content);
    EXPECT_EQ(root->GetComponent<TestUnit>()->target.Get(), ok);
    EXPECT_FLOAT_EQ(ok->LocalPosition().x, 1.0f);       // from the panel
    EXPECT_FLOAT_EQ(content->LocalPosition().y, 2.0f);  // the slot keeps its place
    EXPECT_FLOAT_EQ(ok->GetComponent<TestUnit>()->moveSpeed, 3.0f);
    EXPECT_FLOAT_EQ(cancel->GetComponent<TestUnit>()->moveSpeed, 1.0f);

    // "@Label" in the button means its own label, in each copy of it; "@Title" written in the
    // popup means the popup's.
    EXPECT_EQ(ok->GetComponent<TestUnit>()->target.Get(), ok->Find("Label"));
    EXPECT_EQ(content->GetComponent<TestUnit>()->target.Get(), content->Find("Label"));
    EXPECT_EQ(cancel->GetComponent<TestUnit>()->target.Get(), root->Find("Title"));
    TestAttack* okLabel = ok->GetComponent<TestUnit>()->skills.at(0).attack.Get();
    ASSERT_EQ(okLabel, ok->Find("Label")->GetComponent<TestAttack>());
    EXPECT_EQ(okLabel->bullets, 2);
    EXPECT_EQ(cancel->GetComponent<TestUnit>()->skills.at(0).attack.Get(),
              cancel->Find("Label")->GetComponent<TestAttack>());
    // The bullets differ between the two labels, 2 under ok and 1 under cancel, so what the popup
    // overrides in one button must not leak into the other.
    EXPECT_EQ(cancel->Find("Label")->GetComponent<TestAttack>()->bullets, 1);
  }
}

TEST_F(TemplateTest, ACircleOrAMissingBaseIsAnErrorNamingTheFileAndTheObject) {
  engine::Assets::SetRoots({std::string(TREADLINE_TEST_DATA) + "/bad_extends"});
  const std::vector<std::string> errors = engine::CheckAllTemplates();
  // A circle gives two lines for each file the check starts from. Starting at Loop/A, its child
  // Inner extends Loop/B, whose root extends Loop/A, which is still being loaded: the circle is
  // reported at B. B then fails, so A/Inner adds that it cannot load it. Starting at Loop/B gives
  // the mirror image. Self meets itself in its first step and gives a single line. The list is
  // compared whole, so the order in which files are visited counts too.
  const std::vector<std::string> expected = {
      "templates/Loop/B.json: B.extends: a circle: Loop/A -> Loop/B -> Loop/A",
      "templates/Loop/A.json: A/Inner.extends: cannot load \"Loop/B\"",
      "templates/Loop/A.json: A/Inner.extends: a circle: Loop/B -> Loop/A -> Loop/B",
      "templates/Loop/B.json: B.extends: cannot load \"Loop/A\"",
      "templates/Missing.json: Missing/Slot/Deep.extends: no template \"Nowhere\"",
      "templates/NotAPath.json: NotAPath/Slot.extends: expected a template path",
      "templates/Self.json: Self.extends: a circle: Self -> Self",
  };
  EXPECT_EQ(errors, expected);
}

TEST_F(TemplateTest, CopiesAreDeepAndInnerReferencesPointIntoTheCopy) {
  auto hull = engine::Assets::Load<Template>("Core/Hull");
  ASSERT_TRUE(hull);
  engine::Object* a = engine::Instantiate(*hull);
  engine::Object* b = engine::Instantiate(*hull);
  auto* unitA = a->GetComponent<TestUnit>();
  auto* unitB = b->GetComponent<TestUnit>();
  ASSERT_EQ(unitA->skills.size(), 1u);
  EXPECT_EQ(unitA->skills[0].attack.Get(), a->Find("Gun")->GetComponent<TestAttack>());
  EXPECT_EQ(unitB->skills[0].attack.Get(), b->Find("Gun")->GetComponent<TestAttack>());
  // The write goes through the copy's own reference. If copying had kept the old pointer, it would
  // land in the shared prototype and show up in the other copy as 99 instead of 2.
  unitA->skills[0].attack->bullets = 99;
  EXPECT_EQ(unitB->skills[0].attack->bullets, 2);
  EXPECT_EQ(hull->Root()->Find("Gun")->GetComponent<TestAttack>()->bullets, 2);
  EXPECT_FLOAT_EQ(a->Find("Gun")->Position().x, 1.0f);
  EXPECT_TRUE(a->ActiveInHierarchy());
  // The prototype stays inactive in its hierarchy while its copies are active.
  EXPECT_FALSE(hull->Root()->ActiveInHierarchy());
}

TEST_F(TemplateTest, ReferencesToOtherTemplatesPointAtTheirPrototypeAndCopiesKeepThem) {
  std::vector<std::string> errors;
  auto t = Template::Parse(R"({ "TestAttack": { "shell": "Core/Shell" } })", "Inline", errors);
  ASSERT_TRUE(errors.empty()) << errors[0];
  ASSERT_TRUE(t) << (errors.empty() ? "" : errors[0]);
  // The pointers below can be equal only because this Load hands back the same template that Parse
  // resolved the path to. A reference by path shares that prototype instead of copying it.
  auto shell = engine::Assets::Load<Template>("Core/Shell");
  auto* attack = t->Root()->GetComponent<TestAttack>();
  EXPECT_EQ(attack->shell.Get(), shell->Root()->GetComponent<TestAttack>());
  engine::Object* copy = engine::Instantiate(*t);
  EXPECT_EQ(copy->GetComponent<TestAttack>()->shell.Get(), shell->Root()->GetComponent<TestAttack>());
  // Instantiating a component copies its object and returns the matching component of the copy,
  // here an active attack with the shell's single bullet.
  TestAttack* fired = engine::Instantiate(*attack->shell);
  ASSERT_TRUE(fired);
  EXPECT_EQ(fired->bullets, 1);
  EXPECT_TRUE(fired->Obj().ActiveInHierarchy());
}

TEST_F(TemplateTest, AReferenceByAnInterfaceFindsItsComponentAndCopiesByIt) {
  std::vector<std::string> errors;
  auto t = Template::Parse(R"({ "TestAttack": { "shellFace": "Core/Shell" } })", "Inline", errors);
  ASSERT_TRUE(t) << (errors.empty() ? "" : errors[0]);
  auto shell = engine::Assets::Load<Template>("Core/Shell");
  const ShellFace* face = t->Root()->GetComponent<TestAttack>()->shellFace.Get();
  // The cast shifts the component's pointer to its ShellFace part, so both sides are compared as
  // the same type.
  ASSERT_EQ(face, static_cast<ShellFace*>(shell->Root()->GetComponent<TestAttack>()));
  engine::Object* parent = scene.CreateObject("Parent");
  ShellFace* fired = engine::Instantiate(*face, glm::vec3(2.0f, 3.0f, 0.0f), 0.0f, parent);
  ASSERT_TRUE(fired);
  // The interface is not a component, so the way back to the object runs through a dynamic_cast,
  // which works because ShellFace has virtual functions.
  auto* made = dynamic_cast<TestAttack*>(fired);
  ASSERT_TRUE(made);
  EXPECT_NE(made, shell->Root()->GetComponent<TestAttack>()) << "a copy, not the prototype";
  EXPECT_EQ(made->Obj().Parent(), parent);
  EXPECT_EQ(made->Obj().Position(), glm::vec3(2.0f, 3.0f, 0.0f));
  EXPECT_EQ(fired->Bullets(), 1);
  EXPECT_TRUE(engine::Instantiate(*face, parent)) << "and without a pose";

  errors.clear();
  Template::Parse(R"({ "TestAttack": { "shellFace": "@" } })", "Inline", errors);
  EXPECT_TRUE(errors.empty()) << "the object's own attack is a shell too";
  errors.clear();
  // Here Gun exists but has no components, so the lookup finds the object and fails on the type.
  // The message names the interface that was asked for.
  Template::Parse(R"({ "TestUnit": {}, "children": { "Gun": {} }, "TestAttack": { "shellFace": "@Gun" } })", "Inline",
                  errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("@Gun has no ShellFace"), std::string::npos) << errors[0];
}

TEST_F(TemplateTest, ErrorsNameTheFileAndTheField) {
  struct Case {
    const char* json;
    const char* expected;
  };
  // The name given to Parse serves as both the file and the root object, hence "Bad: Bad." at the
  // start of most messages. Children are joined to it by a slash, and components and fields by
  // dots. The bullets of 3000000000 are a valid JSON number but exceed the largest 32-bit int,
  // 2147483647.
  const Case cases[] = {
      {R"({ "TestUnit": { "moveSped": 3 } })", "Bad: Bad.TestUnit.moveSped: unknown field"},
      {R"({ "TestUnit": { "moveSpeed": "fast" } })", "Bad: Bad.TestUnit.moveSpeed: expected a number"},
      {R"({ "TestUnit": { "kind": "HUGE" } })", "Bad: Bad.TestUnit.kind: Kind has no member \"HUGE\""},
      {R"({ "TestUnit": { "skills": [{ "attack": "@Nothing" }] } })",
       "Bad: Bad.TestUnit.skills[0].attack: no object @Nothing in this template"},
      {R"({ "TestUnit": { "skills": [{ "attack": "@" }] } })",
       "Bad: Bad.TestUnit.skills[0].attack: @ has no TestAttack"},
      {R"({ "Tankk": {} })", "Bad: Bad.Tankk: unknown component type"},
      {R"({ "layer": "Nowhere" })", "Bad: Bad.layer: unknown layer \"Nowhere\""},
      {R"({ "TestAttack": { "shell": "Core/Missing" } })", "Bad: Bad.TestAttack.shell: no template \"Core/Missing\""},
      {R"({ "TestAttack": { "bullets": 3000000000 } })", "Bad: Bad.TestAttack.bullets: number out of range"},
      {R"({ "children": { "Gun": { "bulets": 3 } } })", "Bad: Bad/Gun.bulets: unknown key"},
      {R"({ "children": { "Gun": { "bullets": 3, "TestAttack": {} } } })",
       "Bad: Bad/Gun.bullets: unknown key (a field of TestAttack: it belongs in its block)"},
      {R"({ "TestUnit": { "extends": "Core/Hull" } })", "Bad: Bad.TestUnit.extends: unknown field"},
      {R"({ "children": [{ "TestUnit": {} }] })", "Bad: Bad.children: expected an object of named children"},
      {R"({ "children": { "Gun/Barrel": {} } })",
       "Bad: Bad.children.Gun/Barrel: a child's name cannot be empty or hold '/'"},
      {R"({ "children": { "Gun": { "TestAttack": { "bullets": 1, "bullets": 2 } } } })",
       "Bad: children/Gun/TestAttack/bullets: written twice"},
      {R"({ "children": { "Gun": { "extends": "Core/Nope" } } })", "Bad: Bad/Gun.extends: no template \"Core/Nope\""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    EXPECT_FALSE(Template::Parse(c.json, "Bad", errors)) << c.json;
    ASSERT_FALSE(errors.empty()) << c.json;
    // Only the first error is compared, so a case may go on to report others. The list is new for
    // each case, which keeps one case's errors out of the next.
    EXPECT_EQ(errors[0], c.expected) << c.json;
  }
}

// Load answers a missing path with null, so the caller has to test the pointer. The same gap in a
// template's field is an error, as the Core/Missing case above shows.
TEST_F(TemplateTest, MissingPathReadsAsNoneWithoutAnError) {
  EXPECT_EQ(engine::Assets::Load<Template>("Core/DoesNotExist"), nullptr);
  EXPECT_EQ(engine::Assets::Load<Template>(""), nullptr);
}

TEST_F(TemplateTest, FolderLoadsInNaturalOrder) {
  auto all = engine::LoadTemplateFolder("Core");
  std::vector<std::string> names;
  for (auto& t : all) names.push_back(t->Path());
  // The list is exact: a template added to the Core test folder has to be added here as well.
  // Paths come back without the templates folder or the .json ending.
  EXPECT_EQ(names, (std::vector<std::string>{"Core/Heavy", "Core/Hull", "Core/Shell"}));
}

}  // namespace
