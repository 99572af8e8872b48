#include "game/core/pools/pool.h"

#include "support/engine_test.h"

namespace umber {
namespace {

struct Pools : EngineTest {
    const Template spark{"Spark", [](Object&) {}};
};

TEST_F(Pools, ALimitedPoolHandsOutItsOldestCopyAndThenNone) {
    PoolManager::CreatePool(spark, 2, true, 2);
    Object* first = PoolManager::Spawn(spark, kUp);
    Object* second = PoolManager::Spawn(spark, kUp);
    EXPECT_EQ(second->name(), "Spark002");
    EXPECT_EQ(PoolManager::Spawn(spark, kUp), nullptr);

    PoolManager::Despawn(*first, 0.5f);
    PoolManager::Despawn(*second);
    runFor(0.4f);
    EXPECT_TRUE(first->isActive());
    runFor(0.2f);
    EXPECT_FALSE(first->isActive());
    EXPECT_EQ(PoolManager::Spawn(spark, kUp), second);
}

TEST_F(Pools, DestroyedCopiesAndPoolsAreForgotten) {
    Object& wreck = Object::create("wreck");
    Object* mark = PoolManager::Spawn(spark, kUp);
    mark->setParent(&wreck);
    PoolManager::Despawn(*mark, 0.1f);
    destroy(wreck);
    runFor(0.2f);
    EXPECT_EQ(PoolManager::GetPool(*PoolManager::Spawn(spark, kUp))->totalCount(), 1);

    destroyNow(*findByName("Pool Spark"));
    EXPECT_TRUE(PoolManager::Spawn(spark, kUp)->isActiveInScene());
}

}  // namespace
}  // namespace umber
