// Packs resource trees into one archive. A name that two trees hold fails the build.
#include <algorithm>
#include <filesystem>

#include "devkit/tool.hpp"
#include "devkit/zip-writer.hpp"
#include "util/file/file-reader.hpp"
#include "util/file/path.hpp"

int main(int argc, char** argv) {
  return run_tool(argc, argv, "OUT.zip ROOT...", 2, [](cr<Strs> args) {
    std::vector<File> files;
    for (cr<Str> root : std::span(args).subspan(1))
      for (const std::filesystem::path path : files_in_dir(root))
        if (is_regular_file(path))
          files.emplace_back(mem_from_file(path), path.lexically_relative(root));
    std::ranges::sort(files, {}, &File::path);
    write_zip(args[0], files);
  });
}
