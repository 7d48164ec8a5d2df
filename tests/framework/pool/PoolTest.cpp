#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/QuickList.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

struct Bullet {
  int id = 0;
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  // Idle objects outlive a test, so they are dropped before and after; leftovers would upset the
  // counts and the order checked here.
  ObjectPoolTest() { ObjectPool::Reset(); }
  ~ObjectPoolTest() override { ObjectPool::Reset(); }
};

TEST_F(ObjectPoolTest, TakeHandsOutTheObjectReturnedLastAndMakesOneWhenNoneIsIdle) {
  auto a = ObjectPool::Take<Bullet>();
  auto b = ObjectPool::Take<Bullet>();
  auto c = ObjectPool::Take<Bullet>();
  for (const auto& bullet : {a, b, c}) ObjectPool::Return(bullet);
  EXPECT_EQ(ObjectPool::Take<Bullet>(), c);
  EXPECT_EQ(ObjectPool::Take<Bullet>(), b);
  EXPECT_EQ(ObjectPool::Take<Bullet>(), a);
  auto fresh = ObjectPool::Take<Bullet>();
  EXPECT_NE(fresh, nullptr);
  // The variable a still owns its object, so a different pointer proves that a new one was made.
  EXPECT_NE(fresh, a);
}

// If the second Return were kept, two callers could be given the same bullet.
TEST_F(ObjectPoolTest, AnObjectReturnedTwiceIsKeptOnceAndNullIsIgnored) {
  auto a = ObjectPool::Take<Bullet>();
  ObjectPool::Return(a);
  ObjectPool::Return(a);
  ObjectPool::Return(std::shared_ptr<Bullet>());
  EXPECT_EQ(ObjectPool::IdleCount<Bullet>(), 1U);
  EXPECT_EQ(ObjectPool::Take<Bullet>(), a);
  EXPECT_NE(ObjectPool::Take<Bullet>(), a) << "never handed out twice";
}

TEST_F(ObjectPoolTest, PooledListsComeBackEmptyAndReleaseAllDropsTheIdle) {
  // The same list object comes back, without the 1, 2, 3 its last user left in it.
  auto list = ObjectPool::TakeListInt();
  list->assign({1, 2, 3});
  ObjectPool::Return(list);
  auto again = ObjectPool::TakeListInt();
  EXPECT_EQ(again, list);
  EXPECT_TRUE(again->empty());
  ObjectPool::Return(ObjectPool::TakeListLong());
  ObjectPool::ReleaseAll<std::vector<std::int64_t>>();
  EXPECT_EQ(ObjectPool::IdleCount<std::vector<std::int64_t>>(), 0U);
}

TEST(QuickListTest, GrowsFromEightToThirtyTwoToSixtyFour) {
  QuickList<int> list;
  std::vector<std::size_t> capacities;
  for (int i = 1; i <= 33; ++i) {
    list.Add(i);
    capacities.push_back(list.Capacity());
  }
  // Index i holds the capacity after Add number i + 1, so this is the eighth.
  EXPECT_EQ(capacities[7], 8U);
  EXPECT_EQ(capacities[8], 32U) << "the ninth Add";
  EXPECT_EQ(capacities[31], 32U);
  EXPECT_EQ(capacities[32], 64U) << "the 33rd Add";
  EXPECT_EQ(list[32], 33);
}

// With five elements, index 5 is one past the end and nothing changes. Remove drops only the first
// match, so 1, 2, 3, 2, 5 becomes 1, 3, 2, 5, and a value not found is ignored.
TEST(QuickListTest, RemoveKeepsOrderAndIgnoresIndexesPastTheEnd) {
  QuickList<int> list;
  for (int i : {1, 2, 3, 2, 5}) list.Add(i);
  list.RemoveAt(5);
  EXPECT_EQ(list.Count(), 5U);
  list.Remove(2);
  list.Remove(9);
  ASSERT_EQ(list.Count(), 4U);
  EXPECT_EQ((std::vector<int>{list[0], list[1], list[2], list[3]}), (std::vector<int>{1, 3, 2, 5}));
  list.RemoveAt(0);
  EXPECT_EQ(list[0], 3);
}

// Indexing is bounded by the capacity, not the count: with one element in a buffer of 8, index 7
// reads 0 and index 8 throws. After Release no index is valid.
TEST(QuickListTest, IndexesOutsideTheBufferAndNegativeRemovalsAreRefused) {
  QuickList<int> list;
  list.Add(1);
  EXPECT_EQ(list[7], 0) << "slots past the elements are reachable up to the buffer's end";
  EXPECT_THROW(list[8], std::out_of_range);
  EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
  list.Release();
  EXPECT_THROW(list[0], std::out_of_range);
  list.Add(4);
  EXPECT_EQ(list.Capacity(), 32U) << "a list without a buffer grows to 32";
}

// The buffer shrinks from 32 to the 3 elements in use and is then shared with the caller, so
// writes go both ways.
TEST(QuickListTest, ToArrayTrimsAndHandsOutTheListsOwnBuffer) {
  QuickList<int> list(32);
  for (int i : {7, 8, 9}) list.Add(i);
  auto array = list.ToArray();
  ASSERT_EQ(array.size(), 3U);
  EXPECT_EQ(list.Capacity(), 3U);
  array[0] = 70;
  EXPECT_EQ(list[0], 70) << "not a copy";
  list.Clear();
  EXPECT_TRUE(list.ToArray().empty());
  EXPECT_EQ(list.Capacity(), 0U);
}

class SceneObjectPoolTest : public ::testing::Test {
 protected:
  SceneObjectPoolTest() {
    // Must exist before Init; without it no controllers are made and Pool() has nothing to reach.
    runtime.activeScene().CreateObject(PoolManager::kRootName);
    PoolManager::Instance().Init();
  }
  SceneObjectPool& Pool() { return *PoolManager::Instance().EffectControler()->GetPool("spark"); }
  GameObject& Make(const char* name) { return runtime.activeScene().CreateObject(name); }

  Runtime runtime;
};

// Eleven idle objects is the limit. A kept object is switched off and moved under the pool's root,
// which is named after the pool and sits below "Effect".
TEST_F(SceneObjectPoolTest, RecyclingTwelveKeepsElevenAndDestroysTheTwelfth) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < 12; ++i) objects.push_back(&Make("spark"));
  for (GameObject* object : objects) Pool().Recycle(object);
  EXPECT_EQ(Pool().IdleCount(), 11U);
  EXPECT_TRUE(objects.back()->isDestroyed());
  EXPECT_FALSE(objects.front()->activeSelf());
  EXPECT_EQ(objects.front()->parent(), Pool().Root());
  EXPECT_EQ(Pool().Root()->name(), "spark");
  EXPECT_EQ(Pool().Root()->parent()->name(), "Effect");
}

// First in, first out, with null ignored. An empty pool returns null where ObjectPool::Take would
// make an object, so callers create their own.
TEST_F(SceneObjectPoolTest, GetHandsOutTheObjectRecycledLongestAgo) {
  GameObject& a = Make("a");
  GameObject& b = Make("b");
  Pool().Recycle(&a);
  Pool().Recycle(&b);
  Pool().Recycle(nullptr);
  EXPECT_EQ(Pool().Get(), &a);
  EXPECT_TRUE(a.activeSelf());
  EXPECT_EQ(Pool().Get(), &b);
  EXPECT_EQ(Pool().Get(), nullptr);
}

TEST_F(SceneObjectPoolTest, PoolsAreFoundByNameAndAnEmptyNameHasNone) {
  SceneObjectPoolCtrl& ui = *PoolManager::Instance().UIControler();
  EXPECT_EQ(ui.GetPool(""), nullptr);
  EXPECT_EQ(ui.GetPool("icon"), ui.GetPool("icon"));
  EXPECT_NE(ui.GetPool("icon"), ui.GetPool("label"));
}

// The names of the children of `object` that still exist.
std::vector<std::string> ChildNames(const GameObject& object) {
  std::vector<std::string> names;
  for (const GameObject* child : object.children()) {
    if (!child->isDestroyed()) names.push_back(child->name());
  }
  return names;
}

TEST_F(SceneObjectPoolTest, ReleasingAPoolEmptiesItAndKeepsOrForgetsItsName) {
  SceneObjectPoolCtrl& effects = *PoolManager::Instance().EffectControler();
  SceneObjectPool* spark = effects.GetPool("spark");
  GameObject& a = Make("a");
  spark->Recycle(&a);
  effects.ReleasePool(spark);
  EXPECT_EQ(spark->IdleCount(), 0U);
  EXPECT_TRUE(a.isDestroyed());
  EXPECT_EQ(effects.GetPool("spark"), spark) << "released, still registered";

  GameObject& b = Make("b");
  spark->Recycle(&b);
  effects.ReleasePool("spark");
  EXPECT_TRUE(b.isDestroyed());
  effects.ReleasePool("never made");
}

TEST_F(SceneObjectPoolTest, ASecondInitKeepsTheControllersAndReleaseEmptiesTheContainers) {
  PoolManager& pools = PoolManager::Instance();
  GameObject& root = *runtime.Find(PoolManager::kRootName);
  SceneObjectPoolCtrl* effects = pools.EffectControler();
  GameObject& idle = Make("idle");
  Pool().Recycle(&idle);
  pools.Init();
  EXPECT_EQ(pools.EffectControler(), effects);
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Model", "Effect", "UI"}));
  EXPECT_EQ(Pool().Get(), &idle) << "the first pool's objects are not orphaned";

  Pool().Recycle(&idle);
  pools.Release();
  EXPECT_EQ(pools.EffectControler(), nullptr);
  EXPECT_TRUE(ChildNames(root).empty());
  EXPECT_TRUE(idle.isDestroyed());
  pools.Init();
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Model", "Effect", "UI"}));
}

TEST(PoolManagerTest, WithoutItsSceneObjectItLogsAndMakesNoControllers) {
  // This scene has no object named PoolManager::kRootName.
  Runtime runtime;
  LogLines log;
  PoolManager::Instance().Init();
  EXPECT_EQ(PoolManager::Instance().ModelControler(), nullptr);
  EXPECT_EQ(log.errors.size(), 1U);
}

}  // namespace
}  // namespace rovane
