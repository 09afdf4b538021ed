/*
 * Runs the reader, the writer, replace_file and the path helpers on real files in temporary
 * folders, checking contents and exact error texts. Each test that needs a folder makes its own,
 * so names can repeat between tests. Several tests carry on with an object after a refused call,
 * to show which state the failure leaves behind.
 */
#include <filesystem>

#include "support/checks.hpp"
#include "support/log-capture.hpp"
#include "support/temp-dir.hpp"
#include "util/file/file-reader.hpp"
#include "util/file/file-writer.hpp"
#include "util/file/path.hpp"

namespace {

namespace fs = std::filesystem;

TEST(File_reader, reads_whole_files_and_pieces) {
  const Temp_dir dir;
  const Str name = dir.write("five", "abcde");
  File_reader reader(name);
  EXPECT_EQ(reader.size(), 5u);
  std::array<char, 3> piece{};
  reader.read(piece.data(), 3);
  EXPECT_EQ(Str(piece.data(), 3), "abc");
  // The message gives the end the read would reach and the file's size: 3 bytes read plus 3 more
  // is 6 of 5.
  EXPECT_EQ(error_of([&] { reader.read(piece.data(), 3); }),
            "попытка прочитать данных из файла больше, чем есть (6/5)");
  // A count that would wrap the end position around is still too many.
  EXPECT_THAT(error_of([&] { reader.read(piece.data(), ~std::uint64_t{0}); }),
              StartsWith("попытка прочитать данных из файла больше, чем есть ("));
  // The two refused reads did not move the position, so the bytes after "abc" come next.
  reader.read(piece.data(), 2);
  EXPECT_EQ(Str(piece.data(), 2), "de");
  // Returns the whole file although the position is already at its end, and does so again in the
  // next check.
  EXPECT_EQ(reader.read_all(), (Bytes{'a', 'b', 'c', 'd', 'e'}));
  EXPECT_EQ(mem_from_file(dir.path() + "five"), reader.read_all());
  EXPECT_EQ(error_of([&] { reader.read(nullptr, 1); }), "bad output data (dst is null)");
  reader.close();
  // A closed reader reports an error rather than an empty result.
  EXPECT_EQ(error_of([&] { reader.read_all(); }), "bad file for reading data");
}

TEST(File_reader, empty_file_has_nothing_to_read) {
  const Temp_dir dir;
  File_reader reader(dir.write("empty", ""));
  EXPECT_EQ(reader.size(), 0u);
  EXPECT_THAT(reader.read_all(), IsEmpty());
  char byte = 0;
  // Reading zero bytes at the end is allowed; only a count above zero goes past it.
  reader.read(&byte, 0);
  EXPECT_EQ(error_of([&] { reader.read(&byte, 1); }),
            "попытка прочитать данных из файла больше, чем есть (1/0)");
}

TEST(File_reader, file_that_shrank_after_opening_fails_to_read) {
  const Temp_dir dir;
  File_reader reader(dir.write("shrinking", Str(1000, 'x')));
  // The reader was opened on 1000 bytes. With 10 left, the read has to fail instead of returning a
  // short or padded result.
  fs::resize_file(dir.path("shrinking"), 10);
  EXPECT_EQ(error_of([&] { reader.read_all(); }), "bad file for reading data");
}

TEST(File_reader, reports_what_it_cannot_open) {
  const Temp_dir dir;
  const Log_capture log;
  EXPECT_EQ(error_of([] { File_reader(""); }), "file name is empty");
  const Str missing = dir.path("missing");
  EXPECT_EQ(error_of([&] { File_reader{missing}; }), "error while opening file \"" + missing + '"');
  EXPECT_THAT(log.text(), HasSubstr("Debug   | util/file/file-reader.cpp:"));
  EXPECT_THAT(log.text(), HasSubstr(": opening file \"" + missing + "\"...\n"));
  // A directory exists but is refused at opening, with the message used for a missing file.
  EXPECT_EQ(error_of([&] { File_reader{dir.path()}; }),
            "error while opening file \"" + dir.path() + '"');
}

TEST(File_writer, creates_or_truncates_and_appends) {
  const Temp_dir dir;
  // The old content is longer than the new: without truncation the result would be "abcdtext".
  const Str name = dir.write("out", "old text");
  {
    // The block ends the writer's life before the file is read back.
    File_writer writer(name);
    writer.write("ab", 2);
    writer.write(nullptr, 0);
    writer.write("cd", 2);
    // Null is refused only with a count above zero, and the refusal leaves the bytes already
    // written as they are.
    EXPECT_EQ(error_of([&] { writer.write(nullptr, 1); }), "input data (dst) is null");
  }
  EXPECT_EQ(dir.read("out"), "abcd");
  // A backslash separates like a slash.
  fs::create_directory(dir.path("sub"));
  // The temporary writer is destroyed at the end of this statement, so the next line sees its
  // output.
  File_writer(dir.path() + "sub\\new").write("x", 1);
  EXPECT_EQ(dir.read("sub/new"), "x");

  EXPECT_EQ(error_of([] { File_writer(""); }), "file name is empty");
  const Str nowhere = dir.path("missing/out");
  EXPECT_EQ(error_of([&] { File_writer{nowhere}; }), "error while opening file \"" + nowhere + '"');
}

TEST(File_writer, full_disk_is_an_error) {
  // A Linux device on which writing fails as on a full disk. The 100 bytes would fit into a stream
  // buffer, yet the error has to appear in the write call itself, not later at closing.
  File_writer writer("/dev/full");
  const Bytes bytes(100, 7);
  EXPECT_EQ(error_of([&] { writer.write(bytes.data(), bytes.size()); }),
            "bad file for writing data");
  // The stream has failed: any further write is refused, an empty one still does nothing.
  EXPECT_EQ(error_of([&] { writer.write(nullptr, 1); }), "bad file for writing data");
  // The refused write above passed null as well but got the message about the file, so the
  // stream's state is checked before the pointer, and a count of zero before both.
  writer.write(nullptr, 0);
}

TEST(Replace_file, swaps_in_the_new_content_and_leaves_no_draft) {
  const Temp_dir dir;
  dir.write("old", "old");
  replace_file(dir.path("old"), "new", 3);
  replace_file(dir.path("fresh"), "", 0);
  EXPECT_EQ(dir.read("old"), "new");
  EXPECT_EQ(dir.read("fresh"), "");
  // A leftover draft would show up as a third name.
  EXPECT_THAT(files_in_dir(dir.path()), UnorderedElementsAre(dir.path("old"), dir.path("fresh")));

  // A link stays a link; the file it names gets the content.
  fs::create_symlink(dir.path("old"), dir.path("link"));
  // Replacing the link itself would leave "old" with its former text.
  replace_file(dir.path("link"), "via link", 8);
  EXPECT_TRUE(fs::is_symlink(dir.path("link")));
  EXPECT_EQ(dir.read("old"), "via link");
}

TEST(Path, file_stem_drops_the_last_extension_only) {
  // Only the part after the last separator counts, so the dot in "dir.d" is no extension. A
  // leading dot does not start one either.
  const std::pair<Str, Str> cases[]{{"graphic/images/palettes/default.png", "default"},
                                    {"archive.tar.gz", "archive.tar"},
                                    {"dir.d/plain", "plain"},
                                    {".hidden", ".hidden"},
                                    {"a\\b.png", "b"}};
  for (const auto& [path, stem] : cases)
    EXPECT_EQ(get_file_stem(path), stem) << path;
}

TEST(Path, files_in_dir_lists_each_folder_before_its_contents_and_follows_no_link) {
  const Temp_dir dir;
  dir.write("f", "");
  dir.write("d/g", "");
  dir.write("d/e/h", "");
  // The link leads from "d" back to the root of the test folder, so following it would go round in
  // circles. It is listed like any entry but not entered.
  fs::create_directory_symlink("..", dir.path("d/loop"));

  const Strs names = files_in_dir(dir.path());
  EXPECT_THAT(names, UnorderedElementsAre(dir.path("f"), dir.path("d"), dir.path("d/g"),
                                          dir.path("d/e"), dir.path("d/e/h"), dir.path("d/loop")));
  // Position of a name in the list, or the list's length when it is missing.
  const auto at = [&](cr<Str> name) {
    return std::ranges::find(names, dir.path(name)) - names.begin();
  };
  EXPECT_LT(at("d"), at("d/g"));
  EXPECT_LT(at("d"), at("d/e"));
  // "d/e" has a single entry, so that entry must follow directly. The order of "d/g" and "d/e"
  // depends on the file system and is left open.
  EXPECT_EQ(at("d/e") + 1, at("d/e/h"));
  EXPECT_THROW(files_in_dir(dir.path("missing")), fs::filesystem_error);
}

TEST(Path, make_dir_creates_one_folder_once) {
  const Temp_dir dir;
  make_dir_if_not_exists(dir.path("a"));
  make_dir_if_not_exists(dir.path("a"));
  make_dir_if_not_exists(dir.path() + "a\\b");
  EXPECT_TRUE(fs::is_directory(dir.path("a/b")));
  // Only the last folder is created; a missing parent is an error.
  EXPECT_THROW(make_dir_if_not_exists(dir.path("x/y")), fs::filesystem_error);
  EXPECT_EQ(with_forward_slashes("a\\b/c"), "a/b/c");
}

} // namespace
