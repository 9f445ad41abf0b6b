// The speech synthesiser over espeak-ng. espeak-ng keeps one global state, so one instance
// serves the process and a mutex keeps its calls apart. Synthesis runs in synchronous mode:
// the library calls back with PCM chunks and the phoneme and word marks that belong to them,
// which go straight to the caller's sink; espeak-ng plays nothing itself.
#include "platform/SpeechEngine.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

// Windows-1252 bytes 0x80..0x9F as Unicode; the rest of the code page equals Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

std::string utf8FromWindows1252(const std::string& text);

VoiceGender genderOf(unsigned char espeakGender) {
  switch (espeakGender) {
    case 1: return VoiceGender::Male;
    case 2: return VoiceGender::Female;
    default: return VoiceGender::None;
  }
}

BackendVoice toBackendVoice(const espeak_VOICE& voice) {
  BackendVoice result;
  result.name = voice.name ? voice.name : "";
  result.identifier = voice.identifier ? voice.identifier : "";
  // languages: a priority byte, then a zero-terminated name, repeated.
  if (voice.languages && voice.languages[0] != 0) result.language = voice.languages + 1;
  result.gender = genderOf(voice.gender);
  return result;
}

// Text is converted to UTF-8, handed to the library under the mutex, and comes back through the
// static callback, which finds its caller through the Job pointer. A positive rate_ doubles as the
// sign that initialisation succeeded.
class EspeakSynthesizer final : public SpeechSynthesizer {
 public:
  EspeakSynthesizer() {
    std::lock_guard lock(mutex_);
    // Returns the sample rate, or a negative value on failure. The flags request phoneme events
    // and keep the library from ending the process when its data cannot be loaded.
    rate_ = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kChunkMilliseconds, nullptr,
                              espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_DONT_EXIT);
    if (rate_ > 0) espeak_SetSynthCallback(&EspeakSynthesizer::callback);
  }

  // Gives callers a usable rate even when initialisation failed; synthesize() still returns false
  // then.
  int sampleRate() const override { return rate_ > 0 ? rate_ : 22050; }

  std::vector<BackendVoice> languageVoices() const override {
    std::lock_guard lock(mutex_);
    std::vector<BackendVoice> result;
    if (rate_ <= 0) return result;
    // The list ends with a null pointer and belongs to the library, so its strings are copied
    // while the lock is held.
    for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); voice && *voice; ++voice)
      result.push_back(toBackendVoice(**voice));
    return result;
  }

  std::vector<BackendVoice> variants() const override {
    std::lock_guard lock(mutex_);
    std::vector<BackendVoice> result;
    if (rate_ <= 0) return result;
    espeak_VOICE variantFilter{};
    // The default listing leaves variants out; asking for this language name is how the library
    // lists them.
    variantFilter.languages = "variant";
    for (const espeak_VOICE** voice = espeak_ListVoices(&variantFilter); voice && *voice; ++voice) {
      BackendVoice variant = toBackendVoice(**voice);
      variant.language.clear();
      result.push_back(std::move(variant));
    }
    return result;
  }

  bool synthesize(const std::string& text, const std::string& voiceIdentifier,
                  const Sink& sink) override {
    // The conversion touches no shared state, so it runs before the lock is taken.
    const std::string utf8Text = utf8FromWindows1252(text);
    std::lock_guard lock(mutex_);
    if (rate_ <= 0) return false;
    if (voiceIdentifier != currentVoice_) {
      if (espeak_SetVoiceByName(voiceIdentifier.c_str()) != EE_OK) return false;
      // Remembered only after the switch succeeded, so a voice that failed is tried again next
      // time instead of being taken as current.
      currentVoice_ = voiceIdentifier;
    }
    // The job can live on the stack because synchronous synthesis makes its callbacks before
    // espeak_Synth returns.
    Job job{&sink, {}, false};
    // The size includes the terminating zero, and the last argument comes back as user_data in the
    // events.
    const espeak_ERROR error = espeak_Synth(utf8Text.c_str(), utf8Text.size() + 1, 0, POS_CHARACTER,
                                            0, espeakCHARS_UTF8, nullptr, &job);
    return error == EE_OK;
  }

 private:
  static constexpr int kChunkMilliseconds = 50;

  struct Job {
    const Sink* sink;
    std::vector<SynthesisMark> marks;
    bool stopped;
  };

  static int callback(short* wav, int sampleCount, espeak_EVENT* events) {
    Job* job = events ? static_cast<Job*>(events->user_data) : nullptr;
    // Returning 1 tells the library to abandon the synthesis, 0 to carry on.
    if (!job || job->stopped) return 1;
    job->marks.clear();
    for (espeak_EVENT* event = events; event->type != espeakEVENT_LIST_TERMINATED; ++event) {
      if (event->type == espeakEVENT_PHONEME) {
        SynthesisMark mark;
        mark.kind = SynthesisMark::Kind::Phoneme;
        // A negative position would turn into a huge number in the unsigned cast, so it is raised
        // to 0 first.
        mark.sample = static_cast<std::uint64_t>(std::max(event->sample, 0));
        // The name sits in an eight-byte field that has no terminating zero when full, so the
        // length is bounded.
        mark.phoneme.assign(event->id.string, strnlen(event->id.string, 8));
        job->marks.push_back(std::move(mark));
      } else if (event->type == espeakEVENT_WORD) {
        SynthesisMark mark;
        mark.kind = SynthesisMark::Kind::Word;
        mark.sample = static_cast<std::uint64_t>(std::max(event->sample, 0));
        // The library counts characters from 1: a word at the very start arrives as 1 and is
        // stored as 0.
        mark.characterPosition = std::max(event->text_position - 1, 0);
        mark.length = event->length;
        job->marks.push_back(std::move(mark));
      }
    }
    std::span<const std::int16_t> samples;
    if (wav && sampleCount > 0)
      samples = {reinterpret_cast<const std::int16_t*>(wav), static_cast<std::size_t>(sampleCount)};
    // A call with neither audio nor marks is not passed on, so the sink never sees an empty
    // delivery.
    if (samples.empty() && job->marks.empty()) return 0;
    if (!(*job->sink)(samples, job->marks)) {
      // Remembered so that a further callback for this job ends at once without calling the sink
      // again.
      job->stopped = true;
      return 1;
    }
    return 0;
  }

  mutable std::mutex mutex_;
  int rate_ = 0;
  std::string currentVoice_;
};

std::string utf8FromWindows1252(const std::string& text) {
  std::string result;
  result.reserve(text.size() + text.size() / 4);
  // Each input byte becomes exactly one character, which is why the character positions in word
  // marks also serve as byte indexes into the original text.
  for (unsigned char byte : text) {
    char32_t code = byte < 0x80 ? byte : byte < 0xA0 ? kCp1252High[byte - 0x80] : byte;
    if (code < 0x80) {
      result += static_cast<char>(code);
    } else if (code < 0x800) {
      // Two bytes cover codes up to 0x7FF: 0xE9 becomes C3 A9.
      result += static_cast<char>(0xC0 | (code >> 6));
      result += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      // Three bytes suffice for the rest, as the table's entries are 16-bit: byte 0x80 maps to
      // 0x20AC and becomes E2 82 AC.
      result += static_cast<char>(0xE0 | (code >> 12));
      result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      result += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return result;
}

}  // namespace

SpeechSynthesizer& defaultSpeechSynthesizer() {
  // Built on first use, so the library is initialised only when speech is first asked for.
  static EspeakSynthesizer synthesizer;
  return synthesizer;
}

}  // namespace platform
