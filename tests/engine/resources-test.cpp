/*
 * Runs resource loading against a temporary game folder that can hold loose files, a zip archive
 * or both. A lookup asks the open archive first and falls back to the folder, and an error tells
 * about both places. The archive is a global that init_archive sets or clears, so a test has to
 * write its zip before calling it. The last tests put sprites on top: load_resources prepares the
 * store, and a sprite is decoded when it is first looked up.
 */
#include "engine/resources.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "devkit/zip-writer.hpp"
#include "engine/graphic/image/bitmap.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/paths.hpp"
#include "support/checks.hpp"
#include "support/game-dir.hpp"
#include "support/log-capture.hpp"

namespace {

File text_file(cr<Str> path, cr<Str> text) { return {Bytes(text.begin(), text.end()), path}; }

Str text_of(cr<File> file) { return Str(file.text()); }

struct Resources : testing::Test {
  Game_dir dir;
  // The folder as error messages spell it, built from the launch directory. The tests compare it
  // literally, so a change of either part shows up in the expected texts.
  Str disk_folder = launch_dir + ryx::path::os_resources_dir;

  void write_archive(cr<std::vector<File>> files) const {
    write_zip(dir.path("build/resources.zip"), files);
  }
  // ASSERT_TRUE returns from this helper alone, so a test whose archive did not open is marked as
  // failed but still runs on.
  void open_archive(cr<std::vector<File>> files) const {
    write_archive(files);
    init_archive();
    ASSERT_TRUE(ryx::archive);
  }
};

TEST_F(Resources, without_an_archive_they_come_from_the_folder) {
  dir.write("resources/graphic/fonts/unifont-13.0.06.ttf", "font");
  const Log_capture log;
  const File file = load_res("graphic/fonts/unifont-13.0.06.ttf");
  EXPECT_EQ(text_of(file), "font");
  EXPECT_EQ(file.path(), disk_folder + "graphic/fonts/unifont-13.0.06.ttf");
  EXPECT_TRUE(has_in_order(log.text(), {R"(Ошибка при загрузке ресурса "graphic/fonts/)",
                                        "из архива: in ", "ryx::archive не инициализирован"}));
}

TEST_F(Resources, the_archive_comes_first_even_with_an_empty_entry) {
  // The same names exist in both places with different contents, so the text that comes back tells
  // which place was read.
  dir.write("resources/a.txt", "disk");
  dir.write("resources/empty.txt", "disk");
  dir.write("resources/only on disk.txt", "disk");
  open_archive({text_file("a.txt", "zip"), text_file("empty.txt", "")});
  EXPECT_EQ(text_of(load_res("a.txt")), "zip");
  // An entry of zero bytes counts as found. Were emptiness taken for a miss, the text "disk" would
  // come back here.
  EXPECT_TRUE(load_res("empty.txt").data.empty());
  EXPECT_EQ(text_of(load_res("only on disk.txt")), "disk");
}

TEST_F(Resources, a_missing_resource_names_both_places) {
  EXPECT_EQ(error_of([] { load_res("graphic/none.png"); }),
            "error while opening file \"" + disk_folder +
                "graphic/none.png\" (and no resource archive is open for \"graphic/none.png\")");
  // With an archive open the second half of the message changes: the archive was searched, and it
  // is the entry that is lacking.
  open_archive({text_file("a.txt", "zip")});
  EXPECT_THAT(error_of([] { load_res("graphic/none.png"); }),
              EndsWith(R"((and the resource archive has no readable "graphic/none.png"))"));
}

TEST_F(Resources, sizes_come_from_where_the_resource_would_be_read) {
  // Five bytes on the disk against three in the archive, so the size alone shows its source.
  dir.write("resources/a.txt", "disk!");
  dir.write("resources/only on disk.txt", "disk");
  EXPECT_EQ(res_size("a.txt"), 5u);
  open_archive({text_file("a.txt", "zip"), text_file("empty.txt", "")});
  EXPECT_EQ(res_size("a.txt"), 3u);
  // Names in the archive are matched without regard to case and to a leading "./".
  EXPECT_EQ(res_size("./A.TXT"), 3u);
  EXPECT_EQ(res_size("empty.txt"), 0u);
  EXPECT_EQ(res_size("only on disk.txt"), 4u);
  EXPECT_THAT(error_of([] { res_size("graphic/none.png"); }),
              AllOf(HasSubstr(disk_folder + "graphic/none.png"),
                    EndsWith(R"((and the resource archive has no readable "graphic/none.png"))")));
  // Asking for a size goes through the same folder check as loading, although an archive is open
  // here.
  EXPECT_THAT(error_of([] { res_size("../outside.txt"); }), HasSubstr("leads outside"));
}

// The refused names climb out directly, climb out after entering a folder, use backslashes, or are
// absolute paths.
TEST_F(Resources, names_that_leave_the_folder_are_refused_on_the_disk) {
  dir.write("secret.txt", "secret");
  dir.write("resources/inside.txt", "inside");
  for (cr<Str> name :
       Strs{"../secret.txt", "a/../../secret.txt", "..\\secret.txt", dir.path("secret.txt")})
    EXPECT_THAT(error_of([&] { load_res(name); }), EndsWith("leads outside the resource folder"))
        << name;
  // No folder "a" was created, so the ".." has to be resolved in the name itself before the disk
  // is asked.
  EXPECT_EQ(text_of(load_res("a/../inside.txt")), "inside");
  EXPECT_EQ(text_of(load_res("a\\..\\inside.txt")), "inside");
}

TEST_F(Resources, names_come_from_the_archive_when_one_is_open) {
  // "a/" is a folder entry of the zip. It is listed when the argument is true and left out when it
  // is false.
  open_archive({text_file("a/", ""), text_file("a/b.txt", "b"), text_file("c.txt", "c")});
  EXPECT_THAT(get_all_res_names(false), ElementsAre("a/b.txt", "c.txt"));
  EXPECT_THAT(get_all_res_names(true), ElementsAre("a/", "a/b.txt", "c.txt"));
}

TEST_F(Resources, names_come_from_the_folder_without_an_archive) {
  dir.write("resources/graphic/images/x.png", "x");
  dir.write("resources/y.txt", "y");
  const Log_capture log;
  EXPECT_THAT(get_all_res_names(true),
              UnorderedElementsAre("graphic", "graphic/images", "graphic/images/x.png", "y.txt"));
  EXPECT_THAT(get_all_res_names(false), UnorderedElementsAre("graphic/images/x.png", "y.txt"));
  // Each of the two calls above reports its fallback once.
  EXPECT_EQ(log.count("не удалось получить все имена ресурсов из архива.\n"
                      "Попытка получить их из ОС..."),
            2);
}

TEST_F(Resources, without_an_archive_or_a_folder_there_are_no_names) {
  // A missing folder gives an empty list instead of an exception from the directory walk.
  std::filesystem::remove_all(dir.path("resources"));
  EXPECT_THAT(get_all_res_names(true), IsEmpty());
  EXPECT_THAT(get_all_res_names(false), IsEmpty());
}

TEST_F(Resources, json_is_parsed_strictly) {
  dir.write("resources/good.json", R"({"a": [1, 2]} )");
  EXPECT_EQ(load_json_from_res("good.json")["a"][1], 2);

  // An array left open, a comment after the value, and a second value after the first: each must
  // end in a parse error, while the trailing blank in good.json is accepted.
  for (const Cstr text : {R"([1, 2)", R"({"a": 1} // note)", R"({} {})"}) {
    dir.write("resources/bad.json", text);
    EXPECT_TRUE(has_in_order(error_of([] { load_json_from_res("bad.json"); }),
                             {R"(error while parsing JSON data from resource "bad.json":)",
                              "\n  [json.exception.parse_error"}))
        << text;
  }
  EXPECT_THAT(error_of([] { load_json_from_res("none.json"); }),
              StartsWith("error while opening file"));
}

TEST_F(Resources, a_failed_reopening_leaves_the_game_on_the_folder) {
  dir.write("resources/a.txt", "disk");
  open_archive({text_file("a.txt", "zip")});
  EXPECT_EQ(text_of(load_res("a.txt")), "zip");

  // With the zip gone the second init_archive must fail, and it must also drop the archive opened
  // before. Otherwise "a.txt" would still come out as "zip".
  std::filesystem::remove(dir.path("build/resources.zip"));
  const Log_capture log;
  init_archive();
  EXPECT_FALSE(ryx::archive);
  EXPECT_EQ(text_of(load_res("a.txt")), "disk");
  EXPECT_TRUE(has_in_order(log.text(),
                           {"ошибка при чтении архива игры: in ", "error while opening file",
                            R"(ресурсы будут грузиться с диска из папки "./../../resources/")"}));
}

TEST_F(Resources, an_archive_that_is_no_zip_is_not_used) {
  dir.write("build/resources.zip", "not a zip");
  const Log_capture log;
  init_archive();
  EXPECT_FALSE(ryx::archive);
  EXPECT_EQ(log.count("ошибка при чтении архива игры: in "), 1);
}

TEST_F(Resources, opening_the_archive_tells_where_from) {
  const Log_capture log;
  open_archive({text_file("a.txt", "zip")});
  EXPECT_EQ(
      log.count(R"(ресурсы будут грузиться из архива ")" + launch_dir + R"(./../resources.zip")"),
      1);
}

// Base members are built first, so the game folder exists when this constructor writes to it. The
// archive must be open before load_resources, and junk.png is there to be found but not decoded.
struct Lazy_sprites : Resources {
  Lazy_sprites() {
    Bitmap pixel(1, 1, Bitmap::rgba);
    pixel.bytes = {255, 0, 0, 255};
    const Bytes png = encode_png(pixel);
    write_archive({File(png, "ball.png"), text_file("junk.png", "junk")});
    init_archive();
    load_resources();
  }
};

TEST_F(Lazy_sprites, decode_on_first_lookup_only) {
  const Log_capture log;
  const auto first = ryx::store_sprite.find("ball.png");
  ASSERT_TRUE(first);
  // The opaque red pixel written by the fixture, converted to its palette index.
  EXPECT_EQ(first->image(0, 0), 254);
  EXPECT_EQ(first->mask.path(), "ball.png-mask");
  // The second lookup gives the stored sprite itself, and the single archive message below
  // confirms that the file was not read again.
  EXPECT_EQ(ryx::store_sprite.find("ball.png"), first);
  EXPECT_EQ(log.count(R"(Archive.get_file:"ball.png")"), 1);
}

// Two names are looked up twice, and each lookup writes both messages. A count of 2 for each
// message shows that the second lookup tried again instead of remembering the failure.
TEST_F(Lazy_sprites, a_failure_is_logged_twice_per_lookup_and_not_stored) {
  const Log_capture log;
  for (const Cstr name : {"none.png", "junk.png"})
    for (int lookup = 0; lookup < 2; ++lookup)
      EXPECT_FALSE(ryx::store_sprite.find(name)) << name;
  EXPECT_EQ(log.count(R"(не удалось найти спрайт с имененм "none.png")"), 2);
  EXPECT_EQ(log.count(R"(sprite "none.png" not finded)"), 2);
  EXPECT_EQ(log.count(R"(не удалось найти спрайт с имененм "junk.png")"), 2);
  EXPECT_EQ(log.count(R"(sprite "junk.png" not finded)"), 2);
}

TEST_F(Lazy_sprites, loading_again_forgets_the_decoded_sprites) {
  const auto first = ryx::store_sprite.find("ball.png");
  load_resources();
  // Loading again empties the store, so this lookup decodes the file anew and gives another object
  // than the one still held in first.
  EXPECT_NE(ryx::store_sprite.find("ball.png"), first);
}

} // namespace
