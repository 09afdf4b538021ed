// FLAC streams: the loader's header checks, then decoding every frame as the sound manager does.
#include "engine/sound/audio-loader.hpp"
#include "engine/sound/packet-decoder.hpp"
#include "support/fuzz-env.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  refused_or_done([&] {
    const auto audio = std::make_shared<const Audio>(load_flac(Bytes(data, data + size), "f.flac"));
    const auto decoder = make_packet_decoder(audio);
    for (int packet = 0; packet < 4096 && !decoder->decode(4096).empty(); ++packet) {
    }
  });
  return 0;
}
