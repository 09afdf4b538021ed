#include "game/entity/entity-mgr.hpp"

#include <nlohmann/json.hpp>

#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/animation/anim-reader.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"

namespace {

struct Counted {
  int& alive;
  explicit Counted(int& alive) : alive(alive) { ++alive; }
  ~Counted() { --alive; }
};

TEST(Entity_mgr, clear_keeps_pooled_entities_and_destruction_ends_them) {
  int alive = 0;
  auto manager = std::make_unique<Entity_mgr>();
  manager->entity_pool().new_object<Counted>(alive);
  manager->entity_pool().new_object<Counted>(alive);
  Log_capture log;
  manager->clear();
  EXPECT_EQ(log.count("Entity_mgr.clear"), 1);
  EXPECT_EQ(alive, 2);
  manager.reset();
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(log.count("Entity_mgr.clear"), 2);
}

TEST(Entity_mgr, animations_keep_their_shapes_after_a_level_and_a_game_end) {
  ryx::entity_mgr = std::make_unique<Entity_mgr>();
  reset_anim_mgr();
  const nlohmann::json points{{"a", {3, 0}}, {"b", {0, 4}}};
  ryx::anim_mgr->add_anim("rock",
                          read_anim({{"hitbox", {{"polygons", {{"p", {{"points", points}}}}}}}}));
  const Shared<Anim> rock = ryx::anim_mgr->find_anim("rock");

  ryx::entity_mgr->clear();
  ryx::entity_mgr.reset();
  ASSERT_TRUE(rock->hitbox);
  EXPECT_EQ(rock->hitbox->polygons.at(0).points.at(1), Vec(0, 4));
  ASSERT_NE(rock->get_hitbox(90), nullptr);
  EXPECT_NEAR(rock->get_hitbox(90)->radius, 2.5f, 1e-5);
  ryx::anim_mgr.reset();
}

} // namespace
