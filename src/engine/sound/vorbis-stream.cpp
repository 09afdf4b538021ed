/*
 * Lets libvorbisfile read an Ogg Vorbis stream from memory through read, seek and tell callbacks.
 * The constructor opens the stream and checks its channels and rate, and it keeps the decoder only
 * if all of that succeeds. Each read then continues where the last one ended and interleaves the
 * separate channel arrays of the library.
 */
#include "engine/sound/vorbis-stream.hpp"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

// The library keeps a pointer to this object for its callbacks, so the object must not move; it
// lives on the heap for that reason.
struct Vorbis_stream::File {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
  OggVorbis_File vorbis{};
  bool opened = false;

  ~File() {
    if (opened)
      ov_clear(&vorbis);
  }

  static std::size_t read(void* dst, std::size_t size, std::size_t count, void* self) {
    auto& file = *static_cast<File*>(self);
    if (size == 0)
      return 0;
    // Only whole units are delivered: with `size` 1, `count` 4096 and 300 bytes left, it copies
    // 300, and the next call returns 0 for the end.
    const std::size_t units = std::min(count, (file.bytes.size() - file.at) / size);
    std::memcpy(dst, file.bytes.data() + file.at, units * size);
    file.at += units * size;
    return units;
  }

  static int seek(void* self, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<File*>(self);
    const auto size = static_cast<ogg_int64_t>(file.bytes.size());
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(file.at)
                                                  : size;
    // Compares without adding first, so a huge offset cannot overflow. With 1000 bytes and `at`
    // 400, SEEK_CUR accepts offsets from -400 to 600; the end itself is a valid position.
    if (offset < -base || offset > size - base)
      return -1;
    file.at = static_cast<std::size_t>(base + offset);
    return 0;
  }

  static long tell(void* self) { return static_cast<long>(static_cast<File*>(self)->at); }
};

namespace {

constexpr uint most_channels = 8; // as many as an OpenAL format holds

} // namespace

Vorbis_stream::Vorbis_stream(std::span<const std::uint8_t> data) {
  // The upper limit keeps each position within a long, which has only 32 bits on some platforms.
  if (data.empty() || data.size() > INT_MAX)
    return;
  auto file = std::make_unique<File>();
  file->bytes = data;
  // There is no close callback, because the bytes belong to the caller.
  const ov_callbacks callbacks{File::read, File::seek, nullptr, File::tell};
  if (ov_open_callbacks(file.get(), &file->vorbis, nullptr, 0, callbacks) != 0)
    return;
  // Set only after a successful open: the library cleans up after a failed one itself, and
  // ov_clear must not follow.
  file->opened = true;
  const vorbis_info* info = ov_info(&file->vorbis, -1);
  if (!info || info->channels < 1 || uint(info->channels) > most_channels || info->rate < 1 ||
      info->rate > INT_MAX)
    return;
  _channels = static_cast<uint>(info->channels);
  _frequency = static_cast<uint>(info->rate);
  const ogg_int64_t total = ov_pcm_total(&file->vorbis, -1);
  _frames = total > 0 ? static_cast<uint>(std::min<ogg_int64_t>(total, UINT_MAX)) : 0;
  // Stored last, so after an early return the stream counts as not open and the local pointer
  // frees the decoder.
  _file = std::move(file);
}

Vorbis_stream::~Vorbis_stream() = default;

uint Vorbis_stream::read(float* out, uint channels, uint floats) {
  if (!_file || channels != _channels || floats < channels)
    return 0;
  const uint wanted = floats / channels;
  uint done = 0;
  // One library call often gives fewer frames than asked for, so the loop goes on until the
  // request is met or the stream ends.
  while (done < wanted) {
    float** pcm = nullptr;
    int section = 0;
    const long got = ov_read_float(
        &_file->vorbis, &pcm, static_cast<int>(std::min<uint>(wanted - done, INT_MAX)), &section);
    if (got == OV_HOLE)
      continue; // a gap in the data: the decoder goes on after it
    if (got <= 0)
      break;
    const vorbis_info* info = ov_info(&_file->vorbis, section);
    if (!info || uint(info->channels) != _channels || uint(info->rate) != _frequency)
      break;
    // `pcm` points into the decoder's own memory, which the next call reuses, so the frames are
    // copied out now.
    for (long frame = 0; frame < got; ++frame)
      for (uint channel = 0; channel < channels; ++channel)
        out[(done + frame) * channels + channel] = pcm[channel][frame];
    done += static_cast<uint>(got);
  }
  return done;
}
