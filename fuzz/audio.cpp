// The audio loader as sound loading uses it: the stream's magic chooses the file's extension (the
// size chooses among the others); a sound that loads is decoded to the end.
#include <algorithm>
#include <string_view>

#include "engine/sound/audio-loader.hpp"
#include "engine/sound/packet-decoder.hpp"
#include "support/fuzz-env.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  const Bytes bytes(data, data + size);
  static const Cstr others[]{"a.raw", "a.opus", "a.mp3", "a.vorbis"};
  const auto starts_with = [&](std::string_view magic) {
    return size >= magic.size() && std::equal(magic.begin(), magic.end(), data);
  };
  const Str name = starts_with("OggS")   ? "a.ogg"
                   : starts_with("fLaC") ? "a.flac"
                                         : others[size % std::size(others)];
  refused_or_done([&] {
    const auto audio = std::make_shared<const Audio>(load_audio_from_memory(File(bytes, name)));
    const auto decoder = make_packet_decoder(audio);
    for (int packet = 0; packet < 4096 && !decoder->decode(4096).empty(); ++packet) {
    }
  });
  return 0;
}
