/*
 * Feeds libFLAC from a byte span through callbacks and hands out the decoded samples in whatever
 * portions the caller asks for. The constructor decodes the metadata, which fills State::info; an
 * empty info marks a stream that failed to open. Each read drains State::pending and, when that
 * runs dry, has decode_more process further frames, whose samples on_write puts there. The read
 * variants differ only in how they convert the 32-bit samples.
 */
#include "engine/sound/flac-stream.hpp"

#include <FLAC/stream_decoder.h>
#include <algorithm>

// Handed to libFLAC as the client pointer. It lives on the heap, so its address stays the same for
// as long as the decoder uses it.
struct Flac_stream::State {
  std::span<const std::uint8_t> data;
  // Never beyond data.size(): on_read advances by what is left at most and on_seek refuses larger
  // offsets. The subtraction in on_read relies on this.
  std::size_t read_pos = 0;
  FLAC__StreamDecoder* decoder = nullptr;
  std::optional<Info> info;
  std::vector<std::int32_t> pending; // decoded, left-aligned to 32 bits, interleaved
  // Samples before this index have been handed out; equal to pending.size() when nothing is left.
  std::size_t pending_pos = 0;

  // Decodes frames until some samples are pending; false at the end of the stream.
  bool decode_more() {
    // Drops the old samples, so call it only once all of them have been handed out.
    pending.clear();
    pending_pos = 0;
    // One step of the decoder need not deliver samples, for instance when a damaged frame is
    // skipped, hence the loop.
    while (pending.empty()) {
      // Past READ_FRAME come the end of the stream and the failures.
      if (FLAC__stream_decoder_get_state(decoder) > FLAC__STREAM_DECODER_READ_FRAME ||
          !FLAC__stream_decoder_process_single(decoder))
        return false;
    }
    return true;
  }
};

namespace {

using State = Flac_stream::State;

State& state_of(void* client) { return *static_cast<State*>(client); }

FLAC__StreamDecoderReadStatus on_read(const FLAC__StreamDecoder*, FLAC__byte buffer[],
                                      std::size_t* bytes, void* client) {
  State& state = state_of(client);
  const std::size_t count = std::min(*bytes, state.data.size() - state.read_pos);
  std::copy_n(state.data.data() + state.read_pos, count, buffer);
  state.read_pos += count;
  *bytes = count;
  // Zero bytes means the end: libFLAC asks for at least one, so count is 0 only when the data is
  // used up.
  return count ? FLAC__STREAM_DECODER_READ_STATUS_CONTINUE
               : FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM;
}

FLAC__StreamDecoderSeekStatus on_seek(const FLAC__StreamDecoder*, FLAC__uint64 offset,
                                      void* client) {
  State& state = state_of(client);
  // An offset equal to the size is allowed; the next read then reports the end.
  if (offset > state.data.size())
    return FLAC__STREAM_DECODER_SEEK_STATUS_ERROR;
  state.read_pos = offset;
  return FLAC__STREAM_DECODER_SEEK_STATUS_OK;
}

FLAC__StreamDecoderTellStatus on_tell(const FLAC__StreamDecoder*, FLAC__uint64* offset,
                                      void* client) {
  *offset = state_of(client).read_pos;
  return FLAC__STREAM_DECODER_TELL_STATUS_OK;
}

FLAC__StreamDecoderLengthStatus on_length(const FLAC__StreamDecoder*, FLAC__uint64* length,
                                          void* client) {
  *length = state_of(client).data.size();
  return FLAC__STREAM_DECODER_LENGTH_STATUS_OK;
}

FLAC__bool on_eof(const FLAC__StreamDecoder*, void* client) {
  const State& state = state_of(client);
  return state.read_pos >= state.data.size();
}

FLAC__StreamDecoderWriteStatus on_write(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                        const FLAC__int32* const channels[], void* client) {
  State& state = state_of(client);
  const uint count = frame->header.channels;
  const uint bits = frame->header.bits_per_sample;
  // Refusing another channel count keeps pending a whole number of frames, on which read relies. A
  // depth of 0 or above 32 would make the shift below undefined.
  if (!state.info || count != state.info->channels || bits == 0 || bits > 32)
    return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
  // Puts the top bit of each depth at bit 31, so the converters need not know the depth: a 16-bit
  // 1 is shifted by 16 to 65,536, an 8-bit 1 by 24 to 16,777,216.
  const uint shift = 32 - bits;
  // libFLAC gives one array per channel; the loops interleave them, for stereo as L0 R0 L1 R1. The
  // shift is done unsigned so that negative samples lose their upper sign bits without signed
  // overflow.
  for (uint i = 0; i < frame->header.blocksize; ++i)
    for (uint channel = 0; channel < count; ++channel)
      state.pending.push_back(
          static_cast<std::int32_t>(static_cast<std::uint32_t>(channels[channel][i]) << shift));
  return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

void on_metadata(const FLAC__StreamDecoder*, const FLAC__StreamMetadata* metadata, void* client) {
  // STREAMINFO is the block that holds the format; it arrives while the constructor runs, before
  // the first frame.
  if (metadata->type != FLAC__METADATA_TYPE_STREAMINFO)
    return;
  const auto& header = metadata->data.stream_info;
  state_of(client).info = Flac_stream::Info{header.channels, header.sample_rate,
                                            header.bits_per_sample, header.total_samples};
}

// Damaged frames are skipped; what can be decoded still plays.
void on_error(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void*) {}

} // namespace

Flac_stream::Flac_stream(std::span<const std::uint8_t> data) : _state(std::make_unique<State>()) {
  _state->data = data;
  _state->decoder = FLAC__stream_decoder_new();
  // Without a decoder info stays empty, so read returns 0 and never touches the null pointer.
  if (!_state->decoder)
    return;
  // The header may have been stored before a later metadata block fails; the reset then keeps info
  // from announcing a stream that did not open.
  if (FLAC__stream_decoder_init_stream(_state->decoder, on_read, on_seek, on_tell, on_length,
                                       on_eof, on_write, on_metadata, on_error,
                                       _state.get()) != FLAC__STREAM_DECODER_INIT_STATUS_OK ||
      !FLAC__stream_decoder_process_until_end_of_metadata(_state->decoder))
    _state->info.reset();
}

Flac_stream::~Flac_stream() {
  // Null when libFLAC could not create the decoder.
  if (_state->decoder)
    FLAC__stream_decoder_delete(_state->decoder);
}

cr<std::optional<Flac_stream::Info>> Flac_stream::info() const { return _state->info; }

// Copies across frame borders and keeps the surplus for the next call. With 4,096 stereo frames
// pending (8,192 samples), a request for 1,000 frames takes 2,000 samples and leaves 6,192.
template <class Sample, class Convert>
std::size_t Flac_stream::read(Sample* out, std::size_t frames, Convert convert) {
  if (!_state->info)
    return 0;
  const std::size_t channels = _state->info->channels;
  const std::size_t wanted = frames * channels;
  std::size_t done = 0;
  while (done < wanted) {
    // Decodes only when pending is used up. At the end of the stream the loop stops with what it
    // has, so a short count is normal there.
    if (_state->pending_pos == _state->pending.size() && !_state->decode_more())
      break;
    const std::size_t count = std::min(wanted - done, _state->pending.size() - _state->pending_pos);
    const std::int32_t* from = _state->pending.data() + _state->pending_pos;
    std::transform(from, from + count, out + done, convert);
    _state->pending_pos += count;
    done += count;
  }
  // Exact: both wanted and the pending samples are whole numbers of frames, so no part of a frame
  // is lost.
  return done / channels;
}

std::size_t Flac_stream::read_s16(std::int16_t* out, std::size_t frames) {
  // The upper half of the aligned value: 16-bit samples come back unchanged, deeper ones lose
  // their low bits.
  return read(out, frames,
              [](std::int32_t sample) { return static_cast<std::int16_t>(sample >> 16); });
}

std::size_t Flac_stream::read_f32(float* out, std::size_t frames) {
  return read(out, frames, [](std::int32_t sample) {
    // Divides by 2^31, so the lowest value gives -1 and a 16-bit 16,384, aligned to 2^30, gives
    // 0.5.
    return static_cast<float>(static_cast<double>(sample) / 2'147'483'648.0);
  });
}
