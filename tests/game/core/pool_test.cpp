/*
 * Follows pooled copies from spawn to return, whether they go back at once, after a delay, or are
 * destroyed from outside with a parent or with the pool. The pool's own object is found in the
 * scene as "Pool " plus the template's name.
 */
#include "game/core/pools/pool.h"

#include "game/core/effects/combat_effects.h"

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
    // This one goes back at once while the first waits out its 0.5 s, so it has been idle longest
    // and is the next handed out, although it was created later.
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
    // The return is still pending when the copy dies with its parent. Running past 0.1 s shows
    // that the timer copes with that, and the count of 1 is the newly spawned copy alone.
    PoolManager::Despawn(*mark, 0.1f);
    destroy(wreck);
    runFor(0.2f);
    EXPECT_EQ(PoolManager::GetPool(*PoolManager::Spawn(spark, kUp))->totalCount(), 1);

    destroyNow(*findByName("Pool Spark"));
    EXPECT_TRUE(PoolManager::Spawn(spark, kUp)->isActiveInScene());
}

TEST_F(Pools, AMarkOutlivingItsPoolOnAHiddenPropGoesAwayQuietly) {
    const Template blood{"Blood", [](Object& root) { root.add<waitAndDestroy>(1.f, true); }};
    Object& prop = Object::create("Prop");
    Object* mark = PoolManager::Spawn(blood, kUp);
    mark->setParent(&prop);
    prop.hide();  // culled, or a fallen bot put away, before the mark's time is up
    runFor(1.5f);
    // Its one second has passed, yet the mark still exists, because it sits under a hidden parent.
    ASSERT_TRUE(mark);

    // A scene change takes the pool; the prop comes back into view afterwards.
    destroyNow(*findByName("Pool Blood"));
    prop.show();
    runFrames(2);
    EXPECT_EQ(prop.childCount(), 0) << "a mark that no pool owns is done with";
}

}  // namespace
}  // namespace umber
