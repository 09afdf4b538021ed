/*
 * Checks a store that keeps shared assets by name: lookups, the callback for misses, insertion by
 * copy or by move, and clearing. Reference counts show who still owns an asset, and Log_capture
 * shows which notes were written. find() may turn to find_err_cb on a miss, while held() looks at
 * the entries alone.
 */
#include "util/store.hpp"

#include "support/checks.hpp"
#include "support/log-capture.hpp"
#include "util/resource.hpp"

namespace {

struct Asset : Resource {
  int id = 0;
  explicit Asset(int id) : id(id) {}
};

using Asset_store = Store<Asset>;

Shared<Asset> asset(int id) { return std::make_shared<Asset>(id); }

TEST(Store, answers_a_miss_with_an_empty_pointer_and_a_line_for_a_name) {
  const Asset_store store;
  Log_capture log;
  // A miss on the empty name is silent; only a real name earns a line in the log.
  EXPECT_EQ(store.find(""), nullptr);
  EXPECT_EQ(log.text(), "");
  EXPECT_EQ(store.find("x.png"), nullptr);
  EXPECT_THAT(log.text(), HasSubstr("resource \"x.png\" not finded"));
}

TEST(Store, asks_the_miss_callback_every_time_and_stores_nothing_itself) {
  Asset_store store;
  Strs asked;
  Shared<Asset> answer;
  // Captures answer by reference, so assigning it later changes what the callback returns.
  store.find_err_cb = [&](cr<Str> name) {
    asked.push_back(name);
    return answer;
  };
  Log_capture log;
  EXPECT_EQ(store.find(""), nullptr);
  EXPECT_EQ(store.find("x"), nullptr);
  answer = asset(7);
  EXPECT_EQ(store.find("x"), answer);
  EXPECT_EQ(store.find("x"), answer);
  // The name is asked for again after a successful answer, so find() hands the asset on without
  // keeping it. Whoever sets the callback has to push the asset to avoid repeated calls.
  EXPECT_THAT(asked, ElementsAre("", "x", "x", "x"));
  // With a callback set the usual line is not written, even when the callback answers with
  // nothing.
  EXPECT_EQ(log.count("not finded"), 0);
}

TEST(Store, held_never_asks_the_miss_callback) {
  Asset_store store;
  int asked = 0;
  store.find_err_cb = [&](cr<Str>) {
    ++asked;
    return asset(9);
  };
  Log_capture log;
  EXPECT_EQ(store.held("x"), nullptr);
  const auto kept = asset(1);
  store.push("x", kept);
  // Returns what was pushed, yet a miss neither calls back nor logs.
  EXPECT_EQ(store.held("x"), kept);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(log.count("not finded"), 0);
}

TEST(Store, push_names_the_asset_and_replaces_with_a_note) {
  Asset_store store;
  Log_capture log;
  const auto first = asset(1);
  Shared<Asset>& stored = store.push("a.png", first);
  EXPECT_EQ(stored, first);
  // push() writes the name into the asset itself, so the caller's pointer sees it too.
  EXPECT_EQ(first->path(), "a.png");
  EXPECT_THAT(log.text(), HasSubstr("Store.push: a.png"));
  EXPECT_EQ(log.count("reinit resource"), 0);

  const auto second = asset(2);
  store.push("a.png", second);
  EXPECT_THAT(log.text(), HasSubstr("Store.push: reinit resource (это может стать причиной "
                                    "ошибки access free-object error)"));
  EXPECT_EQ(store.find("a.png"), second);
  EXPECT_EQ(first->id, 1);
  // The store let go of its copy on replacement, and the asset lives on through the caller's
  // pointer.
  EXPECT_EQ(first.use_count(), 1);
}

TEST(Store, move_takes_the_pointer_over) {
  Asset_store store;
  Log_capture log;
  auto value = asset(3);
  // Remembered before the move, which leaves value empty.
  const Asset* object = value.get();
  Shared<Asset>& stored = store.move("b", std::move(value));
  EXPECT_EQ(value, nullptr);
  EXPECT_EQ(stored.get(), object);
  // One owner means that the pointer was moved all the way in, with no copy left behind.
  EXPECT_EQ(stored.use_count(), 1);
  EXPECT_EQ(object->path(), "b");

  store.move("b", asset(4));
  EXPECT_EQ(store.find("b")->id, 4);
  EXPECT_TRUE(has_in_order(log.text(), {"Store.move: b", "Store.move: reinit resource"}));
}

TEST(Store, references_it_hands_out_survive_later_inserts) {
  Asset_store store;
  Shared<Asset>& pushed = store.push("first", asset(1));
  Shared<Asset>& moved = store.move("second", asset(2));
  // Enough inserts to make a container grow several times. The references must stay valid, so one
  // that relocates its elements, such as a vector, would not do.
  for (int i = 0; i < 5000; ++i)
    store.push("filler " + std::to_string(i), asset(i));
  EXPECT_EQ(pushed->id, 1);
  EXPECT_EQ(moved->id, 2);
  EXPECT_EQ(pushed, store.find("first"));
}

TEST(Store, clear_drops_the_entries_and_the_callback) {
  Asset_store store;
  const auto kept = asset(1);
  store.push("a", kept);
  // Would answer the lookup below with asset 9 if clear() left it in place.
  store.find_err_cb = [](cr<Str>) { return asset(9); };
  store.clear();
  EXPECT_FALSE(store.find_err_cb);
  EXPECT_EQ(store.find("a"), nullptr);
  // The entry's share is gone and the caller's is the last one.
  EXPECT_EQ(kept.use_count(), 1);
}

} // namespace
