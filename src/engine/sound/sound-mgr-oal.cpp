/*
 * Plays stored sounds through OpenAL by streaming. Starting a sound looks up its Audio, makes a
 * decoder, fills a few buffers, queues them on a new source and enters the source in a table under
 * a fresh id. From then on a background thread wakes at a fixed period, refills the buffers that
 * have been played and removes the sources that have stopped. The public methods and that thread
 * share the tables and the OpenAL context, and one mutex keeps them apart.
 */
#include "engine/sound/sound-mgr-oal.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <atomic>
#include <chrono>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/sound/oal-format.hpp"
#include "engine/sound/packet-decoder.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/text.hpp"

namespace {

Cstr oal_error_to_str(ALenum code) {
  switch (code) {
    case AL_INVALID_NAME: return "OAL invalid name";
    case AL_INVALID_ENUM: return "OAL invalid enum";
    case AL_INVALID_VALUE: return "OAL invalid value";
    case AL_INVALID_OPERATION: return "OAL invalid operation";
    case AL_OUT_OF_MEMORY: return "OAL out of memory";
    default: return "OAL no errors";
  }
}

// Throws ryx::Error when the OpenAL call before it failed; `name` says which call that was.
void check_oal_error(Cstr name) {
  if (const ALenum code = alGetError(); code != AL_NO_ERROR)
    throw ryx::Error(Str("error in OAL function: ") + name + " - " + oal_error_to_str(code));
}

// The default device with a current context, closed again with its object.
class Oal_device : Non_copyable {
public:
  Oal_device() {
    ryx::log_debug() << "init OpenAL";
    _device = alcOpenDevice(nullptr);
    if (!_device)
      throw ryx::Error(Str("alcOpenDevice error ") + oal_error_to_str(alGetError()));
    _context = alcCreateContext(_device, nullptr);
    if (!_context || !alcMakeContextCurrent(_context)) {
      // A constructor that throws does not run its own destructor, so the device has to be closed
      // by hand here.
      close();
      throw ryx::Error("alcCreateContext error");
    }
    const bool eax_support = alIsExtensionPresent("EAX2.0");
    ryx::log_debug() << "EAX 2.0 support: " << (eax_support ? "yes" : "no");
    // Drops any error left by the extension query, so that the first later check does not blame
    // its own call for it.
    alGetError();
  }

  ~Oal_device() { close(); }

private:
  ALCdevice* _device = nullptr;
  ALCcontext* _context = nullptr;

  void close() {
    // OpenAL does not destroy a context that is still current, so it is released first; the device
    // can close only after its context is gone.
    alcMakeContextCurrent(nullptr);
    if (_context)
      alcDestroyContext(_context);
    alcCloseDevice(_device);
  }
};

ALint state_of(ALuint source) {
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

} // namespace

// The mutex is not recursive. `ids`, `set_vector` and `store` lock it themselves and must be
// called without it; `stored`, `find`, `find_playing`, `next_id` and `refill_all` expect the
// caller to hold it. `forget_all` needs it too, except in the destructor, where the update thread
// has already ended.
struct Sound_mgr_oal::Impl {
  // One started sound: an OpenAL source, its buffers and the decoder that fills them.
  // The source and the buffers are deleted with the object.
  struct Source : ::Non_copyable {
    std::vector<ALuint> buffers;
    ALuint source = 0;
    Shared<Packet_decoder> decoder;
    Shared<const Audio> audio; // kept alive here while the decoder reads it
    const Oal_format* format = nullptr;

    Source(std::size_t buffer_count, Shared<const Audio> sound, Shared<Packet_decoder> reader,
           cr<Oal_format> row)
        : buffers(buffer_count), decoder(std::move(reader)), audio(std::move(sound)), format(&row) {
      alGenSources(1, &source);
      check_oal_error("alGenSources");
      alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
      try {
        check_oal_error("alGenBuffers");
      } catch (const ryx::Error&) {
        // The destructor does not run when the constructor throws, so the source generated above
        // is deleted here before the error goes on.
        alDeleteSources(1, &source);
        throw;
      }
    }

    ~Source() {
      // The source goes first: OpenAL refuses to delete a buffer that is still queued on a source,
      // and deleting the source releases its queue.
      alDeleteSources(1, &source);
      alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
      alGetError(); // the deletes are not checked; leave no error for the next check
    }

    // Decodes the next packet into the buffer.
    void fill(ALuint buffer, std::uint32_t packet_size) {
      const Bytes data = format->convert(decoder->decode(packet_size));
      // OpenAL copies the samples during this call, so `data` may be freed on return. Once the
      // decoder is exhausted the packet is empty, the buffer gets no samples, and the source stops
      // when its queue has played out.
      alBufferData(buffer, format->al_format, data.data(), static_cast<ALsizei>(data.size()),
                   static_cast<ALsizei>(audio->frequency));
      check_oal_error("alBufferData");
    }

    // Refills the buffers that OpenAL has played and queues them again.
    void refill(std::uint32_t packet_size) {
      ALint processed = 0;
      alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
      check_oal_error("alGetSourcei AL_BUFFERS_PROCESSED");
      for (; processed > 0; --processed) {
        ALuint buffer = 0;
        // A buffer must leave the queue before its data may be replaced. OpenAL hands back the
        // oldest one first, and it is queued again at the end, so the packets stay in stream
        // order.
        alSourceUnqueueBuffers(source, 1, &buffer);
        check_oal_error("unqueue buffer");
        fill(buffer, packet_size);
        alSourceQueueBuffers(source, 1, &buffer);
        check_oal_error("re-enqueueing buffer to source");
      }
    }
  };

  static constexpr std::size_t buffers_per_source = 4;
  static constexpr std::uint32_t packet_size = 16'384;
  static constexpr std::size_t max_sources = 100;
  // Must stay well below the playing time of a source's queue, or the source runs dry between two
  // passes. At 44100 Hz a raw 16-bit stereo packet of 16384 bytes is 4096 frames, about 93 ms, so
  // four buffers last about 370 ms.
  static constexpr auto update_period = std::chrono::milliseconds(50);

  Oal_device device; // first in, last out: the rest needs its context
  Audio_id last_id = 0;
  std::unordered_map<Str, Shared<const Audio>> audios;
  std::unordered_map<Audio_id, Unique<Source>> sources;
  mutable std::mutex mutex; // guards both tables and every OpenAL call
  std::atomic<bool> running = false;
  std::thread update_thread;

  Impl() {
    running = true;
    // Started in the body, when all members are ready, because the loop uses the tables and the
    // mutex at once.
    update_thread = std::thread([this] { update_loop(); });
  }

  ~Impl() {
    // The thread must end before the sources are deleted, as it works on the same table. It may be
    // asleep, so the join can take about one update period. The sources are then deleted here,
    // while the device is still open.
    running.exchange(false);
    if (update_thread.joinable())
      update_thread.join();
    ryx::log_debug() << "disable OpenAL\n";
    forget_all();
  }

  // Stops every sound, paused ones too, and deletes its source and buffers.
  void forget_all() {
    for (const auto& entry : sources)
      alSourceStop(entry.second->source);
    sources.clear();
  }

  // Returns a shared pointer, so a sound being started keeps its Audio even if the name is stored
  // again.
  Shared<const Audio> stored(cr<Str> name) const {
    const auto found = audios.find(name);
    if (found == audios.end())
      throw ryx::Error("Sound " + in_quotes(name) + " not finded in Sound Manager");
    return found->second;
  }

  Source* find(Audio_id id) const {
    const auto found = sources.find(id);
    return found == sources.end() ? nullptr : found->second.get();
  }

  // A paused sound does not count as playing, and neither does id 0 or an id no longer in the
  // table. Callers that must reach paused sounds use `find` instead.
  Source* find_playing(Audio_id id) const {
    Source* source = id ? find(id) : nullptr;
    return source && state_of(source->source) == AL_PLAYING ? source : nullptr;
  }

  // Gives a copy, so that `stop_all` and `resume_all` can go through the ids without holding the
  // mutex, which `stop` and `resume` lock for each id. A sound may end in between, and its id is
  // then simply not found.
  std::vector<Audio_id> ids() const {
    const std::lock_guard lock(mutex);
    std::vector<Audio_id> result;
    result.reserve(sources.size());
    for (const auto& entry : sources)
      result.push_back(entry.first);
    return result;
  }

  Audio_id next_id() {
    // Wraps from the highest value to 1, never to 0, since 0 tells the caller that nothing was
    // started.
    last_id = last_id == std::numeric_limits<Audio_id>::max() ? 1 : last_id + 1;
    return last_id;
  }

  // Sets a position or a velocity of a playing sound; warns about any other id.
  void set_vector(Audio_id id, ALenum property, Vec3 value, Cstr call, Cstr what) {
    const std::lock_guard lock(mutex);
    if (const auto* source = find_playing(id)) {
      alSource3f(source->source, property, value.x, value.y, value.z);
      check_oal_error(call);
      return;
    }
    ryx::log_warning() << "attempt to change the " << what
                       << " of a sound that is no longer playing (ID: " << id << ")";
  }

  void store(cr<Str> name, Shared<const Audio> audio) {
    const std::lock_guard lock(mutex);
    // Replaces only the pointer in the table; sounds already started hold their own and play on
    // with the old Audio.
    audios.insert_or_assign(name, std::move(audio));
  }

  void update_loop() {
    ryx::log_debug() << "Sound_mgr_oal: start update thread";
    while (running) {
      try {
        // The lock ends with the try block, before the sleep, so other threads can reach the
        // manager between passes.
        const std::lock_guard lock(mutex);
        refill_all();
        std::erase_if(sources, [](const auto& entry) {
          // Paused sources are in another state and survive the sweep, so they can be resumed
          // later.
          return state_of(entry.second->source) == AL_STOPPED;
        });
      } catch (const std::exception& error) {
        ryx::log_error() << "Sound_mgr_oal update: " << error.what();
      }
      std::this_thread::sleep_for(update_period);
    }
  }

  // A sound that fails to refill is dropped; the others play on.
  void refill_all() {
    for (auto entry = sources.begin(); entry != sources.end();) {
      try {
        entry->second->refill(packet_size);
        ++entry;
      } catch (const ryx::Error& error) {
        ryx::log_error() << "sound " << entry->first << " dropped: " << error.what();
        // `erase` returns the entry after the removed one, so the iterator moves on by itself only
        // when the refill succeeded.
        entry = sources.erase(entry);
      }
    }
  }
};

Sound_mgr_oal::Sound_mgr_oal() : _impl(std::make_unique<Impl>()) {}

// Defined here, where Impl is a complete type, because the unique pointer needs that to delete it.
Sound_mgr_oal::~Sound_mgr_oal() = default;

// An unknown name, an unsupported format or a failed OpenAL call throws ryx::Error. Until the last
// step the source belongs to a local pointer, so a throw deletes it with its buffers and the table
// stays unchanged.
Audio_id Sound_mgr_oal::play(cr<Str> name, Vec3 pos, Vec3 vel, real amplify, bool loop) {
  if (amplify <= 0)
    return 0;
  const std::lock_guard lock(_impl->mutex);
  // Paused sounds count toward this limit as well, because they stay in the table.
  if (_impl->sources.size() >= Impl::max_sources) {
    ryx::log_debug() << "no more OAL buffer/source";
    return 0;
  }
  Shared<const Audio> audio = _impl->stored(name);
  Shared<Packet_decoder> decoder = make_packet_decoder(audio);
  // The source keeps the address of this row, not a copy, so the row must outlive each sound that
  // uses it. The lookup also has to come before `audio` is moved away below.
  cr<Oal_format> format = find_oal_format(*audio);
  auto source = std::make_unique<Impl::Source>(Impl::buffers_per_source, std::move(audio),
                                               std::move(decoder), format);
  for (const ALuint buffer : source->buffers)
    source->fill(buffer, Impl::packet_size);

  const ALuint al_source = source->source;
  alSourceQueueBuffers(al_source, static_cast<ALsizei>(source->buffers.size()),
                       source->buffers.data());
  check_oal_error("alSourceQueueBuffers");
  alSourcef(al_source, AL_GAIN, amplify);
  check_oal_error("alSourcef AL_GAIN");
  alSource3f(al_source, AL_POSITION, pos.x, pos.y, pos.z);
  check_oal_error("alSource3f AL_POSITION");
  alSource3f(al_source, AL_VELOCITY, vel.x, vel.y, vel.z);
  check_oal_error("alSource3f AL_VELOCITY");
  alSourcei(al_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  check_oal_error("alSourcei AL_LOOPING");
  alDistanceModel(AL_INVERSE_DISTANCE);
  check_oal_error("alDistanceModel");
  alSourcePlay(al_source);
  check_oal_error("alSourcePlay");

  const Audio_id id = _impl->next_id();
  // Entered only once it is playing: a source that was never started would not be in the stopped
  // state, and the sweep would leave it in the table.
  _impl->sources.insert_or_assign(id, std::move(source));
  return id;
}

void Sound_mgr_oal::set_listener_pos(Vec3 pos) {
  const std::lock_guard lock(_impl->mutex);
  alListener3f(AL_POSITION, pos.x, pos.y, pos.z);
  check_oal_error("alListener3f AL_POSITION");
}

void Sound_mgr_oal::stop(Audio_id id) {
  const std::lock_guard lock(_impl->mutex);
  if (const auto* source = _impl->find_playing(id)) {
    alSourcePause(source->source);
    check_oal_error("alSourcePause source");
    return;
  }
  ryx::log_warning() << "attempt to stop a sound that is no longer playing (ID: " << id << ")";
}

void Sound_mgr_oal::resume(Audio_id id) {
  const std::lock_guard lock(_impl->mutex);
  const auto* source = _impl->find(id);
  if (!source)
    return;
  const ALint state = state_of(source->source);
  check_oal_error("alGetSourcei AL_SOURCE_STATE");
  // The check matters because alSourcePlay on a source that is already playing starts it again
  // from the beginning of its queue.
  if (state == AL_PAUSED) {
    alSourcePlay(source->source);
    check_oal_error("alSourcePlay source");
  }
}

void Sound_mgr_oal::stop_all() {
  // The mutex must not be held here, since `stop` locks it for each id.
  for (const Audio_id id : _impl->ids())
    stop(id);
}

void Sound_mgr_oal::resume_all() {
  for (const Audio_id id : _impl->ids())
    resume(id);
}

void Sound_mgr_oal::set_amplify(Audio_id id, real) {
  const std::lock_guard lock(_impl->mutex);
  if (_impl->find_playing(id))
    throw ryx::Error("need impl");
  ryx::log_warning() << "attempt to change the volume of a sound that is no longer playing (ID: "
                     << id << ")";
}

void Sound_mgr_oal::set_position(Audio_id id, Vec3 pos) {
  _impl->set_vector(id, AL_POSITION, pos, "alSource3f AL_POSITION", "position");
}

void Sound_mgr_oal::set_velocity(Audio_id id, Vec3 vel) {
  _impl->set_vector(id, AL_VELOCITY, vel, "alSource3f AL_VELOCITY", "speed");
}

void Sound_mgr_oal::set_pitch(Audio_id id, real pitch) {
  const std::lock_guard lock(_impl->mutex);
  if (!_impl->find_playing(id))
    ryx::log_warning() << "an attempt to change the tone of a sound that is no longer playing (ID: "
                       << id << ")";
  // Looks the id up again without asking for the playing state, so a paused sound gets the new
  // pitch too, after the warning.
  if (const auto* source = _impl->find(id)) {
    alSourcef(source->source, AL_PITCH, pitch);
    check_oal_error("alSourcef AL_PITCH");
  }
}

bool Sound_mgr_oal::is_playing(Audio_id id) const {
  const std::lock_guard lock(_impl->mutex);
  return _impl->find_playing(id) != nullptr;
}

void Sound_mgr_oal::add_audio(cr<Str> name, cr<Audio> audio) {
  // The copy is made before `store` takes the mutex, so copying a large sound does not hold up the
  // update thread.
  _impl->store(name, std::make_shared<const Audio>(audio));
}

void Sound_mgr_oal::move_audio(cr<Str> name, Audio&& audio) {
  _impl->store(name, std::make_shared<const Audio>(std::move(audio)));
}

void Sound_mgr_oal::set_master_gain(real gain) {
  const std::lock_guard lock(_impl->mutex);
  alListenerf(AL_GAIN, gain);
  check_oal_error("alListenerf AL_GAIN");
}

void Sound_mgr_oal::set_doppler_factor(real factor) {
  const std::lock_guard lock(_impl->mutex);
  alDopplerFactor(factor);
  check_oal_error("alDopplerFactor");
}

// A killed sound leaves the table at once, so it no longer counts toward the limit.
// A sound that is not playing (paused, ended, or already swept) is left as it is.
void Sound_mgr_oal::kill(Audio_id id) {
  const std::lock_guard lock(_impl->mutex);
  const auto* source = _impl->find_playing(id);
  if (!source)
    return;
  alSourceStop(source->source);
  check_oal_error("alSourceStop");
  // Deletes the OpenAL source and its buffers through the Source destructor; `source` dangles from
  // here on.
  _impl->sources.erase(id);
}

cr<Audio> Sound_mgr_oal::find_audio(cr<Str> name) const {
  const std::lock_guard lock(_impl->mutex);
  return *_impl->stored(name);
}

// Unlike `kill`, this ends paused sounds too: a game left from its pause menu kills its sounds
// while they are paused, and they must neither fill the table nor come back on a later resume.
void Sound_mgr_oal::kill_all() {
  const std::lock_guard lock(_impl->mutex);
  _impl->forget_all();
}
