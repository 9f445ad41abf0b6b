// The text-to-speech backend seen by the speech layer: a voice catalogue and a synthesiser that
// hands out PCM with phoneme and word marks in audio order. One implementation exists, over
// espeak-ng (speech_espeak.cpp); everything above it (timing against the audio clock, purge,
// visemes, the voice kinds) is backend-neutral.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform {

enum class VoiceGender { None, Male, Female };

// One voice of the backend as it reports it, before the catalogue adds variants and names.
struct BackendVoice {
  std::string name;        // shown name, e.g. "English (America)"
  std::string identifier;  // what selects it in the backend, e.g. "gmw/en-US" or "!v/f2"
  std::string language;    // first language code, e.g. "en-us"; empty for a variant
  VoiceGender gender = VoiceGender::None;
};

// A mark inside synthesised audio. `sample` counts samples from the start of the utterance.
struct SynthesisMark {
  enum class Kind { Phoneme, Word };
  Kind kind = Kind::Phoneme;
  std::uint64_t sample = 0;
  std::string phoneme;        // backend phoneme mnemonic (Phoneme)
  int characterPosition = 0;  // 0-based index in the text (Word); one byte is one character
  int length = 0;             // characters in the word (Word)
};

class SpeechSynthesizer {
 public:
  // Receives audio and the marks that fall inside or before it, in audio order; returning
  // false stops the synthesis at once.
  using Sink = std::function<bool(std::span<const std::int16_t> samples,
                                  std::span<const SynthesisMark> marks)>;

  virtual ~SpeechSynthesizer() = default;
  virtual int sampleRate() const = 0;
  virtual std::vector<BackendVoice> languageVoices() const = 0;
  virtual std::vector<BackendVoice> variants() const = 0;
  // Speaks `text` (Windows-1252, as all of the program's texts) as plain text (no markup) with the
  // backend voice `voiceIdentifier` (a language voice, optionally "+variant"). Returns false when
  // the voice or the synthesis failed, true when it ran to the end or the sink stopped it.
  virtual bool synthesize(const std::string& text, const std::string& voiceIdentifier,
                          const Sink& sink) = 0;
};

// The process's synthesiser (espeak-ng keeps one global state, so there is exactly one).
SpeechSynthesizer& defaultSpeechSynthesizer();

}  // namespace platform
