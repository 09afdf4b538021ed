// Ogg Vorbis streams read straight through the stream class, in packets of varying size.
#include <vector>

#include "engine/sound/vorbis-stream.hpp"
#include "support/fuzz-env.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_setup();
  Vorbis_stream stream({data, size});
  if (!stream.is_open())
    return 0;
  if (stream.channels() == 0 || stream.frequency() == 0)
    finding("an open stream without channels or sample rate");
  std::vector<float> out(4096 * stream.channels());
  for (int packet = 0; packet < 4096; ++packet) {
    // Cycles through the full buffer, a half, a quarter and an eighth: for stereo 8192, 4096, 2048
    // and 1024 floats, each a whole number of frames.
    const uint floats = uint(out.size()) >> (packet % 4);
    const uint frames = stream.read(out.data(), stream.channels(), floats);
    // The stream counts frames, the request counts floats, hence the multiplication.
    if (frames * stream.channels() > floats)
      finding("more frames read than asked for");
    if (frames == 0)
      break;
  }
  return 0;
}
