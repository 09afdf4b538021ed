/*
 * Chooses a codec by file extension, opens the matching stream class just long enough to read its
 * header, and returns an Audio that holds those facts beside its own copy of the undecoded bytes.
 * load_audio_from_memory is the entry that dispatches; load_flac and load_vorbis can also be
 * called directly and use the path for the resource and for error texts. Raw files have no header,
 * so their facts are fixed here.
 */
#include "engine/sound/audio-loader.hpp"

#include <filesystem>
#include <unordered_map>

#include "engine/sound/flac-stream.hpp"
#include "engine/sound/vorbis-stream.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

namespace {

void log_header(cr<Audio> audio) {
  ryx::log_debug() << "channels: " << audio.channels;
  ryx::log_debug() << "compression: " << static_cast<std::uint32_t>(audio.compression);
  ryx::log_debug() << "format: " << static_cast<std::uint32_t>(audio.format);
  ryx::log_debug() << "frequency: " << audio.frequency;
  ryx::log_debug() << "data.sz: " << audio.data.size();
  ryx::log_debug() << "samples: " << audio.samples;
}

// Any other depth is refused: a 24-bit file throws although Flac_stream itself could decode it.
Audio::Format flac_format(uint bits_per_sample) {
  switch (bits_per_sample) {
    case 8: return Audio::Format::pcm_8;
    case 16: return Audio::Format::pcm_16;
    case 32: return Audio::Format::pcm_float;
    default: throw ryx::Error("Error while reading FLAC sample format");
  }
}

Audio::Compression compression_of(cr<Str> path) {
  using enum Audio::Compression;
  static const std::unordered_map<Str, Audio::Compression> by_extension{
      {".vorbis", vorbis}, {".ogg", vorbis}, {".opus", opus}, {".flac", flac},
      {".raw", raw},       {".dat", raw},    {".bin", raw},
  };
  // Only the last extension counts, and it must match exactly: "a.b.ogg" is Vorbis, while "a.OGG"
  // is not in the table and throws.
  const auto found = by_extension.find(std::filesystem::path(path).extension());
  if (found == by_extension.end())
    throw ryx::Error("error format detection for audio file " + in_quotes(path));
  return found->second;
}

} // namespace

Audio load_flac(cr<Bytes> data, cr<Str> path) {
  // The stream only borrows the bytes and is gone when the function returns; the Audio keeps a
  // copy of its own.
  const Flac_stream stream(data);
  if (!stream.info())
    throw ryx::Error("damaged FLAC file " + in_quotes(path));
  cr<Flac_stream::Info> info = *stream.info();
  // Flac_stream::read divides by the channel count, so a header with zero channels must not get
  // past this point.
  if (info.channels == 0 || info.frequency == 0)
    throw ryx::Error("damaged FLAC file " + in_quotes(path) + ": " + std::to_string(info.channels) +
                     " channels at " + std::to_string(info.frequency) + " Hz");
  Audio audio(path);
  audio.compression = Audio::Compression::flac;
  audio.format = flac_format(info.bits_per_sample);
  audio.channels = info.channels;
  audio.frequency = info.frequency;
  // Stays 0 when the header does not state the length.
  audio.samples = static_cast<uint>(info.frames);
  audio.data = data;
  log_header(audio);
  return audio;
}

Audio load_vorbis(cr<Bytes> data, cr<Str> path) {
  const Vorbis_stream stream(data);
  if (!stream.is_open())
    throw ryx::Error("damaged Ogg Vorbis file " + in_quotes(path));
  Audio audio(path);
  audio.compression = Audio::Compression::vorbis;
  // Fixed, not read from the header: Vorbis has no sample depth of its own.
  audio.format = Audio::Format::pcm_float;
  audio.channels = stream.channels();
  audio.frequency = stream.frequency();
  audio.samples = stream.frames();
  audio.data = data;
  log_header(audio);
  return audio;
}

Audio load_audio_from_memory(cr<File> file) {
  // The path supplies the extension, so bytes without one cannot be assigned a codec.
  if (file.path().empty())
    throw ryx::Error("load_audio_from_memory: file.path is empty");
  switch (compression_of(file.path())) {
    // Taken as 8-bit mono, one byte per sample, so the byte count is also the frame count: 88,200
    // bytes last two seconds at 44,100 Hz. The compression keeps its default, raw.
    case Audio::Compression::raw: {
      Audio audio(file.path());
      audio.format = Audio::Format::pcm_8;
      audio.channels = 1;
      audio.frequency = 44'100;
      audio.samples = static_cast<uint>(file.data.size());
      audio.data = file.data;
      return audio;
    }
    // Known by its extension but refused, with a message that differs from the one for an unknown
    // extension.
    case Audio::Compression::opus: throw ryx::Error("need impl for Opus loader");
    case Audio::Compression::flac: return load_flac(file.data, file.path());
    case Audio::Compression::vorbis: return load_vorbis(file.data, file.path());
    // Covers mp3, which the enum has but compression_of never returns.
    default: throw ryx::Error("unsupported audio compression format");
  }
}
