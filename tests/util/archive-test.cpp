/*
 * Checks archive reading by packing small entries with write_zip, or taking stored bad inputs, and
 * comparing what Archive returns, logs and throws. The fixture writes a fresh res.zip before each
 * of its tests; the plain tests build their own input. Archives are opened both by disk path and
 * from a File held in memory, and the two ways differ in their error prefix. Damaged entries are
 * made by patching header or data bytes of a valid zip.
 */
#include "util/file/archive.hpp"

#include "devkit/zip-writer.hpp"
#include "support/bad-inputs.hpp"
#include "support/checks.hpp"
#include "support/log-capture.hpp"
#include "support/temp-dir.hpp"
#include "util/file/file-reader.hpp"

namespace {

File file_of(cr<Str> path, cr<Str> text) { return {Bytes(text.begin(), text.end()), path}; }

Str text_of(cr<File> file) { return Str(file.text()); }

class Archive_test : public testing::Test {
protected:
  // Must stay declared above zip_path, whose initializer calls dir.path(): members are built in
  // declaration order.
  Temp_dir dir;
  Str zip_path = dir.path("res.zip");

  void SetUp() override {
    // The order here is the order the listing test expects. The set covers a folder entry, a file
    // inside it and a file of zero length.
    write_zip(zip_path, {file_of("graphic/images/x.png", "picture"), file_of("a/", ""),
                         file_of("a/b.png", "inner"), file_of("empty.txt", "")});
  }
};

TEST_F(Archive_test, opens_from_disk_and_from_memory) {
  const Archive from_disk(zip_path);
  EXPECT_EQ(from_disk.path(), zip_path);
  EXPECT_EQ(text_of(from_disk.get_file("a/b.png")), "inner");

  // The path is only a label here: the bytes come from zip_path, and the archive reports the
  // label.
  File bytes(mem_from_file(zip_path), "levels/map.zip");
  const Archive from_memory(std::move(bytes));
  EXPECT_EQ(from_memory.path(), "levels/map.zip");
  // Moving the File into the archive takes its data, while its path stays readable in the source.
  EXPECT_EQ(bytes.path(), "levels/map.zip");
  EXPECT_THAT(bytes.data, IsEmpty());
  EXPECT_EQ(text_of(from_memory.get_file("graphic/images/x.png")), "picture");
}

TEST_F(Archive_test, takes_backslashes_in_the_disk_path_for_slashes) {
  Log_capture log;
  Str written = zip_path;
  // Each separator turns into a backslash, so on a POSIX system the file is found only if the
  // constructor turns them back.
  std::ranges::replace(written, '/', '\\');
  const Archive archive(written);
  EXPECT_EQ(archive.path(), zip_path);
  EXPECT_THAT(log.text(), HasSubstr("Archive: load \"" + zip_path + "\""));
}

TEST_F(Archive_test, normalises_names_and_ignores_letter_case) {
  const Archive archive(zip_path);
  // In the first row backslashes become slashes, giving "./graphic//images/x.png"; then the "."
  // part and the doubled slash drop out. The last row shows that the returned path keeps the
  // letter case of the request, not that of the stored entry.
  const std::pair<Str, Str> cases[]{
      {".\\graphic\\\\images/x.png", "graphic/images/x.png"},
      {"./graphic\\images/x.png", "graphic/images/x.png"},
      {"graphic///images/./x.png", "graphic/images/x.png"},
      {"Graphic/Images/X.PNG", "Graphic/Images/X.PNG"},
  };
  for (const auto& [asked, path] : cases) {
    const File file = archive.get_file(asked);
    EXPECT_EQ(file.path(), path) << asked;
    EXPECT_EQ(text_of(file), "picture") << asked;
  }
}

TEST_F(Archive_test, logs_each_lookup_under_its_normalised_name) {
  const Archive archive(zip_path);
  // Starts after the archive is built, so the captured text belongs to the lookup alone.
  Log_capture log;
  archive.get_file("./graphic\\images/x.png");
  EXPECT_THAT(log.text(), HasSubstr("Archive.get_file:\"graphic/images/x.png\""));
}

TEST_F(Archive_test, gives_empty_and_folder_entries_as_empty_files_with_a_warning) {
  const Archive archive(zip_path);
  for (const Str name : {"empty.txt", "a/"}) {
    // A new capture per name, so the warning for the first entry cannot satisfy the check for the
    // second.
    Log_capture log;
    const File file = archive.get_file(name);
    // The result carries no path either, although the entry was found; the name appears only in
    // the warning.
    EXPECT_EQ(file.path(), "") << name;
    EXPECT_THAT(file.data, IsEmpty()) << name;
    EXPECT_THAT(log.text(), HasSubstr("Archive.get_file: file \"" + name + "\" is empty"));
  }
}

TEST_F(Archive_test, lists_names_in_archive_order_with_or_without_folders) {
  const Archive archive(zip_path);
  EXPECT_THAT(archive.get_all_names(true),
              ElementsAre("graphic/images/x.png", "a/", "a/b.png", "empty.txt"));
  EXPECT_THAT(archive.get_all_names(false),
              ElementsAre("graphic/images/x.png", "a/b.png", "empty.txt"));
}

TEST_F(Archive_test, reports_a_missing_entry_and_stays_usable) {
  const Archive archive(zip_path);
  // "a/b" is a prefix of the stored "a/b.png" and must not match it. "./" has nothing left after
  // normalising, so it is reported as an invalid name rather than as not found.
  const std::pair<Str, Str> cases[]{
      {"nothing.png", "Archive.get_file: zip_entry_open \"nothing.png\": entry not found"},
      {"a/b", "Archive.get_file: zip_entry_open \"a/b\": entry not found"},
      {"", "Archive.get_file: zip_entry_open \"\": invalid entry name"},
      {"./", "Archive.get_file: zip_entry_open \"\": invalid entry name"},
  };
  for (const auto& [name, message] : cases)
    EXPECT_EQ(error_of([&, &name = name] { archive.get_file(name); }), message);
  // After four failed lookups the same object still has to deliver an entry.
  EXPECT_EQ(text_of(archive.get_file("a/b.png")), "inner");
}

TEST(Archive, refuses_what_is_no_zip_archive) {
  const Temp_dir dir;
  const Str empty = dir.write("empty.zip", "");
  const Str text = dir.write("text.zip", "no zip at all");
  // Braces matter: the statement Archive(empty); would declare a variable called empty instead of
  // opening the file.
  EXPECT_EQ(error_of([&] { Archive{empty}; }), "Archive.c-tor: zip error (" + empty + ")");
  EXPECT_EQ(error_of([&] { Archive{text}; }), "Archive.c-tor: zip error (" + text + ")");
  EXPECT_EQ(error_of([] { Archive(File(Bytes{}, "m.zip")); }),
            "Archive.move c-tor: zip error (m.zip)");
  // Starting with the letters "PK" is not enough to pass as a zip.
  EXPECT_EQ(error_of([] { Archive(file_of("m.zip", "PK no zip")); }),
            "Archive.move c-tor: zip error (m.zip)");
}

TEST(Archive, passes_on_the_error_of_a_missing_disk_file) {
  const Temp_dir dir;
  const Str message = error_of([&] { Archive{dir.path("none.zip")}; });
  // A file that cannot be read is reported by the reading code, so the message lacks the prefix
  // used for bad zip content.
  EXPECT_THAT(message, Not(StartsWith("Archive.c-tor")));
  EXPECT_THAT(message, HasSubstr("none.zip"));
}

// An archive whose one entry "x.txt" is stored as `damage` leaves it.
Bytes damaged_archive(cr<Temp_dir> dir, const std::function<void(Bytes&)>& damage) {
  write_zip(dir.path("d.zip"), {file_of("x.txt", Str(200, 'x'))});
  // Only the copy in memory is damaged; d.zip itself is written anew on each call.
  Bytes bytes = mem_from_file(dir.path("d.zip"));
  damage(bytes);
  return bytes;
}

// Zip headers store numbers low byte first: bytes 5 and 1 give 5 + 256 = 261. Both at and at + 1
// must lie inside the data.
std::uint16_t read_u16(cr<Bytes> bytes, std::size_t at) { return bytes[at] | bytes[at + 1] << 8; }

// Offset of the first central directory header, found by its signature. The signature has to be
// present: otherwise the result is bytes.size(), which is no valid index.
std::size_t central_header(cr<Bytes> bytes) {
  const Bytes signature{'P', 'K', 1, 2};
  return std::search(bytes.begin(), bytes.end(), signature.begin(), signature.end()) -
         bytes.begin();
}

TEST(Archive, reports_damaged_or_unsupported_entry_data) {
  const Temp_dir dir;
  const std::function<void(Bytes&)> damages[]{
      [](Bytes& bytes) { // the first byte of the deflated data
        // A local header has 30 fixed bytes, then the name and the extra field, whose lengths
        // stand at 26 and 28. For "x.txt" without an extra field the data starts at 30 + 5 + 0 =
        // 35.
        bytes[30 + read_u16(bytes, 26) + read_u16(bytes, 28)] ^= 0xFF;
      },
      [](Bytes& bytes) { // an unknown compression method
        // The method is stored twice, in the local header and in the central directory; both
        // copies are changed so that they still agree.
        bytes[8] = bytes[central_header(bytes) + 10] = 77;
      },
  };
  for (cr<std::function<void(Bytes&)>> damage : damages) {
    // Built outside error_of, so opening has to succeed: the damage may show only when the entry
    // is extracted.
    const Archive archive(File(damaged_archive(dir, damage), "d.zip"));
    EXPECT_EQ(error_of([&] { archive.get_file("x.txt"); }),
              "Archive.get_file: zip_entry_noallocread: extracting data using no memory "
              "allocation");
  }
}

TEST(Zip_error, names_the_codes_of_the_table) {
  // The last two codes have no text in the table; they still throw, with nothing after the
  // context.
  const std::pair<int, Str> cases[]{
      {-1, "ctx: not initialized"},
      {-18, "ctx: extracting data using no memory allocation"},
      {-29, "ctx: fwrite error"},
      {-30, "ctx: "},
      {-1000, "ctx: "},
  };
  for (const auto& [code, message] : cases)
    EXPECT_EQ(error_of([code = code] { check_zip_error(code, "ctx"); }), message);
  // Zero and positive values are not errors, even 29, whose negative counterpart is one.
  for (const int code : {0, 1, 29})
    EXPECT_NO_THROW(check_zip_error(code, "ctx"));
}

} // namespace

namespace {

// Archives that declared gigabytes for a few bytes: refused before anything is allocated.
TEST(Archive, refuses_entries_declaring_more_than_their_data_can_give) {
  // The sizes sit 16 below the limits of 32 and 64 bits: 4294967296 - 16 and 18446744073709551616
  // - 16. Arithmetic that adds a little to them could wrap to a small number.
  const std::tuple<Str, Str, Str> cases[]{
      {"zip/declared-size-4gib-alloc.zip", "big.bin", "declares 4294967280 bytes, more than"},
      {"zip/declared-size-zip64-length-error.zip", "", "declares 18446744073709551600 bytes"},
      {"zip/zip-declared-size-alloc", "graphic/images/palettes/default.png", "declares "},
  };
  for (const auto& [fixture, entry, reason] : cases) {
    const Archive archive(File(bad_input(fixture), fixture));
    // A row with an empty entry uses the first file listed. at(0) throws outside error_of, so a
    // fixture without files fails the test instead of passing as a refusal.
    const Str name = entry.empty() ? archive.get_all_names(false).at(0) : entry;
    EXPECT_TRUE(
        has_in_order(error_of([&] { archive.get_file(name); }), {"Archive.get_file: ", reason}))
        << fixture;
  }
}

// Each listed name is found again, whatever separators it was stored with.
TEST(Archive, finds_every_listed_name_and_ignores_case) {
  const Archive archive(File(bad_input("zip/names-case-and-slashes.zip"), "names.zip"));
  const Strs names = archive.get_all_names(false);
  // Names are listed with doubled slashes and leading "./" intact, so a lookup that normalises
  // only the request would miss the last two.
  EXPECT_THAT(names, ElementsAre("A.txt", "a.txt", "dir/win.txt", "x//y.txt", "./dot.txt"));
  for (cr<Str> name : names)
    EXPECT_FALSE(archive.get_file(name).data.empty()) << name;
  // Two entries differ only in letter case; a spelling that matches neither exactly must give the
  // contents that "A.txt" gives.
  EXPECT_EQ(text_of(archive.get_file("a.TXT")), text_of(archive.get_file("A.txt")));
  EXPECT_EQ(text_of(archive.get_file("DIR\\WIN.txt")), text_of(archive.get_file("dir/win.txt")));
}

} // namespace
